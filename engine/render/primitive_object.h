// primitive_object.h: ready-made primitive objects, as level tools build them at run time.
//
// CreatePrimitiveObject(Cube) gives a new root object named "Cube" with a MeshFilter of the unit
// cube, a MeshRenderer (default material) and a unit BoxCollider; a Sphere gets a SphereCollider of
// radius 0.5, a Capsule a CapsuleCollider. Other kinds get no collider.
#pragma once

#include "engine/render/mesh.h"

namespace Engine {

class SceneObject;

SceneObject& CreatePrimitiveObject(PrimitiveKind kind);

} // namespace Engine
