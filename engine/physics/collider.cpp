/*
 * Turns each collider's local size and its transform's scale into world-space measures, and from
 * those derives the Bullet shape key, the bounds and the closest point. Enabling and disabling
 * move the collider in and out of a physics scene, and setters report to that scene through
 * ShapeChanged. Keys hold sizes already scaled, so a change of scale gives a different key. Bounds
 * and closest points are computed directly from the world measures, without asking Bullet.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_system.h"
#include "engine/scene_object.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Mirrored transforms have negative scale components; magnitudes keep sizes from turning negative.
Vector3 AbsScale(const Transform& transform)
{
    Vector3 s = transform.GetLossyScale();
    return Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
}

float MaxComponent(Vector3 v)
{
    return std::max(v.x, std::max(v.y, v.z));
}

// Keeps Bullet's collision margin inside small shapes.
void FitMargin(btCollisionShape& shape, float smallestHalfSize)
{
    // The margin is a fifth of the smallest half size, held between 0.0001 and 0.04: a half size
    // of 0.05 gives 0.01, while 0.5 would give 0.1 and is capped at 0.04.
    shape.setMargin(std::min(0.04f, std::max(smallestHalfSize * 0.2f, 1e-4f)));
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p)
{
    Vector3 ab = b - a;
    float lengthSquared = Vec3::Dot(ab, ab);
    // A capsule short enough to be a sphere has a segment of zero length; t then stays 0 and the
    // division is skipped.
    float t = lengthSquared > 0.0f ? Mathf::Clamp01(Vec3::Dot(p - a, ab) / lengthSquared) : 0.0f;
    return a + ab * t;
}

Vector3 ClosestOnSphere(Vector3 center, float radius, Vector3 p)
{
    Vector3 offset = p - center;
    float distance = Vec3::Magnitude(offset);
    if (distance <= radius) return p;
    // The distance exceeds the radius here, so it cannot be zero. With radius 2 and distance 5 the
    // offset shrinks to 2/5.
    return center + offset * (radius / distance);
}

} // namespace

std::unique_ptr<btCollisionShape> ColliderShapeKey::MakeShape() const
{
    switch (kind) {
    case Box: {
        auto shape = std::make_unique<btBoxShape>(btVector3(a, b, c));
        FitMargin(*shape, std::min(a, std::min(b, c)));
        return shape;
    }
    case Sphere:
        return std::make_unique<btSphereShape>(a);
    case CapsuleX:
        // Bullet's capsule height is the distance between the cap centres, so b is the straight
        // part and not the total height.
        return std::make_unique<btCapsuleShapeX>(a, b);
    case CapsuleY:
        return std::make_unique<btCapsuleShape>(a, b);
    case CapsuleZ:
        return std::make_unique<btCapsuleShapeZ>(a, b);
    case None:
        break;
    }
    return nullptr;
}

std::unique_ptr<btCollisionShape> Collider::CreateShape() const
{
    return GetShapeKey().MakeShape();
}

Collider::~Collider()
{
    // Normally gone through OnDisabled; this covers components freed without it.
    if (scene != nullptr) scene->RemoveCollider(*this);
    // Comes after the removal, because the spare is the record held while the collider is out of
    // the scene.
    if (spare != nullptr) PhysicsScene::DropSpare(*this);
}

void Collider::OnEnabled()
{
    Physics::Get(GetWorld()).SceneOf(GetSceneObject()).AddCollider(*this);
}

void Collider::OnDisabled()
{
    if (scene != nullptr) scene->RemoveCollider(*this);
}

void Collider::SetTrigger(bool value)
{
    // Setting the same value again costs no rebuild; the other setters notify the scene every
    // time.
    if (trigger == value) return;
    trigger = value;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 localOffset)
{
    center = localOffset;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> value)
{
    material = std::move(value);
    ShapeChanged();
}

void Collider::ShapeChanged()
{
    if (scene != nullptr) scene->ColliderChanged(*this);
}

Vector3 Collider::GetWorldCenter() const
{
    return GetTransform().TransformPoint(center);
}
Quaternion Collider::GetWorldRotation() const
{
    return GetTransform().GetRotation();
}

// Box

void BoxCollider::SetSize(Vector3 localSize)
{
    size = glm::abs(localSize);
    ShapeChanged();
}

Vector3 BoxCollider::GetWorldHalfExtents() const
{
    return size * AbsScale(GetTransform()) * 0.5f;
}

ColliderShapeKey BoxCollider::GetShapeKey() const
{
    // A flat or zero-scaled box still gives Bullet a positive size. GetBounds and ClosestPoint use
    // the unfloored extents.
    Vector3 half = glm::max(GetWorldHalfExtents(), Vector3(1e-4f));
    return {ColliderShapeKey::Box, half.x, half.y, half.z};
}

Bounds BoxCollider::GetBounds() const
{
    Vector3 half = GetWorldHalfExtents();
    glm::mat3 rotation = glm::mat3_cast(GetWorldRotation());
    // The matrix columns are the box's axes in world space; summing their magnitudes, weighted by
    // half extent, gives the enclosing axis-aligned box. Half extents (2, 1, 1) turned 90 degrees
    // about Z give (1, 2, 1).
    Vector3 extents = glm::abs(rotation[0]) * half.x + glm::abs(rotation[1]) * half.y + glm::abs(rotation[2]) * half.z;
    return {GetWorldCenter(), extents};
}

Vector3 BoxCollider::ClosestPoint(Vector3 position) const
{
    Quaternion rotation = GetWorldRotation();
    Vector3 centre = GetWorldCenter();
    // Only the rotation is undone, not the scale, because the half extents are already in world
    // units.
    Vector3 local = Quat::Inverse(rotation) * (position - centre);
    Vector3 half = GetWorldHalfExtents();
    return centre + rotation * glm::clamp(local, -half, half);
}

// Sphere

void SphereCollider::SetRadius(float localRadius)
{
    radius = std::fabs(localRadius);
    ShapeChanged();
}

float SphereCollider::GetWorldRadius() const
{
    // A sphere stays round under uneven scale: radius 0.5 at scale (1, 2, 4) becomes 2.
    return radius * MaxComponent(AbsScale(GetTransform()));
}

ColliderShapeKey SphereCollider::GetShapeKey() const
{
    return {ColliderShapeKey::Sphere, std::max(GetWorldRadius(), 1e-4f)};
}

Bounds SphereCollider::GetBounds() const
{
    float r = GetWorldRadius();
    return {GetWorldCenter(), Vector3(r)};
}

Vector3 SphereCollider::ClosestPoint(Vector3 position) const
{
    return ClosestOnSphere(GetWorldCenter(), GetWorldRadius(), position);
}

// Capsule

void CapsuleCollider::SetRadius(float localRadius)
{
    radius = std::fabs(localRadius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float localHeight)
{
    height = std::fabs(localHeight);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis)
{
    direction = axis;
    ShapeChanged();
}

float CapsuleCollider::GetWorldRadius() const
{
    // The radius follows the larger of the two scales across the axis; scale along the axis
    // affects only the length.
    Vector3 s = AbsScale(GetTransform());
    switch (direction) {
    case Axis::X:
        return radius * std::max(s.y, s.z);
    case Axis::Y:
        return radius * std::max(s.x, s.z);
    case Axis::Z:
        return radius * std::max(s.x, s.y);
    }
    return radius;
}

float CapsuleCollider::GetWorldSegmentLength() const
{
    Vector3 s = AbsScale(GetTransform());
    // The Axis values 0, 1 and 2 double as vector component indices, here and in GetWorldSegment.
    float axisScale = s[static_cast<int>(direction)];
    // Height 2 and radius 0.5 at scale 1 leave a straight part of 1. Squashed to 0.25 along the
    // axis it would be 0.5 - 1, so it is clamped to 0.
    return std::max(0.0f, height * axisScale - 2.0f * GetWorldRadius());
}

void CapsuleCollider::GetWorldSegment(Vector3& a, Vector3& b) const
{
    Vector3 axis(0.0f);
    axis[static_cast<int>(direction)] = 1.0f;
    Vector3 offset = GetWorldRotation() * axis * (GetWorldSegmentLength() * 0.5f);
    Vector3 centre = GetWorldCenter();
    a = centre - offset;
    b = centre + offset;
}

ColliderShapeKey CapsuleCollider::GetShapeKey() const
{
    float r = std::max(GetWorldRadius(), 1e-4f);
    float length = GetWorldSegmentLength();
    switch (direction) {
    case Axis::X:
        return {ColliderShapeKey::CapsuleX, r, length};
    case Axis::Z:
        return {ColliderShapeKey::CapsuleZ, r, length};
    case Axis::Y:
        break;
    }
    return {ColliderShapeKey::CapsuleY, r, length};
}

Bounds CapsuleCollider::GetBounds() const
{
    Vector3 a, b;
    GetWorldSegment(a, b);
    float r = GetWorldRadius();
    // Bounds of the two end points, grown by the radius on every side: an upright segment of
    // length 1 with radius 0.5 gives extents (0.5, 1, 0.5).
    Vector3 low = Vec3::Min(a, b) - Vector3(r), high = Vec3::Max(a, b) + Vector3(r);
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 position) const
{
    Vector3 a, b;
    GetWorldSegment(a, b);
    // The nearest segment point serves as the centre of a sphere, which covers the caps and the
    // straight side alike.
    return ClosestOnSphere(ClosestOnSegment(a, b, position), GetWorldRadius(), position);
}

} // namespace Engine
