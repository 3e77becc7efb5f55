/*
 * Tests an in-process event bus that picks handlers by the static type an event is published as.
 * Subscribe returns a result whose token is later given to Unsubscribe; Publish runs the handlers
 * on the calling thread, and PublishAsync runs them on a worker and reports through a future and
 * an optional callback. A configuration flag decides whether a handler's exception is dropped or
 * reaches the publisher. Concurrent use, the global bus with its extension helpers, and the
 * exception types are covered as well.
 */
#include "core/extensions/exceptions.h"
#include "services/bus/bus_extras.h"
#include "services/bus/event_bus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <thread>

using namespace EventSystem::Runtime::Bus;
using Configuration::EventBusConfiguration;
using GlobalEventBus = EventSystem::Runtime::Bus::Engine::GlobalEventBus;
using Keelhart::Modules::Extensions::Exceptions::ArgumentMissingError;

namespace {

struct Shot : IEvent {
    int damage = 0;
};
// Derives from Shot only to show that handlers are not chosen by inheritance.
struct HeavyShot : Shot {};

std::shared_ptr<Shot> MakeShot(int damage)
{
    auto shot = std::make_shared<Shot>();
    shot->damage = damage;
    return shot;
}

} // namespace

TEST(EventBusTest, HandlersRunInSubscriptionOrderForTheExactPublishedType)
{
    EventBus bus;
    std::vector<std::string> calls;
    bus.Subscribe<Shot>([&](Shot& shot) { calls.push_back("first " + std::to_string(shot.damage)); });
    bus.Subscribe<Shot>([&](Shot&) { calls.push_back("second"); });
    bus.Subscribe<HeavyShot>([&](HeavyShot&) { calls.push_back("heavy"); });

    bus.Publish(MakeShot(3));
    EXPECT_EQ(calls, (std::vector<std::string>{"first 3", "second"}));
    calls.clear();
    bus.Publish(std::make_shared<HeavyShot>());
    EXPECT_EQ(calls, std::vector<std::string>{"heavy"});
    calls.clear();
    // The explicit template argument makes this a Shot publication although the object is a
    // HeavyShot: the Shot handlers run, with the default damage 0, and the heavy one does not.
    bus.Publish<Shot>(std::make_shared<HeavyShot>()); // published as its base
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "second"}));
}

TEST(EventBusTest, UnsubscribingRemovesOnlyThatTokenOnce)
{
    EventBus bus;
    int first = 0, second = 0;
    SubscriptionResult a = bus.Subscribe<Shot>([&](Shot&) { ++first; });
    auto handler = [&](Shot&) { ++second; };
    bus.Subscribe<Shot>(handler);
    // Equal handlers are not merged; each subscription has its own token, so one publish calls
    // this one twice.
    bus.Subscribe<Shot>(handler); // held twice
    EXPECT_FALSE(a.Token->Token == Guid{});
    bus.Unsubscribe(a.Token);
    // Removing a token that is already gone has no effect; the two other subscriptions must still
    // be there.
    bus.Unsubscribe(a.Token);
    bus.Publish(MakeShot(1));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(bus.GetSubscriptionCount(typeid(Shot)), 2u);
}

TEST(EventBusTest, MissingArgumentsAreRefusedByName)
{
    EventBus bus;
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // Each call leaves out one argument, and the exception must carry that parameter's name, which
    // tells the three cases apart.
    for (const Case& c : {Case{[&] { bus.Publish(std::shared_ptr<Shot>()); }, "eventItem"},
                          Case{[&] { bus.Unsubscribe(nullptr); }, "token"},
                          Case{[&] { bus.Subscribe<Shot>(std::function<void(Shot&)>()); }, "action"}}) {
        try {
            c.call();
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const ArgumentMissingError& error) {
            EXPECT_EQ(error.GetParameterName(), c.message);
        }
    }
}

TEST(EventBusTest, HandlerExceptionsAreDroppedUnlessConfiguredToReachThePublisher)
{
    for (bool rethrow : {false, true}) {
        EventBus bus(std::make_shared<EventBusConfiguration>(rethrow));
        int secondCalls = 0;
        // The failing handler is subscribed first, so the second one's count shows what happened:
        // 1 when the exception is dropped, 0 when it ends the publish.
        bus.Subscribe<Shot>([](Shot&) { throw std::runtime_error("jam"); });
        bus.Subscribe<Shot>([&](Shot&) { ++secondCalls; });
        if (rethrow)
            EXPECT_THROW(bus.Publish(MakeShot(1)), std::runtime_error);
        else
            EXPECT_NO_THROW(bus.Publish(MakeShot(1)));
        EXPECT_EQ(secondCalls, rethrow ? 0 : 1) << "rethrow " << rethrow;
    }
}

TEST(EventBusTest, AHandlerThatUnsubscribesItselfStillRunsThisTimeOnly)
{
    EventBus bus;
    int calls = 0, later = 0;
    // Declared before the subscription and captured by reference, because the token exists only
    // once Subscribe has returned, and the handler needs it later.
    std::shared_ptr<const SubscriptionToken> self;
    self = bus.Subscribe<Shot>([&](Shot&) {
                  ++calls;
                  bus.Unsubscribe(self);
                  // A handler added during a publish waits for the next one. So the first publish
                  // gives calls 1 and later 0, and the second leaves calls at 1 and brings later
                  // to 1.
                  bus.Subscribe<Shot>([&](Shot&) { ++later; });
              })
               .Token;
    bus.Publish(MakeShot(1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 0);
    bus.Publish(MakeShot(1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 1);
}

TEST(EventBusTest, PublishAsyncCallsBackOnceOnAWorkerAfterEveryHandler)
{
    EventBus bus;
    std::atomic<int> handled{0};
    bus.Subscribe<Shot>([&](Shot&) { ++handled; });
    bus.Subscribe<Shot>([&](Shot&) { ++handled; });
    std::promise<std::pair<int, bool>> seen;
    std::atomic<int> callbacks{0};
    const std::thread::id caller = std::this_thread::get_id();
    // The callback records how many handlers had finished and whether it runs on another thread,
    // so both are measured at the moment it is called and not afterwards.
    std::future<bool> result = bus.PublishAsync(MakeShot(2), [&](std::shared_future<bool> outcome) {
        ++callbacks;
        seen.set_value({handled.load(), outcome.get() && std::this_thread::get_id() != caller});
    });
    // Waiting for the callback comes first, since its values and count are checked below and it
    // writes to locals of this test.
    auto [handledAtCallback, trueOnWorker] = seen.get_future().get();
    EXPECT_TRUE(result.get());
    EXPECT_EQ(handledAtCallback, 2);
    EXPECT_TRUE(trueOnWorker);
    EXPECT_EQ(callbacks.load(), 1);
}

TEST(EventBusTest, WorkerFailuresComeBackInTheResultAndDroppedResultsNeverBlock)
{
    // The flag must be on here; with the default the bus would drop the exception and the future
    // would have no failure to report.
    EventBus bus(std::make_shared<EventBusConfiguration>(true));
    bus.Subscribe<Shot>([](Shot& shot) {
        if (shot.damage < 0) throw std::runtime_error("negative damage");
    });
    // PublishAsync itself does not throw; the exception is held in the future and comes out at
    // get().
    std::future<bool> failed = bus.PublishAsync(MakeShot(-1));
    EXPECT_THROW(failed.get(), std::runtime_error);

    std::promise<std::string> callbackError;
    // The returned future is dropped here, so the callback's shared outcome is the only way the
    // error can be seen.
    bus.PublishAsync(MakeShot(-1), [&](std::shared_future<bool> outcome) {
        try {
            outcome.get();
            callbackError.set_value("none");
        } catch (const std::exception& error) {
            callbackError.set_value(error.what());
        }
    });
    EXPECT_EQ(callbackError.get_future().get(), "negative damage");

    // The handler waits for this thread, so a dropped result that blocked would hang here.
    std::latch release(1);
    std::promise<void> ran;
    EventBus slow;
    slow.Subscribe<Shot>([&](Shot&) {
        release.wait();
        ran.set_value();
    });
    (void)slow.PublishAsync(MakeShot(1));
    release.count_down();
    // Waiting for the handler shows that it still runs after its future was thrown away, and keeps
    // the locals it refers to in place until it has signalled.
    ran.get_future().get();
}

TEST(EventBusTest, SeveralThreadsSubscribePublishAndUnsubscribeTogether)
{
    EventBus bus;
    std::atomic<int> heard{0};
    bus.Subscribe<Shot>([&](Shot& shot) { heard += shot.damage; });
    constexpr int Threads = 4, Rounds = 200;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each one writes only its own slot and no lock is needed.
    std::vector<GlobalEventBus*> globals(Threads);
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            // All threads may ask for the instance at the same time; the comparison after the
            // joins proves they got one and the same object.
            globals[t] = &GlobalEventBus::Instance();
            for (int i = 0; i < Rounds; ++i) {
                SubscriptionResult mine = bus.Subscribe<HeavyShot>([](HeavyShot&) {});
                bus.Publish(MakeShot(1));
                bus.Publish(std::make_shared<HeavyShot>());
                bus.Unsubscribe(mine.Token);
            }
            // get() makes the thread wait until its asynchronous shot has been counted, so the
            // total is final once all threads are joined.
            bus.PublishAsync(MakeShot(1)).get();
        });
    for (std::thread& thread : threads)
        thread.join();
    // 4 threads with 200 synchronous shots of damage 1, plus one asynchronous shot each, make 804.
    // The HeavyShot events add nothing, as they do not reach the Shot handler.
    EXPECT_EQ(heard.load(), Threads * Rounds + Threads);
    EXPECT_EQ(bus.GetSubscriptionCount(typeid(HeavyShot)), 0u);
    for (GlobalEventBus* global : globals)
        EXPECT_EQ(global, &GlobalEventBus::Instance());
}

TEST(EventBusTest, ExtensionsPublishAsTheMarkerTypeAndIgnoreKeys)
{
    GlobalEventBus& bus = GlobalEventBus::Instance();
    int custom = 0, marker = 0, objectEvents = 0;
    // The key is accepted but does not filter: the "Close" event below still reaches this "Open"
    // subscription.
    auto a = EventBusExtensions::Subscribe(bus, "Open", [&] { ++custom; });
    auto b = bus.Subscribe<IEvent>([&](IEvent&) { ++marker; });
    auto c = EventBusExtensions::Subscribe(bus, "Args",
                                           std::function<void(ObjectEvent&)>([&](ObjectEvent&) { ++objectEvents; }));
    GlobalEventBus::Publish(std::make_shared<CustomEvent>("Close"));
    // The extension publishes as IEvent, so this event reaches the marker handler and not the
    // CustomEvent one. That is why custom and marker both end at 1.
    Extensions::EventBusExtensions::Publish(std::make_shared<CustomEvent>("Open"), bus);
    bus.Publish(std::make_shared<ObjectEvent>([](auto&) {}));
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(marker, 1);
    EXPECT_EQ(objectEvents, 1);
    // The global bus outlives the test, and these handlers refer to its locals, so they have to be
    // removed before it returns.
    for (const auto& result : {a, b, c})
        Extensions::EventBusExtensions::Unsubscribe(result.Token, bus);

    std::vector<int> visited;
    const std::vector<int> values{1, 2};
    // A null collection counts as empty, so the visited values come from the second call alone.
    EventBusExtensions::Each<int>(nullptr, [&](const int& v) { visited.push_back(v); });
    EventBusExtensions::Each<int>(&values, [&](const int& v) { visited.push_back(v); });
    EXPECT_EQ(visited, values);
}

TEST(EventBusTest, TheProxyAndTheExceptionKindsSayWhatIsMissing)
{
    EventBus bus;
    Exceptions::AlreadyRegisteredException twice("Radar", &bus);
    EXPECT_STREQ(twice.what(), "Event proxy: Radar was already registered on this event bus");
    EXPECT_EQ(twice.EventBus, &bus);
    EventSystem::Runtime::Bus::Engine::BehaviourProxy proxy;
    // A proxy that has not been given a subscription throws when asked for it, instead of handing
    // back an empty one.
    EXPECT_THROW(proxy.GetSubscription(), std::logic_error);
}
