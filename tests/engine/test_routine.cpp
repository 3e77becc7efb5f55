/*
 * Drives routines, coroutines started on a behaviour, frame by frame and records their progress as
 * entries in lists. A routine's body runs inside StartRoutine up to its first wait and goes on
 * from Step, which advances the world; the returned handle tells whether it is still running. The
 * tests cover when waits end, how nesting, stopping and exceptions behave, and what happens when
 * the host is disabled, deactivated or destroyed. A coroutine lambda reads its captures through
 * its closure, so the closure must outlive the routine: here closures are locals of the test or
 * sit in its case tables.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

class Host : public Behaviour {
    ENG_OBJECT(Host, Behaviour)
};

class RoutineTest : public EngineTest {
protected:
    // The EngineTest base is constructed before this member, so its setup is in place when the
    // object is created. Each test gets a new fixture and with it a new host.
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    std::vector<std::string> marks;

    // Calling this only builds the routine; nothing is marked until StartRoutine accepts it. One
    // mark therefore means it is waiting, two that it has finished.
    Routine Marks(float seconds, bool realTime)
    {
        marks.push_back("begin");
        if (realTime)
            co_await WaitRealSeconds(seconds);
        else
            co_await WaitSeconds(seconds);
        marks.push_back("end");
    }
};

} // namespace

TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCall)
{
    auto handle = host.StartRoutine(Marks(1.0f, false));
    EXPECT_EQ(marks, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsResumeOnTheFirstLaterFrameThatReachesThem)
{
    struct Case {
        float seconds;
        int framesUntilResumed; // at 1/60 s per frame
    };
    // Three frames make 0.05 s, so a wait of 0.05 ends on the third and one of 0.051 on the
    // fourth. A wait of zero still costs one frame, because it does not resume inside the start
    // call.
    for (Case c : {Case{0.0f, 1}, Case{Dt, 1}, Case{0.05f, 3}, Case{0.051f, 4}}) {
        marks.clear();
        host.StartRoutine(Marks(c.seconds, false));
        int frames = 0;
        // The cap of 100 frames turns a wait that never ends into a failed comparison instead of a
        // hang.
        while (marks.size() < 2 && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilResumed) << "wait of " << c.seconds << " s";
    }
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealTimeWaitGoesOn)
{
    std::vector<std::string> real;
    Time::SetTimeScale(0.0f);
    host.StartRoutine(Marks(0.5f, false));
    StepSeconds(0); // nothing
    Step(120);      // two seconds of frames
    EXPECT_EQ(marks.size(), 1u) << "scaled wait must not end at time scale 0";

    marks.clear();
    host.StartRoutine(Marks(0.5f, true));
    // 31 frames are about 0.517 s, just past the wait. The first routine is still suspended, so a
    // third mark would mean that its scaled wait had ended after all.
    Step(31);
    EXPECT_EQ(marks.size(), 2u) << "real-time wait ends at time scale 0";
}

TEST_F(RoutineTest, DeactivatingTheHostStopsTheRoutineForGood)
{
    auto handle = host.StartRoutine(Marks(0.1f, false));
    host.GetSceneObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host.GetSceneObject().SetActive(true);
    // A full second, ten times the wait: a routine that was merely paused would have reached its
    // end by now.
    Step(60);
    EXPECT_EQ(marks, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, DisablingTheBehaviourDoesNotStopItsRoutines)
{
    host.StartRoutine(Marks(0.1f, false));
    host.SetEnabled(false);
    // Ten frames are about 0.167 s, enough for the wait of 0.1 s to end while the behaviour stays
    // disabled.
    Step(10);
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(RoutineTest, DestroyingTheHostStopsTheRoutine)
{
    auto handle = host.StartRoutine(Marks(0.1f, false));
    Destroy(&host.GetSceneObject());
    // The check comes after a whole frame, so it does not require that Destroy itself stops the
    // routine. The handle must still answer once the host is gone.
    Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAnError)
{
    host.GetSceneObject().SetActive(false);
    // The routine is built but refused, so its body does not run even up to the first wait. The
    // caller still gets a handle that it can query.
    auto handle = host.StartRoutine(Marks(0.1f, false));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "inactive"), 1);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn)
{
    auto child = [this]() -> Routine {
        marks.push_back("child begin");
        co_await NextFrame();
        marks.push_back("child end");
    };
    // Takes child by copy, so the nested closure lives inside this one, which is a local that
    // outlives the Step below.
    auto parent = [this, child]() -> Routine {
        marks.push_back("parent begin");
        co_await child();
        marks.push_back("parent end");
    };
    host.StartRoutine(parent());
    EXPECT_EQ(marks, (std::vector<std::string>{"parent begin", "child begin"}));
    Step();
    // The end of the child continues the parent within the same frame; nesting adds no frame of
    // its own.
    EXPECT_EQ(marks, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, StoppingByHandleAndStopAll)
{
    auto a = host.StartRoutine(Marks(1.0f, false));
    auto b = host.StartRoutine(Marks(1.0f, false));
    host.StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    host.StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
    // Twice the length of the waits, so a routine that had survived its stop would add its "end"
    // here.
    StepSeconds(2);
    EXPECT_EQ(marks.size(), 2u) << "only the two begins";
}

TEST_F(RoutineTest, ConditionAndEndOfFrameWaits)
{
    bool open = false;
    auto waiter = [&]() -> Routine {
        // The condition is polled again on later frames and reads open by reference, so the
        // assignment below is seen on the next Step.
        co_await WaitUntil([&] { return open; });
        marks.push_back("opened");
        co_await EndOfFrame();
        marks.push_back("end of frame");
    };
    host.StartRoutine(waiter());
    Step(3);
    EXPECT_TRUE(marks.empty());
    open = true;
    Step();
    EXPECT_EQ(marks, (std::vector<std::string>{"opened", "end of frame"})) << "end of frame is the same frame";
}

TEST_F(RoutineTest, AReusedWaitObjectMeasuresFromEachAwait)
{
    auto twice = [this]() -> Routine {
        // The delay has to be counted from each co_await. With a deadline fixed at construction,
        // the second wait would already be over when it began and "two" would come too early.
        WaitSeconds wait(0.1f);
        co_await wait;
        marks.push_back("one");
        co_await wait;
        marks.push_back("two");
    };
    host.StartRoutine(twice());
    StepSeconds(0.11);
    EXPECT_EQ(marks.size(), 1u);
    StepSeconds(0.11);
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(RoutineTest, AnExceptionInAStepIsLoggedAndStopsOnlyThatRoutine)
{
    auto failing = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("step failed");
    };
    auto failed = host.StartRoutine(failing());
    // Started after the failing routine and waiting across the frame in which that one throws, so
    // an exception that escaped or cut the frame short would show here.
    auto healthy = host.StartRoutine(Marks(0.1f, false));
    Step();
    EXPECT_FALSE(failed.IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Error, "step failed"), 1);
    StepSeconds(0.2);
    EXPECT_EQ(marks.size(), 2u);
    // Not stopped by its neighbour's failure: both marks are there, so it ended by running to its
    // end.
    EXPECT_FALSE(healthy.IsRunning());
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterTheNextStep)
{
    auto waiter = [&]() -> Routine {
        co_await PhysicsStep();
        // Asks at the moment of resuming, which tells a resume inside the physics step from one
        // later in the same frame.
        marks.push_back(Time::InPhysicsStep() ? "in step" : "outside");
    };
    host.StartRoutine(waiter());
    Step(1, 0.01f); // no fixed step yet (0.02 s)
    EXPECT_TRUE(marks.empty());
    // The two frames of 0.01 s add up to one fixed step of 0.02 s, which releases the wait.
    Step(1, 0.01f);
    EXPECT_EQ(marks, (std::vector<std::string>{"in step"}));
}

// Routines that end themselves, their host or their caller from inside a step: each stops for good
// and nothing of it is touched again (run under the asan preset too).
TEST_F(RoutineTest, RoutinesEndingFromInsideTheirOwnStepsStopCleanly)
{
    using Marks = std::vector<std::string>;
    // Marks is the alias here, hiding the fixture's coroutine of that name. The list and the host
    // come in as parameters, so the references to them are kept in the coroutine's frame. The last
    // field is the number of errors the case should log.
    struct Case {
        const char* name;
        std::function<Routine(Marks&, Host&)> start;
        Marks marks;
        int errors;
    };
    auto failingChild = [](Marks& out) -> Routine {
        out.push_back("child");
        co_await NextFrame();
        throw std::runtime_error("child failed");
    };
    const Case cases[] = {
        {"a failing nested routine stops its caller",
         [failingChild](Marks& out, Host&) -> Routine {
             // The child's exception ends the waiting caller as well, and the pair logs one error,
             // not one each.
             co_await failingChild(out);
             out.push_back("caller goes on");
         },
         {"child"},
         1},
        {"a routine stops every routine of its host, itself included",
         [](Marks& out, Host& self) -> Routine {
             out.push_back("step");
             // Runs in the first segment, so StartRoutine is still on the call stack and the
             // handle it returns is already a stopped one. The body itself goes on to its next
             // co_await and ends there.
             self.StopAllRoutines();
             co_await NextFrame();
             out.push_back("resumed");
         },
         {"step"},
         0},
        {"a routine destroys its host",
         [](Marks& out, Host& self) -> Routine {
             // Waiting first moves the destruction into a later frame, while the engine is
             // resuming routines, instead of into the start call.
             co_await NextFrame();
             out.push_back("step");
             // The host goes away while its own routine is executing, yet the coroutine's frame
             // must last until the next suspension. From here on self may not be used.
             DestroyImmediate(&self.GetSceneObject());
             co_await NextFrame();
             out.push_back("resumed");
         },
         {"step"},
         0},
        {"a nested routine destroys the host of both",
         [](Marks& out, Host& self) -> Routine {
             auto child = [](Marks& inner, Host& owner) -> Routine {
                 co_await NextFrame();
                 inner.push_back("child");
                 // Child and caller run on the same host, so this has to end the suspended caller
                 // too, not just the routine that is executing.
                 DestroyImmediate(&owner.GetSceneObject());
                 co_await NextFrame();
                 inner.push_back("child resumed");
             };
             co_await child(out, self);
             out.push_back("caller goes on");
         },
         {"child"},
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        marks.clear();
        // Errors pile up over the whole test, so each case is judged by the difference.
        int errorsBefore = Errors();
        // Some cases destroy their host, so each gets a new one and the fixture's host is left
        // alone.
        Host& own = SceneObject::Create("own host").AddComponent<Host>();
        RoutineHandle handle = own.StartRoutine(test.start(marks, own));
        // The longest chain waits for two frames, so three give a wrongly surviving routine time
        // to leave a mark. Past this point own may be gone; only the handle is used.
        Step(3);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(marks, test.marks);
        EXPECT_EQ(Errors() - errorsBefore, test.errors);
    }
}

namespace {
// Keeps its own values across a wait in a frame of `Size` bytes of locals.
template <size_t Size> Routine KeepsItsLocals(int id, std::vector<int>& intact)
{
    // The array is needed after the co_await, so it is stored in the coroutine's frame and Size
    // sets how large that frame is.
    std::array<int, Size / sizeof(int)> locals;
    locals.fill(id);
    co_await NextFrame();
    bool same = std::all_of(locals.begin(), locals.end(), [id](int value) { return value == id; });
    // A damaged frame reports the negated id, which matches nothing in the expected list.
    intact.push_back(same ? id : -id);
}
} // namespace

TEST_F(RoutineTest, RoutinesStartedAndStoppedInWavesKeepTheirOwnFrames)
{
    // Small and large frames (a large one comes from the heap), with waves stopped in between so
    // that later waves run in reused memory.
    std::vector<int> intact;
    std::vector<int> expected;
    int id = 1;
    for (int wave = 0; wave < 3; ++wave) {
        std::vector<RoutineHandle> stopped;
        for (int i = 0; i < 40; ++i) {
            expected.push_back(id);
            // Sizes rotate with i: 16, 400 and 8000 bytes for i = 0, 1 and 2, then again from 16.
            host.StartRoutine(i % 3 == 0   ? KeepsItsLocals<16>(id, intact)
                              : i % 3 == 1 ? KeepsItsLocals<400>(id, intact)
                                           : KeepsItsLocals<8000>(id, intact));
            ++id;
            // Each kept routine gets a neighbour filled with -1000. If two frames overlapped, a
            // kept routine would find foreign values in its array; a neighbour that was not
            // stopped would add an entry of its own.
            stopped.push_back(host.StartRoutine(KeepsItsLocals<400>(-1000, intact)));
        }
        for (auto& handle : stopped)
            handle.Stop();
        // The kept routines of this wave finish here, so their frames are free before the next
        // wave starts.
        Step();
    }
    // Only the set of ids matters here, not the order of resuming. The three waves of 40 give 1 to
    // 120, each once.
    std::sort(intact.begin(), intact.end());
    EXPECT_EQ(intact, expected);
}

namespace {
// Starts routines from its own disable and destroy calls.
class StartsWhenLeaving : public Behaviour {
    ENG_OBJECT(StartsWhenLeaving, Behaviour)
public:
    std::function<void(StartsWhenLeaving&)> onDisabled, onDestroyed;

protected:
    void OnDisabled() override
    {
        // An empty std::function throws when called, so the hooks may be left unset or cleared.
        if (onDisabled) onDisabled(*this);
    }
    void OnDestroyed() override
    {
        if (onDestroyed) onDestroyed(*this);
    }
};
} // namespace

// Whatever it waits for, a routine stops the moment its host leaves the active hierarchy (its wait
// is never polled again and it does not resume when the host comes back); disabling the behaviour
// alone leaves it running.
TEST_F(RoutineTest, LeavingTheActiveHierarchyStopsRoutinesAtOnceWhateverTheyWait)
{
    struct Way {
        const char* name;
        // Both take all three objects in the order object, its parent, and an inactive object
        // elsewhere; back undoes what leave did.
        std::function<void(SceneObject&object, SceneObject&parent, SceneObject&away)> leave, back;
        bool keepsRunning;
    };
    const Way ways[] = {
        {"object deactivated", [](SceneObject& o, SceneObject&, SceneObject&) { o.SetActive(false); },
         [](SceneObject& o, SceneObject&, SceneObject&) { o.SetActive(true); }, false},
        {"parent deactivated", [](SceneObject&, SceneObject& p, SceneObject&) { p.SetActive(false); },
         [](SceneObject&, SceneObject& p, SceneObject&) { p.SetActive(true); }, false},
        {"moved under an inactive parent",
         [](SceneObject& o, SceneObject&, SceneObject& away) { o.GetTransform().SetParent(&away.GetTransform()); },
         [](SceneObject& o, SceneObject& p, SceneObject&) { o.GetTransform().SetParent(&p.GetTransform()); }, false},
        {"behaviour disabled",
         [](SceneObject& o, SceneObject&, SceneObject&) { o.GetComponent<Host>()->SetEnabled(false); },
         [](SceneObject& o, SceneObject&, SceneObject&) { o.GetComponent<Host>()->SetEnabled(true); }, true},
    };
    struct Wait {
        const char* name;
        // The second argument counts how often a condition is evaluated; waits without a condition
        // leave it at zero.
        std::function<Routine(std::vector<std::string>&, int& polls)> start;
    };
    const Wait waits[] = {
        {"seconds",
         [](std::vector<std::string>& out, int&) -> Routine {
             out.push_back("begin");
             co_await WaitSeconds(0.05f);
             out.push_back("end");
         }},
        {"next frame",
         [](std::vector<std::string>& out, int&) -> Routine {
             out.push_back("begin");
             co_await NextFrame();
             out.push_back("end");
         }},
        {"a condition",
         [](std::vector<std::string>& out, int& polls) -> Routine {
             out.push_back("begin");
             co_await WaitUntil([&polls] { return ++polls >= 3; });
             out.push_back("end");
         }},
        {"a physics step",
         [](std::vector<std::string>& out, int&) -> Routine {
             out.push_back("begin");
             co_await PhysicsStep();
             out.push_back("end");
         }},
        {"a nested routine",
         [](std::vector<std::string>& out, int& polls) -> Routine {
             auto inner = [](std::vector<std::string>& inside, int& count) -> Routine {
                 co_await WaitUntil([&count] { return ++count >= 2; });
                 inside.push_back("inner end");
             };
             out.push_back("begin");
             co_await inner(out, polls);
             out.push_back("end");
         }},
    };
    for (const Way& way : ways)
        for (const Wait& wait : waits) {
            SCOPED_TRACE(std::string(way.name) + ", waiting for " + wait.name);
            SceneObject& parent = SceneObject::Create("parent");
            SceneObject& away = SceneObject::Create("away");
            // Has to be inactive before the move, since the case is about an object that becomes
            // inactive through its new parent alone.
            away.SetActive(false);
            SceneObject& object = SceneObject::Create("object");
            object.GetTransform().SetParent(&parent.GetTransform());
            Host& own = object.AddComponent<Host>();
            std::vector<std::string> out;
            int polls = 0;
            RoutineHandle handle = own.StartRoutine(wait.start(out, polls));
            // Without a running routine the checks below would pass for the wrong reason, so this
            // one ends the test.
            ASSERT_TRUE(handle.IsRunning());
            way.leave(object, parent, away);
            EXPECT_EQ(handle.IsRunning(), way.keepsRunning) << "stopped at once, not in a later walk";
            Step(3);
            int pollsWhileAway = polls;
            way.back(object, parent, away);
            // Long enough for the slowest wait: 0.05 s takes three frames, and the condition comes
            // true on its third poll.
            Step(10);
            if (way.keepsRunning) {
                // Compares just the last entry, because the nested case also records "inner end"
                // before it.
                EXPECT_EQ(out.back(), "end");
                EXPECT_FALSE(handle.IsRunning());
            } else {
                EXPECT_EQ(out, (std::vector<std::string>{"begin"}));
                EXPECT_EQ(pollsWhileAway, 0) << "a stopped routine's condition is not polled";
                // The first segment did reach its co_await, so zero also shows that awaiting a
                // condition does not evaluate it at once.
                EXPECT_EQ(polls, 0);
            }
            // By now the object hangs under parent again, also in the case that moved it away.
            DestroyImmediate(&parent);
            DestroyImmediate(&away);
        }
    EXPECT_EQ(world.GetRoutines().RunningCount(), 0u);
    EXPECT_EQ(Errors(), 0);
}

// A routine started from a disable call runs when only the behaviour was disabled; from the calls
// of an object leaving the hierarchy or being destroyed it is refused with an error, and nothing
// of it runs later; started on another, active host it runs.
TEST_F(RoutineTest, RoutinesStartedFromDisableAndDestroyCalls)
{
    // Says which host the hooks start on, what is done to the object, and which marks and how many
    // new errors must follow.
    struct Case {
        const char* name;
        bool onAnotherHost;
        std::function<void(SceneObject&)> act;
        std::vector<std::string> marks;
        int errors;
    };
    const Case cases[] = {
        {"behaviour disabled",
         false,
         [](SceneObject& o) { o.GetComponent<StartsWhenLeaving>()->SetEnabled(false); },
         {"begin", "end"},
         0},
        {"object deactivated, then back",
         false,
         [](SceneObject& o) {
             o.SetActive(false);
             o.SetActive(true);
         },
         {},
         1},
        {"object destroyed", false, [](SceneObject& o) { Destroy(&o); }, {}, 2},
        {"object destroyed, routines on another host",
         true,
         [](SceneObject& o) { Destroy(&o); },
         {"begin", "begin", "end", "end"},
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        marks.clear();
        int errorsBefore = Errors();
        SceneObject& object = SceneObject::Create("leaving");
        // Tells after the act whether the object still exists; the plain reference cannot be asked
        // once it is destroyed.
        Ref<SceneObject> alive(&object);
        auto& leaving = object.AddComponent<StartsWhenLeaving>();
        // The same function serves both hooks. It refers to the current case, so it must not be
        // called after this iteration.
        auto start = [this, &test](StartsWhenLeaving& self) {
            if (test.onAnotherHost)
                host.StartRoutine(Marks(0.05f, false));
            else
                self.StartRoutine(Marks(0.05f, false));
        };
        leaving.onDisabled = start;
        leaving.onDestroyed = start;
        Step();
        test.act(object);
        Step(10);
        EXPECT_EQ(marks, test.marks);
        EXPECT_EQ(Errors() - errorsBefore, test.errors);
        if (alive) {
            // Destroying the object would call the hooks again and start or refuse more routines,
            // so they are emptied first.
            leaving.onDisabled = nullptr;
            leaving.onDestroyed = nullptr;
            DestroyImmediate(&object);
        }
    }
}

// Routines ending and stopped among others leave holes that close between frames; every routine
// still resumes on the first frame that reaches its own wait, in start order within a frame.
TEST_F(RoutineTest, WaitsKeepTheirDueTimesWhileTheListClosesItsHoles)
{
    struct Ended {
        int id;
        double due;
        double at;
        int64_t frame;
    };
    std::vector<Ended> ended;
    auto waiter = [this, &ended](int id, float seconds) -> Routine {
        // Computed in the first segment, right before the wait begins, so it is the time from
        // which the engine counts as well.
        double due = world.GetTime().time + seconds;
        co_await WaitSeconds(seconds);
        ended.push_back({id, due, world.GetTime().time, world.GetTime().frameCount});
    };
    std::vector<Host*> hosts;
    for (int h = 0; h < 4; ++h)
        hosts.push_back(&SceneObject::Create("host " + std::to_string(h)).AddComponent<Host>());
    std::vector<RoutineHandle> handles;
    // Later ids wait for less: id 0 for 0.40 s, id 39 for 0.01 s. The list thus empties from the
    // back while its front is still waiting, the reverse of the start order.
    for (int id = 0; id < 40; ++id)
        handles.push_back(
            hosts[static_cast<size_t>(id % 4)]->StartRoutine(waiter(id, 0.01f * static_cast<float>(40 - id))));
    // Holes in front: the first stopped by handle, every fourth host's deactivated with its object.
    for (int id = 0; id < 5; ++id)
        handles[static_cast<size_t>(id)].Stop();
    // Takes out ids 3, 7, 11 and so on up to 39, which leaves holes all along the list.
    hosts[3]->GetSceneObject().SetActive(false);
    // Begins with the current frame, so that the lookup of the frame before exists even for a
    // routine that resumes on the first Step.
    std::map<int64_t, double> clock{{world.GetTime().frameCount, world.GetTime().time}};
    // 30 frames are half a second, past the longest remaining wait of 0.35 s for id 5.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        clock[world.GetTime().frameCount] = world.GetTime().time;
    }
    std::set<int> expected, ids;
    for (int id = 5; id < 40; ++id)
        if (id % 4 != 3) expected.insert(id);
    for (size_t i = 0; i < ended.size(); ++i) {
        const Ended& e = ended[i];
        ids.insert(e.id);
        EXPECT_GE(e.at, e.due) << "routine " << e.id << " resumed early";
        // If the frame before had already reached the due time, the routine should have resumed
        // then.
        EXPECT_LT(clock.at(e.frame - 1), e.due) << "routine " << e.id << " resumed a frame late";
        // Ids 38 and 37 are due after 0.02 s and 0.03 s, so both resume on the second frame, at
        // 0.033 s. The order must be 37, 38: by start, not by due time.
        if (i > 0 && ended[i - 1].frame == e.frame) {
            EXPECT_LT(ended[i - 1].id, e.id) << "start order within a frame";
        }
    }
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(world.GetRoutines().RunningCount(), 0u);
}
