/*
 * Edits chosen axes of a transform and walks the scene hierarchy. The setters read the whole
 * position, replace the chosen components and write it back, in either world or local space. The
 * object helpers climb parent links to build a path, or recurse through children to apply a layer
 * or tag.
 */
#include "core/extensions/iteration_filter.h"

#include "engine/scene_object.h"

namespace Keelhart::Modules::Extensions::EngineTypes {

using Engine::Transform;
using Engine::Vector3;

Vector3 TransformExtensions::DirectionTo(const Transform& source, const Transform& target)
{
    return DirectionTo(source, target.GetPosition());
}

Vector3 TransformExtensions::DirectionTo(const Transform& source, Vector3 target)
{
    // Target minus source points away from the source: from (1,0,0) to (4,0,0) the difference
    // (3,0,0) normalizes to (1,0,0).
    return Engine::Vec3::Normalize(target - source.GetPosition());
}

void TransformExtensions::SetXPos(Transform& t, float x)
{
    Vector3 p = t.GetPosition();
    t.SetPosition({x, p.y, p.z});
}

void TransformExtensions::SetYPos(Transform& t, float y)
{
    Vector3 p = t.GetPosition();
    t.SetPosition({p.x, y, p.z});
}

void TransformExtensions::SetXPosLocal(Transform& t, float x)
{
    Vector3 p = t.GetLocalPosition();
    t.SetLocalPosition({x, p.y, p.z});
}

void TransformExtensions::SetYPosLocal(Transform& t, float y)
{
    Vector3 p = t.GetLocalPosition();
    t.SetLocalPosition({p.x, y, p.z});
}

void TransformExtensions::SetZPosLocal(Transform& t, float z)
{
    Vector3 p = t.GetLocalPosition();
    t.SetLocalPosition({p.x, p.y, z});
}

void TransformExtensions::SetXZPosLocal(Transform& t, float x, float z)
{
    Vector3 p = t.GetLocalPosition();
    t.SetLocalPosition({x, p.y, z});
}

void TransformExtensions::SetXZPosLocal(Transform& t, const Transform& other)
{
    Vector3 o = other.GetLocalPosition();
    SetXZPosLocal(t, o.x, o.z);
}

void TransformExtensions::SetXZpos(Transform& t, const Transform& other)
{
    Vector3 p = t.GetPosition(), o = other.GetPosition();
    t.SetPosition({o.x, p.y, o.z});
}

std::string SceneObjectExtension::GetParentNameHierarchy(const Engine::SceneObject& object)
{
    std::vector<const Transform*> chain;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent())
        chain.push_back(t);
    std::string text;
    // The chain was gathered from the object up to the root, so reading it backwards puts the root
    // first. An arrow follows each name, the last included: Gun under Player gives
    // "Player->Gun->".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        text += (*it)->GetSceneObject().GetName() + "->";
    return text;
}

void SceneObjectExtension::MoveToLayer(Engine::SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (Transform* child : object.GetTransform().GetChildren())
        MoveToLayer(child->GetSceneObject(), layer);
}

void SceneObjectExtension::MoveToTag(Engine::SceneObject& object, const std::string& tag, bool needChildren)
{
    object.SetTag(tag);
    // The recursive call passes true, so the tag reaches all descendants and not just direct
    // children.
    if (needChildren)
        for (Transform* child : object.GetTransform().GetChildren())
            MoveToTag(child->GetSceneObject(), tag, true);
}

bool SceneObjectExtension::IsInLayerMask(const Engine::SceneObject& object, uint32_t mask)
{
    int layer = object.GetLayer();
    // The range test must come first, because shifting a 32-bit value by a negative count or by 32
    // or more is undefined. Layer 3 tests the bit worth 8, so mask 10 (8 + 2) matches and mask 4
    // does not.
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

} // namespace Keelhart::Modules::Extensions::EngineTypes
