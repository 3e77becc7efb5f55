/*
 * Assembles a scene object from components according to the kind: filter and renderer go on every
 * object, while colliders are added without any setup, so their own defaults decide the fit.
 */
#include "engine/render/primitive_object.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene_object.h"

namespace Engine {

SceneObject& CreatePrimitiveObject(PrimitiveKind kind)
{
    SceneObject& object = SceneObject::Create(std::string(MemberName(kind, "Primitive")));
    object.AddComponent<MeshFilter>().SetPrimitive(kind);
    object.AddComponent<MeshRenderer>();
    if (kind == PrimitiveKind::Cube) object.AddComponent<BoxCollider>();
    if (kind == PrimitiveKind::Sphere) object.AddComponent<SphereCollider>();
    if (kind == PrimitiveKind::Capsule) object.AddComponent<CapsuleCollider>();
    return object;
}

} // namespace Engine
