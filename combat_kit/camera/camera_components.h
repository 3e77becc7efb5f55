// camera_components.h: components that sit on a virtual camera: the follow target of the player,
// the shake driven by a curve, a position reset and a height lock.
//
// - VirtualCameraTargetSetter points its camera at the player announced by GenerateEnumEM.SetPlayer.
// - PlayerDeathCameraShake drives the camera's noise amplitude gain from a curve over real time when
//   CameraEM.StartShake asks; GameStatesEM.EndGame and CameraEM.StopShake stop it, leaving the gain
//   where it was. The first frame of a shake leaves the gain as it was; it follows the curve from
//   the second frame on and drops to 0 after the last key.
// - Each component reaches its camera through a weak reference: a camera that is missing or gone
//   fails the call that needs it (a scene-setup fault).
// Sections: PlayerDeathCameraShake, VirtualCameraTargetSetter, VirtualCameraPositionReseter, LockCameraY
#pragma once

#include "engine/animation/curve.h"
#include "engine/camera/virtual_camera.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "services/events/dispose.h"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Core::Runtime::Player::Logic {
class SinglePlayer;
}

namespace Marrowby::Cam {

class PlayerDeathCameraShake final : public ::Engine::Behaviour {
    ENG_OBJECT(PlayerDeathCameraShake, ::Engine::Behaviour)
public:
    /// Starts the curve from its beginning; a running shake drops to 0 and starts again.
    void StartShake();
    /// Stops a running shake where it is; nothing when none runs.
    void StopShake();
    bool IsShaking() const { return _shakeRoutine.IsRunning(); }

    static void Bind(::Engine::TypeBuilder<PlayerDeathCameraShake>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ::Engine::Routine Shake();
    ::Engine::CameraNoise& Noise() const { return _camera->GetNoise(); }

    ::Engine::AnimationCurve _ampliduteByRealTime;
    ::Engine::Ref<::Engine::VirtualCamera> _camera;
    ::Engine::RoutineHandle _shakeRoutine;
    EventSystem::Runtime::Core::Dispose::EventDisposal _eventDisposal;
};

} // namespace Marrowby::Cam

namespace lumo::Cam {

class VirtualCameraTargetSetter final : public ::Engine::Behaviour {
    ENG_OBJECT(VirtualCameraTargetSetter, ::Engine::Behaviour)
public:
    /// Follows the player's transform; a null player changes nothing.
    void SetPlayer(::Keelhart::Core::Runtime::Player::Logic::SinglePlayer* player);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ::Engine::Ref<::Engine::VirtualCamera> _camera;
    EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

class VirtualCameraPositionReseter final : public ::Engine::Behaviour {
    ENG_OBJECT(VirtualCameraPositionReseter, ::Engine::Behaviour)
public:
    /// Back to the start rotation, and to the start position in x and z at once (the height stays).
    void ResetPosition();

    static void Bind(::Engine::TypeBuilder<VirtualCameraPositionReseter>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    ::Engine::Vector3 _startPos{0, 0, 0};
    ::Engine::Ref<::Engine::VirtualCamera> _camera;
    ::Engine::Quaternion _startRotation{1, 0, 0, 0};
};

} // namespace lumo::Cam

namespace lumo {

/// Holds the camera's raw height at `YPosition` after the body stage.
class LockCameraY final : public ::Engine::VirtualCameraExtension {
    ENG_OBJECT(LockCameraY, ::Engine::VirtualCameraExtension)
public:
    float YPosition = 10.0f;

    void PostPipelineStage(::Engine::VirtualCamera& camera, ::Engine::CameraStage stage, ::Engine::CameraState& state,
                           float deltaSeconds) override;
    static void Bind(::Engine::TypeBuilder<LockCameraY>& type);
};

} // namespace lumo
