/*
 * Polls the pointer and keys once per frame and executes the commands assigned to the reader. The
 * touch reader handles the press, and the swipe reader runs that step first, then adds handling
 * for the held pointer and the release. Both share LastPosition, which the press sets and each
 * held frame moves on. The key reader works from lists built on its first frame, pairing keys and
 * commands by position.
 */
#include "gameplay/input/input_readers.h"

#include "engine/time.h"
#include "engine/types/type_registry.h"
#include "gameplay/input/input_config.h"
#include "gameplay/input/input_providers.h"

#include <cmath>

namespace Core::Input::Readers {

using ::Engine::Input;

namespace {

::Engine::Vector2 Pointer()
{
    ::Engine::Vector3 position = Input::GetMousePosition();
    return {position.x, position.y};
}

void Execute(const CommandPtr& command)
{
    if (command) command->Execute();
}

} // namespace

void TouchInputReader::Tick()
{
    if (Providers::IsRunStarted() && Input::GetMouseButtonDown(0)) OnPointerDown();
}

void TouchInputReader::OnPointerDown()
{
    LastPosition = Pointer();
    // The check has to come before _lastClickTime is updated, or the interval would be zero and
    // each press would count as double.
    if (IsDoubleClick()) Execute(PauseResumeCommand);
    _lastClickTime = ::Engine::Time::TimeSinceSceneLoad();
}

bool TouchInputReader::IsDoubleClick() const
{
    // With the default 0.2, presses at 5.0 and 5.15 are 0.15 apart and count as a double tap;
    // presses at 5.0 and 5.3 do not.
    return ::Engine::Time::TimeSinceSceneLoad() - _lastClickTime <= _doubleClickTime;
}

void TouchInputReader::SendStartOrPauseCommand()
{
    Execute(PauseResumeCommand);
}

void TouchInputReader::Bind(::Engine::TypeBuilder<TouchInputReader>& type)
{
    type.Field("_tapMaxDistance", &TouchInputReader::_tapMaxDistance);
    type.Field("_doubleClickTime", &TouchInputReader::_doubleClickTime);
}

void SwipeInputReader::Tick()
{
    // Cleared before the held step below, so a new press can send its still-press command again.
    // The run check sits inside TouchInputReader::Tick; the held and release steps run without it.
    if (Input::GetMouseButtonDown(0)) _stillPressSent = false;
    TouchInputReader::Tick();
    if (Input::GetMouseButton(0)) OnPointerClamped();
    if (Input::GetMouseButtonUp(0)) SendStopRotateCommand();
}

void SwipeInputReader::OnPointerClamped()
{
    ::Engine::Vector2 pointer = Pointer();
    float dx = pointer.x - LastPosition.x;
    float dy = pointer.y - LastPosition.y;
    // A finger held still would otherwise toggle the pause every frame of the press.
    if (std::fabs(dx) < _tapMaxDistance && std::fabs(dy) < _tapMaxDistance && !_stillPressSent) {
        _stillPressSent = true;
        SendStartOrPauseCommand();
    }
    if (IsNeedToRotate(dx, dy)) SendRotateCommand(dx);
    // Moved on last because SendRotateCommand still reads the previous position for its angle.
    LastPosition = pointer;
}

bool SwipeInputReader::IsNeedToRotate(float xDiff, float yDiff) const
{
    ControlType type = InputConfig::Instance()->Type;
    // The configured axis must strictly dominate. A move of (20, -5) passes for LeftRigthSwipe and
    // fails for UpDownSwipe; equal distances pass for neither.
    return (type == ControlType::LeftRigthSwipe && std::fabs(xDiff) > std::fabs(yDiff)) ||
           (std::fabs(xDiff) < std::fabs(yDiff) && type == ControlType::UpDownSwipe);
}

void SwipeInputReader::SendRotateCommand(float deltaX)
{
    float angle = ::Engine::Mathf::DeltaAngle(Pointer().x, LastPosition.x);
    // Both limits are strict. With the default 12, a deltaX of -15 rotates right, 15 rotates left,
    // and exactly 12 or -12 does nothing.
    if (deltaX < -_swipeMinDistance) {
        if (RotateRightCommand) RotateRightCommand->Execute(angle);
    } else if (deltaX > _swipeMinDistance) {
        if (RotateLeftCommand) RotateLeftCommand->Execute(angle);
    }
}

void SwipeInputReader::SendStopRotateCommand()
{
    Execute(StopRotateCommand);
}

void SwipeInputReader::Bind(::Engine::TypeBuilder<SwipeInputReader>& type)
{
    type.Field("_swipeMinDistance", &SwipeInputReader::_swipeMinDistance);
}

void KeyInputReader::OnFirstFrame()
{
    // Entry i of one list belongs to entry i of the other, so both orders must change together.
    // The command pointers are copied here, so a command assigned after the first frame is not
    // picked up by OnFrame. Rotate commands are stored as plain commands and therefore run without
    // an angle.
    _keys = {_startGameKey, _pauseResumeKey, _rotateLeftKey, _rotateRightKey, _quickLandKey};
    _commands = {StartGameCommand, PauseResumeCommand, RotateLeftCommand, RotateRightCommand};
}

void KeyInputReader::OnFrame()
{
    // Five keys, four commands: the quick-land key has no command of its own.
    for (size_t i = 0; i < _keys.size(); ++i)
        if (Input::GetKeyDown(_keys[i]) && i < _commands.size()) Execute(_commands[i]);
}

void KeyInputReader::Bind(::Engine::TypeBuilder<KeyInputReader>& type)
{
    type.Field("_startGameKey", &KeyInputReader::_startGameKey);
    type.Field("_pauseResumeKey", &KeyInputReader::_pauseResumeKey);
    type.Field("_rotateLeftKey", &KeyInputReader::_rotateLeftKey);
    type.Field("_rotateRightKey", &KeyInputReader::_rotateRightKey);
    type.Field("_quickLandKey", &KeyInputReader::_quickLandKey);
}

} // namespace Core::Input::Readers

namespace Utils {

void KeyListener::Bind(::Engine::TypeBuilder<KeyListener>& type)
{
    type.Field("_key", &KeyListener::_key);
    type.Field("_onPressed", &KeyListener::_onPressed);
}

} // namespace Utils
