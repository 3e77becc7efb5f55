// collider.h: the shapes bodies are made of: box, sphere and capsule colliders.
//
// - A collider joins the physics scene while it is enabled and its object is active; leaving
//   (disabled, deactivated or destroyed) ends its contacts with exits on both sides at once.
// - A collider belongs to the nearest Rigidbody on its object or above it; without one it is static.
//   Solid colliders under one body form its compound shape; triggers follow their body.
// - Sizes are in the collider's local space and scale with the transform's lossy scale.
// - Contacts reach every component of the collider's object and of its body's object, disabled
//   behaviours included (they check their own flag, as DamageCollider does).
// Sections: Collider, BoxCollider, SphereCollider, CapsuleCollider
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_types.h"
#include "engine/types/enum_table.h"

#include <memory>

class btCollisionShape;

namespace Engine {

class Rigidbody;
class PhysicsScene;

/// What a collider's Bullet shape is made from at the current scale: equal keys make equal shapes,
/// so a body or trigger coming back from a pool keeps the shape it had.
struct ColliderShapeKey {
    enum Kind : int { None = -1, Box = 0, Sphere = 1, CapsuleX = 2, CapsuleY = 3, CapsuleZ = 4 };
    Kind kind = None;
    float a = 0.0f, b = 0.0f, c = 0.0f; // box: half extents; sphere: radius; capsule: radius, length

    bool operator==(const ColliderShapeKey&) const = default;
    /// A new Bullet shape for this key (null for None).
    std::unique_ptr<btCollisionShape> MakeShape() const;
};

class Collider : public Behaviour {
    ENG_OBJECT(Collider, Behaviour)
public:
    ~Collider() override;

    /// Trigger colliders report overlaps and never push bodies.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    Vector3 GetCenter() const { return center; }
    /// Offset of the shape's centre in the collider's local space.
    void SetCenter(Vector3 localOffset);
    /// The surface material (null: the default surface).
    const std::shared_ptr<PhysicMaterial>& GetSharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> value);

    /// The body this collider moves with, or null (static, or not in a physics scene).
    Rigidbody* GetAttachedRigidbody() const { return attachedBody; }
    /// True while the collider is part of a physics scene.
    bool IsInScene() const { return scene != nullptr; }
    PhysicsScene* GetPhysicsScene() const { return scene; }

    /// World bounds of the shape.
    virtual Bounds GetBounds() const = 0;
    /// The point on or inside the shape nearest to `position` (itself when inside).
    virtual Vector3 ClosestPoint(Vector3 position) const = 0;

    /// The world pose of the shape's centre (transform pose moved by the scaled centre).
    Vector3 GetWorldCenter() const;
    Quaternion GetWorldRotation() const;

    /// The shape's key at the transform's current scale (internal).
    virtual ColliderShapeKey GetShapeKey() const = 0;
    /// A new Bullet shape at the transform's current scale (internal).
    std::unique_ptr<btCollisionShape> CreateShape() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Size or shape data changed: the physics scene rebuilds what uses it.
    void ShapeChanged();

private:
    friend class PhysicsScene;

    Vector3 center{0, 0, 0};
    std::shared_ptr<PhysicMaterial> material;
    bool trigger = false;
    PhysicsScene* scene = nullptr;
    Rigidbody* attachedBody = nullptr;
    void* actor = nullptr; // the scene's record of this collider (static and trigger colliders)
    void* spare = nullptr; // that record kept while the collider is out of the scene, for its return
    int childIndex = -1;   // slot in the body's compound shape
};

class BoxCollider final : public Collider {
    ENG_OBJECT(BoxCollider, Collider)
public:
    Vector3 GetSize() const { return size; }
    /// Full size in local units; negative values are taken as their magnitude.
    void SetSize(Vector3 localSize);

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 position) const override;
    ColliderShapeKey GetShapeKey() const override;
    /// World half extents (size × |lossy scale| / 2).
    Vector3 GetWorldHalfExtents() const;

private:
    Vector3 size{1, 1, 1};
};

class SphereCollider final : public Collider {
    ENG_OBJECT(SphereCollider, Collider)
public:
    float GetRadius() const { return radius; }
    void SetRadius(float localRadius);

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 position) const override;
    ColliderShapeKey GetShapeKey() const override;
    /// Radius × the largest |lossy scale| component.
    float GetWorldRadius() const;

private:
    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
    ENG_OBJECT(CapsuleCollider, Collider)
public:
    ENG_NESTED_ENUM(Axis, int, X = 0, Y = 1, Z = 2)

    float GetRadius() const { return radius; }
    void SetRadius(float localRadius);
    /// Total height, caps included; below 2 × radius the capsule is a sphere.
    float GetHeight() const { return height; }
    void SetHeight(float localHeight);
    Axis GetDirection() const { return direction; }
    void SetDirection(Axis axis);

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 position) const override;
    ColliderShapeKey GetShapeKey() const override;
    float GetWorldRadius() const;
    /// World length of the straight part between the cap centres.
    float GetWorldSegmentLength() const;
    /// World end points of the straight part.
    void GetWorldSegment(Vector3& a, Vector3& b) const;

private:
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;
};

} // namespace Engine
