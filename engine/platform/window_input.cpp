/*
 * Sorts window events into queues and a pointer state, then hands a frame's worth to the world in
 * one go. Feed only records: raw input events, typed text, editing keys and the UI pointer each
 * have their own member. Deliver passes them on and empties the queues. The pointer's position and
 * held state, and the finger driving it, last from frame to frame.
 */
#include "engine/platform/window_input.h"

#include "engine/world.h"

namespace Engine::Platform {

void WindowInput::Feed(const WindowEvent& event, int screenHeight)
{
    // Flips y to the engine's upward axis: with a height of 960, a window y of 100 becomes 860.
    Vector2 position{event.position.x, static_cast<float>(screenHeight) - event.position.y};
    // The input event carries the id as an int; pointerFinger is compared with the full 64-bit id.
    auto finger = static_cast<int>(event.touchId);
    using Kind = WindowEventKind;
    switch (event.kind) {
    case Kind::PointerDown:
        events.push_back({InputEvent::Kind::PointerDown, position, event.button});
        if (event.button == 0) {
            pointer.position = position;
            pointer.down = pointer.held = true;
        }
        break;
    case Kind::PointerUp:
        events.push_back({InputEvent::Kind::PointerUp, position, event.button});
        if (event.button == 0) {
            pointer.position = position;
            pointer.up = true;
            pointer.held = false;
        }
        break;
    case Kind::PointerMove:
        events.push_back({InputEvent::Kind::PointerMove, position});
        // While a finger drives the UI pointer, mouse moves still reach the input system but must
        // not drag the pointer away from the finger.
        if (pointerFinger < 0) pointer.position = position;
        break;
    case Kind::TouchDown:
        events.push_back({InputEvent::Kind::TouchDown, position, 0, finger});
        // The first finger claims the pointer until it lifts; later fingers only produce input
        // events.
        if (pointerFinger < 0) {
            pointerFinger = event.touchId;
            pointer.position = position;
            pointer.down = pointer.held = true;
        }
        break;
    case Kind::TouchMove:
        events.push_back({InputEvent::Kind::TouchMove, position, 0, finger});
        if (event.touchId == pointerFinger) pointer.position = position;
        break;
    case Kind::TouchUp:
        events.push_back({InputEvent::Kind::TouchUp, position, 0, finger});
        if (event.touchId == pointerFinger) {
            pointerFinger = -1;
            pointer.position = position;
            pointer.up = true;
            pointer.held = false;
        }
        break;
    case Kind::KeyDown:
        if (event.key == KeyCode::Backspace)
            textKeys.push_back(TextKey::Backspace);
        else if (event.key == KeyCode::Return)
            textKeys.push_back(TextKey::Submit);
        else if (event.key == KeyCode::Escape)
            textKeys.push_back(TextKey::Cancel);
        // Repeats are dropped here but not above, so holding backspace keeps deleting while the
        // input system sees a single press.
        if (event.key != KeyCode::None && !event.repeat)
            events.push_back({InputEvent::Kind::KeyDown, {}, 0, 0, event.key});
        break;
    case Kind::KeyUp:
        if (event.key != KeyCode::None) events.push_back({InputEvent::Kind::KeyUp, {}, 0, 0, event.key});
        break;
    case Kind::Text:
        typed.push_back(event.text);
        break;
    default:
        break;
    }
}

void WindowInput::Deliver(World& world)
{
    InputSystem& input = EnsureInput(world);
    for (const InputEvent& event : events)
        input.Push(event);
    events.clear();
    UiSystem& ui = UiSystem::Of(world);
    ui.SetPointer(pointer);
    // Press and release last one delivery, whereas held stays set until a release is fed. A tap
    // fed whole within one frame arrives with down and up both true and held false.
    pointer.down = pointer.up = false;
    for (const std::string& text : typed)
        ui.SendText(text);
    typed.clear();
    for (TextKey key : textKeys) {
        switch (key) {
        case TextKey::Backspace:
            ui.SendBackspace();
            break;
        case TextKey::Submit:
            ui.SendSubmit();
            break;
        case TextKey::Cancel:
            ui.SendCancel();
            break;
        }
    }
    textKeys.clear();
}

} // namespace Engine::Platform
