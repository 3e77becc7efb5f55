/*
 * Takes an enemy from living through dying to destroyed and maintains the static list of living
 * ones. Health changes and both Death overloads end in Die, and _isDeadProgress keeps it from
 * running again while the enemy is dying.
 */
#include "combat_kit/enemies/enemy.h"

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

#include <algorithm>

namespace Misc::Enemies {

void Enemy::OnCreated()
{
    _rb = GetComponent<::Engine::Rigidbody>();
    Damagable = GetComponent<::Core::Damagables::Damageable>();
    _collision = GetComponent<::Engine::Collider>();
    _aiConfig = ::Cobaltine::Enemies::AIConfig::Instance();
    if (!_rb || !Damagable || !_collision)
        ::Engine::Log::Error("Enemy '" + GetName() + "' needs a Rigidbody, a Damageable and a collider on its object.");
}

void Enemy::OnEnabled()
{
    if (!_all) _all = std::make_unique<List>();
    _all->emplace_back(this);
    // Damagable is public and may be reassigned, so the body subscribed to is remembered and
    // OnDisabled unsubscribes from that same one.
    _subscribed = Damagable;
    if (auto* body = _subscribed.Get()) body->OnHPChange.Add({this, &Enemy::OnHealthChanged});
}

void Enemy::OnDisabled()
{
    Forget();
    if (auto* body = _subscribed.Get()) body->OnHPChange.Remove({this, &Enemy::OnHealthChanged});
    _subscribed = nullptr;
}

void Enemy::Forget()
{
    if (!_all) return;
    auto it = std::find_if(_all->begin(), _all->end(), [this](const auto& enemy) { return enemy.Get() == this; });
    // Not being found is normal: an enemy that died has already left the list when it is disabled.
    if (it != _all->end()) _all->erase(it);
}

void Enemy::OnHealthChanged(float hp)
{
    if (hp <= 0.0f && !_isDeadProgress) Die();
}

void Enemy::Death()
{
    if (!_isDeadProgress) Die();
}

void Enemy::Death(bool isAutoDestroy)
{
    Death();
    // The timer starts even if the enemy was already dying, so Death(true) after a plain Death()
    // still removes the corpse.
    if (isAutoDestroy) StartRoutine(DestroyAfter(_aiConfig->CorpseTime()));
}

::Engine::Routine Enemy::DestroyAfter(float seconds)
{
    co_await ::Engine::WaitSeconds(seconds);
    Destroy();
}

void Enemy::Die()
{
    // Set before the event, so a listener that calls Death() again returns early.
    _isDeadProgress = true;
    if (auto* collider = _collision.Get()) collider->SetEnabled(false);
    if (auto* rb = _rb.Get()) rb->SetConstraints(::Engine::RigidbodyConstraints::FreezeAll);
    Dead.Invoke(DeathState::Die);
    // Runs after the event, so listeners to Dead(Die) still find this enemy in All.
    Forget();
}

void Enemy::Destroy()
{
    ::Engine::Destroy(&GetSceneObject());
    Dead.Invoke(DeathState::Destroy);
    _isDeadProgress = false;
}

void Enemy::Bind(::Engine::TypeBuilder<Enemy>& type)
{
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    type.Method("Death", static_cast<void (Enemy::*)()>(&Enemy::Death));
    type.Method("Destroy", &Enemy::Destroy);
}

} // namespace Misc::Enemies
