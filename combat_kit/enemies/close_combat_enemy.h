// close_combat_enemy.h: hits the player or the nearest foe in melee range.
//
// Every _delayBetweenAttack seconds while enabled: with a target strictly closer than
// _rangeToAttack and its own body alive, deal _damage to the target as the body's team and raise
// the enemy's OnAttack. Each StartAttack while a loop runs adds another loop.
// Sections: CloseCombatEnemy
#pragma once

#include "combat_kit/enemies/enemy.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "engine/types/enum_table.h"
#include "gameplay/damage/damageable.h"

namespace Misc::Enemies {

class CloseCombatEnemy final : public ::Engine::Behaviour {
    ENG_OBJECT(CloseCombatEnemy, ::Engine::Behaviour)
public:
    ENG_NESTED_ENUM(TargetType, int, Player = 0, NearestEnemy = 1)

    /// Starts one more attack loop.
    void StartAttack();
    /// The player's body, or the nearest body (dead ones too) of GetAllEnemysOfTeam for the body's
    /// team; null when there is none. A type outside the enum throws ArgumentOutOfRangeError.
    ::Core::Damagables::Damageable* GetTarget() const;

    static void Bind(::Engine::TypeBuilder<CloseCombatEnemy>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override { StartAttack(); }

private:
    ::Engine::Routine AttackLoop();

    TargetType _target = TargetType::Player;
    int _damage = 0;
    float _delayBetweenAttack = 0.5f; ///< seconds
    float _rangeToAttack = 0.0f;      ///< world units
    ::Engine::Ref<::Core::Damagables::Damageable> _damagable;
    ::Engine::Ref<Enemy> _enemy;
    bool _isSubscribe = false; // carried; nothing reads it
};

} // namespace Misc::Enemies
