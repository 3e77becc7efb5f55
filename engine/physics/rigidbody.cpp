/*
 * Implements a simulated body as a set of stored settings plus an optional actor that holds the
 * Bullet rigid body while the object is in a scene. Setters store the value first; most then
 * report the change to the scene, which defers the rebuild, and force calls carry out a waiting
 * rebuild themselves before they act. Motion getters read Bullet's values while there is an actor,
 * and fall back to the stored velocities or the transform without one. Velocity writes to the
 * solver, forces and sleep calls go through LiveBody, so they reach dynamic bodies only.
 */
#include "engine/physics/rigidbody.h"

#include "engine/log.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_system.h"
#include "engine/scene_object.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Returns null both outside a scene and for a kinematic body, so callers need one check to skip
// bodies that forces must not move.
btRigidBody* LiveBody(const Rigidbody& body, BodyActor* actor)
{
    return actor != nullptr && !body.IsKinematic() ? actor->rigid.get() : nullptr;
}

} // namespace

Rigidbody::~Rigidbody()
{
    if (scene != nullptr) scene->RemoveBody(*this);
    // Tested after the removal above, because a body that leaves its scene can keep an actor here
    // for its return.
    if (spare != nullptr) PhysicsScene::DropSpare(*this);
}

void Rigidbody::OnEnabled()
{
    // The root object decides the scene, so a body under a root moved with MoveToScene joins that
    // scene and not the main one.
    Physics::Get(GetWorld()).SceneOf(GetSceneObject()).AddBody(*this);
}

void Rigidbody::OnDisabled()
{
    if (scene != nullptr) scene->RemoveBody(*this);
}

// Settings: each change rebuilds the body before the next step or query that needs it.

void Rigidbody::SetMass(float kilograms)
{
    // The floor keeps the mass above zero, so its inverse stays finite.
    mass = std::max(kilograms, 1e-7f);
    if (scene != nullptr) scene->BodyChanged(*this);
}

void Rigidbody::SetDrag(float perSecond)
{
    drag = std::max(perSecond, 0.0f);
    // Drag takes a different route from the settings that call BodyChanged: resetting dampingStep
    // requests no rebuild.
    if (actor != nullptr) actor->dampingStep = 0.0f;
}

void Rigidbody::SetAngularDrag(float perSecond)
{
    angularDrag = std::max(perSecond, 0.0f);
    if (actor != nullptr) actor->dampingStep = 0.0f;
}

void Rigidbody::SetUseGravity(bool value)
{
    useGravity = value;
    if (scene != nullptr) scene->BodyChanged(*this);
}

void Rigidbody::SetKinematic(bool value)
{
    // Setting the same value again must not restart the step pose or cause a rebuild.
    if (kinematic == value) return;
    if (actor != nullptr && value) {
        // The motion restarts from here, so the first kinematic step reports no jump.
        const btTransform& pose = actor->rigid->getWorldTransform();
        actor->stepPosition = FromBt(pose.getOrigin());
        actor->stepRotation = FromBt(pose.getRotation());
    }
    kinematic = value;
    if (scene != nullptr) scene->BodyChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value)
{
    constraints = value;
    if (scene != nullptr) scene->BodyChanged(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode)
{
    detection = mode;
    if (scene != nullptr) scene->BodyChanged(*this);
}

void Rigidbody::SetSleepThreshold(float value)
{
    sleepThreshold = std::max(value, 0.0f);
    if (scene != nullptr) scene->BodyChanged(*this);
}

// Motion

Vector3 Rigidbody::GetVelocity() const
{
    return actor != nullptr ? FromBt(actor->rigid->getLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(Vector3 metresPerSecond)
{
    // Stored even without a live body, so a value set while the object is inactive is there when
    // it joins a scene.
    velocity = metresPerSecond;
    if (btRigidBody* rigid = LiveBody(*this, actor)) {
        // The linear factor scales each axis: (3, 2, 0) with factor (1, 0, 1) becomes (3, 0, 0),
        // so a locked axis gains no speed.
        rigid->setLinearVelocity(ToBt(metresPerSecond) * rigid->getLinearFactor());
        // Setting zero does not wake a sleeping body; any other velocity must, or it would have no
        // effect.
        if (metresPerSecond != Vec3::Zero) rigid->activate(true);
    }
}

Vector3 Rigidbody::GetAngularVelocity() const
{
    return actor != nullptr ? FromBt(actor->rigid->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond)
{
    angularVelocity = radiansPerSecond;
    if (btRigidBody* rigid = LiveBody(*this, actor)) {
        rigid->setAngularVelocity(ToBt(radiansPerSecond) * rigid->getAngularFactor());
        if (radiansPerSecond != Vec3::Zero) rigid->activate(true);
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const
{
    // Adds the turning part, the angular velocity crossed with the arm from the centre. Spinning
    // at (0, 2, 0), a point at offset (1, 0, 0) gains (0, 0, -2).
    return GetVelocity() + Vec3::Cross(GetAngularVelocity(), worldPoint - GetPosition());
}

Vector3 Rigidbody::GetPosition() const
{
    return actor != nullptr ? FromBt(actor->rigid->getWorldTransform().getOrigin()) : GetTransform().GetPosition();
}

Quaternion Rigidbody::GetRotation() const
{
    return actor != nullptr ? FromBt(actor->rigid->getWorldTransform().getRotation()) : GetTransform().GetRotation();
}

void Rigidbody::SetPosition(Vector3 position)
{
    GetTransform().SetPosition(position);
    if (actor != nullptr) {
        btTransform pose = actor->rigid->getWorldTransform();
        pose.setOrigin(ToBt(position));
        actor->rigid->setWorldTransform(pose);
        // Bullet keeps a second pose for interpolation; left behind, it would still hold the place
        // before the teleport.
        actor->rigid->setInterpolationWorldTransform(pose);
        // Restarts the motion here, so the teleport is not taken for movement over the step. A
        // waiting MovePosition target is dropped too, or it would pull the body away again.
        actor->stepPosition = position;
        actor->hasMovePosition = false;
        actor->version = 0; // re-read with its colliders at the next sync
    }
}

void Rigidbody::SetRotation(Quaternion rotation)
{
    GetTransform().SetRotation(rotation);
    if (actor != nullptr) {
        btTransform pose = actor->rigid->getWorldTransform();
        pose.setRotation(ToBt(rotation));
        actor->rigid->setWorldTransform(pose);
        actor->rigid->setInterpolationWorldTransform(pose);
        actor->stepRotation = rotation;
        // Cancels only a waiting rotation; a MovePosition target still stands.
        actor->hasMoveRotation = false;
        actor->version = 0;
    }
}

void Rigidbody::MovePosition(Vector3 position)
{
    // Without an actor no step would pick up the target, so the transform moves at once.
    if (actor == nullptr) {
        GetTransform().SetPosition(position);
        return;
    }
    // Only records the target; a second call before the step replaces the first.
    actor->hasMovePosition = true;
    actor->movePosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation)
{
    if (actor == nullptr) {
        GetTransform().SetRotation(rotation);
        return;
    }
    actor->hasMoveRotation = true;
    actor->moveRotation = Quat::Normalize(rotation);
}

// Forces

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    btRigidBody* rigid = LiveBody(*this, actor);
    // The force is dropped here, not kept for later, when the body is kinematic or out of a scene.
    if (rigid == nullptr) return;
    // Applies waiting settings first, so the force meets the current mass: after SetMass(2), an
    // impulse of 10 must give 5 m/s.
    if (actor->dirty) scene->GetImpl().Rebuild(*actor);
    btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        rigid->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // The solver divides by mass, so multiplying here cancels it: 3 m/s² on 4 kg is applied as
        // 12 N.
        rigid->applyCentralForce(f * mass);
        break;
    case ForceMode::Impulse:
        rigid->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        rigid->setLinearVelocity(rigid->getLinearVelocity() + f * rigid->getLinearFactor());
        break;
    }
    // A sleeping body is not integrated, so it has to be woken for the force to show.
    rigid->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode)
{
    AddForce(GetRotation() * localForce, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode)
{
    btRigidBody* rigid = LiveBody(*this, actor);
    if (rigid == nullptr) return;
    if (actor->dirty) scene->GetImpl().Rebuild(*actor);
    btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        rigid->applyTorque(t);
        break;
    case ForceMode::Acceleration: {
        // Torque that gives this angular acceleration: rotate into the principal axes, scale by inertia.
        btMatrix3x3 basis = rigid->getWorldTransform().getBasis();
        // The basis is a pure rotation, so its transpose is its inverse and brings the torque into
        // body axes.
        btVector3 local = basis.transpose() * t;
        btVector3 inverse = rigid->getInvInertiaDiagLocal();
        // An inverse inertia of 0 marks an axis that cannot turn; it gets no torque instead of a
        // division by zero. With 0.5, an acceleration of 3 needs a torque of 6.
        for (int i = 0; i < 3; ++i)
            local[i] = inverse[i] != 0.0f ? local[i] / inverse[i] : 0.0f;
        rigid->applyTorque(basis * local);
        break;
    }
    case ForceMode::Impulse:
        rigid->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        rigid->setAngularVelocity(rigid->getAngularVelocity() + t * rigid->getAngularFactor());
        break;
    }
    rigid->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode)
{
    btRigidBody* rigid = LiveBody(*this, actor);
    if (rigid == nullptr) return;
    if (actor->dirty) scene->GetImpl().Rebuild(*actor);
    btVector3 f = ToBt(force);
    // Bullet takes the arm relative to the centre of mass, not a world position.
    btVector3 arm = ToBt(worldPosition - GetPosition());
    switch (mode) {
    case ForceMode::Force:
        rigid->applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        rigid->applyForce(f * mass, arm);
        break;
    case ForceMode::Impulse:
        rigid->applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        // Scaled by mass, the impulse changes the linear velocity by the given amount, and its arm
        // also adds spin according to the inertia.
        rigid->applyImpulse(f * mass, arm);
        break;
    }
    rigid->activate(true);
}

// Searches the solid colliders only, not the triggers, and compares squared distances, which give
// the same order without a root. On a tie the earlier collider wins.
Vector3 Rigidbody::ClosestPointOnColliders(Vector3 position) const
{
    if (actor == nullptr || actor->colliders.empty()) return GetPosition();
    Vector3 best = GetPosition();
    float bestDistance = Mathf::Infinity;
    for (Collider* collider : actor->colliders) {
        Vector3 point = collider->ClosestPoint(position);
        float distance = Vec3::SqrMagnitude(point - position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

Bounds Rigidbody::GetBounds() const
{
    Bounds bounds{GetPosition(), Vec3::Zero};
    if (actor == nullptr) return bounds;
    // The first box replaces the starting point instead of growing it; otherwise a collider set
    // off from the centre would give bounds stretched back to the centre.
    bool first = true;
    auto add = [&](const Collider& collider) {
        if (first)
            bounds = collider.GetBounds();
        else
            bounds.Encapsulate(collider.GetBounds());
        first = false;
    };
    for (Collider* collider : actor->colliders)
        add(*collider);
    for (ColliderActor* trigger : actor->triggers)
        add(*trigger->collider);
    return bounds;
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode)
{
    if (LiveBody(*this, actor) == nullptr) return;
    float scale = 1.0f;
    if (radius > 0.0f) {
        float distance = Vec3::Distance(ClosestPointOnColliders(position), position);
        if (distance > radius) return;
        // Falls off linearly: with radius 10, a surface 2.5 away gets 0.75 of the force, and one
        // at exactly 10 gets none.
        scale = 1.0f - distance / radius;
    }
    Vector3 centre = position - Vector3(0.0f, upwardsModifier, 0.0f);
    Vector3 direction = Vec3::Normalize(GetWorldCenterOfMass() - centre);
    // With the centre of mass on the lowered blast point there is no direction to push in.
    if (direction == Vec3::Zero) return;
    AddForce(direction * (force * scale), mode);
}

// Sleep

bool Rigidbody::IsSleeping() const
{
    return actor != nullptr && actor->rigid->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep()
{
    // Velocities are cleared first, so the body is at rest when it wakes rather than resuming its
    // old motion.
    if (btRigidBody* rigid = LiveBody(*this, actor)) {
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
        rigid->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp()
{
    if (btRigidBody* rigid = LiveBody(*this, actor)) rigid->activate(true);
}

} // namespace Engine
