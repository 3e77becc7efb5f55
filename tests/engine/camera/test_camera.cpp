/*
 * Checks cameras in three layers: the conversion between world, screen and viewport points, the
 * brain that moves a real camera to the pose of the live virtual camera, and the noise and
 * extensions that alter that pose. The conversion tests call the camera directly, while the brain
 * tests step frames between a change and its check, because the brain carries the pose over during
 * a frame. Screen size is shared state that one test changes, so the fixture resets it after each
 * test.
 */
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/screen.h"
#include "engine/camera/virtual_camera.h"

#include "support/engine_test.h"

using namespace Engine;

namespace {

class CameraTest : public EngineTest {
protected:
    void TearDown() override { Screen::Reset(); }

    // The object is tagged and posed before the Camera is added, so the component starts out in
    // its final place. The tag marks it for Camera::GetMain.
    Camera& MakeCamera(Vector3 position, Vector3 euler)
    {
        SceneObject& object = SceneObject::Create("camera");
        object.SetTag(Camera::MainCameraTag);
        object.GetTransform().SetPositionAndRotation(position, Quat::Euler(euler));
        return object.AddComponent<Camera>();
    }
};

// Holds the camera at one height after the body stage, like a height lock.
class HeightLock : public VirtualCameraExtension {
    ENG_OBJECT(HeightLock, VirtualCameraExtension)
public:
    float height = 10.0f;
    void PostPipelineStage(VirtualCamera&, CameraStage stage, CameraState& state, float) override
    {
        // Other stages pass through untouched. The raw position is the one the rig itself takes
        // on, so the lock shows in the rig's transform as well as in the camera's.
        if (stage == CameraStage::Body) state.rawPosition.y = height;
    }
};

} // namespace

TEST_F(CameraTest, ScreenPointRayThroughTheCentrePointsAlongTheCameraForward)
{
    Camera& camera = MakeCamera({1, 2, 3}, {30, 45, 0});
    EXPECT_EQ(Camera::GetMain(), &camera);
    EXPECT_EQ(Screen::GetWidth(), 1080);
    EXPECT_EQ(Screen::GetHeight(), 1920);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::Portrait);

    // (540, 960) is the centre of the 1080 by 1920 screen.
    Ray ray = camera.ScreenPointToRay({540, 960, 0});
    Vector3 forward = camera.GetTransform().GetForward();
    EXPECT_NEAR(Vec3::Dot(ray.direction, forward), 1.0f, 1e-5f);
    EXPECT_NEAR(Vec3::Distance(ray.origin, Vector3(1, 2, 3) + forward * 0.3f), 0.0f, 1e-4f); // on the near plane

    // A corner ray leans out by the half field of view vertically.
    Ray top = camera.ViewportPointToRay({0.5f, 1.0f, 0});
    // 30 degrees is half of a 60 degree vertical field of view, which the camera has here without
    // being told.
    EXPECT_NEAR(Vec3::Angle(top.direction, forward), 30.0f, 1e-3f);
    EXPECT_GT(Vec3::Dot(top.direction, camera.GetTransform().GetUp()), 0.0f);
}

TEST_F(CameraTest, WorldScreenAndViewportPointsConvertBothWays)
{
    struct Case {
        bool orthographic;
        Vector3 world;
    };
    const Case cases[] = {{false, {0.5f, -1.0f, 7.0f}}, {false, {-3, 2, 20}}, {true, {2, 1, 4}}, {true, {-1, -4, 9}}};
    for (const Case& c : cases) {
        Camera& camera = MakeCamera({0, 1, -2}, {10, -20, 0});
        camera.SetOrthographic(c.orthographic);
        Vector3 screen = camera.WorldToScreenPoint(c.world);
        // The screen point's z carries the depth. Without it x and y would only fix a line of
        // sight, and the world point could not be recovered.
        Vector3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(Vec3::Distance(back, c.world), 0.0f, 1e-3f) << c.orthographic;
        Vector3 viewport = camera.WorldToViewportPoint(c.world);
        EXPECT_NEAR(camera.ViewportToScreenPoint(viewport).x, screen.x, 1e-2f);
        EXPECT_NEAR(camera.ScreenToViewportPoint(screen).y, viewport.y, 1e-5f);
        // Destroyed at once, so the next case starts without this camera.
        DestroyImmediate(&camera.GetSceneObject());
    }
    // A camera drawing to the left half only: its aspect and screen mapping follow the rect.
    Screen::SetResolution(1000, 500);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    Camera& half = MakeCamera({0, 0, 0}, {0, 0, 0});
    half.SetRect({0, 0, 0.5f, 1});
    // Half of 1000 by the full 500 is a square of 500, hence aspect 1. A point straight ahead
    // falls in the middle of that half, at x 250.
    EXPECT_FLOAT_EQ(half.GetAspect(), 1.0f);
    EXPECT_NEAR(half.WorldToScreenPoint({0, 0, 5}).x, 250.0f, 1e-3f);
}

TEST_F(CameraTest, BrainFollowsTheLiveVirtualCameraAndBlendsOnPriorityChange)
{
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    auto& brain = camera.GetSceneObject().AddComponent<CameraBrain>();
    brain.SetDefaultBlend({CameraBlend::Style::Linear, 1.0f});
    SceneObject& player = SceneObject::Create("player");

    SceneObject& mainRig = SceneObject::Create("main rig");
    auto& follow = mainRig.AddComponent<VirtualCamera>();
    follow.SetFollow(&player.GetTransform());
    follow.GetBody().SetFollowOffset({0, 5, -10});
    follow.GetBody().SetDamping({0.5f, 0.5f, 0.5f});
    follow.SetLookAt(&player.GetTransform());

    Step(1);
    EXPECT_EQ(brain.GetActiveVirtualCamera(), &follow);
    EXPECT_NEAR(Vec3::Distance(camera.GetTransform().GetPosition(), Vector3(0, 5, -10)), 0.0f, 1e-4f); // snaps at first
    // From (0, 5, -10) towards the player at the origin the direction is (0, -5, 10).
    EXPECT_NEAR(Vec3::Angle(camera.GetTransform().GetForward(), Vector3(0, -5, 10)), 0.0f, 0.5f);

    // A damped follow lags, then catches up to within 1 % after the damping time.
    player.GetTransform().SetPosition({10, 0, 0});
    Step(1);
    // The follow offset has x 0, so the camera is heading for the player's x of 10 and the
    // difference is the lag.
    float lag = 10.0f - camera.GetTransform().GetPosition().x;
    EXPECT_GT(lag, 5.0f);
    StepSeconds(0.5);
    EXPECT_LT(10.0f - camera.GetTransform().GetPosition().x, 0.2f);

    // A higher priority camera takes over with a one-second linear blend.
    SceneObject& raftRig = SceneObject::Create("raft rig");
    raftRig.GetTransform().SetPosition({-20, 3, 0});
    auto& raft = raftRig.AddComponent<VirtualCamera>();
    raft.SetPriority(20);
    VirtualCamera* incoming = nullptr;
    brain.CameraActivated.Add([&](VirtualCamera* in, VirtualCamera*) { incoming = in; });
    // Taken before the step that starts the blend, to serve as its starting point in the midpoint
    // check.
    Vector3 before = camera.GetTransform().GetPosition();
    Step(1);
    EXPECT_EQ(incoming, &raft);
    EXPECT_TRUE(brain.IsBlending());
    StepSeconds(0.5);
    Vector3 middle = camera.GetTransform().GetPosition();
    // Half a second into a one-second linear blend the camera is about midway between its start
    // and -20. The single Step before has already moved it a little further, which the tolerance
    // of 1 has to cover.
    EXPECT_NEAR(middle.x, (before.x + -20.0f) * 0.5f, 1.0f);
    // Together with the 0.5 s before, this passes the full second, so the blend has ended.
    StepSeconds(0.6);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_NEAR(Vec3::Distance(camera.GetTransform().GetPosition(), Vector3(-20, 3, 0)), 0.0f, 1e-3f);
    EXPECT_TRUE(raft.IsLive());
    EXPECT_FALSE(follow.IsLive());
}

TEST_F(CameraTest, NoiseShakesOnlyTheRealCameraAndExtensionsAdjustEachStage)
{
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.GetSceneObject().AddComponent<CameraBrain>();
    SceneObject& rig = SceneObject::Create("rig");
    auto& virtualCamera = rig.AddComponent<VirtualCamera>();
    virtualCamera.GetNoise().PositionChannels().push_back({{0.5f, 0.5f, 0.0f}, {3.0f, 4.0f, 1.0f}});
    virtualCamera.GetNoise().SetAmplitudeGain(0.0f);
    auto& lock = rig.AddComponent<HeightLock>();

    float maxOffset = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Step(1);
        // The rig keeps the pose without noise, so its distance from the real camera is the shake
        // alone.
        maxOffset =
            std::max(maxOffset, Vec3::Distance(camera.GetTransform().GetPosition(), rig.GetTransform().GetPosition()));
    }
    EXPECT_EQ(maxOffset, 0.0f); // gain 0: still
    // The rig was created without a position, so this height comes from the lock.
    EXPECT_FLOAT_EQ(rig.GetTransform().GetPosition().y, 10.0f);

    virtualCamera.GetNoise().SetAmplitudeGain(2.0f);
    // maxOffset is carried over from the first loop, which is harmless because it was just checked
    // to be exactly 0.
    for (int i = 0; i < 30; ++i) {
        Step(1);
        maxOffset =
            std::max(maxOffset, Vec3::Distance(camera.GetTransform().GetPosition(), rig.GetTransform().GetPosition()));
    }
    EXPECT_GT(maxOffset, 0.01f);
    // Gain 2 times amplitude 0.5 is 1 per axis. x and y at full swing together would give about
    // 1.41, below the limit of 2.
    EXPECT_LT(maxOffset, 2.0f * 0.5f * 2.0f);
    EXPECT_FLOAT_EQ(rig.GetTransform().GetPosition().y, 10.0f); // the rig keeps the raw pose

    // Once disabled, the extension no longer takes part, so the height set by hand stays at 3 and
    // is not pulled back to 10.
    lock.SetEnabled(false);
    rig.GetTransform().SetPosition({0, 3, 0});
    Step(1);
    EXPECT_FLOAT_EQ(rig.GetTransform().GetPosition().y, 3.0f);
}
