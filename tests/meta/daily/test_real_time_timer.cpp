/*
 * Checks RealTimeTimer against the daily fixture's clock, with its start kept in SaveManager under
 * the timer's key, first for ordinary offsets and then for damaged starts.
 */
#include "meta/core/real_time_timer.h"
#include "meta/daily/daily_test.h"
#include "services/save/save_manager.h"

#include <climits>

using namespace Engine;
using Core::Meta::RealTimeTimer;
using Keelhart::Modules::Saving::Runtime::SaveManager;

TEST_F(DailyTest, ATimerRunsOutStrictlyAfterItsDurationOnTheWallClock)
{
    RealTimeTimer fresh("Timer.Chest", 100);
    EXPECT_TRUE(fresh.IsTimeOut()) << "never saved";

    struct Case {
        int64_t offset; // from the saved start
        bool timeOut;
    };
    const std::vector<Case> cases = {
        {0, false},
        {100 * TicksPerSecond, false},
        {100 * TicksPerSecond + 1, true},
        {-50 * TicksPerSecond, false}, // the clock set back
        {-Day, false},
        {365 * Day, true}, // set far forward
    };
    const int64_t start = now;
    RealTimeTimer timer("Timer.Chest", 100);
    timer.ResetTimerToNow();
    EXPECT_EQ(SaveManager::Load("Timer.Chest", RealTimeTimer::SaveData{}).DataForSerializable, start);
    EXPECT_EQ(timer.RemainingTime(), TimeSpan::FromSeconds(100));
    for (const Case& c : cases) {
        now = start + c.offset;
        // A new timer on the same key has to take its start from the store, as after a restart.
        RealTimeTimer restarted("Timer.Chest", 100);
        EXPECT_EQ(restarted.IsTimeOut(), c.timeOut) << c.offset;
        // The remaining time is not clamped: 50 seconds before the start it is 150 seconds, and
        // after the end it is negative.
        EXPECT_EQ(restarted.RemainingTime().Ticks(), 100 * TicksPerSecond - c.offset) << c.offset;
    }
}

TEST_F(DailyTest, ADamagedTimerStartNeitherOverflowsNorThrows)
{
    // The distance from INT64_MIN to the clock does not fit in int64_t, so a plain subtraction
    // would overflow. Negative starts count as run out even for the longest duration, while
    // INT64_MAX lies ahead of the clock and leaves time remaining.
    for (int64_t stored : {INT64_MIN, int64_t{-1}, INT64_MAX}) {
        SaveManager::Save("Timer.Chest", RealTimeTimer::SaveData{stored});
        RealTimeTimer timer("Timer.Chest", UINT32_MAX);
        EXPECT_EQ(timer.IsTimeOut(), stored < 0) << stored;
        TimeSpan remaining = timer.RemainingTime();
        EXPECT_EQ(remaining.Ticks() > 0, stored > 0) << stored;
    }
}
