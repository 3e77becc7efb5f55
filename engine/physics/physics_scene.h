// physics_scene.h: one simulated world: its bodies, colliders, joints, contacts and queries.
//
// The main scene is stepped by the frame at the fixed step; other scenes (trajectory previews)
// are stepped by hand with Simulate. Each step, in order:
//
//   rebuild changed shapes → read moved transforms (teleports, kinematic motion → velocity)
//   → make pending joints → Bullet step → write dynamic bodies' transforms
//   → compare touching pairs with the last step → enter / stay / exit → break joints
//
// - Queries see the poses of the last step (or SyncTransforms), and colliders and bodies placed or
//   teleported since; with the system's auto sync on they read every moved transform first.
// - Query results go into caller-owned buffers; the return is the number written (at most the
//   buffer size, in no particular order for the "All" forms). Hits that overlap the shape at the
//   start of a sweep are reported with distance 0, the zero vector as point and the normal against
//   the sweep.
// - Contacts are delivered in a stable order (by collider instance ids), so the same inputs and
//   dt give the same results.
#pragma once

#include "engine/math.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_types.h"

#include <memory>
#include <span>
#include <string>

namespace Engine {

class Collider;
class Rigidbody;
class CharacterJoint;
class PhysicsSystem;

class PhysicsScene {
public:
    PhysicsScene(PhysicsSystem& system, std::string name);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    const std::string& GetName() const { return name; }
    PhysicsSystem& GetSystem() const { return system; }

    /// Whether the frame steps this scene (on for the main scene, off for others).
    bool GetAutoSimulation() const { return autoSimulation; }
    void SetAutoSimulation(bool value) { autoSimulation = value; }
    /// One step of `seconds`, contacts delivered before it returns. Ignored when not positive.
    void Simulate(float seconds);
    /// Number of steps taken so far.
    int64_t GetStepCount() const { return stepCount; }

    /// Pushes moved transforms into the simulation (queries and steps do it themselves).
    void SyncTransforms();

    /// The nearest hit along the ray within maxDistance; false when nothing is hit.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                 LayerMask mask = DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                 LayerMask mask = DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
    }
    /// Every collider the ray crosses (one hit per collider).
    int RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                   LayerMask mask = DefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit on the segment from start to end.
    bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask mask = DefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider a sphere of `radius` meets moving from origin along direction.
    int SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                      float maxDistance = Mathf::Infinity, LayerMask mask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider a box meets moving from center along direction.
    int BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                   Quaternion orientation = Quat::Identity, float maxDistance = Mathf::Infinity,
                   LayerMask mask = DefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the sphere.
    int OverlapSphere(Vector3 position, float radius, std::span<Ref<Collider>> results,
                      LayerMask mask = LayerMask::Everything(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the box.
    int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                   Quaternion orientation = Quat::Identity, LayerMask mask = LayerMask::Everything(),
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Number of colliders, bodies and joints in the scene (for tools and tests).
    int GetColliderCount() const;
    int GetBodyCount() const;

    // Registration, called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    void JointChanged(CharacterJoint& joint);
    /// Layer collision settings or gravity changed in the system.
    void SettingsChanged();
    /// Frees what a component kept for its return to a scene (the component is being freed).
    static void DropSpare(Collider& collider);
    static void DropSpare(Rigidbody& body);

    struct Impl;
    Impl& GetImpl() { return *impl; }

private:
    PhysicsSystem& system;
    std::string name;
    bool autoSimulation = true;
    int64_t stepCount = 0;
    std::unique_ptr<Impl> impl;
};

} // namespace Engine
