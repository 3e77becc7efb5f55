#include "services/vibration/vibration_services.h"

#include <vector>

#include "support/game_test.h"

using namespace Engine;
using Keelhart::Modules::Vibration::Runtime::VibrationConfig;
using Keelhart::Modules::Vibration::Runtime::VibrationManager;
using Keelhart::Modules::Vibration::Runtime::VibrationType;

namespace {

class VibrationTest : public GameTest {
protected:
    std::vector<HapticRequest> Requests() { return HapticsSystem::Of(world).GetRecording()->GetRequests(); }
    void UseSimpleService()
    {
        WriteAsset("Configs/VibrationConfig",
                   R"({"$type": "Keelhart.Modules.Vibration.Runtime.VibrationConfig",
                       "Service": {"$type": "Keelhart.Modules.Vibration.Integrations.SimpleVibrations.SimpleVibrationService",
                                   "_lightDuration": 15, "_mediumDuration": 40, "_hardDuration": 90}})");
    }
};

} // namespace

TEST_F(VibrationTest, TheShippedConfigPlaysImpactHapticsByStrength)
{
    VibrationManager::VibrateLight();
    VibrationManager::VibrateMedium();
    VibrationManager::VibrateHard();
    VibrationManager::CancelAll();
    std::vector<HapticRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].impact, HapticImpact::Light);
    EXPECT_EQ(requests[1].impact, HapticImpact::Medium);
    EXPECT_EQ(requests[2].impact, HapticImpact::Heavy);
    EXPECT_EQ(requests[3].kind, HapticRequestKind::CancelHaptics);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(VibrationTest, VibrateByTypeDoesWhatTheNamedCallDoes)
{
    UseSimpleService();
    ASSERT_NE(VibrationManager::GlobalService(), nullptr); // loads the service, which starts the vibrator
    const std::pair<VibrationType, void (*)()> cases[] = {
        {VibrationType::Light, &VibrationManager::VibrateLight},
        {VibrationType::Medium, &VibrationManager::VibrateMedium},
        {VibrationType::Hard, &VibrationManager::VibrateHard},
    };
    for (const auto& [type, named] : cases) {
        HapticsSystem::Of(world).GetRecording()->Clear();
        VibrationManager::Vibrate(type);
        named();
        std::vector<HapticRequest> requests = Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0], requests[1]) << static_cast<int>(type);
    }
}

TEST_F(VibrationTest, TheSimpleServiceRunsTheVibratorForItsDurations)
{
    UseSimpleService();
    VibrationManager::VibrateMedium();
    std::vector<HapticRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, HapticRequestKind::InitVibrator) << "the service starts the vibrator when it is built";
    EXPECT_EQ(requests[1].kind, HapticRequestKind::Vibrate);
    EXPECT_EQ(requests[1].milliseconds, 40);
    EXPECT_TRUE(HapticsSystem::Of(world).IsVibrating());
    StepSeconds(0.05);
    EXPECT_FALSE(HapticsSystem::Of(world).IsVibrating());

    VibrationManager::VibrateHard();
    VibrationManager::CancelAll();
    EXPECT_EQ(Requests()[2].milliseconds, 90);
    EXPECT_EQ(Requests()[3].kind, HapticRequestKind::CancelVibrator);
    EXPECT_FALSE(HapticsSystem::Of(world).IsVibrating());
}

TEST_F(VibrationTest, AConfigWithoutAServiceVibratesNothingAndSaysSo)
{
    WriteAsset("Configs/VibrationConfig", R"({"$type": "Keelhart.Modules.Vibration.Runtime.VibrationConfig"})");
    EXPECT_EQ(VibrationManager::GlobalService(), nullptr);
    VibrationManager::Vibrate(VibrationType::Hard);
    VibrationManager::CancelAll();
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "VibrationConfig holds no vibration service"), 2);
}
