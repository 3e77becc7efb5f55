// physic_material.h: how a collider's surface rubs and bounces.
//
// - Shared by colliders through std::shared_ptr, like render materials.
// - A collider without one has friction 0.5 and no bounce. With one, contacts use
//   `dynamicFriction` as the friction and `bounciness` (0..1) as the restitution.
#pragma once

#include "engine/object.h"

#include <string>

namespace Engine {

class PhysicMaterial final : public Object {
    ENG_OBJECT(PhysicMaterial, Object)
public:
    explicit PhysicMaterial(std::string materialName = "Physic Material") : Object(std::move(materialName)) {}

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

} // namespace Engine
