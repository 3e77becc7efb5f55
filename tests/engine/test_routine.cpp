#include <algorithm>
#include <array>
#include <functional>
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
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    std::vector<std::string> marks;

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
    for (Case c : {Case{0.0f, 1}, Case{Dt, 1}, Case{0.05f, 3}, Case{0.051f, 4}}) {
        marks.clear();
        host.StartRoutine(Marks(c.seconds, false));
        int frames = 0;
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
    Step(31);
    EXPECT_EQ(marks.size(), 2u) << "real-time wait ends at time scale 0";
}

TEST_F(RoutineTest, DeactivatingTheHostStopsTheRoutineForGood)
{
    auto handle = host.StartRoutine(Marks(0.1f, false));
    host.GetSceneObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host.GetSceneObject().SetActive(true);
    Step(60);
    EXPECT_EQ(marks, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, DisablingTheBehaviourDoesNotStopItsRoutines)
{
    host.StartRoutine(Marks(0.1f, false));
    host.SetEnabled(false);
    Step(10);
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(RoutineTest, DestroyingTheHostStopsTheRoutine)
{
    auto handle = host.StartRoutine(Marks(0.1f, false));
    Destroy(&host.GetSceneObject());
    Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAnError)
{
    host.GetSceneObject().SetActive(false);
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
    auto parent = [this, child]() -> Routine {
        marks.push_back("parent begin");
        co_await child();
        marks.push_back("parent end");
    };
    host.StartRoutine(parent());
    EXPECT_EQ(marks, (std::vector<std::string>{"parent begin", "child begin"}));
    Step();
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
    StepSeconds(2);
    EXPECT_EQ(marks.size(), 2u) << "only the two begins";
}

TEST_F(RoutineTest, ConditionAndEndOfFrameWaits)
{
    bool open = false;
    auto waiter = [&]() -> Routine {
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
    auto healthy = host.StartRoutine(Marks(0.1f, false));
    Step();
    EXPECT_FALSE(failed.IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Error, "step failed"), 1);
    StepSeconds(0.2);
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_FALSE(healthy.IsRunning());
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterTheNextStep)
{
    auto waiter = [&]() -> Routine {
        co_await PhysicsStep();
        marks.push_back(Time::InPhysicsStep() ? "in step" : "outside");
    };
    host.StartRoutine(waiter());
    Step(1, 0.01f); // no fixed step yet (0.02 s)
    EXPECT_TRUE(marks.empty());
    Step(1, 0.01f);
    EXPECT_EQ(marks, (std::vector<std::string>{"in step"}));
}

// Routines that end themselves, their host or their caller from inside a step: each stops for good
// and nothing of it is touched again (run under the asan preset too).
TEST_F(RoutineTest, RoutinesEndingFromInsideTheirOwnStepsStopCleanly)
{
    using Marks = std::vector<std::string>;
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
             co_await failingChild(out);
             out.push_back("caller goes on");
         },
         {"child"},
         1},
        {"a routine stops every routine of its host, itself included",
         [](Marks& out, Host& self) -> Routine {
             out.push_back("step");
             self.StopAllRoutines();
             co_await NextFrame();
             out.push_back("resumed");
         },
         {"step"},
         0},
        {"a routine destroys its host",
         [](Marks& out, Host& self) -> Routine {
             co_await NextFrame();
             out.push_back("step");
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
        int errorsBefore = Errors();
        Host& own = SceneObject::Create("own host").AddComponent<Host>();
        RoutineHandle handle = own.StartRoutine(test.start(marks, own));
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
    std::array<int, Size / sizeof(int)> locals;
    locals.fill(id);
    co_await NextFrame();
    bool same = std::all_of(locals.begin(), locals.end(), [id](int value) { return value == id; });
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
            host.StartRoutine(i % 3 == 0   ? KeepsItsLocals<16>(id, intact)
                              : i % 3 == 1 ? KeepsItsLocals<400>(id, intact)
                                           : KeepsItsLocals<8000>(id, intact));
            ++id;
            stopped.push_back(host.StartRoutine(KeepsItsLocals<400>(-1000, intact)));
        }
        for (auto& handle : stopped)
            handle.Stop();
        Step();
    }
    std::sort(intact.begin(), intact.end());
    EXPECT_EQ(intact, expected);
}
