/*
 * Ties the camera components to the game's events and to the virtual camera on their own object.
 * Event handlers are registered at creation and gathered in a disposal member, which is released
 * when the component is destroyed. The shake runs as a routine, and `_shakeRoutine` is the shared
 * state by which starting and stopping know whether one is running. The position reset relies on a
 * pose recorded in its first frame, while the height lock edits the state passed through the
 * camera's pipeline.
 */
#include "combat_kit/camera/camera_components.h"

#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/types/type_registry.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

namespace Marrowby::Cam {

using EventSystem::Runtime::Core::Managers::EventManager;

void PlayerDeathCameraShake::OnCreated()
{
    _camera = ::Engine::Ref<::Engine::VirtualCamera>(GetComponent<::Engine::VirtualCamera>());
    EventManager::Add(GameStatesEM::EndGame, {this, &PlayerDeathCameraShake::StopShake}).AddTo(_eventDisposal);
    EventManager::Add(CameraEM::StopShake, {this, &PlayerDeathCameraShake::StopShake}).AddTo(_eventDisposal);
    EventManager::Add(CameraEM::StartShake, {this, &PlayerDeathCameraShake::StartShake}).AddTo(_eventDisposal);
}

void PlayerDeathCameraShake::OnDestroyed()
{
    // The handlers are bound to this component, so they must go with it; otherwise a later event
    // would call into a destroyed object.
    _eventDisposal.Dispose();
}

void PlayerDeathCameraShake::StartShake()
{
    if (_shakeRoutine.IsRunning()) {
        // The new routine waits a frame before its first write, so without this reset the old
        // shake's last gain would stay visible until then.
        Noise().SetAmplitudeGain(0.0f);
        StopRoutine(_shakeRoutine);
    }
    _shakeRoutine = StartRoutine(Shake());
}

void PlayerDeathCameraShake::StopShake()
{
    if (!_shakeRoutine.IsRunning()) return;
    StopRoutine(_shakeRoutine);
    _shakeRoutine = {};
}

::Engine::Routine PlayerDeathCameraShake::Shake()
{
    const float maxTime = _ampliduteByRealTime.GetEndTime();
    float t = 0.0f;
    while (t < maxTime) {
        co_await ::Engine::NextFrame();
        // Evaluated before `t` advances, so the first write reads the curve at 0. With an end time
        // of 1 s and frames of 0.4 s it reads 0, 0.4 and 0.8, then leaves the loop at 1.2.
        Noise().SetAmplitudeGain(_ampliduteByRealTime.Evaluate(t));
        // Unscaled time keeps the shake at its normal pace when game time is slowed or stopped.
        t += ::Engine::Time::UnscaledDeltaTime();
    }
    Noise().SetAmplitudeGain(0.0f);
    _shakeRoutine = {};
}

void PlayerDeathCameraShake::Bind(::Engine::TypeBuilder<PlayerDeathCameraShake>& type)
{
    type.Field("_ampliduteByRealTime", &PlayerDeathCameraShake::_ampliduteByRealTime)
        .Method("StartShake", &PlayerDeathCameraShake::StartShake)
        .Method("StopShake", &PlayerDeathCameraShake::StopShake);
}

} // namespace Marrowby::Cam

namespace lumo::Cam {

using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Core::Runtime::Player::Logic::SinglePlayer;

void VirtualCameraTargetSetter::OnCreated()
{
    _camera = ::Engine::Ref<::Engine::VirtualCamera>(GetComponent<::Engine::VirtualCamera>());
    EventManager::Add<SinglePlayer*>(GenerateEnumEM::SetPlayer, {this, &VirtualCameraTargetSetter::SetPlayer})
        .AddTo(_disposal);
}

void VirtualCameraTargetSetter::OnDestroyed()
{
    _disposal.Dispose();
}

void VirtualCameraTargetSetter::SetPlayer(SinglePlayer* player)
{
    if (player == nullptr) return;
    _camera->SetFollow(&player->GetTransform());
}

void VirtualCameraPositionReseter::OnCreated()
{
    _camera = ::Engine::Ref<::Engine::VirtualCamera>(GetComponent<::Engine::VirtualCamera>());
}

void VirtualCameraPositionReseter::OnFirstFrame()
{
    // Recorded in the first frame, not at creation, so a pose set in between counts as the start.
    // Until then the fields hold the origin and no rotation.
    _startPos = GetTransform().GetPosition();
    _startRotation = GetTransform().GetRotation();
}

void VirtualCameraPositionReseter::ResetPosition()
{
    ::Engine::FramingBody& body = _camera->GetBody();
    ::Engine::Transform& transform = GetTransform();
    transform.SetRotation(_startRotation);
    ::Engine::Vector3 current = transform.GetPosition();
    // The body receives an offset, not a destination: from a start of (2, 10, 3) and a current
    // position of (7, 12, -1) it gets (-5, 0, 4).
    body.OnTargetObjectWarped(::Engine::Vector3(_startPos.x - current.x, 0.0f, _startPos.z - current.z));
}

void VirtualCameraPositionReseter::Bind(::Engine::TypeBuilder<VirtualCameraPositionReseter>& type)
{
    type.Method("ResetPosition", &VirtualCameraPositionReseter::ResetPosition);
}

} // namespace lumo::Cam

namespace lumo {

void LockCameraY::PostPipelineStage(::Engine::VirtualCamera&, ::Engine::CameraStage stage, ::Engine::CameraState& state,
                                    float)
{
    // Acts in the Body stage alone and replaces only y, so x and z stay as the body placed them. A
    // disabled lock leaves the state untouched.
    if (IsEnabled() && stage == ::Engine::CameraStage::Body) state.rawPosition.y = YPosition;
}

void LockCameraY::Bind(::Engine::TypeBuilder<LockCameraY>& type)
{
    type.Field("YPosition", &LockCameraY::YPosition);
}

} // namespace lumo
