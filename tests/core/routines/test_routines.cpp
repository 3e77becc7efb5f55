/*
 * Drives the main-thread dispatcher, the routine helpers that use it and the frame-driven timers
 * from the test's own thread, which plays the main thread. Actions queued by workers run only when
 * the test calls Step. A test whose worker blocks in Invoke therefore keeps a fixed order: start
 * the worker, wait for the queue to fill, step, then join; joining first would hang. The timer
 * tests need no scene and feed elapsed seconds straight into Update.
 */
#include "core/routines/dispatcher.h"
#include "core/routines/routine_object.h"
#include "core/routines/routine_utility.h"
#include "core/routines/timers.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/game_test.h"

using namespace Engine;
using Keelhart::Modules::Utils::CustomFixedUpdate;
using Keelhart::Modules::Utils::Dispatcher;
using Keelhart::Modules::Utils::Routines::RoutineObject;
using Keelhart::Modules::Utils::Routines::RoutineUtility;
using Keelhart::Modules::Utils::Timers::CallbackTimer;
using namespace Keelhart::Modules::Utils::Yield;

namespace {

class Host final : public Behaviour {
    ENG_OBJECT(Host, Behaviour)
};

class DispatcherTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Dispatcher::Initialize();
    }
    /// Steps frames on this (main) thread until `count` actions wait in the queue.
    static void WaitForQueued(size_t count)
    {
        // Only yields and runs no frame, so the actions are still queued on return. The test must
        // step afterwards, and the loop does not end if fewer than count actions arrive.
        while (Dispatcher::GetPendingCount() < count)
            std::this_thread::yield();
    }
};

} // namespace

TEST_F(DispatcherTest, TheMainThreadRunsActionsAtOnceAndWorkersWaitForTheFrame)
{
    int ran = 0;
    Dispatcher::Invoke([&] { ++ran; });
    Dispatcher::InvokeAsync([&] { ++ran; });
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(Dispatcher::IsMainThread());

    bool workerIsMain = true;
    std::thread worker([&] {
        workerIsMain = Dispatcher::IsMainThread();
        Dispatcher::Invoke([&] { ran += 10; });
    });
    // With the action queued, the worker waits inside Invoke; ran stays 2 until Step drains the
    // queue and makes it 12.
    WaitForQueued(1);
    EXPECT_EQ(ran, 2);
    Step();
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_EQ(ran, 12);
}

TEST_F(DispatcherTest, AThrowingActionReleasesItsWorkerWithTheError)
{
    std::string caught;
    std::thread worker([&] {
        try {
            // Thrown on the main thread during Step, yet it comes out of Invoke on the worker; the
            // same error is also logged once.
            Dispatcher::Invoke([] { throw std::runtime_error("boom"); });
        } catch (const std::exception& error) {
            caught = error.what();
        }
    });
    WaitForQueued(1);
    Step();
    worker.join();
    EXPECT_EQ(caught, "boom");
    EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
}

TEST_F(DispatcherTest, AFailureEndsTheFramesDrainingAndTheRestRunsNextFrame)
{
    std::vector<int> order;
    std::thread worker([&] {
        Dispatcher::InvokeAsync([&] { order.push_back(1); });
        Dispatcher::InvokeAsync([] { throw std::runtime_error("bad"); });
        Dispatcher::InvokeAsync([&] { order.push_back(3); });
    });
    // Joining before any frame works because InvokeAsync does not wait. The first Step runs 1,
    // hits the throw and stops with 3 still queued; the second Step runs 3.
    worker.join();
    Step();
    EXPECT_EQ(order, std::vector<int>{1});
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(DispatcherTest, ADestroyedDispatcherReleasesWaitingWorkersAndRefusesNewWork)
{
    std::string caught;
    std::thread worker([&] {
        try {
            Dispatcher::Invoke([] {});
        } catch (const std::exception& error) {
            caught = error.what();
        }
    });
    WaitForQueued(1);
    DestroyImmediate(SceneObject::Find("Dispatcher"));
    // No Step happens here: destroying the dispatcher alone must wake the worker with an error, or
    // this join would hang.
    worker.join();
    EXPECT_EQ(caught, "The dispatcher was destroyed before the action ran.");

    bool refused = false;
    std::thread late([&] {
        try {
            Dispatcher::InvokeAsync([] {});
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    late.join();
    EXPECT_TRUE(refused);
}

TEST_F(DispatcherTest, RoutineUtilityRunsDelayedActionsOnItsHost)
{
    // The static calls need a RoutineUtility component in the scene and throw until one exists.
    EXPECT_THROW(RoutineUtility::RunAfterOneFrame([] {}), std::runtime_error);
    SceneObject::Create("routines").AddComponent<RoutineUtility>();

    std::vector<std::string> ran;
    RoutineUtility::RunAfterFrameDelay([&] { ran.push_back("now"); }, 0);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    RoutineUtility::RunAfterOneFrame([&] { ran.push_back("frame"); });
    RoutineUtility::RunAfterSecondsDelay([&] { ran.push_back("seconds"); }, 0.5f);
    RoutineHandle stopped = RoutineUtility::RunAfterFrameDelay([&] { ran.push_back("stopped"); }, 3);
    RoutineUtility::StopRunning(stopped);
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "frame"}));
    StepSeconds(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "frame", "seconds"}));

    // Even with zero delay a worker's action goes through the dispatcher queue, unlike the
    // immediate run above on the main thread.
    std::thread worker([&] { RoutineUtility::RunAfterFrameDelay([&] { ran.push_back("worker"); }, 0); });
    WaitForQueued(1);
    Step();
    worker.join();
    EXPECT_EQ(ran.back(), "worker");
}

TEST_F(DispatcherTest, RoutineObjectsRaiseFinishedOnlyWhenTheRoutineEnds)
{
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    int steps = 0, finished = 0;
    RoutineObject<int> object(host, [&](int frames) -> Routine {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
            ++steps;
        }
    });
    object.Finished.Add([&] { ++finished; });
    object.Start(3);
    Step();
    object.Start(2); // restarts: the first run never finishes
    EXPECT_TRUE(object.IsProcessing());
    // One step came from the abandoned run and two from the restarted one, giving 3 with a single
    // Finished. The stopped run below adds one more step and no Finished.
    Step(2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(object.IsProcessing());

    object.Start(5);
    Step();
    object.Stop();
    Step(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(steps, 4);
}

TEST(TimersTest, CallbackTimerFiresAtTheIntervalAndDropsTheExcess)
{
    int fired = 0;
    CallbackTimer timer(1.0f, [&] { ++fired; });
    timer.Update(5.0f);
    EXPECT_EQ(fired, 0); // not started
    timer.Start();
    timer.Update(0.6f);
    EXPECT_EQ(fired, 0);
    // The total of 1.2 passes the 1.0 interval: one call, and the 0.2 left over is discarded
    // instead of carried on.
    timer.Update(0.6f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.ElapsedTime, 0.0f);
    timer.Update(0.5f);
    timer.Pause();
    timer.Update(0.5f);
    EXPECT_EQ(timer.ElapsedTime, 0.5f);
    timer.Stop();
    EXPECT_FALSE(timer.GetIsStarted());
    EXPECT_EQ(timer.ElapsedTime, 0.0f);
}

TEST(TimersTest, TimerStopsCountingOnceItIsDone)
{
    Timer timer(2.0f);
    timer.Update(3.0f);
    // The first update takes 2 down to -1; the second finds the timer done and leaves -1 rather
    // than -4.
    timer.Update(3.0f);
    EXPECT_EQ(timer.currentTime, -1.0f);
    EXPECT_TRUE(timer.IsFinish());
    timer.Reload();
    EXPECT_FALSE(timer.IsFinish());
    timer.ChangeInitTime(0.0f);
    EXPECT_TRUE(timer.IsFinish());
}

TEST(TimersTest, CustomFixedUpdateRunsOneCallPerOwedStep)
{
    int calls = 0;
    CustomFixedUpdate fixed(0.25f, [&] { ++calls; });
    // The timer goes from 0 to -0.6 and each call adds 0.25, so three calls leave 0.15 until the
    // next. The following 0.1 still falls within that.
    fixed.Update(0.6f);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(fixed.GetTimer(), 0.15f, 1e-6f);
    fixed.Update(0.1f);
    EXPECT_EQ(calls, 3);
    fixed.SetUpdatesPerSecond(10.0f);
    EXPECT_FLOAT_EQ(fixed.FixedTimeStep, 0.1f);

    struct Case {
        float step;
        bool callback;
        const char* message;
    };
    // The second case breaks both rules and expects the callback message, so the callback is
    // checked before the step.
    for (const Case& c : {Case{0.1f, false, "CustomFixedUpdate needs a valid callback"},
                          Case{0.0f, false, "CustomFixedUpdate needs a valid callback"},
                          Case{0.0f, true, "TimeStep needs to be greater than 0"},
                          Case{-1.0f, true, "TimeStep needs to be greater than 0"}}) {
        try {
            CustomFixedUpdate bad(c.step, c.callback ? std::function<void()>([] {}) : std::function<void()>());
            ADD_FAILURE() << "no exception for step " << c.step;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(DispatcherTest, PreciseWaitsMeasureFromTheCountersCreation)
{
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    std::vector<double> ends;
    // A coroutine lambda reads its captures through the closure, so it is kept in a named variable
    // that outlives the steps below.
    auto waits = [&]() -> Routine {
        auto counter = std::make_shared<PreciseSecondsCounterScaled>();
        for (int i = 0; i < 3; ++i) {
            WaitForSecondsPrecise wait(counter, 1.0f);
            co_await WaitFor(wait);
            ends.push_back(Time::GameTimeDouble());
        }
    };
    host.StartRoutine(waits());
    // Frames of 0.3 overshoot each second. Measured from the shared counter the targets are 1, 2
    // and 3, met at 1.2, 2.1 and 3.0; separate one-second waits would drift to 1.2, 2.4 and 3.6.
    StepSeconds(3.3, 0.3f);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(ends[0], 1.2, 1e-4);
    EXPECT_NEAR(ends[1], 2.1, 1e-4);
    EXPECT_NEAR(ends[2], 3.0, 1e-4);
}
