/*
 * Checks that the economy presenters turn prices, balances and rewards into the right text, color,
 * icon and visibility. The tests share one Gold currency loaded from an asset with a start count
 * of 10, and the expected affordability and progress values follow from that number. Price
 * presenters choose among a list of visualizers, while the counter and progress presenters listen
 * to the currency and pass each new balance on to a view. Those two are wired inside a world batch
 * and stepped once before the first reading.
 */
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "services/economy/currency.h"
#include "services/economy/prices.h"
#include "services/economy/rewards.h"
#include "ui/counters/digital_counter.h"
#include "ui/presenters/currency_presenters.h"
#include "ui/presenters/price_presenters.h"
#include "ui/presenters/reward_presentor.h"
#include "ui/widgets/variable_views/float_views.h"

#include <memory>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Core::UI::Economic;
using namespace Keelhart::Meta::Runtime::Economic;

namespace {

class PresentersTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteAsset("Sprites/Gold", R"({"$type": "Engine.SpriteAsset", "sprite": {"texture": "Textures/Gold"}})");
        // The start count of 10 is used twice: as the opening balance, which makes a price of 5
        // affordable and one of 50 not, and as the divisor for progress.
        WriteAsset("Currencies/Gold", R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency",
                                          "StartCount": 10, "ShopIcon": {"$asset": "Sprites/Gold"}})");
        gold = Resources::Load<Currencies::Currency>("Currencies/Gold");
        ASSERT_NE(gold, nullptr);
    }

    // Adds the CanvasGroup before the visualizer, because IsOn reads visibility through Group()
    // and dereferences it without a null check.
    template <class V> V& Visualizer(const char* name)
    {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<CanvasGroup>();
        return object.AddComponent<V>();
    }

    // On needs both full alpha and pointer blocking. A false result therefore proves only that at
    // least one of them is missing, not that the visualizer is fully hidden.
    static bool IsOn(PriceVisuals::PriceVisualizerBase& visualizer)
    {
        return visualizer.Group()->GetAlpha() == 1.0f && visualizer.Group()->blocksPointer;
    }

    Currencies::Currency* gold = nullptr;
};

} // namespace

TEST_F(PresentersTest, OnlyTheVisualizersOfThePricesKindAreShownAndNoPriceIsFree)
{
    auto& currencyView = Visualizer<PriceVisuals::CurrencyPriceVisualizer>("Currency Price");
    currencyView._text = &SceneObject::Create("Count").AddComponent<TextLabel>();
    currencyView._icon = &SceneObject::Create("Icon").AddComponent<Image>();
    auto& freeView = Visualizer<PriceVisuals::FreePriceVisualizer>("Free Price");
    PricePresentor& presentor = SceneObject::Create("Price").AddComponent<PricePresentor>();
    presentor._prices = {&currencyView, &freeView};

    auto price = [&](int count) {
        auto made = std::make_unique<Prices::DifferentTypes::CurrencyPrice>();
        made->Currency = gold;
        made->Count = count;
        return made;
    };
    std::vector<std::unique_ptr<Prices::Interfaces::IPrice>> several;
    // Holds a price of 1, which the balance covers, so the last case below shows nothing because
    // of the price's kind and not because of its cost.
    several.push_back(price(1));
    // A null text means the currency visualizer must not have been written to; the color is then
    // not compared.
    struct Case {
        const char* name;
        std::unique_ptr<Prices::Interfaces::IPrice> price;
        bool currencyOn, freeOn;
        const char* text;
        Color color;
    };
    // With a balance of 10, a count of 5 gives white "x5" and a count of 50 gives red "x50". A
    // null price must light the free visualizer just as a Free price does, while a kind with no
    // matching visualizer turns both off.
    Case cases[] = {
        {"affordable", price(5), true, false, "x5", Color::White()},
        {"too dear", price(50), true, false, "x50", Color{1, 0, 0, 1}},
        {"free", std::make_unique<Prices::DifferentTypes::Free>(), false, true, nullptr, {}},
        {"no price", nullptr, false, true, nullptr, {}},
        {"a kind nobody shows",
         std::make_unique<Prices::DifferentTypes::MultiplePrice>(std::move(several)),
         false,
         false,
         nullptr,
         {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The visualizers are reused from case to case. Without this marker, "x50" from the second
        // case would still be there in the third, and an unwanted write could not be told from old
        // text.
        currencyView._text->SetText("-");
        presentor.UpdateView(c.price.get());
        EXPECT_EQ(IsOn(currencyView), c.currencyOn);
        EXPECT_EQ(IsOn(freeView), c.freeOn);
        if (c.text != nullptr) {
            EXPECT_EQ(currencyView._text->GetText(), c.text);
            EXPECT_EQ(currencyView._text->GetColor(), c.color);
            EXPECT_EQ(currencyView._icon->GetSprite().texture, "Textures/Gold");
        } else {
            EXPECT_EQ(currencyView._text->GetText(), "-") << "a visualizer that is off is not shown";
        }
    }

    PriceUI& priceUi = SceneObject::Create("Price UI").AddComponent<PriceUI>();
    priceUi._prices = {&currencyView, &freeView};
    // The price of 5 is affordable with 10 in hand, yet false is passed, so red text can come only
    // from the argument and not from a fresh look at the balance.
    priceUi.SetPrice(cases[0].price.get(), false);
    EXPECT_TRUE(IsOn(currencyView));
    EXPECT_EQ(currencyView._text->GetColor(), (Color{1, 0, 0, 1})) << "the caller's affordability is used";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PresentersTest, ACounterShowsTheBalanceAtOnceThenRollsToEachNewBalance)
{
    SceneObject& object = SceneObject::Create("Coins");
    TextLabel& label = object.AddComponent<TextLabel>();
    auto& counter = object.AddComponent<Core::UI::Counters::DigitalCounter>();
    counter._format = "0";
    SceneObject* presenterObject = nullptr;
    {
        // Both fields are assigned before the batch closes and the first step runs. The counter
        // can read 10 after that step only if the presenter has its currency and counter by then.
        WorldBatch batch(world);
        presenterObject = &SceneObject::Create("Presenter");
        auto& presenter = presenterObject->AddComponent<CurrencyPresenters::CurrencyCounterPresenter>();
        presenter.ObservableCurrency = gold;
        presenter._counter = &counter;
    }
    Step();
    EXPECT_EQ(label.GetText(), "10") << "the first value is shown without rolling";
    // The roll begins inside SetCount: the label goes from 10 to 11 before any step has run, and
    // two more steps bring it to 13.
    gold->SetCount(13);
    EXPECT_EQ(label.GetText(), "11");
    Step(2);
    EXPECT_EQ(label.GetText(), "13");

    // Destroys the presenter at once, so its subscription must already be gone when the balance
    // changes on the next line. The ten steps then give a stray roll towards 20 time to show.
    DestroyImmediate(presenterObject);
    gold->SetCount(20);
    Step(10);
    EXPECT_EQ(label.GetText(), "13") << "a destroyed presenter no longer listens";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PresentersTest, ARewardShowsItsCountAndIconOnlyWhenItIsACurrencyReward)
{
    RewardPresentor& presentor = SceneObject::Create("Reward").AddComponent<RewardPresentor>();
    presentor._countText = &SceneObject::Create("Count").AddComponent<TextLabel>();
    presentor._currencyIcon = &SceneObject::Create("Icon").AddComponent<Image>();

    Rewards::DifferentTypes::CurrencyReward reward(gold, 3);
    presentor.UpdateView(&reward);
    EXPECT_EQ(presentor._countText->GetText(), "x3");
    EXPECT_EQ(presentor._currencyIcon->GetSprite().texture, "Textures/Gold");

    // Neither a reward of another kind nor a null one clears the display. The text stays "x3", so
    // a presentor that is reused keeps its old content in these cases.
    Rewards::DifferentTypes::CustomEventReward other("Something");
    presentor.UpdateView(&other);
    presentor.UpdateView(nullptr);
    EXPECT_EQ(presentor._countText->GetText(), "x3");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PresentersTest, AProgressPresenterShowsTheBalanceOverItsStartCountClamped)
{
    SceneObject& object = SceneObject::Create("Progress");
    TextLabel& label = object.AddComponent<TextLabel>();
    auto& view = object.AddComponent<Misc::VariableViews::Float::DifferentTypes::FloatTextView>();
    // Set before the presenter exists, so the first reading must come from the current balance.
    // Taking the start count instead would show 1.
    gold->SetCount(5);
    {
        WorldBatch batch(world);
        auto& presenter =
            SceneObject::Create("Presenter").AddComponent<CurrencyPresenters::CurrencyProgressPresenter>();
        presenter.ObservableCurrency = gold;
        presenter._progressVisualizer = &view;
    }
    Step();
    EXPECT_EQ(label.GetText(), "0.5") << "5 of a start count of 10";
    // 20 over 10 would be 2, which the clamp cuts to 1; 2 over 10 then gives 0.2. No step runs
    // between the changes and the checks, so the view must update within SetCount.
    gold->SetCount(20);
    EXPECT_EQ(label.GetText(), "1");
    gold->SetCount(2);
    EXPECT_EQ(label.GetText(), "0.2");
    EXPECT_EQ(Errors(), 0);
}
