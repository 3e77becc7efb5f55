/*
 * Ties an enemy's body, mover, animator and death animation into one reusable unit. Initialize
 * stores the values for a life and StartMove passes speed and direction to the mover. While
 * enabled, the unit listens for its body's death, which starts the death animation, and for that
 * animation's end, which requests the return to the pool. The animator, price text, bar and death
 * animation are optional, but _damageable and _movable are used unchecked in most calls.
 */
#include "gameplay/enemies/enemy_handler.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/text.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damagable_with_shield.h"
#include "gameplay/enemies/death_animation.h"
#include "gameplay/enemies/hp_bar.h"
#include "gameplay/projectiles/movable_object.h"

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {

using Core::Damagables::Damageable;

// Triggers are addressed by hashes computed once at static initialization; the finish state is
// played by its string name instead.
const int EnemyHandler::IdleTriggerName = ::Engine::Animator::StringToHash("Idle");
const int EnemyHandler::RunTriggerName = ::Engine::Animator::StringToHash("Run");
const int EnemyHandler::JumpTriggerName = ::Engine::Animator::StringToHash("Jump");

void EnemyHandler::Initialize(int health, float speed, ::Engine::Vector3 direction, int deathCost)
{
    if (_animator) _animator->SetEnabled(true);
    // The same value fills maximum and current, so health 50 starts the life at 50 of 50.
    _damageable->SetMAXHp(health);
    _damageable->SetHP(static_cast<float>(health));
    _deathCost = deathCost;
    if (_deathCostText) _deathCostText->SetText(::Engine::Text::Format("{0}", deathCost));
    // Speed and direction are only stored here; a unit already walking takes them up at the next
    // StartMove.
    _speed = speed;
    _direction = direction;
}

void EnemyHandler::StartMove()
{
    if (_animator) _animator->SetTrigger(RunTriggerName);
    _movable->StartMove(_speed, _direction);
}

void EnemyHandler::StopMoving()
{
    if (!IsAlive()) return;
    _movable->StopMove();
    if (_animator) _animator->Play(FinalAnimatorStateName);
}

void EnemyHandler::Landing(const ::Engine::Transform& landingPoint)
{
    if (_animator) _animator->SetTrigger(JumpTriggerName);
    // Two jumps at once would both drive the transform, and both would end in Landed.
    if (_jump.IsActive()) _jump.Kill();
    // The landing position is read once, at the call; if the point moves afterwards, the jump
    // still ends at the old place.
    _jump = ::Engine::Tweens::Jump(GetTransform(), landingPoint.GetPosition(), 1.0f, 1, 1.0f).OnComplete([this] {
        Landed();
    });
}

void EnemyHandler::Landed()
{
    // The handle is cleared and velocity calculation switched off before OnLanded, so whatever a
    // listener starts on the unit is not undone afterwards.
    _jump = {};
    _movable->SetCalculateVelocity(false);
    OnLanded.Invoke(*this);
}

void EnemyHandler::SetCalculateVelocity(bool isCalculating)
{
    _movable->SetCalculateVelocity(isCalculating);
}

void EnemyHandler::SetImmortal(bool isImmortal)
{
    _damageable->SetImmortal(isImmortal);
}

void EnemyHandler::DealDamage(float damage, Damageable::Team team, ::Engine::Vector3 direction, float power)
{
    _damageable->DealDamage(damage, team, _parameters.With(direction, power));
}

void EnemyHandler::UpdateMaterial(const std::shared_ptr<::Engine::Material>& material)
{
    if (_deathAnimation) _deathAnimation->UpdateAliveMaterial(material);
}

void EnemyHandler::ResetDeath()
{
    // Killed so that an unfinished jump does not go on moving a unit that is being reset.
    if (_jump.IsActive()) _jump.Kill();
    _jump = {};
    if (_animator) _animator->SetTrigger(IdleTriggerName);
    if (_hpBar) _hpBar->Reset();
    if (_deathAnimation) _deathAnimation->Reset();
    // Only a shielded body has this extra data; for a plain one the cast gives null and the step
    // is skipped.
    if (auto* shielded = dynamic_cast<Misc::Damagables::DamagableWithShield*>(_damageable.Get())) shielded->ResetData();
    _damageable->SetAlive(true);
}

bool EnemyHandler::IsAlive() const
{
    // A missing body counts as not alive, which also makes StopMoving do nothing.
    return _damageable && _damageable->IsAlive();
}

::Engine::Rigidbody* EnemyHandler::GetRigidbody() const
{
    return _movable ? _movable->GetRigidbody() : nullptr;
}

void EnemyHandler::OnEnabled()
{
    // Paired with the removals in OnDisabled. Pooled units are enabled again and again, and
    // leftover handlers could report one death, and its price, more than once.
    if (_damageable) _damageable->OnDeath.Add(::Engine::Delegate<>(this, &EnemyHandler::BodyDied));
    if (_deathAnimation)
        _deathAnimation->OnDeathAnimationEnded.Add(::Engine::Delegate<>(this, &EnemyHandler::DeathAnimationEnded));
}

void EnemyHandler::OnDisabled()
{
    if (_damageable) _damageable->OnDeath.Remove(::Engine::Delegate<>(this, &EnemyHandler::BodyDied));
    if (_deathAnimation)
        _deathAnimation->OnDeathAnimationEnded.Remove(::Engine::Delegate<>(this, &EnemyHandler::DeathAnimationEnded));
}

void EnemyHandler::BodyDied()
{
    OnDeath.Invoke(_deathCost, *this);
    _movable->StopMove();
    // The return to the pool hangs on this animation's ended event, so a unit without
    // _deathAnimation is not sent back from here.
    if (_deathAnimation) _deathAnimation->PlayDeath(_damageable->GetRagdollDir());
}

void EnemyHandler::DeathAnimationEnded()
{
    SetToPool();
}

void EnemyHandler::Bind(::Engine::TypeBuilder<EnemyHandler>& type)
{
    type.Field("_damageable", &EnemyHandler::_damageable)
        .Field("_animator", &EnemyHandler::_animator)
        .Field("_movable", &EnemyHandler::_movable)
        .Field("_deathCostText", &EnemyHandler::_deathCostText)
        .Field("_deathAnimation", &EnemyHandler::_deathAnimation)
        .Field("_hpBar", &EnemyHandler::_hpBar);
}

} // namespace Keelhart::Tidewall::Runtime::Enemies::Enemy
