/*
 * Runs melee attacks as an endless routine: wait, look up the target, check, hit, announce. The
 * target is looked up anew on each round, so a change of player or nearest foe takes effect at the
 * next hit. A failed check skips the round without ending the loop.
 */
#include "combat_kit/enemies/close_combat_enemy.h"

#include "core/extensions/exceptions.h"
#include "core/extensions/iteration_filter.h"
#include "engine/types/type_registry.h"
#include "gameplay/game_loop/player_logic.h"

namespace Misc::Enemies {

using ::Core::Damagables::Damageable;
using ::Keelhart::Core::Runtime::Player::Logic::SinglePlayer;
using ::Keelhart::Modules::Extensions::EngineTypes::TransformExtensions;

void CloseCombatEnemy::OnCreated()
{
    // May stay empty: the loop then still deals damage and only the OnAttack event is left out.
    _enemy = GetComponent<Enemy>();
}

void CloseCombatEnemy::StartAttack()
{
    StartRoutine(AttackLoop());
}

Damageable* CloseCombatEnemy::GetTarget() const
{
    switch (_target) {
    case TargetType::Player: {
        SinglePlayer* player = SinglePlayer::Instance();
        return player != nullptr ? player->Damageable.Get() : nullptr;
    }
    case TargetType::NearestEnemy: {
        // The team is asked for on each call, so a body that changes sides gets other foes from
        // the next round on.
        Damageable::TeamView bodies = Damageable::GetAllEnemysOfTeam(_damagable->GetCurrentTeam());
        return TransformExtensions::FindClosed<Damageable>(bodies.get(), GetTransform().GetPosition());
    }
    }
    throw ::Keelhart::Modules::Extensions::Exceptions::ArgumentOutOfRangeError("_target");
}

::Engine::Routine CloseCombatEnemy::AttackLoop()
{
    while (true) {
        // Waiting comes first, so the first hit falls one delay after the start. Each continue
        // below leads back here, so a skipped round costs a full delay and the loop cannot spin.
        co_await ::Engine::WaitSeconds(_delayBetweenAttack);
        Damageable* target = GetTarget();
        Damageable* self = _damagable.Get();
        if (target == nullptr || self == nullptr || !self->IsAlive()) continue;
        float distance = ::Engine::Vec3::Distance(target->GetTransform().GetPosition(), GetTransform().GetPosition());
        // The distance includes height: 3 units across and 4 up make 5, which a range of 5 rejects
        // and 5.1 accepts. With the default range of 0 no round passes.
        if (distance >= _rangeToAttack) continue;
        target->DealDamage(static_cast<float>(_damage), self->GetCurrentTeam());
        // Raised after the damage call, so listeners run once the hit has been dealt.
        if (Enemy* enemy = _enemy.Get()) enemy->OnAttack.Invoke();
    }
}

void CloseCombatEnemy::Bind(::Engine::TypeBuilder<CloseCombatEnemy>& type)
{
    type.Field("_target", &CloseCombatEnemy::_target);
    type.Field("_damage", &CloseCombatEnemy::_damage);
    type.Field("_delayBetweenAttack", &CloseCombatEnemy::_delayBetweenAttack);
    type.Field("_rangeToAttack", &CloseCombatEnemy::_rangeToAttack);
    type.Field("_damagable", &CloseCombatEnemy::_damagable);
    type.Field("_isSubscribe", &CloseCombatEnemy::_isSubscribe);
    type.Method("StartAttack", &CloseCombatEnemy::StartAttack);
}

} // namespace Misc::Enemies
