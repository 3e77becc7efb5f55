// input_providers.h: the pointer (or an on-screen stick) turned into a value that grows while the
// player taps, holds or swipes. Providers only act while a run is started (IsActive).
//
// - SwipeInputProvider: while the pointer is down, Value follows the vertical pointer movement
//   between frames (camera rays at distance 5, clamped to ±1, × Sensetivity × 100, clamped to
//   ±_maxValue).
// - TapInputProvider: each press adds Sensetivity × _tapSensetivityMultiplier every frame for
//   minumumTapDuration seconds, then clears the value (a new press restarts it).
// - HoldInputProvider: a press taps; once held for minumumTapDuration the tap stops and the value
//   grows by Sensetivity × _holdSensetivityMultiplier every frame until the release clears it; a
//   release before that taps again.
// - JoystickInputProvider: the stick's normalised direction (axes scaled by _directions) ×
//   Sensetivity while the pointer is down.
// Sensetivity is InputConfig's.
// Sections: InputProviderBase<T>, SwipeInputProvider, TapInputProvider, HoldInputProvider,
// JoystickInputProvider
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/physics_types.h"
#include "engine/routine.h"

namespace Engine {
class Camera;
class Joystick;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Core::Input::Providers {

/// Whether a run is started (GameLogic's states); false when the scene has no game loop.
bool IsRunStarted();

template <class T> class InputProviderBase : public ::Engine::Behaviour {
    ENG_OBJECT(InputProviderBase, ::Engine::Behaviour)
public:
    T Value{};
    bool IsPointerDown = false;

    virtual void OnPonterDown() = 0;
    virtual void UpdateValue() = 0;
    virtual void ClearInput()
    {
        Value = T{};
        IsPointerDown = false;
    }
    bool IsActive() const { return IsRunStarted(); }
};

class SwipeInputProvider final : public InputProviderBase<float> {
    ENG_OBJECT(SwipeInputProvider, InputProviderBase<float>)
public:
    void OnPonterDown() override;
    void UpdateValue() override;
    /// (screen width / 2, pointer y, pointer z).
    ::Engine::Vector3 GetInputPosition() const;

    static void Bind(::Engine::TypeBuilder<SwipeInputProvider>& type);

    ::Engine::Ref<::Engine::Camera> _camera;
    float _maxValue = 30.0f;

protected:
    void OnFrame() override;

private:
    ::Engine::Ray _startRay;
};

class TapInputProvider : public InputProviderBase<float> {
    ENG_OBJECT(TapInputProvider, InputProviderBase<float>)
public:
    void OnPonterDown() override { IsPointerDown = true; }
    void UpdateValue() override { OnTap(); }
    /// Stops a running tap and starts a new one.
    virtual void OnTap();
    void StopTap();

    float GetTapDuration() const { return minumumTapDuration; }
    void SetTapDuration(float seconds) { minumumTapDuration = seconds; }
    float GetTapMultiplier() const { return _tapSensetivityMultiplier; }
    void SetTapMultiplier(float multiplier) { _tapSensetivityMultiplier = multiplier; }

    static void Bind(::Engine::TypeBuilder<TapInputProvider>& type);

    float minumumTapDuration = 0.1f;
    float _tapSensetivityMultiplier = 1.0f;

protected:
    void OnFrame() override;

private:
    ::Engine::Routine Tap();
    ::Engine::RoutineHandle _tapRoutine;
};

class HoldInputProvider final : public TapInputProvider {
    ENG_OBJECT(HoldInputProvider, TapInputProvider)
public:
    void OnPonterDown() override;
    void UpdateValue() override;
    void OnTap() override;
    void ClearInput() override;
    /// The release step alone: clears a hold, taps otherwise.
    void OnPointerUp();

    float GetHoldMultiplier() const { return _holdSensetivityMultiplier; }
    void SetHoldMultiplier(float multiplier) { _holdSensetivityMultiplier = multiplier; }
    bool IsHeld() const { return _isHeld; }

    static void Bind(::Engine::TypeBuilder<HoldInputProvider>& type);

    float _holdSensetivityMultiplier = 1.0f;

protected:
    void OnFrame() override;

private:
    bool _isHeld = false;
    float _pressedTime = 0.0f;
};

} // namespace Core::Input::Providers

namespace Core::Input::Joystick {

class JoystickInputProvider final : public Providers::InputProviderBase<::Engine::Vector2> {
    ENG_OBJECT(JoystickInputProvider, Providers::InputProviderBase<::Engine::Vector2>)
public:
    void OnPonterDown() override { IsPointerDown = true; }
    void UpdateValue() override;

    static void Bind(::Engine::TypeBuilder<JoystickInputProvider>& type);

    ::Engine::Ref<::Engine::Joystick> _joystick;
    ::Engine::Vector2 _directions{1.0f, 1.0f};

protected:
    void OnFrame() override;
};

} // namespace Core::Input::Joystick
