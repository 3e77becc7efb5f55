/*
 * Checks the event hubs by subscribing handlers under text or enum keys, raising those keys and
 * comparing what the handlers recorded with an expected list. Many handlers append to the
 * file-wide `calls`, which the fixture empties in SetUp; others fill vectors local to their test.
 * Because the comparisons are on whole vectors, they check order and repetition as well as which
 * handlers ran. Subscribing returns a container that can undo the subscription, and the tests also
 * follow that container through copies, disposals and raises in progress.
 */
#include "gameplay/startup/run_events.h"
#include "services/events/event_records.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace EventSystem::Runtime::Core;
using Dispose::DisposeContainer;
using Dispose::EventDisposal;
using Events::InvalidOperationError;
using Events::ObjectArgs;
using Managers::DynamicEventManager;
using Managers::EventManager;

namespace {

// Shares the member name Restart with MainEnumEvent. The number 7 plays no part in the matching:
// the text "Restart" registered in SetUp is what joins the two enums under one key.
enum class OtherFlow { Restart = 7 };

// Circle converts implicitly to its base, so this pair can show that a raise with Circle* still
// does not reach a handler of Shape*.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};

// Names in the order the handlers ran. It is shared by the tests of this file, so a case that
// raises repeatedly has to clear it in between.
std::vector<std::string> calls;

struct Listener {
    void OnPlain() { calls.push_back("plain"); }
    void OnOther() { calls.push_back("other"); }
};

// Unlike Listener, this is an engine component, so it can be destroyed while the hub still holds
// an action bound to it.
class Receiver : public Behaviour {
    ENG_OBJECT(Receiver, Behaviour)
public:
    void OnPlain() { calls.push_back("receiver"); }
};

class EventManagerTest : public GameTest {
protected:
    // The enum member is given its text here because the key tests expect OtherFlow::Restart and
    // the string "Restart" to meet in one list.
    void SetUp() override
    {
        GameTest::SetUp();
        calls.clear();
        TypeRegistry::Main().Enum<OtherFlow>("Keelhart.Test.OtherFlow").Value("Restart", OtherFlow::Restart);
    }
    // The lambda captures the name by value, since it runs long after this function's parameter
    // has gone.
    static EventManager::Action Record(std::string name)
    {
        return EventManager::Action([name] { calls.push_back(name); });
    }
};

} // namespace

TEST_F(EventManagerTest, RaisingWithoutSubscribersDoesNothingAndLaterSubscriptionsWork)
{
    EventManager::Invoke(MainEnumEvent::Restart);
    // Must come before the first Add, which brings the handler registry into being. Find only
    // looks, so nullptr shows that the raise above did not create it.
    EXPECT_EQ(Handlers::Static::SingleEventHandler::Find(), nullptr) << "a raise creates nothing";
    EventManager::Add(MainEnumEvent::Restart, Record("restart"));
    EventManager::Invoke(MainEnumEvent::Restart);
    EXPECT_EQ(calls, (std::vector<std::string>{"restart"}));
}

// The count for "Tick" goes from 2 to 1 by Remove and from 1 to 0 by the second container. The
// removals after that find nothing and must not log an error.
TEST_F(EventManagerTest, DuplicatesRunTwiceAndRemovalTakesOneEntry)
{
    Listener listener;
    EventManager::Action handler(&listener, &Listener::OnPlain);
    DisposeContainer first = EventManager::Add("Tick", handler);
    DisposeContainer second = EventManager::Add("Tick", handler);
    EventManager::Invoke("Tick");
    EXPECT_EQ(calls.size(), 2u);

    // A newly built action is passed on purpose: entries match by object and method, not by being
    // the same Action instance.
    EventManager::Remove("Tick", EventManager::Action(&listener, &Listener::OnPlain));
    EXPECT_EQ(Handlers::Static::SingleEventHandler::Get().Count("Tick"), 1u);
    second.Invoke();
    EXPECT_EQ(Handlers::Static::SingleEventHandler::Get().Count("Tick"), 0u);
    EventManager::Remove("Tick", handler);
    first.Invoke();
    EXPECT_EQ(Errors(), 0);
}

// Copies of a container share one released state, so releasing through either of them uses up
// both.
TEST_F(EventManagerTest, AContainerReleasesItsSubscriptionOnlyOnce)
{
    Listener listener;
    EventManager::Action handler(&listener, &Listener::OnPlain);
    DisposeContainer container = EventManager::Add("Tick", handler);
    DisposeContainer copy = container;
    container.Invoke();
    // Puts an equal handler back under the same key. If the spent container or its copy acted
    // again, it would remove this new entry and the raise would record nothing instead of one
    // "plain".
    EventManager::Add("Tick", handler);
    container.Invoke();
    copy.Invoke();
    EventManager::Invoke("Tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"plain"}));
    EXPECT_FALSE(copy.IsPending());
}

// A raise is matched on the exact template argument and on the kind of handler: plain, one value,
// array or function. No conversion widens the match, even where C++ would convert the argument
// itself.
TEST_F(EventManagerTest, EachRaiseReachesOnlyHandlersOfItsOwnShape)
{
    const std::string key = "Reward";
    EventManager::Add(key, Record("plain"));
    EventManager::Add<int>(key, [](int value) { calls.push_back("int " + std::to_string(value)); });
    EventManager::Add<long>(key, [](long) { calls.push_back("long"); });
    // Kept apart from the int handler: the "int" case below expects "int 5" alone, without "const
    // int".
    EventManager::Add<const int>(key, [](const int) { calls.push_back("const int"); });
    EventManager::Add<Shape*>(key, [](Shape*) { calls.push_back("shape"); });
    EventManager::Add<Circle*>(key, [](Circle*) { calls.push_back("circle"); });
    EventManager::Add(key, EventManager::ArrayAction([](ObjectArgs&) { calls.push_back("array"); }));
    // Takes no argument and returns int, so its type argument names the result. It is reached by
    // Invoke<int>(key) without a value, while Invoke<int>(key, 5) goes to the int action.
    EventManager::Add<int>(key, EventManager::Function<int>([] {
                               calls.push_back("function");
                               return 1;
                           }));

    Circle circle;
    ObjectArgs args;
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::vector<std::string> reached;
    };
    // The literal 5 is passed in both the int and the long case, so the explicit template argument
    // decides who hears it. The last two cases expect an empty list: no handler takes a string,
    // and "Rewards" is a different key from "Reward".
    const Case cases[] = {
        {"plain", [&] { EventManager::Invoke(key); }, {"plain"}},
        {"int", [&] { EventManager::Invoke<int>(key, 5); }, {"int 5"}},
        {"long", [&] { EventManager::Invoke<long>(key, 5); }, {"long"}},
        {"derived", [&] { EventManager::Invoke<Circle*>(key, &circle); }, {"circle"}},
        {"base", [&] { EventManager::Invoke<Shape*>(key, &circle); }, {"shape"}},
        {"array", [&] { EventManager::InvokeArray(key, args); }, {"array"}},
        {"function", [&] { EventManager::Invoke<int>(key); }, {"function"}},
        {"other type", [&] { EventManager::Invoke<std::string>(key, "-"); }, {}},
        {"other key", [&] { EventManager::Invoke<int>("Rewards", 5); }, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.raise();
        EXPECT_EQ(calls, c.reached) << c.name;
    }
}

// Whichever of the three forms is raised, all three handlers run, in the order they subscribed.
TEST_F(EventManagerTest, EnumMembersAndTextWithTheSameNameAreOneKey)
{
    EventManager::Add(MainEnumEvent::Restart, Record("main"));
    EventManager::Add(OtherFlow::Restart, Record("other"));
    EventManager::Add("Restart", Record("text"));
    const std::function<void()> raises[] = {
        [] { EventManager::Invoke(MainEnumEvent::Restart); },
        [] { EventManager::Invoke(OtherFlow::Restart); },
        [] { EventManager::Invoke("Restart"); },
    };
    for (const auto& raise : raises) {
        calls.clear();
        raise();
        EXPECT_EQ(calls, (std::vector<std::string>{"main", "other", "text"}));
    }

    calls.clear();
    // Subscribes through the enum and raises through MainEvents::Clear, which must lead to the
    // same key. The lines after it repeat the idea for a typed handler, mixing an enum key with
    // the text "Win".
    EventManager::Add(MainEnumEvent::Clear, Record("clear"));
    EventManager::Invoke(MainEvents::Clear);
    EventManager::Add<std::string>(MainEnumEvent::Win, [](std::string text) { calls.push_back(text); });
    EventManager::Invoke<std::string>("Win", "-");
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "-"}));
}

// A handler that adds or removes entries under the key being raised makes the raise throw once
// that handler returns. The change itself stays in force.
TEST_F(EventManagerTest, ChangingTheRaisedListEndsTheRaiseAfterTheChange)
{
    // Declared before it is assigned so that the lambda can capture it by reference. By the time
    // the raise runs the lambda, it holds the container of that very subscription.
    DisposeContainer self;
    self = EventManager::Add("Tick", EventManager::Action([&] {
                                 calls.push_back("self");
                                 self.Invoke();
                             }));
    EventManager::Add("Tick", Record("after"));
    EXPECT_THROW(EventManager::Invoke("Tick"), InvalidOperationError);
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    EXPECT_EQ(Handlers::Static::SingleEventHandler::Get().Count("Tick"), 1u) << "the removal was made";

    calls.clear();
    // The list holds one handler, so no further handler is due when the change is noticed. The
    // raise throws all the same, and the count of 2 is this handler plus the one it added.
    EventManager::Add("Last", EventManager::Action([] { EventManager::Add("Last", Record("added")); }));
    EXPECT_THROW(EventManager::Invoke("Last"), InvalidOperationError) << "also when the changer was last";
    EXPECT_EQ(Handlers::Static::SingleEventHandler::Get().Count("Last"), 2u);

    EventManager::Add("Calm", EventManager::Action([] { EventManager::Add("Elsewhere", Record("x")); }));
    EXPECT_NO_THROW(EventManager::Invoke("Calm")) << "other keys may change freely";
}

// The exception passes through Invoke unchanged, so "second" is not reached. Both subscriptions
// survive it, which the final count of 2 shows.
TEST_F(EventManagerTest, AHandlerExceptionStopsTheRestAndReachesTheRaiser)
{
    EventManager::Add<int>("Hit", [](int) { throw std::runtime_error("boom"); });
    EventManager::Add<int>("Hit", [](int) { calls.push_back("second"); });
    EXPECT_THROW(EventManager::Invoke<int>("Hit", 1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Handlers::Static::GenericEventHandler::Get<int>().Count("Hit"), 2u);
}

// Array handlers receive the caller's own array by reference. Two raises to two subscriptions give
// four pointers, all equal to the address of `args`, so no copy is made on the way.
TEST_F(EventManagerTest, ArrayHandlersShareTheRaisedArray)
{
    std::vector<const ObjectArgs*> seen;
    auto handler = [&](ObjectArgs& args) { seen.push_back(&args); };
    EventManager::Add("Pause", EventManager::ArrayAction(handler));
    EventManager::Add("Pause", EventManager::ArrayAction(handler));
    ObjectArgs args{1, std::string("two"), 3.0};
    EventManager::InvokeArray("Pause", args);
    // Passing an ObjectArgs with an enum key reaches the array handlers just as InvokeArray does.
    EventManager::Invoke(MainEnumEvent::Pause, args);
    ASSERT_EQ(seen.size(), 4u);
    for (const ObjectArgs* pointer : seen)
        EXPECT_EQ(pointer, &args);
}

TEST_F(EventManagerTest, EventDisposalReleasesFirstToLastOnceAndOnDestruction)
{
    // Lives outside the inner block because the containers write to it by reference while the
    // disposal still exists.
    std::vector<int> order;
    {
        EventDisposal disposal;
        for (int i = 1; i <= 3; ++i)
            DisposeContainer([&order, i] { order.push_back(i); }).AddTo(disposal);
        // Adds another container while Dispose is running. The same Dispose call still has to run
        // it, which puts 5 after 4, and the second Dispose then adds nothing.
        DisposeContainer([&] {
            order.push_back(4);
            DisposeContainer([&order] { order.push_back(5); }).AddTo(disposal);
        }).AddTo(disposal);
        disposal.Dispose();
        disposal.Dispose();
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(disposal.GetCount(), 0u);

        // The member AddTo and the free-standing one both hand the subscription to `disposal`.
        // Leaving the block releases them, so the raises below record nothing.
        EventManager::Add("Tick", Record("tick")).AddTo(disposal);
        Dispose::EventDisposalExtension::AddTo(EventManager::Add("Tock", Record("tock")), disposal);
    }
    EventManager::Invoke("Tick");
    EventManager::Invoke("Tock");
    EXPECT_TRUE(calls.empty()) << "the destructor disposes";
}

TEST_F(EventManagerTest, FunctionsAreCalledAndEmptyOnesRefused)
{
    int called = 0;
    EventManager::Add<int>("Count", EventManager::Function<int>([&] { return ++called; }));
    EventManager::Invoke<int>("Count");
    EXPECT_EQ(called, 1);
    // An empty function is refused with a logged error, and the container that comes back has
    // nothing to release.
    EXPECT_FALSE(EventManager::Add<int>("Count", EventManager::Function<int>()).IsPending());
    EXPECT_EQ(log.Count(LogLevel::Error, "empty function"), 1);

    EventManager::Add("", Record("nothing"));
    EventManager::Invoke("");
    EXPECT_EQ(log.Count(LogLevel::Error, "the event key is empty"), 2);
}

TEST_F(EventManagerTest, AHandlerOfADestroyedObjectIsNeverCalledInto)
{
    Receiver& receiver = SceneObject::Create("r").AddComponent<Receiver>();
    EventManager::Add("Tick", EventManager::Action(&receiver, &Receiver::OnPlain));
    EventManager::Invoke("Tick");
    // Destroys the whole scene object and its component with it, but leaves the subscription in
    // place. The next raise must throw instead of calling the method, so `calls` keeps the single
    // entry from the first raise.
    DestroyImmediate(&receiver.GetSceneObject());
    EXPECT_THROW(EventManager::Invoke("Tick"), MissingReferenceError);
    EXPECT_EQ(calls, (std::vector<std::string>{"receiver"}));
}

// Both hubs use the key "Open", yet a raise on one must never reach handlers of the other.
TEST_F(EventManagerTest, TheDynamicHubIsSeparateAndPassesValuesUnchanged)
{
    std::vector<std::string> seen;
    // The type is tested first because std::any_cast throws on a mismatch, and this handler
    // receives both a string and a whole ObjectArgs.
    DynamicEventManager::Add("Open", DynamicEventManager::ValueAction([&](const std::any& value) {
                                 seen.push_back(value.type() == typeid(ObjectArgs) ? "array as one value"
                                                                                   : std::any_cast<std::string>(value));
                             }));
    DynamicEventManager::Add("Open", DynamicEventManager::ArrayAction([&](ObjectArgs& args) {
                                 seen.push_back("array of " + std::to_string(args.size()));
                             }));
    EventManager::Add("Open", Record("static"));

    DynamicEventManager::Invoke("Open", std::string("shop"));
    ObjectArgs args{1, 2};
    // Invoke wraps the array as one value and reaches the value handler; InvokeArray on the next
    // line reaches the array handler, which reports 2 elements.
    DynamicEventManager::Invoke("Open", args);
    DynamicEventManager::InvokeArray("Open", args);
    EXPECT_EQ(seen, (std::vector<std::string>{"shop", "array as one value", "array of 2"}));
    EXPECT_TRUE(calls.empty());
    EventManager::Invoke("Open");
    EXPECT_EQ(seen.size(), 3u);

    // The two hubs' array registries are one class, kept apart.
    EventManager::Add("Open", EventManager::ArrayAction([&](ObjectArgs&) { seen.push_back("static array"); }));
    // With array handlers now in both hubs, this raise adds only "array of 2". The static raise
    // after it adds only "static array", for five entries in total.
    DynamicEventManager::InvokeArray("Open", args);
    EXPECT_EQ(seen.back(), "array of 2");
    EventManager::InvokeArray("Open", args);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"shop", "array as one value", "array of 2", "array of 2", "static array"}));
}

// Uses plain TEST because these records need neither the world nor the shared list.
TEST(EventRecordsTest, CarryTheirValues)
{
    Events::Base::PayloadEvent<int> payload(4);
    payload.Payload = 5;
    struct Cancelable : Events::Base::CancelableEventBase {};
    Cancelable cancelable;
    EXPECT_FALSE(cancelable.Canceled);
    cancelable.Cancel();
    EXPECT_TRUE(cancelable.Canceled);
    EXPECT_EQ(payload.Payload, 5);
}
