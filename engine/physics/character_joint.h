// character_joint.h: a ball-and-socket joint with twist and swing limits, for ragdoll bones.
//
// - Sits on a bone's object next to its Rigidbody and ties it to `connectedBody` (or to the world
//   when that is absent) at `anchor`, in the bone's local space.
// - The rest pose is the pose when the joint is made; twist turns about `axis`, swing 1 about
//   `swingAxis` and swing 2 about their cross product. Limits are in degrees.
// - The joint is made when both bodies are in the scene and remade when either returns.
// - A joint whose force or torque passes its break value breaks: it is destroyed after the step.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace Engine {

class Rigidbody;
class PhysicsScene;

/// A joint limit: angle in degrees, bounce when hitting it, and the slack before it acts.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

class CharacterJoint final : public Component {
    ENG_OBJECT(CharacterJoint, Component)
public:
    ~CharacterJoint() override;

    Rigidbody* GetConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 GetAnchor() const { return anchor; }
    void SetAnchor(Vector3 localPoint);
    Vector3 GetAxis() const { return axis; }
    void SetAxis(Vector3 localAxis);
    Vector3 GetSwingAxis() const { return swingAxis; }
    void SetSwingAxis(Vector3 localAxis);
    SoftJointLimit GetLowTwistLimit() const { return lowTwistLimit; }
    void SetLowTwistLimit(SoftJointLimit value);
    SoftJointLimit GetHighTwistLimit() const { return highTwistLimit; }
    void SetHighTwistLimit(SoftJointLimit value);
    SoftJointLimit GetSwing1Limit() const { return swing1Limit; }
    void SetSwing1Limit(SoftJointLimit value);
    SoftJointLimit GetSwing2Limit() const { return swing2Limit; }
    void SetSwing2Limit(SoftJointLimit value);
    /// Whether the two joined bodies collide with each other (off by default).
    bool GetEnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool value);
    float GetBreakForce() const { return breakForce; }
    void SetBreakForce(float newtons);
    float GetBreakTorque() const { return breakTorque; }
    void SetBreakTorque(float newtonMetres);

    /// True while the constraint exists in the simulation.
    bool IsActive() const { return constraint != nullptr; }
    PhysicsScene* GetPhysicsScene() const { return scene; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsScene;
    void Changed();

    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0, 0, 0};
    Vector3 axis{1, 0, 0};
    Vector3 swingAxis{0, 1, 0};
    SoftJointLimit lowTwistLimit{-20.0f, 0.0f, 0.0f};
    SoftJointLimit highTwistLimit{70.0f, 0.0f, 0.0f};
    SoftJointLimit swing1Limit{40.0f, 0.0f, 0.0f};
    SoftJointLimit swing2Limit{40.0f, 0.0f, 0.0f};
    bool enableCollision = false;
    float breakForce = Mathf::Infinity;
    float breakTorque = Mathf::Infinity;

    PhysicsScene* scene = nullptr;
    void* constraint = nullptr; // the Bullet constraint while it exists
};

} // namespace Engine
