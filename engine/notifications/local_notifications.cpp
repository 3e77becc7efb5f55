/*
 * Keeps a time-ordered list of notifications in memory and mirrors it to preferences as JSON.
 * Construction reads the saved list back, and every change to it is written out at once.
 * OnFrameBegin moves the entries that have come due off the front, saves, then logs and raises
 * them. The ordering by fire time is shared state that Schedule, Load and OnFrameBegin all depend
 * on.
 */
#include "engine/notifications/local_notifications.h"

#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/serialization/serial_context.h"
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

LocalNotifications::LocalNotifications(World&)
{
    // Must run before anything calls Store, which would otherwise overwrite the saved schedule
    // with an empty one.
    Load();
}

LocalNotifications& LocalNotifications::Of(World& world)
{
    if (auto* found = world.GetSystem<LocalNotifications>()) return *found;
    return world.AddSystem(std::make_unique<LocalNotifications>(world));
}

LocalNotifications& LocalNotifications::Current()
{
    return Of(World::Current());
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel)
{
    ++registrations;
    auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
}

const NotificationChannel* LocalNotifications::GetChannel(const std::string& id) const
{
    auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == id; });
    // The pointer leads into the vector, so a later RegisterChannel that adds a channel can
    // invalidate it.
    return it != channels.end() ? &*it : nullptr;
}

int64_t LocalNotifications::Schedule(const Notification& notification, const std::string& channelId)
{
    if (GetChannel(channelId) == nullptr) {
        Log::Error("Notification '" + notification.title + "' not scheduled: no channel '" + channelId +
                   "' is registered.");
        return 0;
    }
    // The id is taken only after the channel check, so a refused call uses none up.
    ScheduledNotification entry{nextId++, channelId, notification};
    // upper_bound places the entry after those with an equal fire time, so ties stay in id order.
    auto at = std::upper_bound(pending.begin(), pending.end(), entry, [](const auto& a, const auto& b) {
        return a.notification.fireTime.Ticks() < b.notification.fireTime.Ticks();
    });
    pending.insert(at, entry);
    Store();
    return entry.id;
}

bool LocalNotifications::Cancel(int64_t id)
{
    auto removed = std::erase_if(pending, [id](const auto& entry) { return entry.id == id; });
    if (removed == 0) return false;
    Store();
    return true;
}

void LocalNotifications::CancelAll()
{
    pending.clear();
    // nextId is kept and saved again, so cancelled ids do not come back.
    Store();
}

void LocalNotifications::OnFrameBegin()
{
    if (pending.empty()) return;
    int64_t now = DateTime::Now().Ticks();
    // The front entry is the earliest, so if it is not due, nothing is.
    if (pending.front().notification.fireTime.Ticks() > now) return;
    // Due entries move to a local list, so handlers can schedule or cancel without disturbing the
    // loop that raises them.
    std::vector<ScheduledNotification> due;
    while (!pending.empty() && pending.front().notification.fireTime.Ticks() <= now) {
        due.push_back(std::move(pending.front()));
        pending.erase(pending.begin());
    }
    // Saved before anyone hears of them, so a handler that fails cannot deliver them twice.
    Store();
    for (const ScheduledNotification& entry : due) {
        Log::Info("Notification on " + entry.channelId + ": " + entry.notification.title + ": " +
                  entry.notification.text);
        NotificationDue.Invoke(entry);
    }
}

void LocalNotifications::Load()
{
    if (!Prefs::HasKey(ScheduleKey)) return;
    // With exceptions turned off, bad text yields a discarded value, which the check below turns
    // into the same error path as a missing field.
    Json data = Json::parse(Prefs::GetString(ScheduleKey), nullptr, false);
    try {
        if (data.is_discarded() || !data.is_object()) throw std::runtime_error("not a JSON object");
        // The floor of 1 keeps 0 free as Schedule's failure result.
        nextId = std::max<int64_t>(1, data.at("nextId").get<int64_t>());
        for (const Json& item : data.at("pending")) {
            ScheduledNotification entry;
            entry.id = item.at("id").get<int64_t>();
            entry.channelId = item.at("channel").get<std::string>();
            entry.notification.title = item.at("title").get<std::string>();
            entry.notification.text = item.at("text").get<std::string>();
            entry.notification.fireTime = DateTime(item.at("fireTime").get<int64_t>());
            // Guards against a saved counter that lags the entries: nextId 3 with an entry of id 7
            // becomes 8.
            nextId = std::max(nextId, entry.id + 1);
            pending.push_back(std::move(entry));
        }
        std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
            return a.notification.fireTime.Ticks() < b.notification.fireTime.Ticks();
        });
    } catch (const std::exception& error) {
        Log::Error(std::string("The saved notification schedule (") + ScheduleKey +
                   ") cannot be read and is dropped: " + error.what());
        // Also discards entries read before the failure, so a schedule is never half loaded.
        pending.clear();
    }
}

void LocalNotifications::Store()
{
    Json list = Json::array();
    for (const ScheduledNotification& entry : pending)
        list.push_back({{"id", entry.id},
                        {"channel", entry.channelId},
                        {"title", entry.notification.title},
                        {"text", entry.notification.text},
                        {"fireTime", entry.notification.fireTime.Ticks()}});
    Json data = {{"nextId", nextId}, {"pending", std::move(list)}};
    Prefs::SetString(ScheduleKey, data.dump());
}

} // namespace Engine
