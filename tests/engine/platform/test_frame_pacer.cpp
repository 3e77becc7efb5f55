#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

using namespace Engine::Platform;
using namespace std::chrono;

namespace {
/// A clock that only moves when the pacer sleeps or the test does work.
struct FakeClock {
    FramePacer::Clock::time_point now{};
    int sleeps = 0;
    FramePacer Pacer()
    {
        return FramePacer({[this] { return now; },
                           [this](FramePacer::Clock::time_point t) {
                               ++sleeps;
                               now = std::max(now, t);
                           }});
    }
    void Work(double seconds) { now += duration_cast<FramePacer::Clock::duration>(duration<double>(seconds)); }
};
} // namespace

TEST(FramePacerTest, HoldsFramesToTheTargetRate)
{
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    EXPECT_NEAR(pacer.Wait(60), 1.0 / 60, 1e-6);
    for (int i = 0; i < 5; ++i) {
        clock.Work(0.004);
        EXPECT_NEAR(pacer.Wait(60), 1.0 / 60, 1e-5);
    }
    EXPECT_EQ(clock.sleeps, 5);
    EXPECT_NEAR(duration<double>(clock.now.time_since_epoch()).count(), 5.0 / 60, 1e-5);

    // A lower rate spaces frames further apart once the current deadline passes.
    pacer.Wait(30);
    clock.Work(0.001);
    EXPECT_NEAR(pacer.Wait(30), 1.0 / 30, 1e-5);
}

TEST(FramePacerTest, ASlowFrameStartsANewCadenceInsteadOfRushing)
{
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    pacer.Wait(50);
    clock.Work(0.1); // five periods late
    EXPECT_NEAR(pacer.Wait(50), 0.1, 1e-5);
    int sleeps = clock.sleeps;
    clock.Work(0.001);
    // The next frame waits a full period from the late one, not zero.
    EXPECT_NEAR(pacer.Wait(50), 0.02, 1e-5);
    EXPECT_EQ(clock.sleeps, sleeps + 1);
}

TEST(FramePacerTest, ResetForgetsThePauseAndUnsetRateMeansSixty)
{
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    pacer.Wait(-1);
    clock.Work(0.002);
    EXPECT_NEAR(pacer.Wait(-1), 1.0 / 60, 1e-5);
    clock.Work(30.0); // the window was in the background
    pacer.Reset();
    EXPECT_NEAR(pacer.Wait(60), 1.0 / 60, 1e-6);
}
