/*
 * Turns the events of an Enemy into animator calls. EnemyAnimator feeds attacks to the animator as
 * parameters and switches the range marker, while EnemyTowerAnimator keeps its animator off until
 * death. Handlers are added as a pair of object and method and taken off with the same pair. A
 * missing enemy, animator or marker just skips the step that needs it.
 */
#include "combat_kit/enemies/enemy_animator.h"

#include "engine/types/type_registry.h"
#include "gameplay/damage/ragdoll.h"

namespace Cobaltine::Visual::Other {

using ::Misc::Enemies::Enemy;

void EnemyAnimator::OnCreated()
{
    _ragdoll = GetComponentInChildren<::Misc::Physic::Ragdoll>(true);
    _animator = GetComponentInChildren<::Engine::Animator>(true);
    if (auto* animator = _animator.Get()) animator->Play("Idle");
}

void EnemyAnimator::OnFirstFrame()
{
    if (Enemy* enemy = _enemy.Get()) {
        enemy->OnAttack.Add({this, &EnemyAnimator::OnAttack});
        // Dead stays connected until OnDestroyed, unlike OnAttack, which goes in OnDisabled, so a
        // death still hides the marker while this component is disabled.
        enemy->Dead.Add({this, &EnemyAnimator::OnDead});
    }
    ShowRange(false);
    StartRun();
}

void EnemyAnimator::OnDisabled()
{
    if (Enemy* enemy = _enemy.Get()) enemy->OnAttack.Remove({this, &EnemyAnimator::OnAttack});
}

void EnemyAnimator::OnDestroyed()
{
    if (Enemy* enemy = _enemy.Get()) enemy->Dead.Remove({this, &EnemyAnimator::OnDead});
}

void EnemyAnimator::StartRun()
{
    if (TypeOfAttack == AttackType::Range) return;
    if (auto* animator = _animator.Get()) animator->SetTrigger(Run);
}

void EnemyAnimator::OnAttack()
{
    auto* animator = _animator.Get();
    if (animator == nullptr) return;
    // The mode goes in before the trigger, so a transition fired by "Attack" already sees the
    // right value: 0 for Mille, 1 for Range.
    animator->SetInteger(AttackModeKey, static_cast<int>(TypeOfAttack));
    animator->SetTrigger(Attack);
}

void EnemyAnimator::OnDead(Enemy::DeathState /*state*/)
{
    // A boss can die between its start and end events; without this the marker would stay visible.
    // The state is ignored, so every kind of death hides it.
    ShowRange(false);
}

void EnemyAnimator::ShowRange(bool visible)
{
    if (auto* range = RangeOfAttack.Get()) range->SetActive(visible);
}

void EnemyAnimator::A_BossStartAttack()
{
    ShowRange(true);
}

void EnemyAnimator::A_BossEndAttackAnimation()
{
    ShowRange(false);
    StartRun();
}

void EnemyAnimator::Bind(::Engine::TypeBuilder<EnemyAnimator>& type)
{
    // No code in the class assigns _enemy; it is filled through this binding.
    type.Field("_enemy", &EnemyAnimator::_enemy);
    type.Field("RangeOfAttack", &EnemyAnimator::RangeOfAttack);
    type.Field("TypeOfAttack", &EnemyAnimator::TypeOfAttack);
    type.Method("StartRun", &EnemyAnimator::StartRun);
    type.Method("A_BossStartAttack", &EnemyAnimator::A_BossStartAttack);
    type.Method("A_BossAttack", &EnemyAnimator::A_BossAttack);
    type.Method("A_BossEndAttackAnimation", &EnemyAnimator::A_BossEndAttackAnimation);
}

} // namespace Cobaltine::Visual::Other

namespace Cobaltine::Enemies {

using ::Misc::Enemies::Enemy;

void EnemyTowerAnimator::OnCreated()
{
    _animator = GetComponentInChildren<::Engine::Animator>(true);
    _enemy = GetComponent<Enemy>();
}

void EnemyTowerAnimator::OnEnabled()
{
    // Paired with OnDisabled, so each enabling connects again; _enemy must already be found by
    // OnCreated.
    if (Enemy* enemy = _enemy.Get()) enemy->Dead.Add({this, &EnemyTowerAnimator::OnDead});
}

void EnemyTowerAnimator::OnDisabled()
{
    if (Enemy* enemy = _enemy.Get()) enemy->Dead.Remove({this, &EnemyTowerAnimator::OnDead});
}

void EnemyTowerAnimator::OnFirstFrame()
{
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
}

void EnemyTowerAnimator::OnDead(Enemy::DeathState /*state*/)
{
    auto* animator = _animator.Get();
    if (animator == nullptr) return;
    // The animator has been off since the first frame, so it is switched on before it is told to
    // play.
    animator->SetEnabled(true);
    animator->Play("Lose");
}

} // namespace Cobaltine::Enemies
