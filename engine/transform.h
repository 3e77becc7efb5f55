// transform.h: position, rotation and scale in a parent-child hierarchy.
//
// - Local values are stored; world values are computed through the parents and cached until a
//   local value of the transform or an ancestor changes.
// - SetParent keeps the world pose by default; with worldPositionStays = false it keeps the local one.
// - Children keep their order; Find looks up a direct child by name, or a path "a/b/c". Removing a
//   child leaves a hole that the next read of the list closes, so removing many costs one pass.
// - Re-parenting moves the object between scenes with its new root and updates activity.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class Space { World, Self };

class Transform final : public Component {
    ENG_OBJECT(Transform, Component)
public:
    Vector3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    Quaternion GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 GetPosition() const;
    void SetPosition(Vector3 value);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion value);
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// World scale, exact for uniform scales and unrotated hierarchies.
    Vector3 GetLossyScale() const;

    Vector3 GetForward() const;
    Vector3 GetRight() const;
    Vector3 GetUp() const;
    /// Rotates so that forward points along `direction`.
    void SetForward(Vector3 direction);

    const Matrix4x4& GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const; ///< rotation only
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    Vector3 TransformVector(Vector3 localVector) const; ///< rotation and scale
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vec3::Up);
    void LookAt(const Transform& target, Vector3 worldUp = Vec3::Up);

    Transform* GetParent() const { return parent; }
    /// Null parent makes the object a root of its current scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& GetRoot();
    bool IsChildOf(const Transform& ancestor) const; ///< true for itself too
    int GetChildCount() const { return static_cast<int>(GetChildren().size()); }
    Transform* GetChild(int index) const; ///< null when out of range
    /// Valid until the children change.
    const std::vector<Transform*>& GetChildren() const
    {
        CompactChildren();
        return children;
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Direct child by name, or a '/'-separated path of names; null when absent.
    Transform* Find(std::string_view path) const;
    /// Depth-first search of the whole subtree (not itself) by name.
    Transform* FindDeep(std::string_view childName) const;
    void DetachChildren();

    /// Bumped on every change of this transform's world pose or an ancestor's.
    uint64_t GetVersion() const;

private:
    friend class SceneObject;
    friend class World;

    void MarkDirty();
    void UpdateCache() const;
    void AddChild(Transform& child);
    void RemoveChild(Transform& child);
    void CompactChildren() const;

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    Transform* parent = nullptr;
    mutable std::vector<Transform*> children; // null where a child was removed, until compacted
    mutable size_t childHoles = 0;            // removed children not yet compacted
    mutable size_t childSlot = 0;             // index in the parent's children

    mutable Matrix4x4 localToWorld{1.0f};
    mutable Quaternion worldRotation{1, 0, 0, 0};
    mutable bool dirty = true;
    mutable bool versionSeen = false; // the version was read since it was last bumped
    uint64_t version = 1;
};

} // namespace Engine
