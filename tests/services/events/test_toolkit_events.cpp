/*
 * Checks the parts that connect event assets and text keys to components, both when wired in code
 * and when loaded from data. The fixture writes a void event asset and loads it as `won`; tests
 * then raise it directly, through a sender or beside a text key, and count the reactions.
 * Subscriptions follow the enabled state of a view or the lifetime of a container, so the checks
 * are made before and after disabling or destroying.
 */
#include "engine/resources/template.h"
#include "services/events/toolkit/event_listener_view.h"
#include "services/events/toolkit/listener_views.h"
#include "services/events/toolkit/toolkit_game_event.h"

#include "support/game_test.h"

using namespace Engine;
using namespace EventSystem::Integrations::Toolkit;
using EventSystem::Runtime::Core::Events::ObjectArgs;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Modules::Events::Integrations::Toolkit::Registration::Senders::VoidSender;
using SO::Events::VoidGameEvent;
using SO::Structs::Void;

namespace {

class Counter : public Behaviour {
    ENG_OBJECT(Counter, Behaviour)
public:
    int hits = 0;
    void Hit() { ++hits; }
    // Binds the method under the name "Hit", which the template's "method" entries use to find it.
    static void Bind(TypeBuilder<Counter>& type) { type.Method("Hit", &Counter::Hit); }
};

class ToolkitEventTest : public GameTest {
protected:
    // Counter is registered before any template names its type, and the asset is written before it
    // is loaded. If the load fails, the fatal assertion keeps the test body from running with a
    // null `won`.
    void SetUp() override
    {
        GameTest::SetUp();
        TypeRegistry::Main().Register<Counter>("Keelhart.Test.Counter");
        WriteAsset("Events/Won", R"({"$type": "EventSystem.Integrations.Toolkit.SO.Events.VoidGameEvent"})");
        won = Resources::Load<VoidGameEvent>("Events/Won");
        ASSERT_NE(won, nullptr);
    }
    VoidGameEvent* won = nullptr;
};

} // namespace

TEST_F(ToolkitEventTest, ListenerViewFollowsEnableAndSenderRaisesThroughTheInterface)
{
    SceneObject& object = SceneObject::Create("View");
    // Switched off before the view is added, so that the event and the response are in place when
    // activation makes the view subscribe.
    object.SetActive(false);
    VoidListenerView& view = object.AddComponent<VoidListenerView>();
    view.SetEvent(won);
    int heard = 0;
    view.GetResponse().AddListener(Delegate<Void>([&](Void) { ++heard; }));
    object.SetActive(true);

    VoidSender& sender = SceneObject::Create("Button").AddComponent<VoidSender>();
    sender.SetEvent(won);
    sender.Send();
    EXPECT_EQ(heard, 1);

    // Disabling takes the listener off the event itself, so the next send leaves `heard` at 1 and
    // the listener count at 0.
    view.SetEnabled(false);
    sender.Send();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(won->GetListenerCount(), 0u);

    // A missing or destroyed event makes the sender and the view do nothing.
    DestroyImmediate(won);
    sender.Send();
    view.SetEnabled(true);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ToolkitEventTest, ContainersFromDataHearTheirSources)
{
    // The "$ref": 2 entries point to the Counter declared with "$id": 2, so both containers drive
    // the same counter. One listens to the text key "Restart", the other to the loaded event
    // asset.
    WriteAsset("Templates/Hud", R"({"$type": "Engine.Template", "root": {"name": "Hud", "components": [
        {"$type": "Keelhart.Test.Counter", "$id": 2},
        {"$type": "EventSystem.Integrations.Toolkit.EventListenerView", "Events": [
          {"$type": "EventSystem.Integrations.Toolkit.SingleEventContainer", "Name": "Restart",
           "Action": [{"target": {"$ref": 2}, "method": "Hit"}]},
          {"$type": "EventSystem.Integrations.Toolkit.GameEventContainer", "_event": {"$asset": "Events/Won"},
           "_inspectorEventResponse": [{"target": {"$ref": 2}, "method": "Hit"}]}]}]}})");
    SceneObject* hud = Resources::Load<Template>("Templates/Hud")->Instantiate();
    ASSERT_NE(hud, nullptr);
    Counter& counter = *hud->GetComponent<Counter>();
    ASSERT_EQ(hud->GetComponent<EventListenerView>()->Events.size(), 2u);

    // The container listens as an array handler, so `hits` stays at 0 here and first rises with
    // the InvokeArray below.
    EventManager::Invoke("Restart");
    EXPECT_EQ(counter.hits, 0) << "a plain raise does not reach the container";
    ObjectArgs args{1, std::string("x")};
    EventManager::InvokeArray("Restart", args);
    EXPECT_EQ(counter.hits, 1);
    enum class Flow { Restart };
    // The local enum needs its member name registered before it serves as a key; the text
    // "Restart" is what leads to the container.
    TypeRegistry::Main().Enum<Flow>("Keelhart.Test.Flow").Value("Restart", Flow::Restart);
    EventManager::Invoke(Flow::Restart, args);
    EXPECT_EQ(counter.hits, 2) << "an enum key raised with an array";

    won->Invoke();
    EXPECT_EQ(counter.hits, 3);

    // One switch silences both containers: the text key and the asset are raised again and `hits`
    // stays at 3.
    hud->GetComponent<EventListenerView>()->SetEnabled(false);
    EventManager::InvokeArray("Restart", args);
    won->Invoke();
    EXPECT_EQ(counter.hits, 3);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ToolkitEventTest, ADestroyedContainerLeavesItsEvent)
{
    {
        // The inner block ends the container's life while it is still subscribed. Its destructor
        // has to leave the event, or the raise below would call into a dead object.
        GameEventContainer container;
        container.SetEvent(won);
        container.Subscribe();
        EXPECT_EQ(won->GetListenerCount(), 1u);
    }
    EXPECT_EQ(won->GetListenerCount(), 0u);
    won->Invoke();

    // Subscribing without an event throws, whereas enabling the listener view with a destroyed
    // event stays quiet.
    GameEventContainer unset;
    EXPECT_THROW(unset.Subscribe(), MissingReferenceError) << "the container needs its event";
}
