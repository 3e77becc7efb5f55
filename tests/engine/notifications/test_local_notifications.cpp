/*
 * Checks the scheduling of local notifications against a clock that the tests control. The fixture
 * points DateTime at its own now, so a test lets time pass by assigning now and then stepping a
 * frame, which reports what has come due through the NotificationDue event. A channel has to be
 * registered before anything is scheduled on it. The schedule is also kept in the preference
 * store, which is how a second LocalNotifications built on the same world picks it up.
 */
#include "engine/notifications/local_notifications.h"
#include "engine/prefs/prefs.h"

#include <memory>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

class LocalNotificationsTest : public EngineTest {
protected:
    LocalNotificationsTest()
    {
        DateTime::SetClockForTests([this] { return now.Ticks(); });
        notifications.RegisterChannel({.id = "game_default_channel_id", .name = "Default Channel"});
    }

    DateTime now = DateTime(2026, 3, 1, 12, 0, 0);
    LocalNotifications& notifications = LocalNotifications::Of(world);

    Notification At(const std::string& title, int minutes)
    {
        return {title, title + " text", DateTime(now.Ticks() + minutes * TicksPerMinute)};
    }
};

} // namespace

TEST_F(LocalNotificationsTest, ADueNotificationIsReportedOnceInFireTimeOrder)
{
    std::vector<std::string> heard;
    notifications.NotificationDue += [&](const ScheduledNotification& due) { heard.push_back(due.notification.title); };
    // The later one is scheduled first, so the order heard below has to come from the fire times
    // and not from the calls.
    notifications.Schedule(At("late", 30), "game_default_channel_id");
    notifications.Schedule(At("early", 10), "game_default_channel_id");
    notifications.Schedule(At("tomorrow", 24 * 60), "game_default_channel_id");

    Step();
    EXPECT_TRUE(heard.empty());
    // 31 minutes on, the notifications at 10 and 30 are due while the one at 1440 still waits.
    now = DateTime(now.Ticks() + 31 * TicksPerMinute);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "late"}));
    EXPECT_TRUE(log.Contains("Notification on game_default_channel_id: early: early text"));
    Step();
    EXPECT_EQ(heard.size(), 2u);
    ASSERT_EQ(notifications.GetScheduled().size(), 1u);
    EXPECT_EQ(notifications.GetScheduled()[0].notification.title, "tomorrow");
}

TEST_F(LocalNotificationsTest, TheScheduleOutlivesTheProcessAndIdsAreNeverReused)
{
    int64_t first = notifications.Schedule(At("a", 10), "game_default_channel_id");
    int64_t second = notifications.Schedule(At("b", 20), "game_default_channel_id");
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(notifications.Cancel(second));
    EXPECT_FALSE(notifications.Cancel(second));

    // The next start reads the schedule back from the preference store.
    LocalNotifications restarted(world);
    ASSERT_EQ(restarted.GetScheduled().size(), 1u);
    EXPECT_EQ(restarted.GetScheduled()[0].id, first);
    EXPECT_EQ(restarted.GetScheduled()[0].notification.title, "a");
    EXPECT_EQ(restarted.GetScheduled()[0].notification.fireTime.Ticks(), At("a", 10).fireTime.Ticks());
    EXPECT_EQ(restarted.GetScheduled()[0].channelId, "game_default_channel_id");
    restarted.RegisterChannel({.id = "game_default_channel_id"});
    int64_t third = restarted.Schedule(At("c", 5), "game_default_channel_id");
    // The highest id was cancelled and is no longer in the schedule, so the counter itself must be
    // stored for third to exceed it.
    EXPECT_GT(third, second);

    restarted.CancelAll();
    EXPECT_TRUE(LocalNotifications(world).GetScheduled().empty());
}

TEST_F(LocalNotificationsTest, AnUnknownChannelOrAnUnreadableScheduleIsReported)
{
    EXPECT_EQ(notifications.Schedule(At("lost", 1), "no_such_channel"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "no channel 'no_such_channel'"), 1);
    EXPECT_TRUE(notifications.GetScheduled().empty());

    // Three kinds of bad text: not JSON, JSON of the wrong shape, and an entry with nothing but an
    // id. Each must give an empty schedule and one error.
    for (const char* text : {"not json", "[1, 2]", R"({"nextId": 3, "pending": [{"id": 1}]})"}) {
        Prefs::SetString(LocalNotifications::ScheduleKey, text);
        log.Clear();
        LocalNotifications reloaded(world);
        EXPECT_TRUE(reloaded.GetScheduled().empty()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error, "cannot be read and is dropped"), 1) << text;
    }
}

TEST_F(LocalNotificationsTest, RegisteringAChannelAgainReplacesItsSettings)
{
    notifications.RegisterChannel({.id = "game_default_channel_id", .name = "Renamed"});
    ASSERT_EQ(notifications.GetChannels().size(), 1u);
    EXPECT_EQ(notifications.GetChannel("game_default_channel_id")->name, "Renamed");
    // Counts calls, so it reaches 2 while the channel list stays at one entry.
    EXPECT_EQ(notifications.GetRegistrationCount(), 2);
}
