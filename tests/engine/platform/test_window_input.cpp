/*
 * Feeds hand-built window events through the bridge and checks what game code sees in Input and in
 * the UI. Each Send call stands for one frame: the events go into the bridge, the bridge delivers
 * them to the world, and one Step lets the scene react. The expectations after a Send therefore
 * describe that frame alone, and down and up states depend on the Sends before it.
 */
#include "engine/input/input.h"
#include "engine/platform/window_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

#include "support/engine_test.h"

using namespace Engine;
using Platform::WindowEvent;
using Platform::WindowEventKind;

namespace {

class WindowInputTest : public EngineTest {
protected:
    static constexpr int ScreenHeight = 1920;

    void Send(std::initializer_list<WindowEvent> frame)
    {
        // Deliver comes after the whole batch and before Step, so all events of the list belong to
        // the frame that Step runs.
        for (const WindowEvent& event : frame)
            bridge.Feed(event, ScreenHeight);
        bridge.Deliver(world);
        Step();
    }
    static WindowEvent Pointer(WindowEventKind kind, Vector2 at, int button = 0)
    {
        WindowEvent e;
        e.kind = kind;
        e.position = at;
        e.button = button;
        return e;
    }
    static WindowEvent Touch(WindowEventKind kind, Vector2 at, int64_t id)
    {
        // Built on Pointer, so a touch carries button 0; only the id tells fingers apart.
        WindowEvent e = Pointer(kind, at);
        e.touchId = id;
        return e;
    }
    static WindowEvent Key(WindowEventKind kind, KeyCode key)
    {
        WindowEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }

    Platform::WindowInput bridge;
};

} // namespace

TEST_F(WindowInputTest, MouseAndKeysReachTheInputApiInTheirFrame)
{
    Send({Pointer(WindowEventKind::PointerDown, {100, 120}), Key(WindowEventKind::KeyDown, KeyCode::Space)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // 1920 - 120 = 1800: window y counts down from the top, Input's y counts up.
    EXPECT_EQ(Input::GetMousePosition(), Vector3(100, 1800, 0)); // y up from the bottom
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));

    WindowEvent repeat = Key(WindowEventKind::KeyDown, KeyCode::Space);
    repeat.repeat = true;
    Send({Pointer(WindowEventKind::PointerMove, {110, 120}), repeat});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "auto-repeat is no new press";
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    // The releases come in a third frame, since the second must show the button and the key held
    // without a new press.
    Send({Pointer(WindowEventKind::PointerUp, {110, 120}), Key(WindowEventKind::KeyUp, KeyCode::Space)});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(WindowInputTest, TouchesArriveAsTouchesAndDriveTheUiPointer)
{
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddComponent<CanvasScaler>();
    root.AddComponent<Canvas>();
    SceneObject& object = SceneObject::Create("Button");
    auto& rect = object.AddComponent<RectTransform>();
    object.GetTransform().SetParent(&root.GetTransform(), false);
    rect.SetSizeDelta({400, 200});
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick += [&clicks] { ++clicks; };
    Step();

    // The screen centre (540, 960) in window pixels is the button's centre.
    Send({Touch(WindowEventKind::TouchDown, {540, 960}, 11)});
    EXPECT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(UiSystem::Of(world).IsPointerOverUi());
    // A second finger does not move the UI pointer.
    Send({Touch(WindowEventKind::TouchDown, {10, 10}, 12)});
    EXPECT_EQ(Input::GetTouchCount(), 2);
    // Finger 12 lifts while finger 11 still holds the button, so no click may come yet.
    Send({Touch(WindowEventKind::TouchUp, {10, 10}, 12)});
    EXPECT_EQ(clicks, 0);
    // Lifting a few pixels from the press point still counts as a click.
    Send({Touch(WindowEventKind::TouchUp, {545, 962}, 11)});
    EXPECT_EQ(clicks, 1);
}
