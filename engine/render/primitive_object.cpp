#include "engine/render/primitive_object.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene_object.h"

namespace Engine {

namespace {
const char* NameOf(PrimitiveKind kind)
{
    switch (kind) {
    case PrimitiveKind::Cube:
        return "Cube";
    case PrimitiveKind::Sphere:
        return "Sphere";
    case PrimitiveKind::Cylinder:
        return "Cylinder";
    case PrimitiveKind::Capsule:
        return "Capsule";
    case PrimitiveKind::Plane:
        return "Plane";
    case PrimitiveKind::Quad:
        return "Quad";
    }
    return "Primitive";
}
} // namespace

SceneObject& CreatePrimitiveObject(PrimitiveKind kind)
{
    SceneObject& object = SceneObject::Create(NameOf(kind));
    object.AddComponent<MeshFilter>().SetPrimitive(kind);
    object.AddComponent<MeshRenderer>();
    if (kind == PrimitiveKind::Cube) object.AddComponent<BoxCollider>();
    if (kind == PrimitiveKind::Sphere) object.AddComponent<SphereCollider>();
    if (kind == PrimitiveKind::Capsule) object.AddComponent<CapsuleCollider>();
    return object;
}

} // namespace Engine
