// Screen points in UI rects and back, for overlay canvases and canvases seen through a camera.
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/ui_system.h"

#include "support/engine_test.h"

using namespace Engine;

namespace {

class UiSpaceTest : public EngineTest {};

} // namespace

// Uses a 540x960 screen, where the canvas runs at half scale, so one pixel is two canvas units.
// The null camera stands for an overlay canvas, whose world positions are already pixels.
TEST_F(UiSpaceTest, AnOverlayCanvasTakesScreenPixelsAsTheyAre)
{
    UiSystem& ui = UiSystem::Of(world);
    ui.SetScreenSize({540, 960});
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.Layout(ui.GetScreenSize());
    EXPECT_EQ(canvas.GetWorldCamera(), nullptr);
    SceneObject& child = SceneObject::Create("Panel");
    auto& panel = child.AddComponent<RectTransform>();
    child.GetTransform().SetParent(&root.GetTransform(), false);
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetAnchoredPosition({200, 400}); // canvas units; the canvas is at half scale

    struct Case {
        Vector2 screen, local;
    };
    // The panel's anchor is the canvas's bottom-left corner, so 200 x 400 units puts its pivot at
    // pixel (100, 200). Pixel (150, 180) is (50, -20) from there, which doubles to (100, -40) in
    // local units.
    for (Case c : {Case{{100, 200}, {0, 0}}, Case{{150, 180}, {100, -40}}, Case{{0, 0}, {-200, -400}}}) {
        Vector2 local{-1, -1};
        ASSERT_TRUE(ScreenPointToLocalPointInRect(canvas.GetRectTransform(), c.screen, nullptr, local));
        EXPECT_TRUE(Vec2::Equal(local, (c.screen - Vector2(270, 480)) * 2.0f)) << "the canvas rect, pivot centred";
        ASSERT_TRUE(ScreenPointToLocalPointInRect(panel, c.screen, nullptr, local));
        EXPECT_TRUE(Vec2::Equal(local, c.local)) << local.x << ", " << local.y;
        Vector3 point = child.GetTransform().TransformPoint(Vector3(local, 0.0f));
        EXPECT_TRUE(Vec2::Equal(UiWorldToScreenPoint(nullptr, point), c.screen)) << "and back";
    }
}

// Casts the camera's ray through a screen point onto the plane of the rect. The camera keeps its
// default pose at the origin, looking along +z at a board 10 units away.
TEST_F(UiSpaceTest, ACanvasSeenThroughACameraMeetsTheCamerasRay)
{
    SceneObject& eye = SceneObject::Create("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    SceneObject& board = SceneObject::Create("Board");
    auto& rect = board.AddComponent<RectTransform>();
    board.GetTransform().SetPosition({0, 0, 10});
    Vector2 centre(Screen::GetWidth() * 0.5f, Screen::GetHeight() * 0.5f);

    Vector2 local{-1, -1};
    ASSERT_TRUE(ScreenPointToLocalPointInRect(rect, centre, &camera, local));
    EXPECT_TRUE(Vec2::Equal(local, {0, 0}));
    // A point on the board's plane. The board is only shifted along z, so after going to the
    // screen and back, its local x and y equal the world ones.
    Vector3 aside(2, -1, 10);
    Vector2 screen = UiWorldToScreenPoint(&camera, aside);
    ASSERT_TRUE(ScreenPointToLocalPointInRect(rect, screen, &camera, local));
    EXPECT_NEAR(local.x, 2.0f, 1e-3f);
    EXPECT_NEAR(local.y, -1.0f, 1e-3f);

    board.GetTransform().SetEulerAngles({0, 90, 0}); // edge-on
    // Marker values that show whether a failed call writes to its output. Edge-on, the ray runs
    // within the board's plane and has no single meeting point.
    local = {7, 7};
    EXPECT_FALSE(ScreenPointToLocalPointInRect(rect, centre, &camera, local));
    EXPECT_EQ(local, Vector2(7, 7)) << "left as it was";
    board.GetTransform().SetEulerAngles({0, 0, 0});
    // Facing the camera again, but the plane is met only by going backwards along the ray, which
    // has to count as a miss.
    board.GetTransform().SetPosition({0, 0, -10}); // behind the camera
    EXPECT_FALSE(ScreenPointToLocalPointInRect(rect, centre, &camera, local));

    Canvas& canvas = board.AddComponent<Canvas>();
    // The new canvas is still in overlay mode, so the assigned camera is ignored until the render
    // mode changes.
    canvas.worldCamera = Ref<Camera>(&camera);
    EXPECT_EQ(canvas.GetWorldCamera(), nullptr) << "an overlay has no camera";
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    EXPECT_EQ(canvas.GetWorldCamera(), &camera);
}
