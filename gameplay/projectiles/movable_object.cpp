/*
 * Drives a rigidbody in one of two exclusive ways: launched with a velocity that each physics step
 * restores, or carried as a kinematic body whose velocity a routine measures from its motion. Each
 * public mode switch first calls StopTracking, which ends both ways, and then sets up its own.
 */
#include "gameplay/projectiles/movable_object.h"

#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

namespace Keelhart::Tidewall::Runtime {

void MovableObject::StartMove(float speed, ::Engine::Vector3 direction)
{
    // Must come before _isMoving is set, since StopTracking clears it.
    StopTracking();
    _rigidbody->SetKinematic(false);
    _moveVelocity = direction * speed;
    _isMoving = true;
    _rigidbody->SetVelocity(_moveVelocity);
}

void MovableObject::StopMove()
{
    StopTracking();
    _rigidbody->SetKinematic(false);
    _rigidbody->SetVelocity(::Engine::Vector3(0.0f));
}

void MovableObject::SetCalculateVelocity(bool isCalculating)
{
    StopTracking();
    _rigidbody->SetKinematic(isCalculating);
    _isCalculatingVelocity = isCalculating;
    // The flag is set first because the routine tests it before its first wait. On an inactive
    // object the flag and the kinematic state are set, but no routine starts.
    if (isCalculating && GetSceneObject().IsActiveInHierarchy()) _tracking = StartRoutine(CalculateVelocity());
}

void MovableObject::StopTracking()
{
    _isMoving = false;
    _isCalculatingVelocity = false;
    if (_tracking) StopRoutine(_tracking);
    _tracking = {};
}

::Engine::Routine MovableObject::CalculateVelocity()
{
    ::Engine::Vector3 last = _rigidbody->GetTransform().GetPosition();
    while (_isCalculatingVelocity) {
        co_await ::Engine::NextFrame();
        // The body may have been destroyed during the wait.
        if (!_rigidbody) co_return;
        float dt = GetWorld().GetTime().deltaTime;
        // Avoids dividing by zero; last is kept, so the motion counts in the next timed frame.
        if (dt <= 0.0f) continue;
        ::Engine::Vector3 position = _rigidbody->GetTransform().GetPosition();
        // Moving 0.5 units in 0.02 s gives 25 units per second.
        _rigidbody->SetVelocity((position - last) / dt);
        last = position;
    }
}

void MovableObject::OnPhysicsStep()
{
    if (!_rigidbody) return;
    // A collision (another walker, a corpse) must not send a moving body off for good: it goes on
    // with the heading and speed it was started with.
    if (_isMoving && !_rigidbody->IsKinematic()) {
        ::Engine::Vector3 velocity = _rigidbody->GetVelocity();
        // Started with (0, 0, 20) and pushed to (3, -1, 15), the body gets (0, -1, 20).
        if (velocity.x != _moveVelocity.x || velocity.z != _moveVelocity.z)
            _rigidbody->SetVelocity({_moveVelocity.x, velocity.y, _moveVelocity.z});
    }
    if (!_isClampY) return;
    if (_rigidbody->GetPosition().y >= _clampY) return;
    ::Engine::Vector3 velocity = _rigidbody->GetVelocity();
    // Only downward speed is removed; the position is not lifted back to _clampY.
    if (velocity.y < 0.0f) _rigidbody->SetVelocity({velocity.x, 0.0f, velocity.z});
}

void MovableObject::Bind(::Engine::TypeBuilder<MovableObject>& type)
{
    type.Field("_rigidbody", &MovableObject::_rigidbody)
        .Field("_isClampY", &MovableObject::_isClampY)
        .Field("_clampY", &MovableObject::_clampY);
}

} // namespace Keelhart::Tidewall::Runtime
