// input.h: pointer, touches, keys, named buttons and axes, read once per frame.
//
// - The input system latches the frame's input in OnFrameBegin, before physics: everything read
//   during a frame sees the same state. "Down" and "up" are true only in the frame they happened.
// - Input comes from a source (the window's, or a ScriptedInput) and from events pushed by code.
// - A mouse counts as the first touch where the game reads touches, as on the phone (mouse as
//   touch), and the first real touch drives mouse button 0 (touch as mouse). Both are on by default.
// - Screen coordinates are pixels from the bottom-left corner, y up.
// - Named buttons: "Fire 1" (mouse 0, left control), "Fire 2" (mouse 1, left alt), "Fire 3"
//   (mouse 2, left shift), "Jump" (space), "Submit" (return), "Cancel" (escape). Axes:
//   "Horizontal" (left/right arrows, A/D), "Vertical" (down/up arrows, S/W) from −1 to 1, and
//   "Mouse X", "Mouse Y" (pointer movement this frame × 0.1). An unknown name is logged once.
// Sections: KeyCode, Touch, InputEvent and InputSource, InputSystem, Input
#pragma once

#include "engine/engine_system.h"
#include "engine/math.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class World;

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

/// "Space", "Return", "UpArrow", "A", "Alpha1", "LeftControl", "Mouse0"…; None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0}; // since the previous frame
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, TouchCancel };
    Kind kind = Kind::PointerMove;
    Vector2 position{0, 0};
    int button = 0; // pointer button
    int fingerId = 0;
    KeyCode key = KeyCode::None;
};

/// Something that produces input events each frame (a window, a script).
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Appends the events of frame `frame` (counted from 1) at `unscaledSeconds` since start.
    virtual void Poll(int64_t frame, double unscaledSeconds, std::vector<InputEvent>& out) = 0;
};

class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(World& world);

    /// Replaces the source; null leaves only pushed events.
    void SetSource(std::unique_ptr<InputSource> source);
    InputSource* GetSource() const { return source.get(); }
    /// Queues an event for the next frame.
    void Push(const InputEvent& event) { queued.push_back(event); }

    bool GetMouseAsTouch() const { return mouseAsTouch; }
    void SetMouseAsTouch(bool value) { mouseAsTouch = value; }
    bool GetTouchAsMouse() const { return touchAsMouse; }
    void SetTouchAsMouse(bool value) { touchAsMouse = value; }
    /// When set, the UI system takes its pointer from this frame's latched input (mouse button 0, or
    /// the first touch as mouse), as it does from the window's input: scripted input then presses UI
    /// buttons in the frame the game sees the press. Off by default (the window feeds the UI pointer
    /// itself).
    bool GetDrivesUiPointer() const { return drivesUiPointer; }
    void SetDrivesUiPointer(bool value) { drivesUiPointer = value; }
    /// Latches this frame's input if that has not happened yet (frame begin does it; a system that
    /// runs before this one in the frame may ask first).
    void Latch();

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    /// (x, y, 0) in screen pixels.
    Vector3 GetMousePosition() const { return Vector3(mousePosition, 0.0f); }
    Vector2 GetMouseDelta() const { return mousePosition - previousMouse; }

    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    /// The touch at `index` (0 ≤ index < count); a default touch when out of range.
    const Touch& GetTouch(int index) const;

    bool GetKey(KeyCode key) const { return held.contains(key); }
    bool GetKeyDown(KeyCode key) const { return pressed.contains(key); }
    bool GetKeyUp(KeyCode key) const { return released.contains(key); }
    bool AnyKey() const { return !held.empty(); }

    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    /// −1..1 for key axes (no smoothing); pointer movement × 0.1 for "Mouse X"/"Mouse Y".
    float GetAxis(std::string_view name) const;
    /// A button is held while any of its keys is.
    void DefineButton(std::string name, std::vector<KeyCode> keys);
    void DefineAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive);

    void OnFrameBegin() override;

private:
    struct Axis {
        std::vector<KeyCode> negative, positive;
    };
    struct TouchState {
        Touch touch;
        Vector2 previous{0, 0};
        bool began = false, ended = false, canceled = false, synthetic = false;
    };

    void Apply(const InputEvent& event);
    void PointerButton(int button, bool down, Vector2 position);
    void TouchEvent(int fingerId, InputEvent::Kind kind, Vector2 position, bool synthetic);
    const std::vector<KeyCode>* FindButton(std::string_view name) const;
    void Unknown(std::string_view name) const;

    World& world;
    std::unique_ptr<InputSource> source;
    std::vector<InputEvent> queued, frameEvents;
    bool mouseAsTouch = true;
    bool touchAsMouse = true;
    bool drivesUiPointer = false;
    int64_t latchedFrame = -1;
    std::array<bool, 3> buttonHeld{}, buttonDown{}, buttonUp{};
    Vector2 mousePosition{0, 0}, previousMouse{0, 0};
    std::vector<TouchState> states;
    std::vector<Touch> touches;
    std::set<KeyCode> held, pressed, released;
    std::map<std::string, std::vector<KeyCode>, std::less<>> buttons;
    std::map<std::string, Axis, std::less<>> axes;
    mutable std::set<std::string, std::less<>> reported;
    double lastTime = 0.0;
};

/// The world's input system, installed if missing.
InputSystem& EnsureInput(World& world);

/// Reads the current world's input.
class Input {
public:
    static InputSystem& Get();
    static bool GetMouseButton(int button) { return Get().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return Get().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return Get().GetMouseButtonUp(button); }
    static Vector3 GetMousePosition() { return Get().GetMousePosition(); }
    static int GetTouchCount() { return Get().GetTouchCount(); }
    static const Touch& GetTouch(int index) { return Get().GetTouch(index); }
    static bool GetKey(KeyCode key) { return Get().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return Get().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return Get().GetKeyUp(key); }
    static bool AnyKey() { return Get().AnyKey(); }
    static bool GetButton(std::string_view name) { return Get().GetButton(name); }
    static bool GetButtonDown(std::string_view name) { return Get().GetButtonDown(name); }
    static bool GetButtonUp(std::string_view name) { return Get().GetButtonUp(name); }
    static float GetAxis(std::string_view name) { return Get().GetAxis(name); }
    static void SetSource(std::unique_ptr<InputSource> source) { Get().SetSource(std::move(source)); }
};

} // namespace Engine
