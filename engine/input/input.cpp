/*
 * Collects input events once per frame and turns them into the pointer, key and touch state that
 * game code reads. Latch takes the pushed events and those of the source, clears the one-frame
 * state and passes each event to Apply, which hands pointer buttons to PointerButton and fingers
 * to TouchEvent. Those two can call each other, so that a mouse can act as a touch and a touch as
 * the mouse. The queries only read the latched result, and named buttons and axes are worked out
 * from key state when asked.
 */
#include "engine/input/input.h"

#include "engine/log.h"
#include "engine/world.h"

#include <algorithm>

namespace Engine {
namespace {

struct KeyName {
    KeyCode key;
    std::string_view name;
};

// Searched in both directions, by name and by key. Letters and digits are left out because they
// are computed from their position in the enum.
constexpr KeyName NamedKeys[] = {
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
};

// Lives as long as the program, so GetTouch can return a reference to it for a bad index.
const Touch NoTouch{};

} // namespace

// Matching is exact and case-sensitive: "D" gives 97 + 3 = 100 and "Alpha7" gives 48 + 7 = 55,
// while "d" and "Alpha10" give None.
KeyCode KeyCodeFromName(std::string_view name)
{
    for (const KeyName& entry : NamedKeys)
        if (entry.name == name) return entry.key;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key)
{
    for (const KeyName& entry : NamedKeys)
        if (entry.key == key) return entry.name;
    // Static because the function returns a view, and the text behind it must outlive the call.
    static const std::array<std::string, 26> letters = [] {
        std::array<std::string, 26> out;
        for (int i = 0; i < 26; ++i)
            out[static_cast<size_t>(i)] = std::string(1, static_cast<char>('A' + i));
        return out;
    }();
    static const std::array<std::string, 10> digits = [] {
        std::array<std::string, 10> out;
        for (int i = 0; i < 10; ++i)
            out[static_cast<size_t>(i)] = "Alpha" + std::to_string(i);
        return out;
    }();
    int code = static_cast<int>(key);
    if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z))
        return letters[static_cast<size_t>(code - static_cast<int>(KeyCode::A))];
    if (code >= static_cast<int>(KeyCode::Alpha0) && code <= static_cast<int>(KeyCode::Alpha9))
        return digits[static_cast<size_t>(code - static_cast<int>(KeyCode::Alpha0))];
    return "None";
}

InputSystem::InputSystem(World& w) : world(w)
{
    DefineButton("Fire 1", {KeyCode::Mouse0, KeyCode::LeftControl});
    DefineButton("Fire 2", {KeyCode::Mouse1, KeyCode::LeftAlt});
    DefineButton("Fire 3", {KeyCode::Mouse2, KeyCode::LeftShift});
    DefineButton("Jump", {KeyCode::Space});
    DefineButton("Submit", {KeyCode::Return});
    DefineButton("Cancel", {KeyCode::Escape});
    DefineAxis("Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D});
    DefineAxis("Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W});
}

void InputSystem::SetSource(std::unique_ptr<InputSource> newSource)
{
    source = std::move(newSource);
}

void InputSystem::DefineButton(std::string name, std::vector<KeyCode> keys)
{
    // Replaces the whole key list of an existing name, so a game can redefine the defaults set in
    // the constructor.
    buttons[std::move(name)] = std::move(keys);
}

void InputSystem::DefineAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive)
{
    axes[std::move(name)] = Axis{std::move(negative), std::move(positive)};
}

void InputSystem::OnFrameBegin()
{
    Latch();
}

void InputSystem::Latch()
{
    const TimeState& time = world.GetTime();
    // A second call in the same frame does nothing, otherwise it would wipe this frame's presses
    // and releases.
    if (latchedFrame == time.frameCount) return;
    latchedFrame = time.frameCount;
    frameEvents.clear();
    // Pushed events come before the source's, as Poll appends to them. The queue is left empty, so
    // anything pushed from now on waits for the next frame.
    frameEvents.swap(queued);
    if (source) source->Poll(time.frameCount, time.unscaledTime, frameEvents);

    buttonDown.fill(false);
    buttonUp.fill(false);
    pressed.clear();
    released.clear();
    // Saved before the events are applied, so GetMouseDelta covers the whole movement of this
    // frame.
    previousMouse = mousePosition;
    // Finished touches stay listed for the frame in which they end, so the game can see Ended or
    // Canceled, and go at the next latch.
    std::erase_if(states, [](const TouchState& s) { return s.ended || s.canceled; });
    for (TouchState& state : states) {
        state.previous = state.touch.position;
        state.began = false;
    }

    // Events apply in order, so a key pressed and released within one frame is both down and up in
    // it, but not held.
    for (const InputEvent& event : frameEvents)
        Apply(event);

    float frameTime = static_cast<float>(time.unscaledTime - lastTime);
    lastTime = time.unscaledTime;
    touches.clear();
    for (TouchState& state : states) {
        Touch& touch = state.touch;
        touch.deltaPosition = touch.position - state.previous;
        touch.deltaTime = frameTime;
        // The end is tested before the start, so a touch that begins and ends in one frame shows
        // up only as Ended.
        if (state.ended)
            touch.phase = TouchPhase::Ended;
        else if (state.canceled)
            touch.phase = TouchPhase::Canceled;
        else if (state.began)
            touch.phase = TouchPhase::Began;
        else
            touch.phase = touch.deltaPosition != Vec2::Zero ? TouchPhase::Moved : TouchPhase::Stationary;
        touches.push_back(touch);
    }
}

void InputSystem::Apply(const InputEvent& event)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::PointerDown:
        PointerButton(event.button, true, event.position);
        break;
    case Kind::PointerUp:
        PointerButton(event.button, false, event.position);
        break;
    case Kind::PointerMove:
        mousePosition = event.position;
        if (mouseAsTouch && buttonHeld[0]) TouchEvent(0, Kind::TouchMove, event.position, true);
        break;
    case Kind::KeyDown:
        // Only a key that was not held counts as pressed, so repeated KeyDown events cause no new
        // press. KeyUp works the same way the other way round.
        if (held.insert(event.key).second) pressed.insert(event.key);
        break;
    case Kind::KeyUp:
        if (held.erase(event.key) > 0) released.insert(event.key);
        break;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
        TouchEvent(event.fingerId, event.kind, event.position, false);
        break;
    }
}

void InputSystem::PointerButton(int button, bool down, Vector2 position)
{
    // An unknown button is dropped before the pointer position changes.
    if (button < 0 || button >= static_cast<int>(buttonHeld.size())) return;
    mousePosition = position;
    auto index = static_cast<size_t>(button);
    // A repeated press or release still moves the pointer but sets no down or up flag.
    if (buttonHeld[index] == down) return;
    buttonHeld[index] = down;
    (down ? buttonDown : buttonUp)[index] = true;
    KeyCode key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
    // The button also acts as a key, button 1 as 323 + 1 = Mouse1, which lets named buttons such
    // as "Fire 2" list mouse keys.
    Apply({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, position, button, 0, key});
    bool realTouch = std::any_of(states.begin(), states.end(), [](const TouchState& s) { return !s.synthetic; });
    if (button == 0 && mouseAsTouch && !realTouch)
        TouchEvent(0, down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp, position, true);
}

void InputSystem::TouchEvent(int fingerId, InputEvent::Kind kind, Vector2 position, bool synthetic)
{
    using Kind = InputEvent::Kind;
    // Finished touches don't match, so a finger that lifts and lands again within one frame gets a
    // second entry.
    auto it = std::find_if(states.begin(), states.end(), [&](const TouchState& s) {
        return s.touch.fingerId == fingerId && !s.ended && !s.canceled;
    });
    // Must be worked out before the push_back below, which makes the list non-empty and can
    // invalidate `it`. A second finger landing finds the list filled and is not first.
    bool first = !synthetic && (states.empty() || (it != states.end() && it == states.begin()));
    if (kind == Kind::TouchDown) {
        // A second TouchDown for a finger already down is ignored, and so is any other event for a
        // finger that is not down.
        if (it != states.end()) return;
        TouchState state;
        state.touch.fingerId = fingerId;
        state.touch.position = position;
        state.previous = position;
        state.began = true;
        state.synthetic = synthetic;
        states.push_back(state);
    } else {
        if (it == states.end()) return;
        it->touch.position = position;
        if (kind == Kind::TouchUp)
            it->ended = true;
        else if (kind == Kind::TouchCancel)
            it->canceled = true;
    }
    if (first && touchAsMouse) {
        // The first finger is the phone's mouse.
        bool saved = mouseAsTouch;
        // Switched off for the calls below, so PointerButton doesn't turn this touch into another
        // touch. The saved setting is put back afterwards.
        mouseAsTouch = false;
        if (kind == Kind::TouchDown)
            PointerButton(0, true, position);
        else if (kind == Kind::TouchMove)
            mousePosition = position;
        else
            PointerButton(0, false, position);
        mouseAsTouch = saved;
    }
}

bool InputSystem::GetMouseButton(int button) const
{
    return button >= 0 && button < 3 && buttonHeld[static_cast<size_t>(button)];
}

bool InputSystem::GetMouseButtonDown(int button) const
{
    return button >= 0 && button < 3 && buttonDown[static_cast<size_t>(button)];
}

bool InputSystem::GetMouseButtonUp(int button) const
{
    return button >= 0 && button < 3 && buttonUp[static_cast<size_t>(button)];
}

const Touch& InputSystem::GetTouch(int index) const
{
    if (index < 0 || index >= static_cast<int>(touches.size())) return NoTouch;
    return touches[static_cast<size_t>(index)];
}

void InputSystem::Unknown(std::string_view name) const
{
    // The set remembers reported names, so code that asks every frame logs an unknown name once.
    // Buttons and axes share it.
    if (reported.insert(std::string(name)).second)
        Log::Error("Input button or axis '" + std::string(name) + "' is not set up.");
}

const std::vector<KeyCode>* InputSystem::FindButton(std::string_view name) const
{
    auto it = buttons.find(name);
    if (it == buttons.end()) {
        Unknown(name);
        return nullptr;
    }
    return &it->second;
}

bool InputSystem::GetButton(std::string_view name) const
{
    const auto* keys = FindButton(name);
    return keys && std::any_of(keys->begin(), keys->end(), [&](KeyCode k) { return GetKey(k); });
}

bool InputSystem::GetButtonDown(std::string_view name) const
{
    const auto* keys = FindButton(name);
    // Looks at single keys: with Mouse0 held, pressing LeftControl makes "Fire 1" go down again.
    return keys && std::any_of(keys->begin(), keys->end(), [&](KeyCode k) { return GetKeyDown(k); });
}

bool InputSystem::GetButtonUp(std::string_view name) const
{
    const auto* keys = FindButton(name);
    return keys && std::any_of(keys->begin(), keys->end(), [&](KeyCode k) { return GetKeyUp(k); });
}

float InputSystem::GetAxis(std::string_view name) const
{
    // Pointer axes are not limited to -1 to 1: a move of 30 pixels gives 3.0. They are answered
    // before the axis table is searched.
    if (name == "Mouse X") return GetMouseDelta().x * 0.1f;
    if (name == "Mouse Y") return GetMouseDelta().y * 0.1f;
    auto it = axes.find(name);
    if (it == axes.end()) {
        Unknown(name);
        return 0.0f;
    }
    auto any = [&](const std::vector<KeyCode>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](KeyCode k) { return GetKey(k); });
    };
    // Opposite keys cancel out, so D with LeftArrow gives 1 - 1 = 0. Two keys of one side still
    // count as 1.
    return (any(it->second.positive) ? 1.0f : 0.0f) - (any(it->second.negative) ? 1.0f : 0.0f);
}

InputSystem& EnsureInput(World& world)
{
    if (InputSystem* system = world.GetSystem<InputSystem>()) return *system;
    return world.AddSystem(std::make_unique<InputSystem>(world));
}

InputSystem& Input::Get()
{
    return EnsureInput(World::Current());
}

} // namespace Engine
