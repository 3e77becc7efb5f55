/*
 * Keeps a tree of local poses and derives world poses from them on demand. Setters store local
 * values and call MarkDirty, which pushes the dirty flag and a new version down the subtree;
 * getters call UpdateCache, which pulls fresh matrices from the parent chain. World-space setters
 * first convert their input into the parent's space. Removed children leave null holes in the
 * child list, so that the slots of their siblings stay valid until CompactChildren closes the
 * gaps. SetParent ties this together: it relinks, restores the pose, marks dirty and then notifies
 * components.
 */
#include "engine/transform.h"

#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"

#include <algorithm>

namespace Engine {

// Several changes in a row with no read between them cost one walk and raise the version by one.
void Transform::MarkDirty()
{
    // A dirty transform whose version nobody read since it was bumped has a subtree in the same
    // state: nothing can tell another change from the last one, so the walk stops here.
    if (dirty && !versionSeen) return;
    dirty = true;
    versionSeen = false;
    ++version;
    for (Transform* child : GetChildren())
        child->MarkDirty();
}

void Transform::AddChild(Transform& child)
{
    // With 5 slots and 3 holes, 6 > 5 compacts the list to 2; with 4 slots and 2 holes it is left
    // alone.
    if (childHoles * 2 > children.size()) CompactChildren(); // a list nobody reads stays at most twice its size
    child.childSlot = children.size();
    children.push_back(&child);
}

void Transform::RemoveChild(Transform& child)
{
    // The stored slot makes removal constant time. It is checked against the list first, and a
    // mismatch falls back to a search; a transform that is not in the list changes nothing.
    size_t slot = child.childSlot;
    if (slot >= children.size() || children[slot] != &child) {
        auto it = std::find(children.begin(), children.end(), &child);
        if (it == children.end()) return;
        slot = static_cast<size_t>(it - children.begin());
    }
    // Erasing here would shift the later children and make their stored slots wrong.
    children[slot] = nullptr;
    ++childHoles;
}

// Closes the holes in place and keeps the sibling order: [A, null, B] becomes [A, B], with B's
// slot going from 2 to 1. The write position cannot pass the read position, so no unread entry is
// overwritten.
void Transform::CompactChildren() const
{
    if (childHoles == 0) return;
    size_t out = 0;
    for (Transform* child : children)
        if (child != nullptr) {
            child->childSlot = out;
            children[out++] = child;
        }
    children.resize(out);
    childHoles = 0;
}

// Recurses upward through the parent's getters until it meets a clean ancestor or the root. A
// clean transform therefore has clean ancestors, which MarkDirty and GetVersion rely on. The
// version is left alone, since refreshing the cache is not a change.
void Transform::UpdateCache() const
{
    if (!dirty) return;
    Matrix4x4 local = TRS(localPosition, localRotation, localScale);
    if (parent != nullptr) {
        localToWorld = parent->GetLocalToWorldMatrix() * local;
        // Rotation is cached apart from the matrix, whose axes also carry scale. Normalizing keeps
        // rounding errors from building up down the chain.
        worldRotation = glm::normalize(parent->GetRotation() * localRotation);
    } else {
        localToWorld = local;
        worldRotation = localRotation;
    }
    dirty = false;
}

uint64_t Transform::GetVersion() const
{
    // Reading a version makes the next change of this transform or an ancestor walk down to it
    // again. Clean or read transforms have only clean or read ancestors, so the climb stops early.
    for (const Transform* t = this; t != nullptr && t->dirty && !t->versionSeen; t = t->parent)
        t->versionSeen = true;
    return version;
}

void Transform::SetLocalPosition(Vector3 value)
{
    localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion value)
{
    // The other code here inverts and multiplies this value as a pure rotation, so it is stored at
    // unit length.
    localRotation = Quat::Normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 value)
{
    localScale = value;
    MarkDirty();
}

Vector3 Transform::GetLocalEulerAngles() const
{
    return Quat::ToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    SetLocalRotation(Quat::Euler(degrees));
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation)
{
    localPosition = position;
    localRotation = Quat::Normalize(rotation);
    MarkDirty();
}

Vector3 Transform::GetPosition() const
{
    UpdateCache();
    // glm matrices are column-major, so the fourth column holds the translation.
    return Vector3(localToWorld[3]);
}

void Transform::SetPosition(Vector3 value)
{
    // The local position is expressed in the parent's space, so the parent does the conversion.
    // With an unrotated parent at x = 10 with scale 2, world x = 14 is stored as (14 - 10) / 2 =
    // 2.
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::GetRotation() const
{
    UpdateCache();
    return worldRotation;
}

void Transform::SetRotation(Quaternion value)
{
    // World rotation is parent * local, so the local one is inverse(parent) * world; the order
    // cannot be swapped.
    SetLocalRotation(parent != nullptr ? Quat::Inverse(parent->GetRotation()) * value : value);
}

Vector3 Transform::GetEulerAngles() const
{
    return Quat::ToEuler(GetRotation());
}
void Transform::SetEulerAngles(Vector3 degrees)
{
    SetRotation(Quat::Euler(degrees));
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    if (parent != nullptr) {
        localPosition = parent->InverseTransformPoint(position);
        localRotation = Quat::Normalize(Quat::Inverse(parent->GetRotation()) * rotation);
    } else {
        localPosition = position;
        localRotation = Quat::Normalize(rotation);
    }
    MarkDirty();
}

// Multiplies the scales up the chain axis by axis and ignores rotations, so it is an approximation
// when a rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::GetLossyScale() const
{
    Vector3 scale = localScale;
    for (const Transform* p = parent; p != nullptr; p = p->parent)
        scale *= p->localScale;
    return scale;
}

Vector3 Transform::GetForward() const
{
    return GetRotation() * Vec3::Forward;
}
Vector3 Transform::GetRight() const
{
    return GetRotation() * Vec3::Right;
}
Vector3 Transform::GetUp() const
{
    return GetRotation() * Vec3::Up;
}
void Transform::SetForward(Vector3 direction)
{
    SetRotation(Quat::LookRotation(direction));
}

// The reference points at the cache, whose contents change at a later refresh; copy the matrix to
// keep a snapshot.
const Matrix4x4& Transform::GetLocalToWorldMatrix() const
{
    UpdateCache();
    return localToWorld;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const
{
    return glm::inverse(GetLocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const
{
    return MultiplyPoint(GetLocalToWorldMatrix(), localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const
{
    // Undo each level so that zero scales give finite results on the other axes.
    Vector3 local = parent != nullptr ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Runs the local transform backwards: translation, then rotation, then scale. Without
    // rotation, an offset of (4, 5, 6) and a scale of (2, 0, 1) give (2, 0, 6).
    local = Quat::Inverse(localRotation) * (local - localPosition);
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(local.x, localScale.x), safeDiv(local.y, localScale.y), safeDiv(local.z, localScale.z)};
}

// Applies rotation without scale or translation, so the length of the direction is kept.
Vector3 Transform::TransformDirection(Vector3 localDirection) const
{
    return GetRotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const
{
    return Quat::Inverse(GetRotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const
{
    return MultiplyVector(GetLocalToWorldMatrix(), localVector);
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const
{
    return MultiplyVector(GetWorldToLocalMatrix(), worldVector);
}

void Transform::Translate(Vector3 offset, Space relativeTo)
{
    // A Self offset is turned but not scaled, so a length of 1 moves the transform one world unit
    // even under a scaled parent.
    SetPosition(GetPosition() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo)
{
    Quaternion delta = Quat::Euler(eulerDegrees);
    // Multiplying the delta on the right turns about the transform's own axes; on the left it
    // turns about the world axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * delta);
    else
        SetRotation(delta * GetRotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo)
{
    Quaternion delta = Quat::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * delta);
    else
        SetRotation(delta * GetRotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees)
{
    Quaternion delta = Quat::AngleAxis(degrees, axis);
    // Turning both the offset from the pivot and the rotation by the same delta moves the object
    // as if fixed to the pivot. Half a turn about Y at the origin takes (1, 0, 0) to (-1, 0, 0).
    Vector3 offset = GetPosition() - point;
    SetPositionAndRotation(point + delta * offset, delta * GetRotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp)
{
    Vector3 direction = worldPoint - GetPosition();
    // Within a millionth of a unit (1e-6 squared is 1e-12) there is no usable direction, so the
    // rotation stays as it is.
    if (Vec3::SqrMagnitude(direction) < 1e-12f) return;
    SetRotation(Quat::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp)
{
    LookAt(target.GetPosition(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parent) return;
    // IsChildOf also counts the transform itself, so this refuses self-parenting as well as a
    // cycle, which would make the upward walks endless.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        Log::Error("Cannot parent '" + GetName() + "' under its own descendant '" + newParent->GetName() + "'.");
        return;
    }
    SceneObject& object = GetSceneObject();
    World& world = object.GetWorld();
    if (newParent != nullptr && newParent->GetSceneObject().IsBeingDestroyed()) {
        Log::Error("Cannot parent '" + GetName() + "' under '" + newParent->GetName() +
                   "' because it is being destroyed.");
        return;
    }
    // A child taken out of a tree that is being disabled for destruction lives on.
    bool saved = object.IsBeingDestroyed();
    if (saved && !world.SaveFromTeardown(object)) return;
    // The world pose is read before relinking, because afterwards a refresh would combine the old
    // local values with the new parent.
    Vector3 worldPosition = GetPosition();
    Quaternion worldRotation_ = GetRotation();
    Vector3 worldScale = GetLossyScale();
    Scene* scene = object.GetScene();

    // A transform is listed either in its parent's children or among the world's roots, so leaving
    // one list is paired below with joining the other.
    if (parent != nullptr)
        parent->RemoveChild(*this);
    else
        world.RootRemoved(object);

    parent = newParent;
    if (parent != nullptr)
        parent->AddChild(*this);
    else
        world.RootAdded(object, scene);

    // Without this step the local values are kept and the object jumps to the same pose relative
    // to its new parent.
    if (worldPositionStays) {
        if (parent != nullptr) {
            localPosition = parent->InverseTransformPoint(worldPosition);
            localRotation = Quat::Normalize(Quat::Inverse(parent->GetRotation()) * worldRotation_);
            Vector3 parentScale = parent->GetLossyScale();
            auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
            // World scale 6 under a parent scale of 2 becomes 3; an axis on which the parent's
            // scale is zero gets 0 instead of a division by zero.
            localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                          safeDiv(worldScale.z, parentScale.z)};
        } else {
            localPosition = worldPosition;
            localRotation = worldRotation_;
            localScale = worldScale;
        }
    }
    // Needed even when the world pose is kept, since the cached values were derived through the
    // old parent.
    MarkDirty();

    // The refresh may end the object's life, so a weak handle is tested before the object is
    // touched again.
    Ref<SceneObject> self(object);
    if (saved)
        object.RefreshSubtree();
    else
        object.RefreshActivity();
    if (!self) return;
    // Iterates over a snapshot of handles, because a callback may add or destroy components; each
    // one is checked again just before its call.
    std::vector<Ref<Component>> components;
    for (const auto& component : object.GetAllComponents())
        components.emplace_back(component.get());
    for (auto& component : components)
        if (Component* c = component.Get(); c != nullptr && c->IsCreated())
            GuardedCall(*c, "OnParentChanged", [c] { c->OnParentChanged(); });
}

Transform& Transform::GetRoot()
{
    Transform* t = this;
    while (t->parent != nullptr)
        t = t->parent;
    return *t;
}

// The walk starts at this transform, so it is true for the transform itself.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const
{
    const auto& list = GetChildren();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const
{
    const std::vector<Transform*>* siblings = nullptr;
    if (parent != nullptr) {
        siblings = &parent->GetChildren();
    } else {
        Scene* scene = GetSceneObject().GetScene();
        if (scene == nullptr) return 0;
        auto& roots = scene->GetRootObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (&roots[i]->GetTransform() == this) return static_cast<int>(i);
        return 0;
    }
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (parent == nullptr) {
        if (Scene* scene = GetSceneObject().GetScene()) scene->MoveRoot(GetSceneObject(), index);
        return;
    }
    // Holes must go first, or they would count as positions.
    parent->CompactChildren();
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // Clamped after the erase, so the highest index means last: of 3 children 2 remain, and index
    // 5 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // The insert shifted other children, so the slots are renumbered for RemoveChild.
    for (size_t i = 0; i < siblings.size(); ++i)
        siblings[i]->childSlot = i;
}

void Transform::SetAsLastSibling()
{
    // Far above any real child count; the clamp turns it into the end of the list.
    SetSiblingIndex(1 << 30);
}

// Follows names separated by '/' and takes the first match on each level without backtracking. An
// empty path gives null, and "a/" finds the same child as "a".
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->GetChildren())
            if (child->GetName() == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// Searches depth first: a match deep under the first child wins over a direct second child. The
// transform itself is not tested.
Transform* Transform::FindDeep(std::string_view childName) const
{
    for (Transform* child : GetChildren()) {
        if (child->GetName() == childName) return child;
        if (Transform* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

void Transform::DetachChildren()
{
    // This must be a copy, since SetParent removes each child from the list being walked.
    auto copy = GetChildren();
    for (Transform* child : copy)
        child->SetParent(nullptr, true);
}

} // namespace Engine
