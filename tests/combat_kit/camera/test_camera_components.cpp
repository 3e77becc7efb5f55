/*
 * Drives the camera components as the game does, by events and frame steps, and checks the pose or
 * noise gain that results. A rig loaded from template data covers following the player and
 * shaking, so the components' data fields are read along the way. The pose reset and height lock
 * are tested on a rig built in code, with the camera updated by hand. Expected values follow from
 * the rig's offset and its straight-line shake curve.
 */
#include "combat_kit/camera/camera_components.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/resources/template.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/startup/run_events.h"

#include "support/game_test.h"

using namespace Engine;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Core::Runtime::Player::Logic::SinglePlayer;

namespace {

class CameraComponentsTest : public GameTest {
protected:
    /// A rig from data, as a scene holds it: the virtual camera and the two live components.
    SceneObject& MakeRig()
    {
        WriteAsset("Templates/Rig", R"({"$type": "Engine.Template", "root": {"name": "Rig",
            "transform": {"position": [0, 10, -8]},
            "components": [
              {"$type": "Engine.VirtualCamera", "followOffset": [0, 10, -8], "followDamping": [0, 0, 0]},
              {"$type": "lumo.Cam.VirtualCameraTargetSetter"},
              {"$type": "Marrowby.Cam.PlayerDeathCameraShake",
               "_ampliduteByRealTime": {"keys": [{"time": 0, "value": 1, "inTangent": 2, "outTangent": 2},
                                                 {"time": 1, "value": 3, "inTangent": 2, "outTangent": 2}]}}]}})");
        SceneObject* rig = Resources::Load<Template>("Templates/Rig")->Instantiate();
        EXPECT_NE(rig, nullptr);
        return *rig;
    }
    static SinglePlayer& MakePlayer(Vector3 position)
    {
        SceneObject& player = SceneObject::Create("Player");
        player.GetTransform().SetPosition(position);
        return player.AddComponent<SinglePlayer>();
    }
};

} // namespace

TEST_F(CameraComponentsTest, TheCameraFollowsTheRegisteredPlayer)
{
    SceneObject& rig = MakeRig();
    auto* camera = rig.GetComponent<VirtualCamera>();
    // The virtual camera only describes a pose; the brain on this object applies it, so the checks
    // read this object's position.
    SceneObject& view = SceneObject::Create("Main Camera");
    view.AddComponent<Camera>();
    view.AddComponent<CameraBrain>();
    SinglePlayer& tank = MakePlayer({5, 0, 3});

    EventManager::Invoke<SinglePlayer*>(GenerateEnumEM::SetPlayer, &tank);
    EXPECT_EQ(camera->GetFollow(), &tank.GetTransform());
    Step();
    // The player's position plus the offset: (5, 0, 3) + (0, 10, -8) = (5, 10, -5).
    EXPECT_NEAR(Vec3::Distance(view.GetTransform().GetPosition(), Vector3(5, 10, -5)), 0.0f, 1e-4f);
    tank.GetTransform().SetPosition({-2, 0, 20});
    Step();
    EXPECT_NEAR(Vec3::Distance(view.GetTransform().GetPosition(), Vector3(-2, 10, 12)), 0.0f, 1e-4f);

    EventManager::Invoke<SinglePlayer*>(GenerateEnumEM::SetPlayer, nullptr);
    EXPECT_EQ(camera->GetFollow(), &tank.GetTransform()) << "a null player leaves the target";

    // The step lets the destruction take effect before the next event, which would otherwise still
    // find the setter.
    Destroy(&rig);
    Step();
    SinglePlayer& other = MakePlayer({0, 0, 0});
    EventManager::Invoke<SinglePlayer*>(GenerateEnumEM::SetPlayer, &other);
    EXPECT_EQ(Errors(), 0) << "a destroyed setter hears nothing";
}

TEST_F(CameraComponentsTest, ShakeFollowsTheCurveInRealTimeUntilTheEndOfTheGame)
{
    SceneObject& rig = MakeRig();
    CameraNoise& noise = rig.GetComponent<VirtualCamera>()->GetNoise();
    auto* shake = rig.GetComponent<Marrowby::Cam::PlayerDeathCameraShake>();
    // 0.5 is neither the 0 of a stopped camera nor a value on the curve, so it shows that nothing
    // has written the gain.
    noise.SetAmplitudeGain(0.5f);
    Time::SetTimeScale(0.0f); // the shake runs on the unscaled clock

    shake->StopShake();
    EXPECT_EQ(noise.GetAmplitudeGain(), 0.5f) << "stopping with no shake does nothing";

    EventManager::Invoke(CameraEM::StartShake);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_EQ(noise.GetAmplitudeGain(), 0.5f) << "the start frame leaves the gain";
    // The first frame samples the curve at time 0, giving 1.0. The three after it bring it to 0.3
    // s.
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(noise.GetAmplitudeGain(), 1.0f);
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(noise.GetAmplitudeGain(), 1.6f) << "curve at 0.3 s";

    shake->StartShake();
    EXPECT_EQ(noise.GetAmplitudeGain(), 0.0f) << "a restart drops the gain at once";
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(noise.GetAmplitudeGain(), 1.0f) << "and starts the curve again";
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(noise.GetAmplitudeGain(), 2.0f);

    // Ending the game stops the shake without touching the gain, unlike a shake that runs to its
    // end and sets it to 0.
    EventManager::Invoke(GameStatesEM::EndGame);
    EXPECT_FALSE(shake->IsShaking());
    Step(20, 0.1f);
    EXPECT_FLOAT_EQ(noise.GetAmplitudeGain(), 2.0f) << "the end of the game keeps the last value";

    EventManager::Invoke(CameraEM::StartShake);
    // Twelve frames of 0.1 s go past the curve's last key at 1 s, so the shake ends by itself.
    Step(12, 0.1f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(noise.GetAmplitudeGain(), 0.0f) << "a finished shake leaves the camera still";

    EventManager::Invoke(CameraEM::StartShake);
    // Frames at 0, 0.1 and 0.2 s: the last gives 1 + 2 x 0.2 = 1.4, and the stop event keeps it.
    Step(3, 0.1f);
    EventManager::Invoke(CameraEM::StopShake);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FLOAT_EQ(noise.GetAmplitudeGain(), 1.4f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CameraComponentsTest, PositionResetAndHeightLock)
{
    SceneObject& rig = SceneObject::Create("Rig");
    rig.GetTransform().SetPositionAndRotation({1, 5, 2}, Quat::Euler({30, 0, 0}));
    auto& camera = rig.AddComponent<VirtualCamera>();
    auto& reseter = rig.AddComponent<lumo::Cam::VirtualCameraPositionReseter>();
    auto& lock = rig.AddComponent<lumo::LockCameraY>();
    // The lock is off at first, so that the height the reset leaves alone can be told from a
    // height the lock imposes.
    lock.SetEnabled(false);
    Step(); // the start pose is taken before the first frame

    rig.GetTransform().SetPositionAndRotation({4, 7, 9}, Quat::Euler({0, 90, 0}));
    camera.UpdateCamera(0.1f);
    EXPECT_EQ(rig.GetTransform().GetPosition().y, 7.0f) << "the lock is off: the height is free";

    // The height stays at the 7 set above, while x, z and the rotation return to the start pose.
    reseter.ResetPosition();
    camera.UpdateCamera(0.1f);
    EXPECT_NEAR(Vec3::Distance(rig.GetTransform().GetPosition(), Vector3(1, 7, 2)), 0.0f, 1e-5f) << "x and z only";
    EXPECT_NEAR(Quat::Angle(rig.GetTransform().GetRotation(), Quat::Euler({30, 0, 0})), 0.0f, 1e-3f);

    lock.SetEnabled(true);
    camera.UpdateCamera(0.1f);
    EXPECT_EQ(rig.GetTransform().GetPosition().y, 10.0f) << "the default lock height";
    EXPECT_EQ(Errors(), 0);
}
