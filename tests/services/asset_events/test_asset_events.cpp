/*
 * Tests events that live as assets and pass a raise on to scene listeners. A listener registers
 * with its event while enabled and leaves when disabled or destroyed; Invoke walks the registered
 * listeners in order and hands each the event's stored value, which the listener passes to its
 * response. A sender raises the event it refers to from a component. Fixture helpers write and
 * load the event asset, then wire a listener before its object becomes active, since registration
 * happens on enabling. Plain value assets are loaded the same way at the end.
 */
#include "services/asset_events/game_event.h"
#include "services/asset_events/game_event_listener.h"
#include "services/asset_events/game_event_sender.h"
#include "services/asset_events/game_variable.h"

#include <stdexcept>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Utils::SO::Events;
using Senders::DifferentTypes::VoidSender;

namespace {

class AssetEventTest : public GameTest {
protected:
    template <class E> E& MakeEvent(const std::string& name)
    {
        // The type name comes from the registry, so the JSON names the very class the caller asked
        // for.
        WriteAsset("Events/" + name, "{\"$type\": \"" + TypeRegistry::Main().Find<E>()->GetFullName() + "\"}");
        E* event = Resources::Load<E>("Events/" + name);
        EXPECT_NE(event, nullptr);
        return *event;
    }

    // A listener on an inactive object, wired to `event`, then woken.
    template <class L, class E> L& MakeListener(E& event, const std::string& name = "Listener")
    {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        L& listener = object.AddComponent<L>();
        // The event has to be set before SetActive(true); a listener that is enabled without one
        // has nothing to register with.
        listener.SetGameEvent(Ref<E>(&event));
        object.SetActive(true);
        return listener;
    }
};

} // namespace

TEST_F(AssetEventTest, ListenersRegisterWhenEnabledAndLeaveWhenDisabled)
{
    VoidEvent& event = MakeEvent<VoidEvent>("Started");
    VoidListener& listener = MakeListener<VoidListener>(event);
    int heard = 0;
    listener.GetResponse().AddListener(Delegate<Void>([&](Void) { ++heard; }));

    // The listener registered itself on waking, so this is the second registration; a duplicate
    // entry would make heard 2 after one raise.
    event.RegisterListener(listener);
    EXPECT_EQ(event.GetListenerCount(), 1u) << "registering again keeps one entry";
    event.Invoke();
    EXPECT_EQ(heard, 1);

    listener.SetEnabled(false);
    EXPECT_EQ(event.GetListenerCount(), 0u);
    event.Invoke();
    EXPECT_EQ(heard, 1);

    listener.SetEnabled(true);
    event.Invoke();
    EXPECT_EQ(heard, 2);

    // Destroying the object must take the listener out of the set as well, since the event asset
    // outlives it and is raised again below.
    DestroyImmediate(&listener.GetSceneObject());
    EXPECT_EQ(event.GetListenerCount(), 0u);
    event.Invoke();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(AssetEventTest, AListenerWithoutAnEventDoesNothing)
{
    // The object is active from the start, so the component is enabled before any event could be
    // set; switching it off and on repeats both paths without one.
    VoidListener& listener = SceneObject::Create("Lonely").AddComponent<VoidListener>();
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(AssetEventTest, StoredValuesReachEveryListenerAndSendersRaise)
{
    // Invoke takes no argument here: the value sent is the one serialized in the asset's _value
    // field.
    WriteAsset("Events/Coins", R"({"$type": "Utils.SO.Events.IntEvent", "_value": 7})");
    WriteAsset("Events/Flag", R"({"$type": "Utils.SO.Events.BoolEvent", "_value": true})");
    IntEvent& coins = *Resources::Load<IntEvent>("Events/Coins");
    BoolEvent& flag = *Resources::Load<BoolEvent>("Events/Flag");
    std::vector<int> values;
    // Both listeners share one event and one vector, so a single raise must add 7 twice.
    for (int i = 0; i < 2; ++i)
        MakeListener<IntListener>(coins).GetResponse().AddListener(Delegate<int>([&](int v) { values.push_back(v); }));
    bool flagValue = false;
    MakeListener<BoolListener>(flag).GetResponse().AddListener(Delegate<bool>([&](bool v) { flagValue = v; }));

    coins.Invoke();
    flag.Invoke();
    EXPECT_EQ(values, (std::vector<int>{7, 7}));
    EXPECT_TRUE(flagValue);

    VoidEvent& started = MakeEvent<VoidEvent>("Started");
    int heard = 0;
    MakeListener<VoidListener>(started).GetResponse().AddListener(Delegate<Void>([&](Void) { ++heard; }));
    VoidSender& sender = SceneObject::Create("Button").AddComponent<VoidSender>();
    sender.SetEvent(Ref<VoidEvent>(&started));
    // The empty braces make the Void value that stands for "no data", so events without a payload
    // share the same calls.
    sender.Send({});
    EXPECT_EQ(heard, 1);

    // A listener without an event stays silent, but a sender without one must throw, so that a
    // button with no event set is noticed.
    sender.SetEvent(nullptr);
    EXPECT_THROW(sender.Send({}), MissingReferenceError) << "a sender needs its event";
}

// The set is walked over a snapshot: a response that disables listeners mid-raise is safe, and the
// disabled one still hears the raise already under way.
TEST_F(AssetEventTest, ResponsesMayChangeTheSetWhileItIsRaised)
{
    VoidEvent& event = MakeEvent<VoidEvent>("Started");
    VoidListener& first = MakeListener<VoidListener>(event, "First");
    VoidListener& second = MakeListener<VoidListener>(event, "Second");
    std::vector<std::string> calls;
    // The first response disables both listeners before the second has been called, which would
    // skip it or upset the walk if the live set were used.
    first.GetResponse().AddListener(Delegate<Void>([&](Void) {
        calls.push_back("first");
        first.SetEnabled(false);
        second.SetEnabled(false);
    }));
    second.GetResponse().AddListener(Delegate<Void>([&](Void) { calls.push_back("second"); }));

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(event.GetListenerCount(), 0u);
    // This raise starts from the now empty set, so the call count stays at 2.
    event.Invoke();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AssetEventTest, AThrowingResponseStopsTheRaiseAndReachesTheRaiser)
{
    VoidEvent& event = MakeEvent<VoidEvent>("Started");
    int later = 0;
    // The thrower is created first and so is called first; that order is what makes "later never
    // ran" prove that the raise stopped.
    MakeListener<VoidListener>(event, "Thrower").GetResponse().AddListener(Delegate<Void>([](Void) {
        throw std::runtime_error("boom");
    }));
    MakeListener<VoidListener>(event, "Later").GetResponse().AddListener(Delegate<Void>([&](Void) { ++later; }));
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST_F(AssetEventTest, VariablesLoadTheirValue)
{
    WriteAsset("Vars/Speed", R"({"$type": "Utils.ScriptableVariables.FloatVariable", "Value": 2.5})");
    WriteAsset("Vars/Lives", R"({"$type": "Utils.ScriptableVariables.IntVariable", "Value": 3})");
    EXPECT_FLOAT_EQ(Resources::Load<Utils::ScriptableVariables::FloatVariable>("Vars/Speed")->Value, 2.5f);
    EXPECT_EQ(Resources::Load<Utils::ScriptableVariables::IntVariable>("Vars/Lives")->Value, 3);
    EXPECT_EQ(Errors(), 0);
}
