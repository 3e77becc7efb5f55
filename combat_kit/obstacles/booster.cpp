/*
 * Launches a player that enters the trigger by giving its body the velocity of an arc to the
 * target. OnTriggerEnter filters the contact and finds the body; Jump works out the arc and can
 * also be called directly with another body.
 */
#include "combat_kit/obstacles/booster.h"

#include "core/extensions/exceptions.h"
#include "core/extensions/vectors.h"
#include "engine/physics/collider.h"
#include "gameplay/game_loop/player_logic.h"

namespace lumo::Entities {

void Booster::OnTriggerEnter(::Engine::Collider& other)
{
    ::Engine::SceneObject& object = other.GetSceneObject();
    // This test comes before the body check, so other objects without a Rigidbody pass through and
    // do not raise the error.
    if (object.GetComponent<::Keelhart::Core::Runtime::Player::Logic::SinglePlayer>() == nullptr) return;
    auto* rb = object.GetComponent<::Engine::Rigidbody>();
    if (rb == nullptr)
        throw ::Keelhart::Modules::Extensions::Exceptions::NullReferenceError(
            "у " + object.GetName() + " отсутсвтует риджетбоди, без него бустер работать не может");
    Jump(*rb);
}

void Booster::Jump(::Engine::Rigidbody& rb)
{
    using ::Keelhart::Modules::Extensions::EngineStructs::Vector3Extensions;
    ::Engine::Vector3 velocity = Vector3Extensions::CalculateVelocity(rb.GetPosition(), _target->GetPosition(), _angle);
    // NaN marks an arc that cannot be solved, and it must not reach the physics body.
    if (Vector3Extensions::IsNaN(velocity)) return;
    // The old velocity is replaced, not added to, so the arc does not depend on how the body
    // arrived.
    rb.SetVelocity(velocity);
}

void Booster::Bind(::Engine::TypeBuilder<Booster>& type)
{
    type.Field("_target", &Booster::_target);
    type.Field("_angle", &Booster::_angle);
}

} // namespace lumo::Entities
