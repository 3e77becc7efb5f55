// physics_types.h: the small records physics hands to game code: rays, hits, contacts, modes.
//
// - RaycastHit and Collision hold weak references: a buffer kept across frames reads absent
//   entries for destroyed colliders instead of dangling.
// - A Collision carries at most four contact points (one contact manifold).
// Sections: Ray, modes and flags, Bounds, RaycastHit, ContactPoint and Collision
#pragma once

#include "engine/bounds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/types/enum_table.h"

#include <array>
#include <cstdint>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class SceneObject;

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1}; // unit length

    Ray() = default;
    /// Normalises `dir`.
    Ray(Vector3 start, Vector3 dir) : origin(start), direction(Vec3::Normalize(dir)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// How AddForce and friends change a body.
enum class ForceMode {
    Force,          // newtons, over the next step (mass-dependent)
    Acceleration,   // m/s², over the next step (mass-independent)
    Impulse,        // N·s, at once (mass-dependent)
    VelocityChange, // m/s, at once (mass-independent)
};

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal, // the physics setting (on by default)
    Ignore,
    Collide,
};

/// Axes a body may not move or turn along (world axes); combine with |.
ENG_ENUM(RigidbodyConstraints, uint32_t, None = 0, FreezePositionX = 1u << 1, FreezePositionY = 1u << 2,
         FreezePositionZ = 1u << 3, FreezeRotationX = 1u << 4, FreezeRotationY = 1u << 5, FreezeRotationZ = 1u << 6,
         FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
         FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
         FreezeAll = FreezePosition | FreezeRotation)
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag)
{
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// Continuous: swept against fast motion, for small quick bodies.
ENG_ENUM(CollisionDetectionMode, int, Discrete, Continuous)

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // absent for static colliders
    Ref<Transform> transform; // the rigid body's transform, or the collider's own without one
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f; // from the query's origin along its direction
};

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0}; // points from the other collider towards this one
    float separation = 0.0f; // negative when penetrating
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// A collision as one side sees it: `collider` and `rigidbody` are the other side.
struct Collision {
    static constexpr int MaxContacts = 4;

    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<Transform> transform;          // the other rigid body's transform, or the other collider's
    Vector3 relativeVelocity{0, 0, 0}; // the other side's velocity minus this side's, before the step
    Vector3 impulse{0, 0, 0};          // total impulse the solver applied, pointing like the normals
    std::array<ContactPoint, MaxContacts> contacts{};
    int contactCount = 0;

    int GetContactCount() const { return contactCount; }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
    SceneObject* GetSceneObject() const;
};

} // namespace Engine
