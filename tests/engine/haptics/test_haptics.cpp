/*
 * Checks the haptics system through a back end that records requests instead of moving a device.
 * Tests start an effect, advance the world by short steps and ask whether it still runs, then read
 * the recording to see what was asked for and in which order.
 */
#include "engine/haptics/haptics.h"

#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

class HapticsTest : public EngineTest {
protected:
    HapticsSystem& haptics = HapticsSystem::Of(world);

    // Reduces the recording to its kinds in order, so a test can compare a whole sequence at once.
    std::vector<HapticRequestKind> Kinds()
    {
        std::vector<HapticRequestKind> kinds;
        for (const HapticRequest& request : haptics.GetRecording()->GetRequests())
            kinds.push_back(request.kind);
        return kinds;
    }
};

} // namespace

TEST_F(HapticsTest, AnImpactRunsForItsStrengthsTimeOnTheRecordingBackEnd)
{
    ASSERT_NE(haptics.GetRecording(), nullptr) << "headless runs have no rumble device";
    haptics.PlayImpact(HapticImpact::Medium);
    ASSERT_EQ(haptics.GetRecording()->GetRequests().size(), 1u);
    const HapticRequest& request = haptics.GetRecording()->GetRequests()[0];
    EXPECT_EQ(request.kind, HapticRequestKind::Impact);
    EXPECT_EQ(request.impact, HapticImpact::Medium);
    EXPECT_EQ(request.milliseconds, 35);
    EXPECT_TRUE(haptics.IsImpactRunning());
    // The steps fall on either side of the 35 ms: at 30 ms the impact still runs, at 40 ms it's
    // over.
    Step(1, 0.030f);
    EXPECT_TRUE(haptics.IsImpactRunning());
    Step(1, 0.010f);
    EXPECT_FALSE(haptics.IsImpactRunning());
}

TEST_F(HapticsTest, TheVibratorRunsInRealTimeUntilItsTimeIsUpOrItIsCancelled)
{
    haptics.InitVibrator();
    EXPECT_TRUE(haptics.IsVibratorInitialized());
    world.GetTime().timeScale = 0.0f; // a frozen game still vibrates
    haptics.Vibrate(40);
    // With 40 ms asked for, 35 ms is still inside and 45 ms is past the end, even though scaled
    // time stands still.
    Step(1, 0.035f);
    EXPECT_TRUE(haptics.IsVibrating());
    Step(1, 0.010f);
    EXPECT_FALSE(haptics.IsVibrating());

    haptics.Pulse();
    EXPECT_TRUE(haptics.IsVibrating());
    haptics.CancelVibrator();
    EXPECT_FALSE(haptics.IsVibrating());

    // The request is still recorded, with its duration clamped, which is why Vibrate appears a
    // second time in the list below.
    haptics.Vibrate(-5);
    EXPECT_FALSE(haptics.IsVibrating());
    EXPECT_EQ(haptics.GetRecording()->GetRequests().back().milliseconds, 0) << "a negative duration counts as 0";
    EXPECT_EQ(Kinds(), (std::vector<HapticRequestKind>{HapticRequestKind::InitVibrator, HapticRequestKind::Vibrate,
                                                       HapticRequestKind::Pulse, HapticRequestKind::CancelVibrator,
                                                       HapticRequestKind::Vibrate}));
}

TEST_F(HapticsTest, CancellingHapticsStopsARunningImpact)
{
    haptics.PlayImpact(HapticImpact::Heavy);
    haptics.CancelHaptics();
    EXPECT_FALSE(haptics.IsImpactRunning());
    EXPECT_EQ(Kinds(), (std::vector<HapticRequestKind>{HapticRequestKind::Impact, HapticRequestKind::CancelHaptics}));
}
