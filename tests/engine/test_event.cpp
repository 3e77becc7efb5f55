/*
 * Exercises Event, Delegate and Subscription by subscribing handlers that append to a string list,
 * raising the event and comparing the whole list, so both who was called and in what order are
 * checked. Short lists come first; the last test repeats the removal and snapshot rules on about a
 * hundred handlers. The delegates hold pointers to listeners on the test's stack or in a vector,
 * so those listeners must outlive the raises and stay where they are. One test binds a delegate to
 * a scene object's component instead and needs the engine fixture for it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// Two methods with the same signature let the tests build delegates that differ only in method or
// only in object. The name prefix in each recorded string tells which listener spoke: name "a" and
// value 1 give "a1" from Hear and "aother1" from Other.
struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void Hear(int value) { out->push_back(name + std::to_string(value)); }
    void Other(int value) { out->push_back(name + "other" + std::to_string(value)); }
};

std::vector<std::string> freeCalls;
void FreeHandler(int value)
{
    freeCalls.push_back("free" + std::to_string(value));
}

} // namespace

TEST(EventTest, RemoveTakesTheMostRecentEqualHandler)
{
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Event<int> e;
    e += Delegate<int>(&a, &Listener::Hear);
    e += Delegate<int>(&b, &Listener::Hear);
    e += Delegate<int>(&a, &Listener::Hear);
    e += Delegate<int>(&a, &Listener::Other);

    // Removal searches from the end. Taking the first entry instead would leave b, a, aother and
    // record "b1" before "a1".
    e -= Delegate<int>(&a, &Listener::Hear); // the third one
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "aother1"}));

    calls.clear();
    e -= Delegate<int>(&b, &Listener::Other); // not subscribed: nothing
    // One equal handler is still left, the very first, so this second removal succeeds and b
    // becomes the head of the list.
    e -= Delegate<int>(&a, &Listener::Hear);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2", "aother2"}));
}

TEST(EventTest, ASubscriptionRemovesItsHandlerUnlessTheEventWentFirst)
{
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Event<int> e;
    e += Delegate<int>(&a, &Listener::Hear);
    {
        Subscription<int> scoped = e.Subscribe(Delegate<int>(&a, &Listener::Hear));
        EXPECT_EQ(e.Count(), 2u);
        // Moving hands over the duty to unsubscribe. At the end of the block both objects are
        // destroyed, but only the active one removes a handler, so the count goes from 2 to 1 and
        // not to 0.
        Subscription<int> taken = std::move(scoped);
        EXPECT_FALSE(scoped.IsActive());
        EXPECT_TRUE(taken.IsActive());
    }
    EXPECT_EQ(e.Count(), 1u) << "only the subscription's own handler left, once";

    auto owned = std::make_unique<Event<int>>();
    // The delegate is built in place and no copy is kept for -=, so the subscription is what the
    // test uses to take the lambda out again.
    Subscription<int> outlives = owned->Subscribe([&](int v) { calls.push_back("lambda" + std::to_string(v)); });
    // The handler moves along with the event, and the subscription has to find it at the new
    // address; Reset below would otherwise leave moved non-empty.
    Event<int> moved = std::move(*owned);
    moved.Invoke(3);
    outlives.Reset();
    EXPECT_TRUE(moved.IsEmpty()) << "the subscription follows a moved event";
    EXPECT_EQ(calls, (std::vector<std::string>{"lambda3"}));

    // The moved-from event accepts subscribers again. Destroying it must deactivate this
    // subscription, which still exists afterwards.
    Subscription<int> orphan = owned->Subscribe([&](int) {});
    owned.reset();
    EXPECT_FALSE(orphan.IsActive());
    orphan.Reset(); // the event is gone: nothing to touch (asan checks)
}

TEST(EventTest, RaiseWalksASnapshot)
{
    std::vector<std::string> calls;
    Event<int> e;
    Delegate<int> late([&](int v) { calls.push_back("late" + std::to_string(v)); });
    Delegate<int> second([&](int v) { calls.push_back("second" + std::to_string(v)); });
    // The handler edits the list it is being called from. In the first raise second is removed yet
    // still runs, and late is added yet stays silent. The second raise adds late once more, which
    // again goes unheard, so "late2" appears once.
    e += [&](int v) {
        calls.push_back("first" + std::to_string(v));
        e += late;
        e -= second;
    };
    e += second;
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"})) << "changes apply from the next raise";
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late2"}));
}

TEST(EventTest, AnExceptionStopsTheRestAndReachesTheRaiser)
{
    std::vector<std::string> calls;
    Event<int> e;
    e += [&](int) { calls.push_back("one"); };
    e += [](int) { throw std::runtime_error("handler failed"); };
    e += [&](int) { calls.push_back("three"); };
    // Handlers run in subscription order, so "one" is recorded before the throw and "three" is not
    // reached.
    EXPECT_THROW(e.Invoke(0), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"one"}));
}

TEST(EventTest, DelegateEquality)
{
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    auto lambda = [](int) {};
    Delegate<int> fromLambda(lambda);
    // Two bound delegates are equal when both object and method match. A delegate wrapping a
    // lambda equals its own copies, but wrapping the same lambda a second time gives a different
    // delegate, so code that wants to use -= must keep the first one.
    struct Case {
        Delegate<int> left, right;
        bool equal;
    };
    Case cases[] = {
        {Delegate<int>(&a, &Listener::Hear), Delegate<int>(&a, &Listener::Hear), true},
        {Delegate<int>(&a, &Listener::Hear), Delegate<int>(&b, &Listener::Hear), false},
        {Delegate<int>(&a, &Listener::Hear), Delegate<int>(&a, &Listener::Other), false},
        {Delegate<int>(&FreeHandler), Delegate<int>(&FreeHandler), true},
        {fromLambda, fromLambda, true},
        {fromLambda, Delegate<int>(lambda), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].left == cases[i].right, cases[i].equal) << "case " << i;
}

class EventObjectTest : public EngineTest {};

TEST_F(EventObjectTest, HandlerBoundToADestroyedObjectIsNeverCalledInto)
{
    struct Target : Behaviour {
        int heard = 0;
        void Hear() { ++heard; }
    };
    auto& target = SceneObject::Create("t").AddComponent<Target>();
    Event<> e;
    e += Delegate<>(&target, &Target::Hear);
    e.Invoke();
    EXPECT_EQ(target.heard, 1);
    // The delegate stays subscribed after its target is gone. The next raise reports this with an
    // exception, and target must not be read from here on because the reference dangles.
    DestroyImmediate(&target.GetSceneObject());
    EXPECT_THROW(e.Invoke(), MissingReferenceError);
}

// Long lists are indexed and keep holes; the rules stay those of short ones.
TEST(EventTest, LongListsKeepTheSameRules)
{
    std::vector<std::string> calls;
    std::vector<Listener> listeners;
    for (int i = 0; i < 100; ++i)
        listeners.push_back({&calls, "l" + std::to_string(i) + ":"});
    Event<int> e;
    // The delegates keep pointers into the vector, so it has to be completely filled first: a
    // push_back that reallocates would leave them dangling.
    for (auto& listener : listeners)
        e += Delegate<int>(&listener, &Listener::Hear);
    e += Delegate<int>(&listeners[0], &Listener::Hear); // again, last
    e += Delegate<int>(&listeners[99], &Listener::Other);

    e -= Delegate<int>(&listeners[0], &Listener::Hear); // the most recent one
    for (int i = 1; i < 90; ++i)                        // oldest first
        e -= Delegate<int>(&listeners[static_cast<size_t>(i)], &Listener::Hear);
    e -= Delegate<int>(&listeners[5], &Listener::Hear); // gone already: nothing
    // 100 listeners plus two extra entries make 102. One removal of listener 0 and 89 removals of
    // listeners 1 to 89 leave 12: listener 0, listeners 90 to 99, and the Other entry.
    EXPECT_EQ(e.Count(), 12u);

    Delegate<int> late([&](int v) { calls.push_back("late" + std::to_string(v)); });
    e += [&](int) {
        e -= Delegate<int>(&listeners[95], &Listener::Hear);
        e += late;
    };
    e.Invoke(1);
    std::vector<std::string> expected{"l0:1"};
    for (int i = 90; i < 100; ++i)
        expected.push_back("l" + std::to_string(i) + ":1");
    expected.push_back("l99:other1");
    EXPECT_EQ(calls, expected) << "changes during a raise apply from the next one";

    calls.clear();
    e.Invoke(2);
    // Twelve again, from a different set: listener 95 is gone and one late has joined. The editing
    // lambda runs as well but records nothing.
    EXPECT_EQ(calls.size(), 12u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "l95:2"), 0);
    EXPECT_EQ(calls.back(), "late2");
}
