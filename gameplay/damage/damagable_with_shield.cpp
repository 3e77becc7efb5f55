/*
 * Forwards each unshielded hit to the base Damageable as one point, then uses the coroutine handle
 * _shieldTimer as the shield state: while it runs, DealDamage returns early, until Shield finishes
 * or ResetData stops it.
 */
#include "gameplay/damage/damagable_with_shield.h"

#include "engine/scene_object.h"
#include "engine/types/type_registry.h"
#include "gameplay/levels/level_manager.h"

namespace Misc::Damagables {

void DamagableWithShield::OnAwake()
{
    ShowShield(false);
}

void DamagableWithShield::OnEnabled()
{
    // The base call lists the body in the team registry; the LevelLoaded handler added next is
    // taken off in OnDisabled with the same object and method pair.
    Damageable::OnEnabled();
    Keelhart::Core::Runtime::Levels::LevelManager::LevelLoaded.Add({this, &DamagableWithShield::ResetData});
}

void DamagableWithShield::OnDisabled()
{
    Damageable::OnDisabled();
    Keelhart::Core::Runtime::Levels::LevelManager::LevelLoaded.Remove({this, &DamagableWithShield::ResetData});
    // The engine stops the shield routine with the component; a pooled body must not come back shielded.
    ResetData();
}

void DamagableWithShield::ResetData()
{
    // A stopped Shield never reaches its own ShowShield(false), so the visual is hidden here.
    ShowShield(false);
    if (_shieldTimer.IsRunning()) StopRoutine(_shieldTimer);
    _shieldTimer = {};
}

void DamagableWithShield::DealDamage(float, Team team, const DamageParameters& damageParameters)
{
    if (_shieldTimer.IsRunning()) return;
    // The incoming amount is dropped: a hit of 50 on a mortal body with 3 points leaves 2.
    Damageable::DealDamage(1.0f, team, damageParameters);
    if (IsAlive()) _shieldTimer = StartRoutine(Shield());
}

Engine::Routine DamagableWithShield::Shield()
{
    ShowShield(true);
    co_await Engine::WaitSeconds(_duration);
    ShowShield(false);
    _shieldTimer = {};
}

void DamagableWithShield::ShowShield(bool visible)
{
    if (_shieldVisual) _shieldVisual->SetActive(visible);
}

void DamagableWithShield::Bind(Engine::TypeBuilder<DamagableWithShield>& type)
{
    type.Field("_shieldVisual", &DamagableWithShield::_shieldVisual)
        .Field("_duration", &DamagableWithShield::_duration);
}

} // namespace Misc::Damagables
