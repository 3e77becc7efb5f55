// movable_object.h: the rigidbody mover of projectiles, enemies and pick-ups.
//
// - StartMove(speed, direction): dynamic body, velocity = direction × speed (direction as given).
// - StopMove(): dynamic body at rest. Both end velocity tracking.
// - A started body keeps its horizontal velocity: each physics step sets it back to direction ×
//   speed, so a push from a collision does not carry it away (its vertical motion is left alone).
// - With _isClampY, a body below _clampY keeps its horizontal velocity and stops sinking (each
//   physics step).
// - SetCalculateVelocity(true) makes the body kinematic and, each frame, sets its velocity to the
//   motion since the last frame, so a carried body shows its real motion to the towers' aiming.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace Engine {
class Rigidbody;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime {

class MovableObject final : public ::Engine::Behaviour {
    ENG_OBJECT(MovableObject, ::Engine::Behaviour)
public:
    ::Engine::Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }
    void StartMove(float speed, ::Engine::Vector3 direction);
    void StopMove();
    void SetCalculateVelocity(bool isCalculating);
    bool IsCalculatingVelocity() const { return _isCalculatingVelocity; }

    static void Bind(::Engine::TypeBuilder<MovableObject>& type);

protected:
    void OnPhysicsStep() override;

private:
    ::Engine::Routine CalculateVelocity();
    void StopTracking();

    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    bool _isClampY = false;
    float _clampY = 0.0f;
    bool _isCalculatingVelocity = false;
    ::Engine::RoutineHandle _tracking;
    bool _isMoving = false; // started and not stopped since
    ::Engine::Vector3 _moveVelocity{0.0f};
};

} // namespace Keelhart::Tidewall::Runtime
