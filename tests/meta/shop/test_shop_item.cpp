/*
 * Pins down how shop items sell, store their position and notify listeners, in three modes: a
 * plain product, an upgrade chain and a multiply item. Scripted prices and rewards write to a
 * shared journal, so a test sees both what was sold and in which order. Items built by the chain
 * and multiply helpers share the name "Armor" and therefore their save keys, which is why some
 * tests clear the saves between items. The later tests cover typed containers over a chain, the
 * progression price, purchase feedback and levelled upgrade behaviours.
 */
#include "engine/haptics/haptics.h"
#include "gameplay/game_loop/player_stats.h"
#include "meta/shop/game_progression_price.h"
#include "meta/shop/mono_upgrades.h"
#include "meta/shop/shop_handler.h"
#include "meta/shop/shop_test.h"
#include "meta/shop/upgrade_behavior.h"
#include "services/save/save_manager.h"
#include "services/triggers/trigger_test.h"

#include <climits>
#include <stdexcept>
#include <typeinfo>

#include "support/sound_recorder.h"

using namespace Engine;
using Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes::GameProgressionPrice;
using Keelhart::Meta::Runtime::Upgrades::MonoUpgrades;
using Keelhart::Meta::Runtime::Upgrades::UpgradeReward;
using Keelhart::Meta::Runtime::Upgrades::Upgrades;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Strings = std::vector<std::string>;

namespace {

// Gives -1 for a null reward as well as for one of another type, since `dynamic_cast` of a null
// pointer is null.
int IdOfReward(UpgradeReward* reward)
{
    auto* numbered = dynamic_cast<NumberedUpgrade*>(reward);
    return numbered ? numbered->id : -1;
}

} // namespace

TEST_F(ShopTest, ChainPurchasesBuyTheNextStepAndMoveThePosition)
{
    struct Case {
        int length;
        bool looped;
        std::vector<int> bought;    // the step each purchase pays for
        std::vector<int> positions; // after each purchase, also what Upgraded reported
        std::vector<bool> canBuy;   // after each purchase
    };
    // A purchase sells the step after the current position. In a looped chain of 4, the position
    // goes 1, 2 and then 0 as step 3 is sold, so the cycle is 1, 2, 3 and step 0 is never bought.
    // A chain that is not looped stays on its last step: `CanBuy` turns false there, but `TryBuy`
    // still succeeds and sells that step again, so callers need to ask `CanBuy` first.
    const std::vector<Case> cases = {
        {4, false, {1, 2, 3, 3}, {1, 2, 3, 3}, {true, true, false, false}},
        {4, true, {1, 2, 3, 1, 2}, {1, 2, 0, 1, 2}, {true, true, true, true, true}},
        {2, true, {1, 1, 1}, {0, 0, 0}, {true, true, true}},
        {1, true, {0, 0, 0}, {0, 0, 0}, {false, false, false}}, // one step: always at its last
        {1, false, {0, 0}, {0, 0}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.looped ? " looped" : " not looped"));
        // Without this, a case would start from the position that the previous chain saved under
        // the same key.
        SaveManager::DeleteAll();
        ShopItem& item = MakeChain(c.length, c.looped);
        std::vector<int> reported;
        // Listeners get the reward at the new position, not the one bought: selling step 3 of a
        // looped chain of 4 reports step 0.
        item.Upgraded.Add(Delegate<UpgradeReward*>([&](UpgradeReward* r) { reported.push_back(IdOfReward(r)); }));
        EXPECT_EQ(item.CurrentUpgradeIndex(), 0);
        for (size_t i = 0; i < c.bought.size(); ++i) {
            ASSERT_TRUE(item.TryBuy()) << i;
            std::string step = std::to_string(c.bought[i]);
            // The price is paid before the reward is taken. Taking the journal also empties it, so
            // each round sees only its own purchase.
            EXPECT_EQ(TakeJournal(), (Strings{"pay " + step, "take " + step})) << i;
            EXPECT_EQ(item.CurrentUpgradeIndex(), c.positions[i]) << i;
            EXPECT_EQ(SaveManager::Load("shop.Armor.Upgrades", -1), c.positions[i]) << i;
            EXPECT_EQ(IdOfReward(item.CurrentUpgrade()), c.positions[i]) << i;
            EXPECT_EQ(item.CanBuy(), c.canBuy[i]) << i;
        }
        EXPECT_EQ(reported, c.positions);
        EXPECT_EQ(Errors(), 0);
    }
}

TEST_F(ShopTest, ASavedChainPositionIsBoundedToTheChain)
{
    struct Case {
        int stored;
        int position; // read back, and the step GetProduct sells
        int next;     // the step GetNextProduct and TryBuy sell
        int after;    // the position after one purchase
    };
    // Stored values are held within 0 and 3, the last index of the chain: -5 reads as 0 and 99 as
    // 3. From position 3 the next step is again 3, as there is nothing beyond it.
    const std::vector<Case> cases = {
        {INT_MIN, 0, 1, 1}, {-5, 0, 1, 1}, {0, 0, 1, 1}, {2, 2, 3, 3}, {3, 3, 3, 3}, {99, 3, 3, 3}, {INT_MAX, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Saved before the item exists, so the position under test comes from the save and not
        // from the setter.
        SaveManager::Save("shop.Armor.Upgrades", c.stored);
        ShopItem& item = MakeChain(4, false);
        EXPECT_EQ(item.CurrentUpgradeIndex(), c.position);
        EXPECT_EQ(IdOf(item.GetProduct()), c.position);
        EXPECT_EQ(IdOfReward(item.CurrentUpgrade()), c.position);
        EXPECT_EQ(IdOf(item.GetNextProduct()), c.next);
        EXPECT_EQ(item.CanBuy(), c.position != 3);
        ASSERT_TRUE(item.TryBuy());
        EXPECT_EQ(TakeJournal(), (Strings{"pay " + std::to_string(c.next), "take " + std::to_string(c.next)}));
        EXPECT_EQ(SaveManager::Load("shop.Armor.Upgrades", -1), c.after);
    }
}

TEST_F(ShopTest, SettingALoopedPositionRepeatsOverAllButTheFirstStep)
{
    struct Case {
        int length;
        int value;
        int position;
    };
    // The position is the value modulo length - 1, with negative values wrapped upwards. For
    // length 4 the divisor is 3: 7 gives 1, -1 gives 2 and -3 gives 0. Length 2 gives 0 for any
    // value, and length 1, where the divisor would be 0, also stays at 0.
    const std::vector<Case> cases = {
        {4, 0, 0},  {4, 2, 2}, {4, 3, 0}, {4, 4, 1},  {4, 7, 1},       {4, -1, 2},
        {4, -3, 0}, {1, 0, 0}, {1, 5, 0}, {1, -7, 0}, {1, INT_MAX, 0}, {2, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + ": " + std::to_string(c.value));
        ShopItem& item = MakeChain(c.length, true);
        item.SetCurrentUpgradeIndex(c.value);
        EXPECT_EQ(SaveManager::Load("shop.Armor.Upgrades", -1), c.position);

        // The component version goes through the same table, so the two implementations have to
        // keep the same rule.
        MonoUpgrades& mono = SceneObject::Create("mono").AddComponent<MonoUpgrades>();
        mono.IsLoopedUpgrades = true;
        for (int i = 0; i < c.length; ++i)
            mono.Upgrades.push_back(std::make_unique<NumberedUpgrade>(i));
        mono.SetCurrentUpgradeIndex(c.value);
        EXPECT_EQ(mono.CurrentUpgradeIndex(), c.position);
        EXPECT_EQ(IdOfReward(mono.CurrentUpgrade()), c.position);
    }
}

TEST_F(ShopTest, AChainWithoutStepsSellsNothingAndSaysSo)
{
    ShopItem& item = MakeChain(0, false);
    int raised = 0;
    item.Upgraded.Add(Delegate<UpgradeReward*>([&](UpgradeReward*) { ++raised; }));
    EXPECT_FALSE(item.CanBuy());
    EXPECT_FALSE(item.TryBuy());
    // One error is logged for the two calls above together, not one for each.
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(item.GetProduct(), nullptr);
    EXPECT_EQ(item.GetNextProduct(), nullptr);
    EXPECT_EQ(item.CurrentUpgrade(), nullptr);
    // With no steps there is no position to move to: the index stays 0 and no listener is called.
    item.SetCurrentUpgradeIndex(3);
    EXPECT_EQ(item.CurrentUpgradeIndex(), 0);
    EXPECT_EQ(raised, 0);
}

TEST_F(ShopTest, GetProductIsWhatTheItemSellsNow)
{
    ShopItem& plain = MakeItem("Plain");
    plain.Product.SetReward(std::make_unique<JournalReward>(7));
    EXPECT_EQ(IdOf(plain.GetProduct()), 7);

    ShopItem& multiply = MakeMultiply(3, false);
    // Product ids start at 10, so index 1 sells 11.
    multiply.SetMultiplyProductIndex(1);
    EXPECT_EQ(IdOf(multiply.GetProduct()), 11);

    // The chain below uses the same item name as the multiply item, so it starts from cleared
    // saves.
    SaveManager::DeleteAll();
    ShopItem& chain = MakeChain(3, false);
    // The plain product and the multiply flag are both set as distractors; reading back 2 shows
    // that the chain's current step wins over them.
    chain.Product.SetReward(std::make_unique<JournalReward>(7));
    chain.IsMultiply = true; // the chain mode comes first
    chain.SetCurrentUpgradeIndex(2);
    EXPECT_EQ(IdOf(chain.GetProduct()), 2);
}

TEST_F(ShopTest, MultiplyItemsSellTheirProductsInTurn)
{
    struct Case {
        bool infinite;
        int stored; // -1: nothing saved
        std::vector<int> bought;
        int position;
    };
    // The position counts the products sold and is held within 0 and 3: -4 starts at product 10,
    // while 99 reads as 3, meaning all are sold. From there a finite item sells nothing more, and
    // an infinite one keeps selling its last product, 12, with the position staying at 3.
    const std::vector<Case> cases = {
        {false, -1, {10, 11, 12}, 3}, {true, -1, {10, 11, 12, 12, 12}, 3},
        {false, -4, {10, 11, 12}, 3}, {false, 99, {}, 3},
        {true, 99, {12, 12}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.infinite) + " " + std::to_string(c.stored));
        SaveManager::DeleteAll();
        if (c.stored != -1) SaveManager::Save("shop.Armor.m", c.stored);
        ShopItem& item = MakeMultiply(3, c.infinite);
        Strings expected;
        for (int id : c.bought) {
            EXPECT_FALSE(item.IsReachMultiplyLimit());
            EXPECT_TRUE(item.CanBuy());
            EXPECT_TRUE(item.TryBuy());
            expected.push_back("pay " + std::to_string(id));
            expected.push_back("take " + std::to_string(id));
        }
        EXPECT_EQ(item.IsReachMultiplyLimit(), !c.infinite);
        EXPECT_EQ(item.CanBuy(), c.infinite);
        if (!c.infinite) {
            EXPECT_FALSE(item.TryBuy());
        }
        EXPECT_EQ(TakeJournal(), expected);
        EXPECT_EQ(item.MultiplyProductIndex(), c.position);
        // The save is compared only after a purchase, because reading a stored 99 as 3 does not
        // have to rewrite it.
        if (!c.bought.empty()) {
            EXPECT_EQ(SaveManager::Load("shop.Armor.m", -1), c.position);
        }
    }
}

TEST_F(ShopTest, ALockedItemSellsNothingUntilUnlocked)
{
    ShopItem& item = MakeChain(3, false);
    item.Product.SetReward(std::make_unique<JournalReward>(7));
    EXPECT_TRUE(item.IsUnlocked()) << "an item that is not unlockable";
    EXPECT_FALSE(item.IsEarnedReward());

    item.IsUnlockable = true;
    EXPECT_FALSE(item.IsUnlocked());
    EXPECT_FALSE(item.CanBuy());
    EXPECT_FALSE(item.TryBuy());
    EXPECT_EQ(TakeJournal(), Strings{});
    // The default passed here is the opposite of the expected record, so the match proves that a
    // locked, unearned state was really saved.
    EXPECT_EQ(
        SaveManager::Load("Unlocks.Armor", Keelhart::Meta::Runtime::Unlocks::UnlockableItem::SaveData(true, true)),
        Keelhart::Meta::Runtime::Unlocks::UnlockableItem::SaveData(false, false));

    EXPECT_TRUE(item.TryUnlock());
    EXPECT_TRUE(item.TryEarnReward());
    EXPECT_TRUE(item.IsEarnedReward());
    EXPECT_TRUE(item.TryBuy());
    // The chain's first purchase is step 1, since step 0 is where an item starts.
    EXPECT_EQ(TakeJournal(), (Strings{"take 7", "pay 1", "take 1"})) << "the unlock pays the plain product's reward";
}

TEST_F(ShopTest, ContainersAreTypedViewsOfTheirHolder)
{
    ShopItem& item = MakeChain(3, false);
    auto container = item.GetContainer<NumberedUpgrade>();
    ASSERT_EQ(container->Upgrades.size(), 3u);
    EXPECT_EQ(container->Upgrades[2]->id, 2);
    std::vector<int> typed;
    container->Upgraded.Add(Delegate<NumberedUpgrade*>([&](NumberedUpgrade* u) { typed.push_back(u->id); }));
    // Moves the holder to step 1 through the container; the purchase that follows moves it to step
    // 2 directly. The typed listener hears both, so it records 1 and then 2.
    container->SetCurrentUpgradeIndex(container->CurrentUpgradeIndex() + 1);
    item.TryBuy();
    EXPECT_EQ(typed, (std::vector<int>{1, 2}));
    EXPECT_EQ(container->CurrentUpgradeTyped()->id, 2);
    container->SetIsLoopedUpgrades(true);
    EXPECT_FALSE(item.IsLoopedUpgrades) << "the container's flag is its own";
    // The container holds one subscription on its holder for as long as it lives, and destroying
    // it must remove that.
    EXPECT_EQ(item.Upgraded.Count(), 1u);
    container.reset();
    EXPECT_EQ(item.Upgraded.Count(), 0u) << "a container lets go of its holder";

    // The steps are `NumberedUpgrade` objects, so a view typed to another reward is refused when
    // it is created, not on first use.
    EXPECT_THROW(item.GetContainer<OtherUpgrade>(), std::bad_cast);

    MonoUpgrades& mono = SceneObject::Create("mono").AddComponent<MonoUpgrades>();
    mono.Upgrades.push_back(std::make_unique<NumberedUpgrade>(0));
    mono.Upgrades.push_back(std::make_unique<NumberedUpgrade>(1));
    auto view = mono.GetContainer<NumberedUpgrade>();
    auto viewOfView = view->GetContainer<NumberedUpgrade>();
    // The write passes through both views to the component, which is why the first view reads the
    // new position.
    viewOfView->SetCurrentUpgradeIndex(1);
    EXPECT_EQ(view->CurrentUpgradeTyped()->id, 1);
    DestroyImmediate(&mono.GetSceneObject());
    // A view does not keep its component alive; using it after the object is destroyed throws
    // instead of reading stale data.
    EXPECT_THROW(view->CurrentUpgradeIndex(), MissingReferenceError);

    Upgrades<NumberedUpgrade> memory({std::make_shared<NumberedUpgrade>(0), std::make_shared<NumberedUpgrade>(1)}, 5,
                                     false);
    EXPECT_EQ(memory.CurrentUpgradeIndex(), 5) << "kept as constructed";
    EXPECT_EQ(memory.CurrentUpgrade(), nullptr);
    // The constructor keeps an index of 5 for two steps, and the current upgrade is then null.
    // Only the setter bounds it: 7 becomes 1, the last index.
    memory.SetCurrentUpgradeIndex(7);
    EXPECT_EQ(memory.CurrentUpgradeTyped()->id, 1);
    EXPECT_THROW(memory.GetContainer<NumberedUpgrade>(), std::logic_error);
}

TEST_F(ShopTest, AProgressionPriceAsksForWonRunsAndSpendsNone)
{
    GameProgressionPrice price;
    // The price is met from 4 wins upwards, with 4 itself included.
    for (double wins : {0.0, 3.0, 4.0, 9.0}) {
        Core::Player::PlayerStats::SetWinsCount(wins);
        EXPECT_EQ(price.IsCanBuy(), wins >= 4.0) << wins;
    }
    Core::Player::PlayerStats::SetWinsCount(4.0);
    price.Buy();
    EXPECT_EQ(Core::Player::PlayerStats::GetWinsCount(), 4.0);
}

TEST_F(ShopTest, ShopPurchasesPulseAndPlayTheirSoundOnlyOnSuccess)
{
    SoundRecorder sounds(world);
    Step();
    ShopItem& item = MakeChain(2, false);
    // The prices hold a pointer to this flag, so changing it affects the item already built.
    affordable = false;
    EXPECT_FALSE(Core::Meta::Shop::Logic::ShopHandler::TryBuy(item));
    affordable = true;
    EXPECT_TRUE(Core::Meta::Shop::Logic::ShopHandler::TryBuy(item));
    Step();
    auto* recording = HapticsSystem::Current().GetRecording();
    ASSERT_NE(recording, nullptr);
    // Two attempts leave one pulse and one sound, so the refused purchase gave no feedback at all.
    ASSERT_EQ(recording->GetRequests().size(), 1u);
    EXPECT_EQ(recording->GetRequests()[0].kind, HapticRequestKind::Pulse);
    EXPECT_EQ(sounds.Played(), "Upgrade_Successful");
}

namespace {

// Records each level it is told to apply, so a test can see the order of calls. Its postfix
// completes the save key "upgrades.Armor".
class ArmorLevel final : public Core::Meta::Shop::Upgrades::UpgradeBehavior {
    ENG_OBJECT(ArmorLevel, Core::Meta::Shop::Upgrades::UpgradeBehavior)
public:
    std::vector<int> applied;
    void SetAction(Utils::Triggers::Actions::ActionBase& action)
    {
        _upgradeAction = Ref<Utils::Triggers::Actions::ActionBase>(&action);
    }

protected:
    std::string KeyPostfix() const override { return "Armor"; }
    void SetLevelInternal(int level) override { applied.push_back(level); }
};

class UpgradeBehaviorTest : public TriggerTest {};

} // namespace

TEST_F(UpgradeBehaviorTest, AnUpgradeSavesAppliesAndFiresTheLevel)
{
    auto& level = SceneObject::Create("armor").AddComponent<ArmorLevel>();
    level.Init();
    // Upgrading has to work with no action set yet; this call saves and applies level 1 all the
    // same.
    level.Upgrade();
    EXPECT_EQ(SaveManager::Load("upgrades.Armor", -1), 1);

    RecordingAction& action = Recorder("upgraded");
    level.SetAction(action);
    level.Upgrade();
    level.Init();
    // The first `Init` applies 0, the two upgrades apply 1 and 2, and the second `Init` applies
    // the saved 2 again. The action ran once, for the only upgrade made after it was set, so
    // `Init` does not fire it.
    EXPECT_EQ(level.applied, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_EQ(action.count, 1);

    // Adding 1 to `INT_MAX` would overflow, so the level restarts from 0 and the upgrade saves and
    // applies 1.
    SaveManager::Save("upgrades.Armor", INT_MAX); // a damaged save reads 0 (with a warning), never wraps
    level.Upgrade();
    EXPECT_EQ(SaveManager::Load("upgrades.Armor", -1), 1);
    EXPECT_EQ(level.applied.back(), 1);
}
