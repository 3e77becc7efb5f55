// local_notifications.h: notifications scheduled for later on named channels (the desktop back end).
//
//   auto& notifications = LocalNotifications::Of(world);
//   notifications.RegisterChannel({.id = "game_default_channel_id", .name = "Default Channel"});
//   int64_t id = notifications.Schedule({.title = "Ready", .text = "Come back", .fireTime = later},
//                                       "game_default_channel_id");
//   notifications.Cancel(id);
//
// - Channels live for the process and are registered on every start, as on the phone; registering
//   an id again replaces its settings. A notification needs a registered channel: Schedule refuses
//   one for an unknown channel with an error and returns 0.
// - The schedule is kept in the preference store under ScheduleKey (JSON text, written on every
//   change), so it outlives the process. Ids are positive and never reused; the next id is saved
//   with the schedule.
// - Each frame (frame begin) the notifications whose fire time (device local clock) has come are
//   taken off the schedule, in fire-time order, logged ("Notification on <channel>: <title>:
//   <text>") and raised through NotificationDue. Ones that came due while the game was closed go
//   out on the first frame. A schedule that cannot be read is logged and dropped.
// - Main thread only.
// Sections: NotificationImportance, LockScreenVisibility, NotificationChannel, Notification, LocalNotifications
#pragma once

#include "engine/date_time.h"
#include "engine/engine_system.h"
#include "engine/event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class World;

/// The platform's channel importance levels (the numbers are the platform's).
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern; ///< milliseconds off, on, off...; empty for none
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
    bool operator==(const NotificationChannel&) const = default;
};

/// What the game fills in; every other setting of the platform's notification stays at its default.
struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
};

struct ScheduledNotification {
    int64_t id = 0;
    std::string channelId;
    Notification notification;
};

class LocalNotifications final : public EngineSystem {
public:
    static constexpr const char* ScheduleKey = "LocalNotifications.Schedule";

    explicit LocalNotifications(World& world);

    /// The world's notifications, installed on first use with the saved schedule.
    static LocalNotifications& Of(World& world);
    static LocalNotifications& Current();

    void RegisterChannel(const NotificationChannel& channel);
    /// The registered channel with this id; null when none.
    const NotificationChannel* GetChannel(const std::string& id) const;
    /// Every registered channel, in first-registration order.
    const std::vector<NotificationChannel>& GetChannels() const { return channels; }
    /// How many times RegisterChannel ran (a phone keeps one channel per id however often).
    int GetRegistrationCount() const { return registrations; }

    /// Schedules on `channelId`; the new id, or 0 when the channel is not registered.
    int64_t Schedule(const Notification& notification, const std::string& channelId);
    /// False when no pending notification has that id.
    bool Cancel(int64_t id);
    void CancelAll();
    /// Pending notifications, in fire-time order (ties by id).
    const std::vector<ScheduledNotification>& GetScheduled() const { return pending; }

    /// A notification whose time has come (taken off the schedule just before).
    Event<const ScheduledNotification&> NotificationDue;

    void OnFrameBegin() override;

private:
    void Load();
    void Store();

    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;
    int64_t nextId = 1;
    int registrations = 0;
};

} // namespace Engine
