/*
 * Drives a draggable crate with scripted pointer input and checks where it ends up, frame by
 * frame. The fixture sets up a camera ten units above the origin looking straight down, a ground
 * box and a crate built from a JSON template. A test plays a script, steps past the frames the
 * script names and compares the crate's position with points on the camera's ray. StartDrag and
 * EndDrag feed counters in the fixture, so a drag that never began can be told from one that
 * ended.
 */
#include "combat_kit/motion/drag_object.h"
#include "engine/camera/camera.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

#include <string>

#include "support/game_test.h"

using namespace Engine;

namespace {

constexpr int GroundLayer = 8;

class DragObjectTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetTag(Camera::MainCameraTag);
        eye.GetTransform().SetPositionAndRotation({0, 10, 0}, Quat::Euler(90, 0, 0));
        camera = &eye.AddComponent<Camera>();

        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(GroundLayer);
        // The box is 1 high and centred at -1.5, so its top lies at -1; it reaches 3 units from
        // the origin along x and z.
        ground.GetTransform().SetPosition({0, -1.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({6, 1, 6});

        // The mask 257 is 256 + 1: bit 8 admits GroundLayer and bit 0 admits layer 0.
        WriteAsset("Test/Templates/Crate", R"({"$type": "Engine.Template", "root": {"name": "Crate",
          "components": [{"$type": "Engine.Rigidbody", "$id": 1, "isKinematic": true},
                         {"$type": "Engine.BoxCollider"},
                         {"$type": "Misc.DragObject", "_offset": [0, 0.5, 0], "_boxCastSize": [0.2, 0.2, 0.2],
                          "_groundMask": 257, "_movingBody": {"$ref": 1}, "_moveConstraints": "FreezeRotation"}]}})");
        crate = Resources::Load<Template>("Test/Templates/Crate")->Instantiate();
        drag = crate->GetComponent<Misc::DragObject>();
        drag->GetEvents().StartDrag.AddListener([this] { ++started; });
        drag->GetEvents().EndDrag.AddListener([this] { ++ended; });
    }

    void Play(const std::string& script)
    {
        auto source = std::make_unique<ScriptedInput>();
        std::string error;
        // A failed ASSERT returns from this helper only: the input source is then left as it was
        // and the calling test runs on.
        ASSERT_TRUE(source->Parse(script, error)) << error;
        Input::SetSource(std::move(source));
    }

    /// Where the pointer's ray meets the height `y`.
    Vector3 OnRayAtHeight(Vector2 pointer, float y) const
    {
        Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
        // From an origin at height 10 with direction.y = -1, the height -0.9 is 10.9 along the
        // ray. The ray must not be horizontal, or this divides by zero.
        return ray.GetPoint((ray.origin.y - y) / -ray.direction.y);
    }

    Camera* camera = nullptr;
    SceneObject* crate = nullptr;
    Misc::DragObject* drag = nullptr;
    int started = 0;
    int ended = 0;
};

} // namespace

TEST_F(DragObjectTest, APressOnTheObjectDragsItOverTheGroundUntilRelease)
{
    Play("@2 down 540 960\n@4 move 700 1000\n@6 up 700 1000\n");
    Step(2);
    ASSERT_TRUE(drag->IsDrag());
    EXPECT_EQ(started, 1);
    auto* body = crate->GetComponent<Rigidbody>();
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezeRotation);

    Step(2);
    // The swept box (half-size 0.1) rests on the ground top at -1, then is raised by the offset.
    Vector3 expected = OnRayAtHeight({700, 1000}, -0.9f) + Vector3(0, 0.5f, 0);
    EXPECT_NEAR(Vec3::Distance(crate->GetTransform().GetPosition(), expected), 0.0f, 1e-3f);

    Step(2);
    EXPECT_FALSE(drag->IsDrag());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::None);
    Vector3 dropped = crate->GetTransform().GetPosition();
    Step(3);
    EXPECT_EQ(crate->GetTransform().GetPosition(), dropped);
}

TEST_F(DragObjectTest, OffTheGroundTheObjectStaysOnTheRayAtTheLastDistanceWithoutTheOffset)
{
    // Over the ground first, then far off its edge, where the sweep finds nothing: earlier hits
    // left in the shared buffer must not count.
    Play("@2 down 540 960\n@3 move 560 960\n@5 move 1070 1900\n");
    Step(4);
    Ray over = camera->ScreenPointToRay({560, 960, 0});
    // Measured to the swept box's centre, without the 0.5 offset; the same length must hold on the
    // second ray.
    float distance = Vec3::Distance(over.origin, OnRayAtHeight({560, 960}, -0.9f));
    Step(2);
    ASSERT_TRUE(drag->IsDrag());
    Ray off = camera->ScreenPointToRay({1070, 1900, 0});
    EXPECT_NEAR(Vec3::Distance(crate->GetTransform().GetPosition(), off.GetPoint(distance)), 0.0f, 1e-3f);
}

TEST_F(DragObjectTest, APressElsewhereStartsNothing)
{
    // The pointer is already held down when it crosses the crate in frame 3, so only the place of
    // the press can decide whether a drag starts.
    Play("@2 down 100 100\n@3 move 540 960\n@4 up 540 960\n");
    Step(5);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(crate->GetTransform().GetPosition(), Vector3(0.0f));
}
