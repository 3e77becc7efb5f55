// push_notifications.h: the game's two local-notification channels and sending on them.
//
//   PushNotifications::SendDefaultNotify("Towers ready", "Come back and merge them", DateTime::Now().AddHours(4));
//
// - A scene component; the one created last is Instance. When it starts it fills and registers
//   notifyDefaultChannel ("game_default_channel_id", importance Default) and then
//   notifyImportantChannel ("game_important_channel_id", importance High); starting again
//   registers the same two channels again.
// - SendNotify schedules a notification with the title, text and fire time on the channel's id;
//   every other setting stays at the platform's default. No component of the game sends any.
// Sections: PushNotifications
#pragma once

#include "engine/component.h"
#include "engine/notifications/local_notifications.h"

#include <string>

namespace Engine {
template <class T> class TypeBuilder;
}

class PushNotifications final : public Engine::Behaviour {
    ENG_OBJECT(PushNotifications, Engine::Behaviour)
public:
    static PushNotifications* Instance() { return _instance.Get(); }

    static inline Engine::NotificationChannel notifyDefaultChannel;
    static inline Engine::NotificationChannel notifyImportantChannel;

    static void SendDefaultNotify(const std::string& title, const std::string& text, Engine::DateTime fireTime);
    static void SendImportantNotify(const std::string& title, const std::string& text, Engine::DateTime fireTime);
    static void SendNotify(const Engine::NotificationChannel& channel, const std::string& title,
                           const std::string& text, Engine::DateTime fireTime);

protected:
    void OnCreated() override { _instance = this; }
    void OnFirstFrame() override;

private:
    static inline Engine::Ref<PushNotifications> _instance;
};
