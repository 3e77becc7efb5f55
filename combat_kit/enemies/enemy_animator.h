// enemy_animator.h: the older enemy kit's animations.
//
// EnemyAnimator: "Idle" when created; from its first frame "Run" (melee only) and, on each attack,
// "Attack mode" = TypeOfAttack then "Attack". RangeOfAttack shows between the boss's attack
// animation events and hides on death.
// EnemyTowerAnimator: the animator stays off until the enemy's death, which plays "Lose".
// Sections: EnemyAnimator, EnemyTowerAnimator
#pragma once

#include "combat_kit/enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/types/enum_table.h"

namespace Misc::Physic {
class Ragdoll;
}

namespace Cobaltine::Visual::Other {

class EnemyAnimator final : public ::Engine::Behaviour {
    ENG_OBJECT(EnemyAnimator, ::Engine::Behaviour)
public:
    ENG_NESTED_ENUM(AttackType, int, Mille = 0, Range = 1)

    /// Shown during a boss attack.
    ::Engine::Ref<::Engine::SceneObject> RangeOfAttack;
    AttackType TypeOfAttack = AttackType::Mille;

    /// Sets "Run" unless the enemy attacks at range.
    void StartRun();
    void A_BossStartAttack();
    void A_BossAttack() {}
    void A_BossEndAttackAnimation();

    static void Bind(::Engine::TypeBuilder<EnemyAnimator>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OnAttack();
    void OnDead(::Misc::Enemies::Enemy::DeathState state);
    void ShowRange(bool visible);

    static inline const int Attack = ::Engine::Animator::StringToHash("Attack");
    static inline const int Run = ::Engine::Animator::StringToHash("Run");
    static inline const int AttackModeKey = ::Engine::Animator::StringToHash("Attack mode");

    ::Engine::Ref<::Misc::Enemies::Enemy> _enemy;
    ::Engine::Ref<::Engine::Animator> _animator;
    ::Engine::Ref<::Misc::Physic::Ragdoll> _ragdoll; // found; not used further
};

} // namespace Cobaltine::Visual::Other

namespace Cobaltine::Enemies {

class EnemyTowerAnimator final : public ::Engine::Behaviour {
    ENG_OBJECT(EnemyTowerAnimator, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<EnemyTowerAnimator>& /*type*/) {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void OnDead(::Misc::Enemies::Enemy::DeathState state);

    ::Engine::Ref<::Misc::Enemies::Enemy> _enemy;
    ::Engine::Ref<::Engine::Animator> _animator;
};

} // namespace Cobaltine::Enemies
