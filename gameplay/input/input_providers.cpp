/*
 * Computes each provider's Value once per frame from pointer or stick state, and ignores new input
 * while no run is started. Swipe and joystick go through FollowPointer, which samples a fresh
 * Value on each frame of a press. Tap and hold instead accumulate into Value through a routine
 * that spans frames, so a Value can keep changing after the pointer is up. Hold builds on the tap
 * routine and has to stop it before adding its own growth.
 */
#include "gameplay/input/input_providers.h"

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/types/type_registry.h"
#include "engine/ui/joystick.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/input/input_config.h"

namespace Core::Input::Providers {

using ::Engine::Input;

bool IsRunStarted()
{
    auto* logic = ::Keelhart::Core::Runtime::Game::GameLogic::Instance();
    return logic != nullptr && logic->States && logic->States->IsStarted;
}

namespace {

float Sensetivity()
{
    return InputConfig::Instance()->Sensetivity;
}

/// A press starts the value, a release clears it, and it follows the pointer while it is down.
template <class Provider> void FollowPointer(Provider& provider)
{
    if (!provider.IsActive()) return;
    // The press branch falls through to UpdateValue in the same frame, while ClearInput drops
    // IsPointerDown first, so a release frame ends with the cleared value.
    if (::Engine::Input::GetMouseButtonDown(0))
        provider.OnPonterDown();
    else if (::Engine::Input::GetMouseButtonUp(0))
        provider.ClearInput();
    if (provider.IsPointerDown) provider.UpdateValue();
}

} // namespace

void SwipeInputProvider::OnFrame()
{
    FollowPointer(*this);
}

void SwipeInputProvider::OnPonterDown()
{
    IsPointerDown = true;
    _startRay = _camera->ScreenPointToRay(Input::GetMousePosition());
}

void SwipeInputProvider::UpdateValue()
{
    ::Engine::Ray ray = _camera->ScreenPointToRay(GetInputPosition());
    // _startRay is replaced after each sample, so this is the movement since the previous sample,
    // not since the press. With Sensetivity 1 and _maxValue 30, a rise of 0.1 gives 10 and a rise
    // of 0.5 gives 50, cut to 30.
    float difference = ::Engine::Mathf::Clamp(ray.GetPoint(5.0f).y - _startRay.GetPoint(5.0f).y, -1.0f, 1.0f);
    Value = ::Engine::Mathf::Clamp(difference * Sensetivity() * 100.0f, -_maxValue, _maxValue);
    _startRay = ray;
}

::Engine::Vector3 SwipeInputProvider::GetInputPosition() const
{
    ::Engine::Vector3 pointer = Input::GetMousePosition();
    return {static_cast<float>(::Engine::Screen::GetWidth()) / 2.0f, pointer.y, pointer.z};
}

void SwipeInputProvider::Bind(::Engine::TypeBuilder<SwipeInputProvider>& type)
{
    type.Field("_camera", &SwipeInputProvider::_camera);
    type.Field("_maxValue", &SwipeInputProvider::_maxValue);
}

void TapInputProvider::OnFrame()
{
    if (!IsActive() || !Input::GetMouseButtonDown(0)) return;
    OnPonterDown();
    UpdateValue();
}

void TapInputProvider::OnTap()
{
    StopTap();
    _tapRoutine = StartRoutine(Tap());
}

void TapInputProvider::StopTap()
{
    StopRoutine(_tapRoutine);
}

::Engine::Routine TapInputProvider::Tap()
{
    // The step is fixed when the tap starts; a sensitivity change shows from the next tap on. The
    // first step is added before any waiting. With 0.03 s frames and a duration of 0.1, elapsed
    // runs 0, 0.03, 0.06, 0.09, so four steps are added before the clear.
    float step = Sensetivity() * _tapSensetivityMultiplier;
    for (float elapsed = 0.0f; elapsed < minumumTapDuration; elapsed += ::Engine::Time::DeltaTime()) {
        Value += step;
        co_await ::Engine::NextFrame();
    }
    ClearInput();
}

void TapInputProvider::Bind(::Engine::TypeBuilder<TapInputProvider>& type)
{
    type.Field("minumumTapDuration", &TapInputProvider::minumumTapDuration);
    type.Field("_tapSensetivityMultiplier", &TapInputProvider::_tapSensetivityMultiplier);
}

void HoldInputProvider::OnFrame()
{
    if (!IsActive()) return;
    if (Input::GetMouseButtonDown(0)) OnPonterDown();
    if (Input::GetMouseButton(0)) {
        _pressedTime += ::Engine::Time::DeltaTime();
        // _pressedTime keeps growing during the press, so if an ending tap calls ClearInput and
        // drops _isHeld, the next held frame sets it again.
        if (_pressedTime >= minumumTapDuration) _isHeld = true;
    }
    // The release is handled before UpdateValue, so a hold that ends in this frame adds nothing
    // more.
    if (Input::GetMouseButtonUp(0)) OnPointerUp();
    UpdateValue();
}

void HoldInputProvider::OnPonterDown()
{
    _isHeld = false;
    IsPointerDown = true;
    _pressedTime = 0.0f;
    OnTap();
}

void HoldInputProvider::OnPointerUp()
{
    if (_isHeld)
        ClearInput();
    else
        OnTap();
}

void HoldInputProvider::UpdateValue()
{
    if (!_isHeld) return;
    // A tap routine left running would add its own step as well, and its final ClearInput would
    // wipe the hold's value.
    StopTap();
    Value += Sensetivity() * _holdSensetivityMultiplier;
}

void HoldInputProvider::OnTap()
{
    _isHeld = false;
    TapInputProvider::OnTap();
}

void HoldInputProvider::ClearInput()
{
    TapInputProvider::ClearInput();
    _isHeld = false;
}

void HoldInputProvider::Bind(::Engine::TypeBuilder<HoldInputProvider>& type)
{
    type.Field("_holdSensetivityMultiplier", &HoldInputProvider::_holdSensetivityMultiplier);
}

} // namespace Core::Input::Providers

namespace Core::Input::Joystick {

using ::Engine::Input;

void JoystickInputProvider::OnFrame()
{
    Providers::FollowPointer(*this);
}

void JoystickInputProvider::UpdateValue()
{
    ::Engine::Vector2 direction{_joystick->GetHorizontal() * _directions.x, _joystick->GetVertical() * _directions.y};
    // Normalising drops how far the stick is pushed and keeps its direction: (0.3, 0.4) becomes
    // (0.6, 0.8), and with Sensetivity 2 the Value is (1.2, 1.6).
    Value = ::Engine::Vec2::Normalize(direction) * InputConfig::Instance()->Sensetivity;
}

void JoystickInputProvider::Bind(::Engine::TypeBuilder<JoystickInputProvider>& type)
{
    type.Field("_joystick", &JoystickInputProvider::_joystick);
    type.Field("_directions", &JoystickInputProvider::_directions);
}

} // namespace Core::Input::Joystick
