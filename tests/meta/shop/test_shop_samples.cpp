/*
 * Runs the sample shop rows against real shop items and checks three things: the price shown, what
 * a purchase takes, and where the selection mark sits. The fixture builds each row by hand from
 * scene objects, and its helpers turn the row's visible state into short strings that can be
 * compared. Purchases go through the row's Select, so one call drives payment, reward, saved
 * position and the repainted price. Rewards and selections write to a shared journal, which shows
 * the order in which they happened. Gold is one shared currency asset, so its amount must be set
 * before a row is made or selected.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "meta/samples/shop_samples.h"
#include "meta/shop/shop_test.h"
#include "services/economy/currency.h"
#include "services/save/save_manager.h"

using namespace Engine;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes::CurrencyPrice;
using Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes::Free;
using Keelhart::Meta::Runtime::Shop::Items::ISelected;
using Keelhart::Modules::Saving::Runtime::SaveManager;
namespace Samples = Keelhart::Meta::Usage::Shop::Scripts::Shop;

namespace {

/// Writes "select <n>" and "deselect <n>" to the shop journal.
class JournalSelected final : public ISelected {
public:
    // The selected flag is fixed here and is not changed by Select or Deselect. IsSelected
    // therefore reports the starting state, and later changes are visible through the journal
    // alone.
    JournalSelected(int number, bool startSelected) : id(number), selected(startSelected) {}
    void Select() override { ShopJournal().push_back("select " + std::to_string(id)); }
    void Deselect() override { ShopJournal().push_back("deselect " + std::to_string(id)); }
    bool IsSelected() override { return selected; }

private:
    int id;
    bool selected;
};

// Adds a gold currency and hand-built rows to the shop fixture. The helpers build items and rows,
// and Shows and IsOn read back what a player would see.
class ShopSamplesTest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        // The asset has to be written before the load that follows. Prices then point at this same
        // currency object, so SetCount on it changes what the rows can afford.
        WriteAsset("Currencies/Gold", R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency"})");
        gold = Resources::Load<Currency>("Currencies/Gold");
        ASSERT_NE(gold, nullptr);
    }

    // Plain pointers into the scene objects that MakeRow creates. A Row owns nothing and is valid
    // as long as those objects live.
    struct Row {
        Samples::ShopItemUI* view;
        TextLabel* count;
        Core::UI::Main::UIBehaviour* currency;
        Core::UI::Main::UIBehaviour* free;
    };
    // Puts each view on its own object with its own canvas group, so hiding one by alpha leaves
    // the others' alphas unchanged. The group is added before the view that relies on it.
    template <class V> V& Shown(const std::string& name)
    {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<CanvasGroup>();
        return object.AddComponent<V>();
    }
    /// A row over `item` with a price view (currency and free visualizers) and a selection mark.
    Row MakeRow(ShopItem& item, Samples::SelectionContext* context = nullptr)
    {
        SceneObject& object = SceneObject::Create(item.GetName() + " Row");
        // The object stays inactive while its references are set and is activated at the end, so
        // the view finds its item, context and price visualizer in place when it becomes active.
        object.SetActive(false);
        auto& view = object.AddComponent<Samples::ShopItemUI>();
        auto& currency = Shown<Samples::PriceVisuals::CurrencyPriceVisualizer>("Currency");
        currency._text = &SceneObject::Create("Count").AddComponent<TextLabel>();
        currency._icon = &SceneObject::Create("Icon").AddComponent<Image>();
        auto& free = Shown<Samples::PriceVisuals::FreePriceVisualizer>("Free");
        auto& price = Shown<Samples::PriceUI>("Price");
        // Both visualizers are offered to the price view. Which of them is turned on depends on
        // the type of the price, and Shows checks that it is exactly one.
        price._prices = {&currency, &free};
        view.Item = &item;
        view.SelectContext = context;
        view.PriceVisualizer = &price;
        view.Selection = &Shown<Core::UI::Main::UIBehaviour>("Mark");
        object.SetActive(true);
        return {&view, currency._text.Get(), &currency, &free};
    }
    std::unique_ptr<CurrencyPrice> Gold(int count)
    {
        auto price = std::make_unique<CurrencyPrice>();
        price->Currency = gold;
        price->Count = count;
        return price;
    }
    /// A chain of three steps: free, 100 and 250 gold.
    ShopItem& GoldChain()
    {
        // The name is fixed, so the saved position of this chain is under "shop.Cannon.Upgrades".
        // A test that needs two chains has to rename the second.
        ShopItem& item = MakeItem("Cannon");
        item.IsUpgradable = true;
        // The vector gets its full size first, then prices and rewards are filled in by index.
        // Prices and rewards are unique pointers handed over to the step.
        item.Upgrades.resize(3);
        item.Upgrades[0].SetPrice(std::make_unique<Free>());
        item.Upgrades[1].SetPrice(Gold(100));
        item.Upgrades[2].SetPrice(Gold(250));
        for (int i = 0; i < 3; ++i)
            item.Upgrades[static_cast<size_t>(i)].SetReward(std::make_unique<NumberedUpgrade>(i));
        return item;
    }
    // Visibility is read as a group alpha of exactly 1, so a half-faded view counts as off.
    static bool IsOn(Core::UI::Main::UIBehaviour* view) { return view->Group()->GetAlpha() == 1.0f; }
    /// What the row shows: "hidden", "free", or the count and "ok" / "short".
    static std::string Shows(const Row& row)
    {
        // The outer price view is checked first, because when it is hidden the state of the two
        // visualizers inside does not matter. "both" and "none" match no expectation, so they make
        // a wrong combination readable in a failure message.
        if (!IsOn(row.view->PriceVisualizer.Get())) return "hidden";
        if (IsOn(row.free)) return IsOn(row.currency) ? "both" : "free";
        if (!IsOn(row.currency)) return "none";
        // The green channel tells the two colours apart: white has green at 1, while the colour
        // for an unaffordable price has less.
        bool white = row.count->GetColor().g == 1.0f;
        return row.count->GetText() + (white ? " ok" : " short");
    }

    Currency* gold = nullptr;
};

} // namespace

TEST_F(ShopSamplesTest, AChainRowShowsWhatItsNextPurchasePaysAndBuysOnSelect)
{
    // With 300 gold the step for 100 can be paid and leaves 200, which is too little for the 250
    // step after it.
    gold->SetCount(300);
    ShopItem& item = GoldChain();
    Row row = MakeRow(item);
    // At step 0 (free) the next purchase costs 100: the row shows that, not the free step it stands on.
    EXPECT_EQ(Shows(row), "x100 ok");

    struct Step {
        int coinsAfter;
        int positionAfter;
        std::string shows;
    };
    // The second entry repeats the first on purpose: selecting a row that cannot be paid for must
    // leave the coins, the position and the text as they were.
    const std::vector<Step> steps = {
        {200, 1, "x250 short"}, // bought step 1; 250 is more than 200
        {200, 1, "x250 short"}, // refused: nothing paid, nothing moved
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        row.view->Select();
        EXPECT_EQ(gold->Count(), steps[i].coinsAfter);
        EXPECT_EQ(item.CurrentUpgradeIndex(), steps[i].positionAfter);
        EXPECT_EQ(Shows(row), steps[i].shows);
    }
    // Exactly the price is enough: 250 - 250 leaves 0. The position moves to 2, the last index of
    // the three steps, and is read from the save to show that it was stored.
    gold->SetCount(250);
    row.view->Select();
    EXPECT_EQ(gold->Count(), 0);
    EXPECT_EQ(SaveManager::Load("shop.Cannon.Upgrades", 0), 2);
    EXPECT_EQ(Shows(row), "x250 short") << "the last step: CanBuy is false";
}

TEST_F(ShopSamplesTest, RowsOfOtherModesAndLockedItems)
{
    // 50 gold covers the first chest product at 40 and leaves 10, which does not cover the second
    // at 60.
    gold->SetCount(50);
    ShopItem& plain = MakeItem("Gift");
    plain.Product.SetPrice(std::make_unique<Free>());
    plain.Product.SetReward(std::make_unique<JournalReward>(1));
    ShopItem& multiply = MakeItem("Chest");
    multiply.IsMultiply = true;
    multiply.Products.resize(2);
    multiply.Products[0].SetPrice(Gold(40));
    multiply.Products[1].SetPrice(Gold(60));
    for (auto& product : multiply.Products)
        product.SetReward(std::make_unique<JournalReward>(2));
    ShopItem& locked = GoldChain();
    // The item is marked unlockable and nothing in this test unlocks it, so its row hides the
    // price even though the chain itself has one.
    locked.IsUnlockable = true;

    auto& context = SceneObject::Create("Shop").AddComponent<Samples::SelectionContext>();
    Row plainRow = MakeRow(plain, &context);
    Row multiplyRow = MakeRow(multiply, &context);
    Row lockedRow = MakeRow(locked, &context);
    EXPECT_EQ(Shows(plainRow), "free");
    EXPECT_EQ(Shows(multiplyRow), "x40 ok");
    EXPECT_EQ(Shows(lockedRow), "hidden");

    multiplyRow.view->Select();
    EXPECT_EQ(gold->Count(), 10);
    EXPECT_EQ(Shows(multiplyRow), "x60 short") << "the next product of the row";
    plainRow.view->Select();
    // Rewards arrive in the order of the clicks: the chest's 2, then the gift's 1. Taking the
    // journal also empties it of these entries.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"take 2", "take 1"}));

    // A locked item is only selected: nothing is paid and its price stays hidden.
    lockedRow.view->Select();
    EXPECT_EQ(context.PreviewSelected(), lockedRow.view);
    EXPECT_TRUE(IsOn(lockedRow.view->Selection.Get()));
    EXPECT_EQ(locked.CurrentUpgradeIndex(), 0);
    EXPECT_EQ(gold->Count(), 10);
    EXPECT_EQ(Shows(lockedRow), "hidden");
    // Another locked row takes the one mark, though neither item has a selection part.
    ShopItem& other = GoldChain();
    // GoldChain gives the same name each time, so this item is renamed before its row is made.
    other.SetName("Mortar");
    other.IsUnlockable = true;
    Row otherRow = MakeRow(other, &context);
    otherRow.view->Select();
    EXPECT_EQ(context.PreviewSelected(), otherRow.view);
    EXPECT_FALSE(IsOn(lockedRow.view->Selection.Get()));
    EXPECT_TRUE(IsOn(otherRow.view->Selection.Get()));
}

// Covers both ways the mark gets placed: from the items' own state at start, and by a later call
// to Select on the context.
TEST_F(ShopSamplesTest, TheContextStartsOnTheSelectedItemAndMovesTheSelection)
{
    auto& context = SceneObject::Create("Shop").AddComponent<Samples::SelectionContext>();
    std::vector<Row> rows;
    for (int i = 0; i < 3; ++i) {
        ShopItem& item = MakeItem("Skin " + std::to_string(i));
        // Item 1 alone reports itself selected, so starting on row 1 cannot be confused with
        // falling back to the first row.
        item.Selected = std::make_unique<JournalSelected>(i, i == 1);
        rows.push_back(MakeRow(item, &context));
        // The context's list is filled before the first step, since the context looks through it
        // at start for the selected item.
        context.Context.push_back(rows.back().view);
    }
    // The step starts the context, which picks row 1 and calls Select on its item, hence the
    // "select 1" entry.
    Step();
    EXPECT_EQ(context.PreviewSelected(), rows[1].view);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"select 1"}));
    auto marks = [&] {
        std::vector<bool> on;
        for (const Row& row : rows)
            on.push_back(IsOn(row.view->Selection.Get()));
        return on;
    };
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));

    // The old item is deselected before the new one is selected. The journal checks that order,
    // and the marks check that just one row stays lit.
    context.Select(rows[2].view);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"deselect 1", "select 2"}));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(context.PreviewSelected(), rows[2].view);
}
