// enemy_handler.h: the pooled enemy soldier, the towers' usual target.
//
//   enemy.Initialize(hp, speed, {0, 0, -1}, price);  enemy.StartMove();     // walks to the tank
//   enemy.SetCalculateVelocity(true); ... enemy.Landing(point);              // carried, then jumps off
//
// - Death (its body's OnDeath): OnDeath(price, unit) first, then it stops and the death sequence
//   runs (ragdoll, price sign, sink); when the corpse has sunk the unit asks to go back to its pool.
// - ResetDeath (the pool, on return) makes it fresh: idle pose, bar hidden, death sequence and
//   landing jump stopped, alive again (Initialize sets the hit points for the next life).
// - StopMoving (end of a wave) does nothing to a dead unit, so a corpse keeps its ragdoll.
#pragma once

#include "engine/event.h"
#include "engine/math.h"
#include "engine/tween/tween.h"
#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/pools/poolable_object.h"
#include "gameplay/targeting/targets_container.h"

#include <memory>

namespace Engine {
class Animator;
class Material;
class Rigidbody;
class Text3D;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime {
class MovableObject;
}

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {

class DeathAnimation;
class HpBar;

class EnemyHandler final : public Pools::PoolableObject, public AIFieldOfView::ITargetAi {
    ENG_OBJECT(EnemyHandler, Pools::PoolableObject)
public:
    static constexpr const char* FinalAnimatorStateName = "Finish";
    static const int IdleTriggerName;
    static const int RunTriggerName;
    static const int JumpTriggerName;

    void Initialize(int health, float speed, ::Engine::Vector3 direction, int deathCost);
    void StartMove();
    void StopMoving();
    /// Jumps to the landing point (height 1, one hop, 1 s); OnLanded when it lands.
    void Landing(const ::Engine::Transform& landingPoint);
    void SetCalculateVelocity(bool isCalculating);
    void SetImmortal(bool isImmortal);
    void DealDamage(float damage, Core::Damagables::Damageable::Team team, ::Engine::Vector3 direction, float power);
    void UpdateMaterial(const std::shared_ptr<::Engine::Material>& material);
    void ResetDeath();
    void ClearParent() { RequestResetParent(); }
    void SetToPool() { RequestReturnToPool(); }

    bool IsAlive() const;
    ::Engine::Rigidbody* GetRigidbody() const;
    ::Engine::Rigidbody* GetRigidBody() const override { return GetRigidbody(); }
    Core::Damagables::Damageable* GetDamageable() const { return _damageable.Get(); }
    DeathAnimation* GetDeathAnimation() const { return _deathAnimation.Get(); }
    HpBar* GetHpBar() const { return _hpBar.Get(); }
    int GetDeathCost() const { return _deathCost; }

    ::Engine::Event<int, EnemyHandler&> OnDeath;
    ::Engine::Event<EnemyHandler&> OnLanded;

    static void Bind(::Engine::TypeBuilder<EnemyHandler>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BodyDied();
    void DeathAnimationEnded();
    void Landed();

    ::Engine::Ref<Core::Damagables::Damageable> _damageable;
    ::Engine::Ref<::Engine::Animator> _animator;
    ::Engine::Ref<MovableObject> _movable;
    ::Engine::Ref<::Engine::Text3D> _deathCostText;
    ::Engine::Ref<DeathAnimation> _deathAnimation;
    ::Engine::Ref<HpBar> _hpBar;
    int _deathCost = 0;
    float _speed = 0.0f;
    ::Engine::Vector3 _direction{0.0f};
    ::Engine::Tween _jump;
    Misc::Damagables::Effects::RepulsionParameters _parameters;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies::Enemy
