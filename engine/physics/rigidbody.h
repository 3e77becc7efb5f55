// rigidbody.h: a simulated body; its colliders (on its object and below) give it a shape.
//
// - Dynamic bodies are moved by the simulation, which writes their transform after each step.
//   Moving the transform by hand teleports the body at the next step (velocity kept).
// - Kinematic bodies follow their transform or MovePosition/MoveRotation and report the velocity
//   of that motion (change of pose over the step), so aiming code sees carried bodies move.
// - Forces wait for the next step; impulses and velocity changes act at once.
// - Values set while the object is inactive are kept and applied when it joins the scene.
// - Angular velocities are in radians per second, as the solver measures them.
// - The centre of mass is the body's transform origin.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/physics_types.h"

namespace Engine {

class PhysicsScene;
namespace PhysicsDetail {
struct BodyActor;
}

class Rigidbody final : public Component {
    ENG_OBJECT(Rigidbody, Component)
public:
    ~Rigidbody() override;

    float GetMass() const { return mass; }
    /// Clamped to at least 1e-7 kg.
    void SetMass(float kilograms);
    /// Linear drag: each step the velocity is divided by (1 + drag × dt).
    float GetDrag() const { return drag; }
    void SetDrag(float perSecond);
    float GetAngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond);
    bool GetUseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    RigidbodyConstraints GetConstraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);
    CollisionDetectionMode GetCollisionDetectionMode() const { return detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    /// Energy per unit mass below which the body may fall asleep.
    float GetSleepThreshold() const { return sleepThreshold; }
    void SetSleepThreshold(float value);

    Vector3 GetVelocity() const;
    /// Ignored for kinematic bodies (their motion gives their velocity).
    void SetVelocity(Vector3 metresPerSecond);
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    /// Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    /// The simulated pose (the transform's between steps when not in a scene).
    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    /// Teleports body and transform now.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// Kinematic: moves there during the next step (with velocity). Dynamic: teleports at the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    Vector3 GetWorldCenterOfMass() const { return GetPosition(); }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);
    /// The explosion rule: scale = 1 − d / radius, with d the distance from `position` to the body's
    /// nearest collider surface (0 inside; nothing beyond the radius; radius 0 means full force at
    /// any distance). The direction runs from `position` lowered by `upwardsModifier` to the centre
    /// of mass. Only dynamic bodies in a scene are pushed.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    /// The point of the body's colliders nearest to `position` (its centre without colliders).
    Vector3 ClosestPointOnColliders(Vector3 position) const;
    /// World bounds of all its colliders (a point at the centre without any).
    Bounds GetBounds() const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    bool IsInScene() const { return actor != nullptr; }
    PhysicsScene* GetPhysicsScene() const { return scene; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsScene;
    friend struct PhysicsDetail::BodyActor;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool kinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    float sleepThreshold = 0.005f;
    Vector3 velocity{0, 0, 0}; // kept while out of a scene
    Vector3 angularVelocity{0, 0, 0};

    PhysicsScene* scene = nullptr;
    PhysicsDetail::BodyActor* actor = nullptr;
    PhysicsDetail::BodyActor* spare = nullptr; // kept while out of the scene, for its return
};

} // namespace Engine
