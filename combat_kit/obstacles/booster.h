// booster.h: a pad that throws the player's body onto a target in a ballistic arc.
//
// - A trigger contact with an object carrying SinglePlayer launches that object's Rigidbody;
//   without one it throws NullReferenceError "у <name> отсутсвтует риджетбоди, без него бустер
//   работать не может" and nothing is launched.
// - Jump sets the body's velocity to the launch velocity towards `_target` at `_angle` degrees
//   (Vector3Extensions::CalculateVelocity); an arc with no real solution leaves it unchanged.
#pragma once

#include "engine/component.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"

namespace lumo::Entities {

class Booster final : public ::Engine::Behaviour {
    ENG_OBJECT(Booster, ::Engine::Behaviour)
public:
    void Jump(::Engine::Rigidbody& rb);

    static void Bind(::Engine::TypeBuilder<Booster>& type);

protected:
    void OnTriggerEnter(::Engine::Collider& other) override;

private:
    ::Engine::Ref<::Engine::Transform> _target;
    float _angle = 45.0f; ///< degrees
};

} // namespace lumo::Entities
