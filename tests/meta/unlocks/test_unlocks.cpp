/*
 * Checks unlockable items, the conditions that open them and a lock placed in the scene. An item
 * takes its starting flags into the save on its first read; from then on the save decides.
 * TryUnlock asks the conditions in order, and earning the reward is a separate step that needs the
 * unlock unless it is forced. Each test uses one save key, so creating a second item over that key
 * stands in for a restart. The condition types and the scene lock are tested on their own at the
 * end.
 */
#include "meta/unlocks/mono_unlock.h"
#include "meta/unlocks/unlock_conditions.h"
#include "meta/unlocks/unlockable_item.h"
#include "services/analytics/variable_tracker.h"
#include "services/save/save_manager.h"
#include "services/triggers/trigger_test.h"

#include <string>
#include <vector>

using namespace Engine;
using Core::Meta::Analytics::TrackingType;
using Core::Meta::Unlocks::CheckTrackingVariable;
using Core::Meta::Unlocks::Conditions::SavedCounterCondition;
using Core::Meta::Unlocks::SceneInteraction::MonoUnlock;
using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Meta::Runtime::Unlocks::UnlockableItem;
using Keelhart::Meta::Runtime::Unlocks::UnlockConditionList;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using SaveData = UnlockableItem::SaveData;

namespace {

// Collects the names of the conditions in the order they are asked. It is shared by all scripted
// conditions, so it has to be cleared before each run.
std::vector<std::string> asked;

// A condition that answers as told and notes every question.
class ScriptedCondition : public Core::Meta::Unlocks::IUnlockCondition {
public:
    ScriptedCondition(std::string conditionName, bool answer) : name(std::move(conditionName)), match(answer) {}
    bool IsMatch() override
    {
        asked.push_back(name);
        return match;
    }

private:
    std::string name;
    bool match;
};

// Supplies items under one save key, an initially empty condition list and a counter of paid
// rewards.
class UnlockTest : public TriggerTest {
protected:
    void SetUp() override
    {
        TriggerTest::SetUp();
        asked.clear();
    }
    // Returns a new item over the same save key and the same condition list. The reward is a
    // callback that counts in `paid`, so the item must not outlive the fixture.
    UnlockableItem Item(bool unlockedFromStart = false, bool earnedFromStart = false)
    {
        return UnlockableItem("Unlocks.Cannon", &conditions, unlockedFromStart, earnedFromStart, [this] { ++paid; });
    }
    // A missing entry reads as locked and unearned, so a test that has to tell "nothing saved"
    // from that state asks HasKey as well.
    static SaveData Stored() { return SaveManager::Load("Unlocks.Cannon", SaveData(false, false)); }

    UnlockConditionList conditions;
    int paid = 0;
};

} // namespace

TEST_F(UnlockTest, TheFirstReadFixesTheStartingStateInTheSave)
{
    // Goes through the four combinations of the two starting flags, with an empty save each time.
    for (bool unlocked : {false, true})
        for (bool earned : {false, true}) {
            SaveManager::DeleteAll();
            UnlockableItem item = Item(unlocked, earned);
            // Creating the item writes nothing; the IsUnlocked call that follows is the first read
            // and stores both flags.
            EXPECT_FALSE(SaveManager::HasKey("Unlocks.Cannon"));
            EXPECT_EQ(item.IsUnlocked(), unlocked);
            EXPECT_EQ(Stored(), SaveData(unlocked, earned));

            // Once the state is saved, opposite starting flags have no effect, neither on this
            // item nor on a new one over the same key.
            item.SetIsUnlockFromStart(!unlocked);
            item.SetIsEarnedFromStart(!earned);
            EXPECT_EQ(item.Data(), SaveData(unlocked, earned));
            EXPECT_EQ(Item(!unlocked, !earned).Data(), SaveData(unlocked, earned)) << "a restart reads the save";
        }
}

TEST_F(UnlockTest, ConditionsAreAskedInOrderUntilTheFirstThatFails)
{
    struct Case {
        std::vector<bool> answers;
        bool unlocks;
        std::vector<std::string> asked;
    };
    // An empty list unlocks at once. In the last case c2 is never asked, because c1 has already
    // failed.
    const std::vector<Case> cases = {
        {{}, true, {}},
        {{true, true}, true, {"c0", "c1"}},
        {{false, true}, false, {"c0"}},
        {{true, false, true}, false, {"c0", "c1"}},
    };
    // The save, the question list and the conditions are all cleared, since an unlock left over
    // from the previous case would make the next answer meaningless.
    for (const Case& c : cases) {
        SaveManager::DeleteAll();
        asked.clear();
        conditions.clear();
        for (size_t i = 0; i < c.answers.size(); ++i)
            conditions.push_back(std::make_unique<ScriptedCondition>("c" + std::to_string(i), c.answers[i]));
        UnlockableItem item = Item();
        EXPECT_EQ(item.TryUnlock(), c.unlocks);
        EXPECT_EQ(asked, c.asked);
        // The result is checked in the save as well as on the item, so a failed attempt is shown
        // to leave both locked.
        EXPECT_EQ(Stored().IsUnlocked, c.unlocks);
        EXPECT_EQ(item.IsUnlocked(), c.unlocks);
    }
}

TEST_F(UnlockTest, TheRewardIsPaidOnceAfterTheUnlockUnlessForced)
{
    UnlockableItem item = Item();
    EXPECT_FALSE(item.TryEarnReward()) << "locked";
    EXPECT_EQ(paid, 0);

    // After the unlock the first attempt pays and records the reward as earned. The second sees
    // that record and returns false, so `paid` stays at 1.
    item.ForceUnlock();
    EXPECT_TRUE(item.TryEarnReward());
    EXPECT_FALSE(item.TryEarnReward());
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Stored(), SaveData(true, true));

    item.ForceEarnReward();
    EXPECT_EQ(paid, 2) << "forcing pays again";

    SaveManager::DeleteAll();
    // Forcing skips the unlock check and does not unlock the item: the save ends as locked but
    // earned.
    UnlockableItem locked = Item();
    locked.ForceEarnReward();
    EXPECT_EQ(Stored(), SaveData(false, true)) << "a locked item can be marked earned";
}

TEST_F(UnlockTest, AnItemWithoutARewardStaysUnpaid)
{
    // There is no condition list and no reward here. The item starts unlocked, so TryUnlock
    // succeeds without a list to ask.
    UnlockableItem item("Unlocks.Cannon", nullptr, true, false, nullptr);
    EXPECT_TRUE(item.TryUnlock());
    // Without a reward to pay, even forcing leaves the item unearned and logs one error.
    item.ForceEarnReward();
    EXPECT_FALSE(item.IsEarnedReward());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(UnlockTest, ATrackedStatisticMatchesFromItsTarget)
{
    struct Case {
        TrackingType type;
        float target;
        bool match;
    };
    // The statistic: raised to 100, then lowered to 40 (max 100, current 40, added 100, reduced 60).
    VariableTracker::UpdateValue("Score", 100);
    // The drop from 100 to 40 counts as 60 reduced and leaves the maximum and the added total at
    // 100.
    VariableTracker::UpdateValue("Score", 40);
    // A condition matches when the statistic is at least the target: 100 meets 100 but not 100.5,
    // and 60 meets 60 but not 61.
    const std::vector<Case> cases = {
        {TrackingType::Max, 100.0f, true},     {TrackingType::Max, 100.5f, false},
        {TrackingType::Current, 40.0f, true},  {TrackingType::Current, 41.0f, false},
        {TrackingType::Added, 100.0f, true},   {TrackingType::Reduced, 60.0f, true},
        {TrackingType::Reduced, 61.0f, false},
    };
    for (const Case& c : cases) {
        CheckTrackingVariable condition;
        condition.Variable.Key = "Score";
        condition.TrackingType = c.type;
        condition.Target = c.target;
        EXPECT_EQ(condition.IsMatch(), c.match) << static_cast<int>(c.type) << " " << c.target;
    }
}

TEST_F(UnlockTest, ASavedCounterHoldsOneBeforeItsRequiredCount)
{
    SavedCounterCondition counter;
    counter._prefsKey = "Counter.Chests";
    std::vector<bool> met;
    // The question comes before the count, so answer i is given at a count of i: false for 0 to 3
    // and true at 4. The fifth Process then brings the stored count to 5.
    for (int i = 0; i < 5; ++i) {
        met.push_back(counter.IsMet());
        counter.Process();
    }
    EXPECT_EQ(met, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(SaveManager::Load("Counter.Chests", std::string()), "5");
    // Clearing stores "0" under the key instead of removing it.
    counter.Clear();
    EXPECT_FALSE(counter.IsMet());
    EXPECT_EQ(SaveManager::Load("Counter.Chests", std::string()), "0");

    // Text that is not a number reads as 0 and logs one warning.
    SaveManager::Save("Counter.Chests", std::string("many"));
    EXPECT_EQ(counter.Counter(), 0.0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(UnlockTest, ASceneLockFiresOnlyOnChanges)
{
    RecordingAction& locked = Recorder("locked");
    RecordingAction& unlocked = Recorder("unlocked");
    // The fields are set in the callback, before the lock starts. Because it starts locked, its
    // locked action has already fired when Make returns.
    auto& lock = Make<MonoUnlock>("lock", [&](MonoUnlock& l) {
        l.IsLockedAtStart = true;
        l.callbacks._locked = Ref<Utils::Triggers::Actions::ActionBase>(&locked);
        l.callbacks._unlocked = Ref<Utils::Triggers::Actions::ActionBase>(&unlocked);
    });
    EXPECT_EQ(fired, (std::vector<std::string>{"locked"}));
    lock.Unlock();
    // The lock is already open, so the repeated call fires nothing.
    lock.Unlock();
    EXPECT_FALSE(lock.IsLocked());
    lock.Lock();
    // OnUnlock fires the unlocked action without opening the lock, so it is still locked
    // afterwards. The four recorded entries come from the start, the first Unlock, Lock and this
    // call.
    lock.OnUnlock();
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_EQ(fired, (std::vector<std::string>{"locked", "unlocked", "locked", "unlocked"}));

    // This lock gets no actions, and changing its state still has to work.
    auto& bare = Make<MonoUnlock>("bare", [](MonoUnlock&) {});
    bare.Lock();
    EXPECT_TRUE(bare.IsLocked()) << "missing actions are skipped";
}
