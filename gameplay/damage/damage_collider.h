// damage_collider.h: deals damage to the Damageable on whatever its object's colliders touch.
//
// On a trigger or collision entry while enabled: the other object's Damageable takes _damageCount
// as _attachedTeam with a RepulsionParameter pointing from this object to it (power _force), then
// OnDamageThrown carries that body's position, whether or not the hit was accepted.
#pragma once

#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damageable.h"

namespace Misc::Damagables {

using Core::Damagables::Damageable;

class DamageCollider final : public Engine::Behaviour {
    ENG_OBJECT(DamageCollider, Engine::Behaviour)
public:
    void ChangeDamage(float newDamage) { _damageCount = newDamage; }
    float GetDamage() const { return _damageCount; }
    /// The team the damage is dealt as.
    void SetAttachedTeam(Damageable::Team team) { _attachedTeam = team; }
    Damageable::Team GetAttachedTeam() const { return _attachedTeam; }

    Engine::Event<Engine::Vector3> OnDamageThrown;

    static void Bind(Engine::TypeBuilder<DamageCollider>& type);

protected:
    void OnEnabled() override { _isEnable = true; }
    void OnDisabled() override { _isEnable = false; }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void Touch(Engine::Collider* other);
    void ThrowDamage(Damageable& body);

    Damageable::Team _attachedTeam = Damageable::Team::Enemy;
    float _damageCount = 1.0f;
    float _force = 1.0f;
    bool _isEnable = false;
    Effects::RepulsionParameters _parameters;
};

} // namespace Misc::Damagables
