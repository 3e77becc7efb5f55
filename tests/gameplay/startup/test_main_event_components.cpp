/*
 * Checks that a listener component runs its callback for the key it was given, whether a sender
 * component or the event manager raises the event, and only while it is enabled.
 */
#include "gameplay/startup/main_event_components.h"
#include "services/events/event_manager.h"

#include "support/game_test.h"

using namespace Engine;
using EventSystem::GameEvents::MainEventListener;
using EventSystem::GameEvents::MainEventSender;
using EventSystem::Runtime::Core::Managers::EventManager;

namespace {
class MainEventComponentsTest : public GameTest {};
} // namespace

TEST_F(MainEventComponentsTest, ListenerHearsItsKeyWhileEnabled)
{
    SceneObject& object = SceneObject::Create("Relay");
    // Kept inactive until key and callback are set, so that the listener is first enabled with its
    // key in place.
    object.SetActive(false);
    MainEventListener& listener = object.AddComponent<MainEventListener>();
    listener.SetEvent(MainEnumEvent::Restart);
    int heard = 0;
    listener.GetCallback().AddListener(Delegate<>([&] { ++heard; }));
    object.SetActive(true);

    MainEventSender& sender = SceneObject::Create("Button").AddComponent<MainEventSender>();
    sender.SetEvent(MainEnumEvent::Restart);
    sender.Send();
    EventManager::Invoke("Restart");
    // Another key, so the count stays at 2: one from the sender, one from the plain string.
    EventManager::Invoke(MainEnumEvent::Win);
    EXPECT_EQ(heard, 2);

    listener.SetEnabled(false);
    sender.Send();
    EXPECT_EQ(heard, 2);
    listener.SetEnabled(true);
    sender.Send();
    EXPECT_EQ(heard, 3) << "one subscription per enable";
}
