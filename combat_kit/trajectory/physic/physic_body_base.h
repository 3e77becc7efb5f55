// physic_body_base.h: a launched body whose motion kinds step themselves, and the plain
// rigid-body kind.
//
// - When created the body takes its Rigidbody, then OnAwake runs. Each physics step calls
//   PhysicStepInternal(fixed step); PhysicStep(dt) lets a preview step it by hand. Collisions go
//   to OnContactEnter.
// - RigidbodyPhysicBodyWrapper passes velocities to its Rigidbody; without one it reads zero
//   vectors and logs which operation was asked ("velocity get", "velocity set",
//   "angular velocity get", "angular velocity set").
// Sections: PhysicBodyBase, RigidbodyPhysicBodyWrapper
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"

namespace Misc::Trajectory::Physic {

class PhysicBodyBase : public ::Engine::Behaviour {
    ENG_OBJECT(PhysicBodyBase, ::Engine::Behaviour)
public:
    virtual ::Engine::Vector3 GetVelocity() const = 0;
    virtual void SetVelocity(::Engine::Vector3 value) = 0;
    virtual ::Engine::Vector3 GetAngularVelocity() const = 0;
    virtual void SetAngularVelocity(::Engine::Vector3 value) = 0;
    void PhysicStep(float deltaTime) { PhysicStepInternal(deltaTime); }
    virtual void OnEnterToWater() {}

    ::Engine::Rigidbody* GetRigidbody() const { return rb.Get(); }

protected:
    virtual void OnAwake() {}
    virtual void PhysicStepInternal(float /*deltaTime*/) {}
    virtual void OnContactEnter(const ::Engine::Collision& /*collision*/) {}

    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const ::Engine::Collision& collision) override;

    ::Engine::Ref<::Engine::Rigidbody> rb;
};

class RigidbodyPhysicBodyWrapper final : public PhysicBodyBase {
    ENG_OBJECT(RigidbodyPhysicBodyWrapper, PhysicBodyBase)
public:
    ::Engine::Vector3 GetVelocity() const override;
    void SetVelocity(::Engine::Vector3 value) override;
    ::Engine::Vector3 GetAngularVelocity() const override;
    void SetAngularVelocity(::Engine::Vector3 value) override;
};

} // namespace Misc::Trajectory::Physic
