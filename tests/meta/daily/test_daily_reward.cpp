/*
 * Drives the daily reward through StickyFactorPopup: a query opens a day once the timer has run
 * out, a collection pays the next step of the chain, and the results are read back from
 * SaveManager. Day state lives both in the popup's statics and in the store, so a test has to
 * query, collect and then move the clock, in that order. The clock moves only when a test changes
 * the fixture's now. The tests write their own chain, except the row test, which runs on the
 * shipped assets.
 */
#include "engine/scene_object.h"
#include "engine/ui/graphic.h"
#include "meta/daily/daily_test.h"
#include "meta/daily/sticky_factor_popup.h"
#include "services/save/save_manager.h"

#include <stdexcept>

using namespace Engine;
using Core::Meta::RealTimeTimer;
using Core::UI::StickyFactor::StickyFactorPopup;
using Keelhart::Modules::Saving::Runtime::SaveManager;

TEST_F(DailyTest, TheFirstQueryOpensADayAndSavesItsStart)
{
    WriteRewards(4, true);
    EXPECT_FALSE(SaveManager::HasKey(StickyFactorPopup::PREFS_TIMER_KEY));
    EXPECT_TRUE(StickyFactorPopup::CanShow());
    EXPECT_EQ(SaveManager::Load(StickyFactorPopup::PREFS_TIMER_KEY, RealTimeTimer::SaveData{}).DataForSerializable,
              now);
    // The default of -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(SaveManager::Load(StickyFactorPopup::PREFS_CAN_EARN_KEY, -1), 1);
    EXPECT_EQ(Count(), -1) << "nothing collected, nothing reset";
}

namespace {

struct DayCase {
    std::vector<int> countBefore; // "Meta.Daily.LEarnCount" once each new day is open (absent: 0)
    std::vector<int> countAfter;  // and after its collection
    std::vector<int> coins;       // balance after each collection
};

} // namespace

class DailyCycleTest : public DailyTest {
protected:
    // Plays one collection per entry of countBefore. The other two lists are indexed without a
    // check, so they need at least as many entries.
    void RunDays(const DayCase& c)
    {
        StickyFactorPopup& popup = MakePopup();
        for (size_t day = 0; day < c.countBefore.size(); ++day) {
            ASSERT_TRUE(StickyFactorPopup::CanShow()) << day;
            // Count() gives -1 while the key is absent, which the table writes as 0.
            EXPECT_EQ(std::max(Count(), 0), c.countBefore[day]) << day;
            popup.CollectButton();
            EXPECT_EQ(Count(), c.countAfter[day]) << day;
            EXPECT_EQ(Coins(), c.coins[day]) << day;
            EXPECT_FALSE(StickyFactorPopup::CanShow()) << day;
            // The limit is strict: at start + Day the day is still closed, and one tick more opens
            // it for the next round.
            now += Day;
            EXPECT_FALSE(StickyFactorPopup::CanShow()) << "exactly a day is not enough";
            now += 1;
        }
        EXPECT_EQ(Errors(), 0);
    }
};

// The steps pay 0, 10, 20 and 30, and a collection pays the step it moves to. From step 3 the loop
// goes to step 1, not step 0, so the fourth day adds 10 (60 to 70) and stores 1.
TEST_F(DailyCycleTest, ALoopedChainCollectsItsDaysInTurn)
{
    WriteRewards(4, true);
    RunDays({{0, 1, 2, 3, 1, 2}, {1, 2, 3, 1, 2, 3}, {10, 30, 60, 70, 90, 120}});
}

// The fourth day has no further step, so it pays step 3's 30 again and stores 4, the chain length.
// The next new day turns that 4 into 0, and collecting writes 4 again, not 1.
TEST_F(DailyCycleTest, AChainThatEndsRepeatsItsLastDayAndClearsTheRows)
{
    WriteRewards(4, false);
    RunDays({{0, 1, 2, 3, 0, 0}, {1, 2, 3, 4, 4, 4}, {10, 30, 60, 90, 120, 150}});
}

TEST_F(DailyTest, TheNextDayIsCountedFromWhenTheNewDayWasSeen)
{
    WriteRewards(4, true);
    const int64_t opened = now;
    ASSERT_TRUE(StickyFactorPopup::CanShow());
    now += 5 * 3600 * TicksPerSecond; // collected five hours later
    MakePopup().EarnReward();

    struct Case {
        int64_t at;
        bool canShow;
    };
    // The true case has to stay last: that query opens the next day and moves the saved start, so
    // later offsets from opened would no longer fit.
    const std::vector<Case> cases = {
        {opened - 3 * Day, false}, // the clock set back before the start
        {opened + Day, false},
        {opened + Day + 1, true}, // a day after it was seen, not after the collection
    };
    for (const Case& c : cases) {
        now = c.at;
        EXPECT_EQ(StickyFactorPopup::CanShow(), c.canShow) << (c.at - opened);
    }

    // Closes the day the last case opened; otherwise the query below would be true without any
    // clock change.
    MakePopup().EarnReward();
    now += 400 * Day; // far forward
    EXPECT_TRUE(StickyFactorPopup::CanShow());
}

TEST_F(DailyTest, ANewDayStartsTheCountAgainOnlyAtTheChainLength)
{
    // With four steps, a stored 3 is kept, while 4 and the out-of-range 9 both go back to 0.
    for (auto [stored, after] : {std::pair{4, 0}, {3, 3}, {9, 0}, {0, 0}}) {
        // Clears the store and the statics, so each case meets a timer that was never saved and
        // the request opens a new day.
        SaveManager::DeleteAll();
        StickyFactorPopup::Reset();
        WriteRewards(4, false);
        SaveManager::Save(StickyFactorPopup::PREFS_LAST_EARN_COUNT_KEY, stored);
        StickyFactorPopup::RequestToResetBlocker();
        EXPECT_EQ(Count(), after) << stored;
    }
}

TEST_F(DailyTest, AFailedCollectionGivesTheDayBack)
{
    SaveManager::Save("Currency.Coins", 5);
    WriteRewards(4, true, 100); // every step costs 100 coins
    StickyFactorPopup& popup = MakePopup();
    ASSERT_TRUE(StickyFactorPopup::CanShow());
    // Stored after the day was opened, so the check for 2 below shows that the failed purchase
    // itself left the count alone.
    SaveManager::Save(StickyFactorPopup::PREFS_LAST_EARN_COUNT_KEY, 2);
    popup.CollectButton();
    EXPECT_TRUE(StickyFactorPopup::CanEarn());
    EXPECT_EQ(SaveManager::Load(StickyFactorPopup::PREFS_CAN_EARN_KEY, -1), 1);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(DailyTest, ACollectionThatThrowsKeepsTheDay)
{
    // A first collection moves to step 1, whose price names no currency, so the exception comes in
    // the middle of collecting. The flag and the absent count must both be as they were before.
    WriteAsset("Shop/TestDaily", R"({"$type": "Keelhart.Meta.Runtime.Shop.Items.ShopItem", "IsUpgradable": true,
        "Upgrades": [{}, {"_price": {"$type": "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.CurrencyPrice"}}]})");
    WriteAsset("Configs/StickyFactorConfig",
               R"({"$type": "Keelhart.Modules.Meta.Runtime.StickyFactor.StickyFactorConfig",
        "Rewards": {"$asset": "Shop/TestDaily"}})");
    ASSERT_TRUE(StickyFactorPopup::CanShow());
    EXPECT_THROW(MakePopup().EarnReward(), MissingReferenceError) << "the step's price has no currency";
    EXPECT_TRUE(StickyFactorPopup::CanEarn());
    EXPECT_EQ(SaveManager::Load(StickyFactorPopup::PREFS_CAN_EARN_KEY, -1), 1);
    EXPECT_EQ(Count(), -1);
}

TEST_F(DailyTest, RowsShowTheCollectedDaysAndTheButtonCollectsThenCloses)
{
    ASSERT_TRUE(StickyFactorPopup::CanShow());
    // The stored count and the chain's own position are separate. The rows follow the 3, but
    // collecting moves the chain from step 0 to step 1 and writes 1, so two marks go out again.
    SaveManager::Save(StickyFactorPopup::PREFS_LAST_EARN_COUNT_KEY, 3);
    StickyFactorPopup& popup = OpenPopup();
    Ref<StickyFactorPopup> alive(&popup);
    Step(); // the popup starts
    auto marks = [&] {
        std::vector<bool> shown;
        for (const auto& row : popup._dailyRewardViews)
            shown.push_back(row->_earnedToggle->IsActiveSelf());
        return shown;
    };
    ASSERT_EQ(popup._dailyRewardViews.size(), 7u);
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(popup._dailyRewardViews[0]->_dayText->GetText(), "day 1");
    EXPECT_EQ(popup._dailyRewardViews[6]->_dayText->GetText(), "day 7");
    EXPECT_EQ(popup._collectText->GetText(), "collect!");
    EXPECT_EQ(popup._collectTextBg->GetColor(), Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));

    popup._collectButton->Press();
    EXPECT_EQ(Count(), 1) << "the chain stood at step 0";
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(popup._collectText->GetText(), "close");
    EXPECT_EQ(popup._collectTextBg->GetColor(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    Step();
    ASSERT_TRUE(alive) << "the popup stays open after collecting";

    popup._collectButton->Press();
    Step(2);
    EXPECT_FALSE(alive) << "the second press closes the popup";
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DailyTest, TheSavedDayOutlivesARestart)
{
    WriteRewards(4, true);
    ASSERT_TRUE(StickyFactorPopup::CanShow());
    MakePopup().EarnReward();
    StickyFactorPopup::Reset(); // a new process
    // Stores the day as collected, so the answers after the reset rest on saved values: closed
    // now, open a day and a tick later.
    SaveManager::Save(StickyFactorPopup::PREFS_CAN_EARN_KEY, 0);
    EXPECT_FALSE(StickyFactorPopup::CanShow());
    now += Day + 1;
    EXPECT_TRUE(StickyFactorPopup::CanShow());
    EXPECT_EQ(Count(), 1);
}
