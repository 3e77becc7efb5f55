/*
 * Forwards engine callbacks to overridable hooks, and gives the plain rigid-body kind velocity
 * access that tolerates a missing Rigidbody.
 */
#include "combat_kit/trajectory/physic/physic_body_base.h"

#include "engine/log.h"
#include "engine/time.h"

namespace Misc::Trajectory::Physic {

void PhysicBodyBase::OnCreated()
{
    // Fetched before OnAwake so that a derived kind can already use rb there.
    rb = GetComponent<::Engine::Rigidbody>();
    OnAwake();
}

void PhysicBodyBase::OnPhysicsStep()
{
    // Uses the same hook as PhysicStep, so live motion and hand-stepped previews share one motion
    // rule and differ just in the time step.
    PhysicStepInternal(::Engine::Time::FixedDeltaTime());
}

void PhysicBodyBase::OnCollisionEnter(const ::Engine::Collision& collision)
{
    OnContactEnter(collision);
}

::Engine::Vector3 RigidbodyPhysicBodyWrapper::GetVelocity() const
{
    if (!rb) {
        ::Engine::Log::Error("velocity get");
        return ::Engine::Vec3::Zero;
    }
    return rb->GetVelocity();
}

void RigidbodyPhysicBodyWrapper::SetVelocity(::Engine::Vector3 value)
{
    // Without a Rigidbody the value is dropped, not kept for later.
    if (!rb) {
        ::Engine::Log::Error("velocity set");
        return;
    }
    rb->SetVelocity(value);
}

::Engine::Vector3 RigidbodyPhysicBodyWrapper::GetAngularVelocity() const
{
    if (!rb) {
        ::Engine::Log::Error("angular velocity get");
        return ::Engine::Vec3::Zero;
    }
    return rb->GetAngularVelocity();
}

void RigidbodyPhysicBodyWrapper::SetAngularVelocity(::Engine::Vector3 value)
{
    if (!rb) {
        ::Engine::Log::Error("angular velocity set");
        return;
    }
    rb->SetAngularVelocity(value);
}

} // namespace Misc::Trajectory::Physic
