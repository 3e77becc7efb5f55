/*
 * Tests buying: a product checks its price, pays it and then grants its reward, while a failed
 * check changes nothing. Prices and rewards are owned objects behind interfaces, so several can be
 * combined and each may touch a currency or raise a named event. Nearly every step writes to one
 * shared journal, and comparing it proves the order of the calls as well as their results.
 * MonoProduct wraps a product in a scene component and raises its own events around the purchase.
 */
#include "services/economy/mono_product.h"
#include "services/economy/prices.h"
#include "services/economy/products.h"
#include "services/economy/rewards.h"

#include <climits>
#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Meta::Runtime::Economic;
using Currencies::Currency;
using EventSystem::Runtime::Core::Managers::EventManager;
using Prices::DifferentTypes::CurrencyPrice;
using Prices::DifferentTypes::MultiplePrice;
using Prices::Interfaces::IPrice;
using Products::MonoProduct;
using Products::Product;
using Rewards::DifferentTypes::CurrencyReward;
using Rewards::DifferentTypes::CustomEventReward;
using Rewards::Interfaces::IReward;

namespace {

// Shared by the prices, currency handlers and event handlers of this file; tests clear it just
// before the step they measure, since setting up a balance writes to it too.
std::vector<std::string> journal;

// A price that answers as told and writes every question and payment to the journal.
class ScriptedPrice : public IPrice {
public:
    ScriptedPrice(std::string priceName, bool affordable) : name(std::move(priceName)), canBuy(affordable) {}
    bool IsCanBuy() override
    {
        journal.push_back("ask " + name);
        return canBuy;
    }
    void Buy() override { journal.push_back("pay " + name); }

private:
    std::string name;
    bool canBuy;
};

class ProductTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        journal.clear();
        coins = &Make("Coins");
        gems = &Make("Gems");
        // Writes the signed change, so spending 50 shows up as "coins -50".
        coins->CountChanged.Add(Delegate<int>([](int d) { journal.push_back("coins " + std::to_string(d)); }));
        gems->CountChanged.Add(Delegate<int>([](int d) { journal.push_back("gems " + std::to_string(d)); }));
    }
    Currency& Make(const std::string& name)
    {
        WriteAsset("Currencies/" + name, R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency"})");
        return *Resources::Load<Currency>("Currencies/" + name);
    }
    // The caller gets ownership and may hand the price to a product or pay it directly.
    static std::unique_ptr<CurrencyPrice> PriceOf(Currency& currency, int count)
    {
        auto price = std::make_unique<CurrencyPrice>();
        price->Currency = Ref<Currency>(&currency);
        price->Count = count;
        return price;
    }

    Currency* coins = nullptr;
    Currency* gems = nullptr;
};

} // namespace

TEST_F(ProductTest, MultiplePriceAsksInOrderAndStopsAtTheFirstNo)
{
    struct Case {
        std::vector<bool> answers;
        bool affordable;
        std::vector<std::string> asked;
    };
    // An empty list is affordable. With yes, no, yes the third element is never asked, because the
    // first no settles the answer.
    const Case cases[] = {
        {{}, true, {}},
        {{true, true}, true, {"ask 0", "ask 1"}},
        {{true, false, true}, false, {"ask 0", "ask 1"}},
        {{false, true}, false, {"ask 0"}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<IPrice>> elements;
        // Each element is named after its position, so the journal shows which ones were asked and
        // in what order.
        for (size_t i = 0; i < c.answers.size(); ++i)
            elements.push_back(std::make_unique<ScriptedPrice>(std::to_string(i), c.answers[i]));
        MultiplePrice price(std::move(elements));
        journal.clear();
        EXPECT_EQ(price.IsCanBuy(), c.affordable) << c.answers.size() << " elements";
        EXPECT_EQ(journal, c.asked);
    }

    std::vector<std::unique_ptr<IPrice>> two;
    two.push_back(std::make_unique<ScriptedPrice>("a", true));
    two.push_back(std::make_unique<ScriptedPrice>("b", true));
    MultiplePrice both(std::move(two));
    journal.clear();
    both.Buy();
    EXPECT_EQ(journal, (std::vector<std::string>{"pay a", "pay b"}));
    // Paying an empty price must simply do nothing.
    MultiplePrice().Buy();
}

TEST_F(ProductTest, TryBuyPaysThenRewardsAndDoesNothingWhenItCannotPay)
{
    Product product;
    product.SetPrice(PriceOf(*coins, 50));
    product.SetReward(std::make_unique<CurrencyReward>(Ref<Currency>(gems), 1));

    coins->SetCount(40);
    // Removes the "coins 40" entry made by the line above; otherwise the check for an empty
    // journal would fail.
    journal.clear();
    EXPECT_FALSE(product.TryBuy());
    EXPECT_EQ(coins->Count(), 40);
    EXPECT_EQ(gems->Count(), 0);
    EXPECT_TRUE(journal.empty());

    coins->SetCount(60);
    journal.clear();
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(coins->Count(), 10);
    EXPECT_EQ(gems->Count(), 1);
    // Payment comes before the reward, and each happens once.
    EXPECT_EQ(journal, (std::vector<std::string>{"coins -50", "gems 1"}));

    Product free;
    EXPECT_TRUE(free.TryBuy()) << "a new product is free and may have no reward";
    // A null price is not the same as a free one: a new product can be bought, but one whose price
    // was taken away throws.
    free.SetPrice(nullptr);
    EXPECT_THROW(free.TryBuy(), std::logic_error);
}

TEST_F(ProductTest, RewardsAddSaturatingAndChestsGrantInOrder)
{
    coins->SetCount(INT_MAX - 1);
    // INT_MAX - 1 plus 5 would overflow, so the balance stops at INT_MAX.
    CurrencyReward(Ref<Currency>(coins), 5).TakeReward();
    EXPECT_EQ(coins->Count(), INT_MAX);

    coins->SetCount(0);
    EventManager::Add("ChestOpened", EventManager::Action([] { journal.push_back("event"); }));
    ::Core::Meta::Economic::Rewards::ChestReward chest;
    chest.Rewards.push_back(std::make_unique<CurrencyReward>(Ref<Currency>(coins), 5));
    chest.Rewards.push_back(std::make_unique<CustomEventReward>("ChestOpened"));
    journal.clear();
    chest.TakeReward();
    EXPECT_EQ(journal, (std::vector<std::string>{"coins 5", "event"}));

    // Paying more than the balance leaves a persistent currency at 0.
    PriceOf(*coins, 8)->Buy();
    EXPECT_EQ(coins->Count(), 0);
}

TEST_F(ProductTest, AuthoredProductsUseTheCyrillicRewardField)
{
    // The reward's key starts with the Cyrillic letter U+0421, which looks like a Latin C, while
    // the price's "Currency" is plain Latin. In this raw string the JSON parser decodes the
    // escape. Typing the key with a Latin letter would name a different field.
    Json data = Json::parse(R"({
        "_reward": {"$type": "Keelhart.Meta.Runtime.Economic.Rewards.DifferentTypes.CurrencyReward",
                    "\u0421urrency": {"$asset": "Currencies/Gems"}, "Count": 3},
        "_price": {"$type": "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.MultiplePrice", "_prices": [
            {"$type": "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.CurrencyPrice",
             "Currency": {"$asset": "Currencies/Coins"}, "Count": 7},
            {"$type": "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.Free"}]}})");
    Product product;
    ASSERT_TRUE(Serializer::FromJson(data, product, "Shop/Item"));
    // Exactly the price of 7, as the Free element adds nothing to it.
    coins->SetCount(7);
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(coins->Count(), 0);
    EXPECT_EQ(gems->Count(), 3);
    // Writing the product back must keep the Cyrillic key, or saved data would no longer match the
    // authored form.
    EXPECT_EQ(Serializer::ToJson(product)["_reward"].contains("\u0421urrency"), true);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ProductTest, MonoProductRaisesItsEvents)
{
    MonoProduct& shop = SceneObject::Create("Shop").AddComponent<MonoProduct>();
    shop.Product.SetReward(std::make_unique<CurrencyReward>(Ref<Currency>(gems), 2));
    // The label is copied into each delegate as its own string, so it does not depend on the loop
    // variables when the event fires later.
    for (auto [event, name] :
         {std::pair{&shop.Events.Buy, "Buy"}, {&shop.Events.CanBuy, "CanBuy"}, {&shop.Events.CannotBuy, "CannotBuy"}})
        event->AddListener(Delegate<>([label = std::string(name)] { journal.push_back(label); }));

    // The component treats a null price as free, whereas calling TryBuy on such a product directly
    // throws.
    shop.Product.SetPrice(nullptr);
    journal.clear();
    shop.Buy();
    EXPECT_EQ(journal, (std::vector<std::string>{"gems 2", "Buy"})) << "an empty price is free here";

    shop.Product.SetPrice(PriceOf(*coins, 10));
    journal.clear();
    EXPECT_FALSE(shop.CanBuy());
    shop.Buy();
    // A query and a refused purchase together leave a single CannotBuy, with no payment and no
    // reward.
    EXPECT_EQ(journal, (std::vector<std::string>{"CannotBuy"}));

    coins->SetCount(10);
    journal.clear();
    EXPECT_TRUE(shop.CanBuy());
    shop.Buy();
    // CanBuy comes from the query, as the free purchase above raised no such event; Buy is raised
    // last, after payment and reward.
    EXPECT_EQ(journal, (std::vector<std::string>{"CanBuy", "coins -10", "gems 2", "Buy"}));
}
