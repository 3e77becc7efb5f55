/*
 * Sets up two notification channels on the first frame and schedules notifications on them. The
 * channels are static, so the static send methods work without an instance, but they read what
 * OnFirstFrame wrote and so must come after it. Both public shortcuts end in SendNotify.
 */
#include "services/notifications/push_notifications.h"

void PushNotifications::OnFirstFrame()
{
    using Engine::LockScreenVisibility;
    using Engine::NotificationImportance;
    auto& notifications = Engine::LocalNotifications::Of(GetWorld());

    // Starting from a fresh channel drops settings left in the static by an earlier start.
    notifyDefaultChannel = Engine::NotificationChannel{};
    notifyDefaultChannel.id = "game_default_channel_id";
    notifyDefaultChannel.name = "Default Channel";
    notifyDefaultChannel.description = "Generic notifications";
    notifyDefaultChannel.importance = NotificationImportance::Default;
    notifyDefaultChannel.lockScreenVisibility = LockScreenVisibility::Private;
    // Registered only once the fields are filled in.
    notifications.RegisterChannel(notifyDefaultChannel);

    notifyImportantChannel = Engine::NotificationChannel{};
    notifyImportantChannel.id = "game_important_channel_id";
    notifyImportantChannel.name = "Important Channel";
    notifyImportantChannel.description = "Important messages";
    notifyImportantChannel.importance = NotificationImportance::High;
    notifyImportantChannel.lockScreenVisibility = LockScreenVisibility::Private;
    notifications.RegisterChannel(notifyImportantChannel);
}

void PushNotifications::SendDefaultNotify(const std::string& title, const std::string& text, Engine::DateTime fireTime)
{
    SendNotify(notifyDefaultChannel, title, text, fireTime);
}

void PushNotifications::SendImportantNotify(const std::string& title, const std::string& text,
                                            Engine::DateTime fireTime)
{
    SendNotify(notifyImportantChannel, title, text, fireTime);
}

void PushNotifications::SendNotify(const Engine::NotificationChannel& channel, const std::string& title,
                                   const std::string& text, Engine::DateTime fireTime)
{
    // Only the channel's id is passed on, so changing other fields of the channel has no effect
    // here.
    Engine::LocalNotifications::Current().Schedule(Engine::Notification{title, text, fireTime}, channel.id);
}
