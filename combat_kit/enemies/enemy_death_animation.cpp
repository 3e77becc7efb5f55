/*
 * Takes an enemy from its death to its removal in two stages. OnDead makes the immediate changes
 * in one call, then starts the Corpse routine, which spreads the rest over time. The routine ends
 * once the sinking tween has begun, and the tween's completion callback destroys the enemy.
 */
#include "combat_kit/enemies/enemy_death_animation.h"

#include "combat_kit/effects/fake_shadow.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "gameplay/damage/ragdoll.h"

namespace Cobaltine::Enemies {

using ::Misc::Enemies::Enemy;

void EnemyDeathAnimation::OnCreated()
{
    _ragdoll = GetComponentInChildren<::Misc::Physic::Ragdoll>(true);
    _config = AIConfig::Instance();
}

void EnemyDeathAnimation::OnEnabled()
{
    // Remembers which enemy was subscribed to, so OnDisabled removes the handler from that same
    // one even if _enemy has been changed in between.
    _subscribed = _enemy;
    if (Enemy* enemy = _subscribed.Get()) enemy->Dead.Add({this, &EnemyDeathAnimation::OnDead});
}

void EnemyDeathAnimation::OnDisabled()
{
    if (Enemy* enemy = _subscribed.Get()) enemy->Dead.Remove({this, &EnemyDeathAnimation::OnDead});
    _subscribed = nullptr;
}

void EnemyDeathAnimation::OnDead(Enemy::DeathState state)
{
    if (state != Enemy::DeathState::Die) return;
    if (auto* renderer = _rendererToChangeMaterial.Get()) renderer->SetMaterial(_config->DeathMaterial());
    if (auto* ragdoll = _ragdoll.Get()) {
        // The ragdoll is switched on before its centre body gets a velocity; with no centre body
        // or no Damagable it simply starts without that push.
        ragdoll->SetIsRagdollActive(true);
        auto* body = _enemy->Damagable.Get();
        if (auto* centre = ragdoll->GetCenterBody(); centre != nullptr && body != nullptr)
            centre->SetVelocity(body->GetRagdollDir());
    }
    if (auto* collider = _mainEnemyCollider.Get()) collider->SetEnabled(false);
    if (auto* shadow = _disableShadowByDeath.Get()) shadow->GetSceneObject().SetActive(false);
    StartRoutine(Corpse());
}

::Engine::Routine EnemyDeathAnimation::Corpse()
{
    co_await ::Engine::WaitSeconds(_config->CorpseTime());
    auto* ragdoll = _ragdoll.Get();
    // Speed is read anew each frame with no time limit: with a MINVelocity of 0.1, a body moving
    // at 0.5 keeps the corpse waiting and one at 0.1 lets it go on. Without a ragdoll or centre
    // body the sinking starts right after CorpseTime.
    while (ragdoll != nullptr && ragdoll->GetCenterBody() != nullptr &&
           ::Engine::Vec3::Magnitude(ragdoll->GetCenterBody()->GetVelocity()) > _config->MINVelocity())
        co_await ::Engine::NextFrame();
    if (ragdoll != nullptr) ragdoll->SetIsRagdollActive(false);
    ::Engine::Ref<Enemy> enemy = _enemy;
    ::Engine::Tweens::MoveY(GetTransform(), _config->DisposeYPoint(), _config->DisposeTime()).OnComplete([enemy] {
        // The callback holds its own Ref rather than this component, and checks it because the
        // enemy may be gone before the tween ends.
        if (Enemy* alive = enemy.Get()) alive->Destroy();
    });
}

void EnemyDeathAnimation::Bind(::Engine::TypeBuilder<EnemyDeathAnimation>& type)
{
    type.Field("_enemy", &EnemyDeathAnimation::_enemy);
    type.Field("_mainEnemyCollider", &EnemyDeathAnimation::_mainEnemyCollider);
    type.Field("_rendererToChangeMaterial", &EnemyDeathAnimation::_rendererToChangeMaterial);
    type.Field("_disableShadowByDeath", &EnemyDeathAnimation::_disableShadowByDeath);
}

} // namespace Cobaltine::Enemies
