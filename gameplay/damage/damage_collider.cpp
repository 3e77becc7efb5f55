/*
 * Trigger and collision entries both end in Touch, which drops contacts while the component is
 * disabled and passes a found Damageable to ThrowDamage for the hit and the event.
 */
#include "gameplay/damage/damage_collider.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/types/type_registry.h"
#include "gameplay/damage/damagable_effects.h"

namespace Misc::Damagables {

void DamageCollider::OnTriggerEnter(Engine::Collider& other)
{
    Touch(&other);
}

void DamageCollider::OnCollisionEnter(const Engine::Collision& collision)
{
    Touch(collision.collider.Get());
}

void DamageCollider::Touch(Engine::Collider* other)
{
    if (!_isEnable || other == nullptr) return;
    if (auto* body = other->GetComponent<Damageable>()) ThrowDamage(*body);
}

void DamageCollider::ThrowDamage(Damageable& body)
{
    // Read before the hit, so OnDamageThrown reports where the body stood at contact even if a
    // reaction moves it.
    Engine::Vector3 position = body.GetTransform().GetPosition();
    Engine::Vector3 offset = position - GetTransform().GetPosition();
    float length = glm::length(offset);
    // Unit vector away from this object: an offset of (3, 0, 4) has length 5 and gives (0.6, 0,
    // 0.8). Coinciding positions give zero instead of a division by zero.
    Engine::Vector3 direction = length > 0.0f ? offset / length : Engine::Vector3(0.0f);
    body.DealDamage(_damageCount, _attachedTeam, _parameters.With(direction, _force));
    if (!OnDamageThrown.IsEmpty()) OnDamageThrown.Invoke(position);
}

void DamageCollider::Bind(Engine::TypeBuilder<DamageCollider>& type)
{
    type.Field("_attachedTeam", &DamageCollider::_attachedTeam)
        .Field("_damageCount", &DamageCollider::_damageCount)
        .Field("_force", &DamageCollider::_force);
}

} // namespace Misc::Damagables
