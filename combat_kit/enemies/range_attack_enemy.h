// range_attack_enemy.h: arms an enemy with the ranged-enemy spell of AIConfig.
//
// On its first frame it instantiates the spell's weapon under the enemy, gives it the enemy's body
// and the spell, starts its use and its firing; each weapon shot raises the enemy's OnAttack, and
// the enemy's death (not its destruction) ends the firing and the use.
// Sections: RangeAttackEnemy
#pragma once

#include "combat_kit/enemies/enemy.h"
#include "combat_kit/spells/weapon_base.h"
#include "engine/component.h"

namespace Cobaltine::Enemies {

class RangeAttackEnemy final : public ::Engine::Behaviour {
    ENG_OBJECT(RangeAttackEnemy, ::Engine::Behaviour)
public:
    /// Null until the first frame (or when the spell has no usable weapon template).
    ::Cobaltine::Weapons::WeaponBase* Weapon() const { return _weapon.Get(); }

    static void Bind(::Engine::TypeBuilder<RangeAttackEnemy>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnDead(::Misc::Enemies::Enemy::DeathState state);
    void OnWeaponShot();

    ::Core::Damagables::Damageable::Team _team = ::Core::Damagables::Damageable::Team::Enemy; // nothing reads it
    ::Engine::Ref<::Cobaltine::Weapons::WeaponBase> _weapon;
    ::Engine::Ref<::Core::Damagables::Damageable> _damagable;
    ::Engine::Ref<::Misc::Enemies::Enemy> _enemy;
    ::Engine::Ref<AIConfig> _aiConfig;
};

} // namespace Cobaltine::Enemies
