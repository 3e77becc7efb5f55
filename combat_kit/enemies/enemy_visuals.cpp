/*
 * Holds three independent behaviours: one reveals an effect after a death, one turns towards a foe
 * and one removes its object after a delay. The two delays run as routines that wait first and act
 * once. The turning is worked out afresh every frame.
 */
#include "combat_kit/enemies/enemy_visuals.h"

#include "engine/types/type_registry.h"
#include "engine/world.h"

namespace Cobaltine::Enemies {

using ::Core::Damagables::Damageable;
using ::Keelhart::Modules::Extensions::EngineTypes::TransformExtensions;
using ::Misc::Enemies::Enemy;

void SkillVFX::OnCreated()
{
    _config = AIConfig::Instance();
    // Connected from creation to destruction, not per enabling, so being disabled does not drop
    // the handler.
    if (Enemy* enemy = _enemy.Get()) enemy->Dead.Add({this, &SkillVFX::OnDead});
    if (auto* vfx = _vfx.Get()) vfx->SetActive(false);
}

void SkillVFX::OnDestroyed()
{
    if (Enemy* enemy = _enemy.Get()) enemy->Dead.Remove({this, &SkillVFX::OnDead});
}

void SkillVFX::OnDead(Enemy::DeathState state)
{
    if (state != Enemy::DeathState::Die) return;
    StartRoutine(ShowLater(_config->StartSkillVFXDelay()));
}

::Engine::Routine SkillVFX::ShowLater(float seconds)
{
    co_await ::Engine::WaitSeconds(seconds);
    // The reference is looked up after the wait, since the effect object may have gone during the
    // delay.
    if (auto* vfx = _vfx.Get()) vfx->SetActive(true);
}

void SkillVFX::Bind(::Engine::TypeBuilder<SkillVFX>& type)
{
    type.Field("_enemy", &SkillVFX::_enemy);
    type.Field("_vfx", &SkillVFX::_vfx);
}

void LookAtNearestEnemy::OnCreated()
{
    _iterationFilter = std::make_unique<::Extensions::IterationFilter<Damageable>>();
    // The filter is built once and reused by every OnFrame search; it keeps dead bodies from being
    // picked as the nearest.
    _iterationFilter->Where([](Damageable* body) { return body->IsAlive(); });
}

void LookAtNearestEnemy::OnFrame()
{
    Damageable::TeamView bodies = Damageable::GetAllEnemysOfTeam(_damagable->GetCurrentTeam());
    if (!bodies) return;
    ::Engine::Vector3 position = GetTransform().GetPosition();
    Damageable* foe = TransformExtensions::FindClosed<Damageable>(bodies.get(), position, _iterationFilter.get());
    if (foe == nullptr) return;
    // The offset is not normalised: from (1, 0, 0) to a foe at (4, 0, 4) it is (3, 0, 4), length
    // 5. Height counts too, so a higher foe tilts the object upwards. When no foe is found, the
    // last offset and rotation stay.
    _dir = foe->GetTransform().GetPosition() - position;
    // A zero offset has no direction to build a rotation from.
    if (_dir != ::Engine::Vec3::Zero) GetTransform().SetRotation(::Engine::Quat::LookRotation(_dir));
}

void LookAtNearestEnemy::Bind(::Engine::TypeBuilder<LookAtNearestEnemy>& type)
{
    type.Field("_damagable", &LookAtNearestEnemy::_damagable);
}

} // namespace Cobaltine::Enemies

namespace Cobaltine {

void DestroyObjectOverTime::OnFirstFrame()
{
    StartRoutine(DestroyLater(_time));
}

::Engine::Routine DestroyObjectOverTime::DestroyLater(float seconds)
{
    co_await ::Engine::WaitSeconds(seconds);
    ::Engine::Destroy(&GetSceneObject());
}

void DestroyObjectOverTime::Bind(::Engine::TypeBuilder<DestroyObjectOverTime>& type)
{
    type.Field("_time", &DestroyObjectOverTime::_time);
}

} // namespace Cobaltine
