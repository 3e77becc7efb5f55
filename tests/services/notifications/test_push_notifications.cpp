/*
 * Checks that the push component registers its two channels when it starts and that its static
 * send functions schedule on them. A test adds the component, calls Step so that it starts, and
 * then reads the world's LocalNotifications. The clock is fixed by the fixture, so scheduled times
 * can be compared exactly.
 */
#include "services/notifications/push_notifications.h"

#include "support/game_test.h"

using namespace Engine;

namespace {

class PushNotificationsTest : public GameTest {
protected:
    PushNotificationsTest()
    {
        // Now() stays at 09:00 on 4 May 2026 however long a test takes.
        DateTime::SetClockForTests([] { return DateTime(2026, 5, 4, 9, 0, 0).Ticks(); });
    }
    LocalNotifications& notifications = LocalNotifications::Of(world);
};

} // namespace

TEST_F(PushNotificationsTest, StartingRegistersTheTwoChannels)
{
    auto& component = SceneObject::Create("Push Notifications").AddComponent<PushNotifications>();
    EXPECT_EQ(PushNotifications::Instance(), &component);
    EXPECT_TRUE(notifications.GetChannels().empty()) << "registered when the component starts";
    // Runs the component's start. Before it the channel list is empty, although Instance() is
    // already set.
    Step();
    ASSERT_EQ(notifications.GetChannels().size(), 2u);

    // Fields not named here keep their defaults, so the comparisons below use those defaults too.
    NotificationChannel expectedDefault{.id = "game_default_channel_id",
                                        .name = "Default Channel",
                                        .description = "Generic notifications",
                                        .importance = NotificationImportance::Default};
    NotificationChannel expectedImportant{.id = "game_important_channel_id",
                                          .name = "Important Channel",
                                          .description = "Important messages",
                                          .importance = NotificationImportance::High};
    EXPECT_EQ(notifications.GetChannels()[0], expectedDefault);
    EXPECT_EQ(notifications.GetChannels()[1], expectedImportant);
    EXPECT_EQ(PushNotifications::notifyDefaultChannel, expectedDefault);
    EXPECT_EQ(PushNotifications::notifyImportantChannel, expectedImportant);
    // Pins the numeric values behind the enums: High must stay 4 and the default lock screen
    // visibility 0.
    EXPECT_EQ(static_cast<int>(expectedImportant.importance), 4);
    EXPECT_EQ(static_cast<int>(expectedImportant.lockScreenVisibility), 0);

    // A second start registers the same two ids again with the same settings.
    SceneObject::Create("Push Notifications 2").AddComponent<PushNotifications>();
    Step();
    // Two starts with two channels each make 4 registrations, but a repeated id does not add an
    // entry, so the list still holds 2.
    EXPECT_EQ(notifications.GetRegistrationCount(), 4);
    ASSERT_EQ(notifications.GetChannels().size(), 2u);
    EXPECT_EQ(notifications.GetChannels()[0], expectedDefault);
    EXPECT_EQ(notifications.GetChannels()[1], expectedImportant);
}

TEST_F(PushNotificationsTest, SendingSchedulesOnTheChannelsId)
{
    SceneObject::Create("Push Notifications").AddComponent<PushNotifications>();
    Step();
    // One hour after the fixed clock, which is 10:00 on the same day. The fire time is compared in
    // ticks, so it must arrive without rounding.
    DateTime later(DateTime::Now().Ticks() + TicksPerHour);
    PushNotifications::SendDefaultNotify("Towers ready", "Come back", later);
    PushNotifications::SendImportantNotify("Boss", "A boss waits", later);
    const auto& scheduled = notifications.GetScheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The first request was sent as default and the second as important, so the index shows both
    // the sending order and the channel chosen.
    EXPECT_EQ(scheduled[0].channelId, "game_default_channel_id");
    EXPECT_EQ(scheduled[0].notification.title, "Towers ready");
    EXPECT_EQ(scheduled[0].notification.text, "Come back");
    EXPECT_EQ(scheduled[0].notification.fireTime.Ticks(), later.Ticks());
    EXPECT_EQ(scheduled[1].channelId, "game_important_channel_id");
}
