/*
 * Checks the rotation or position that four billboard components give their objects once a frame
 * has run. The fixture places one tagged main camera in the scene; each test builds objects from
 * JSON templates, steps the world and compares the result with the camera's axes, a fixed
 * direction or the target's position. The camera is both pitched and yawed, so an untouched object
 * cannot pass for one aligned with it.
 */
#include "combat_kit/effects/billboards/camera_billboard.h"
#include "combat_kit/effects/billboards/direction_billboard.h"
#include "combat_kit/effects/billboards/look_at_camera.h"
#include "combat_kit/effects/billboards/ui_billboard.h"
#include "engine/camera/camera.h"

#include "support/game_test.h"

using namespace Engine;
using namespace Misc::Billboards;

namespace {

class BillboardTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetTag(Camera::MainCameraTag);
        eye.GetTransform().SetPositionAndRotation({0, 5, -10}, Quat::Euler(20, 30, 0));
        camera = &eye.AddComponent<Camera>();
    }

    // Writes a template asset whose root holds the one given component, then instantiates it. The
    // asset path comes from the name, so objects made in the same test need different names.
    SceneObject& Make(const std::string& name, const std::string& component, Transform* parent = nullptr)
    {
        WriteAsset("Test/Templates/" + name, R"({"$type": "Engine.Template", "root": {"name": ")" + name +
                                                 R"(", "components": [)" + component + "]}}");
        return *Resources::Load<Template>("Test/Templates/" + name)->Instantiate(parent);
    }

    static float AngleBetween(Quaternion a, Quaternion b) { return Quat::Angle(a, b); }

    Camera* camera = nullptr;
};

} // namespace

TEST_F(BillboardTest, ACameraBillboardTurnsLikeTheCameraWithItsOffset)
{
    SceneObject& sign = Make("Sign", R"({"$type": "Misc.Billboards.CameraBillboard", "rotationOffset": [0, 180, 0]})");
    Step();
    // The offset is the right-hand factor, so it turns about the camera's own axes: with yaw 180
    // the sign's forward axis points back against the camera's view direction.
    Quaternion expected = camera->GetTransform().GetRotation() * Quat::Euler(0, 180, 0);
    EXPECT_LT(AngleBetween(sign.GetTransform().GetRotation(), expected), 0.01f);

    camera->GetTransform().SetRotation(Quat::Euler(0, -45, 0));
    Step();
    EXPECT_LT(AngleBetween(sign.GetTransform().GetRotation(), Quat::Euler(0, -45, 0) * Quat::Euler(0, 180, 0)), 0.01f);
}

TEST_F(BillboardTest, DirectionAndLookAtCameraBillboards)
{
    SceneObject& arrow = Make("Arrow", R"({"$type": "Misc.Billboards.DirectionBillboard", "_direction": [0, 1, 0]})");
    SceneObject& face = Make("Face", R"({"$type": "Misc.LookAtCamera"})");
    // Off the camera's axis, copying the camera's orientation and aiming at its position give
    // different forward vectors, so the checks below can tell them apart.
    face.GetTransform().SetPosition({3, 0, 4});
    Step();
    EXPECT_LT(Vec3::Distance(arrow.GetTransform().GetForward(), {1, 0, 0}), 1e-5f); // world yaw 90
    EXPECT_LT(Vec3::Distance(face.GetTransform().GetForward(), camera->GetTransform().GetForward()), 1e-5f);
    EXPECT_LT(Vec3::Distance(face.GetTransform().GetUp(), camera->GetTransform().GetUp()), 1e-5f);
}

TEST_F(BillboardTest, AUIBillboardHangsAboveItsTargetUnderTheCameraAndGoesWithIt)
{
    Ref<SceneObject> unit = &SceneObject::Create("Unit");
    unit->GetTransform().SetPosition({2, 0, 3});
    Ref<SceneObject> bar =
        &Make("Bar", R"({"$type": "Misc.Billboards.UIBillboard", "_yOffset": 1.5})", &unit->GetTransform());
    // No frame has run yet: the move from the unit to the camera happens during instantiation.
    EXPECT_EQ(bar->GetTransform().GetParent(), &camera->GetTransform());
    EXPECT_EQ(bar->GetComponent<UIBillboard>()->GetTarget(), &unit->GetTransform());
    Step();
    EXPECT_LT(Vec3::Distance(bar->GetTransform().GetPosition(), {2, 1.5f, 3}), 1e-4f);

    // Far behind the camera, out of view, it still follows ...
    unit->GetTransform().SetPosition({0, 0, -200});
    Step();
    EXPECT_LT(Vec3::Distance(bar->GetTransform().GetPosition(), {0, 1.5f, -200}), 1e-3f);
    EXPECT_TRUE(bar->GetComponent<UIBillboard>()->IsEnabled());

    // ... and goes when its target does.
    Destroy(unit.Get());
    Step(2);
    EXPECT_FALSE(bar.IsAlive());
    EXPECT_EQ(Errors(), 0);
}
