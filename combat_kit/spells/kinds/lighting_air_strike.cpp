/*
 * Rains timed area strikes from a weapon, each strike being an object of its own that damages what
 * enters it and then removes itself. The weapon's Strikes routine counts _remainAmmo down, while
 * the bullet count only signals: a change to non-zero refills the strikes, and zero reports that
 * they are used up. CreateStrike copies damage, lifetime and team into the strike, which needs
 * nothing more from the weapon.
 */
#include "combat_kit/spells/kinds/lighting_air_strike.h"

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

namespace Cobaltine::Weapons::LightingAirStrike {

using ::Core::Damagables::Damageable;

// Lifetime is read once, here, so it must be set by the first frame; changing it later does not
// move the end.
void LightingAirStrikeProjectile::OnFirstFrame()
{
    StartRoutine(DestroyAfter(Lifetime));
}

::Engine::Routine LightingAirStrikeProjectile::DestroyAfter(float seconds)
{
    co_await ::Engine::WaitSeconds(seconds);
    ::Engine::Destroy(&GetSceneObject());
}

// No list of bodies hit is kept, so a body that leaves and enters again is hit again.
void LightingAirStrikeProjectile::OnTriggerEnter(::Engine::Collider& other)
{
    auto* body = other.GetSceneObject().GetComponent<Damageable>();
    if (body == nullptr) return;
    ::Engine::Log::Info("d");
    body->DealDamage(static_cast<float>(Damage), Team);
}

void LightingAirStrikeProjectile::Bind(::Engine::TypeBuilder<LightingAirStrikeProjectile>& type)
{
    type.Field("Lifetime", &LightingAirStrikeProjectile::Lifetime);
    type.Field("Damage", &LightingAirStrikeProjectile::Damage);
    type.Field("Team", &LightingAirStrikeProjectile::Team);
}

const StatBase* LightingAirStrikeWeapon::BaseStats() const
{
    const LightingAirStrikeData* data = SpellDataAs<LightingAirStrikeData>("LightingAirStrikeData");
    return data != nullptr ? &data->Stats() : nullptr;
}

void LightingAirStrikeWeapon::OnStartUse_Internal()
{
    ::Engine::Log::Info("startUse");
    OnBulletCountChange.Add({this, &LightingAirStrikeWeapon::OnBulletsChanged});
    const LightingAirStrikeData* data = SpellDataAs<LightingAirStrikeData>("LightingAirStrikeData");
    _remainAmmo = data != nullptr ? data->ShotsCount() : 0;
}

void LightingAirStrikeWeapon::OnBulletsChanged(int count)
{
    // Strikes ends by setting the count to 0; without this check that very call would refill the
    // strikes.
    if (count == 0) return;
    const LightingAirStrikeData* data = SpellDataAs<LightingAirStrikeData>("LightingAirStrikeData");
    _remainAmmo = data != nullptr ? data->ShotsCount() : 0;
}

void LightingAirStrikeWeapon::OnStartShot()
{
    ::Engine::Log::Info("StartShot");
    // The handle is kept so that OnEndShot can stop the routine.
    _routine = StartRoutine(Strikes());
}

void LightingAirStrikeWeapon::OnEndShot()
{
    // Stopping leaves _remainAmmo as it is: with 5 strikes and 2 landed, the next shot goes on
    // with 3. The wait that was cut short starts again from its beginning.
    if (_routine.IsRunning()) StopRoutine(_routine);
}

::Engine::Routine LightingAirStrikeWeapon::Strikes()
{
    while (_remainAmmo > 0) {
        const StatBase* stat = BaseStats();
        // The wait comes first, so even the first strike lands one ShotDelay after the shot
        // begins. The delay is read afresh for each strike.
        co_await ::Engine::WaitSeconds(stat != nullptr ? stat->ShotDelay() : 0.0f);
        CreateStrike();
        // A strike is spent even when CreateStrike returned null, so a missing template cannot
        // keep the loop running for ever.
        --_remainAmmo;
    }
    SetBulletCount(0);
}

LightingAirStrikeProjectile* LightingAirStrikeWeapon::CreateStrike()
{
    const LightingAirStrikeData* data = SpellDataAs<LightingAirStrikeData>("LightingAirStrikeData");
    ::Engine::Template* strikeTemplate = _projectile.Get();
    if (data == nullptr) return nullptr;
    if (strikeTemplate == nullptr) {
        ::Engine::Log::Error("Weapon '" + GetName() + "' has no strike template.");
        return nullptr;
    }
    ::Engine::Vector2 u = ::Engine::Random::InsideUnitCircle();
    ::Engine::Vector3 centre = GetTransform().GetPosition();
    ::Engine::Vector2 size = data->Stats().Distance();
    ::Engine::SceneObject* object = strikeTemplate->Instantiate();
    if (object == nullptr) return nullptr;
    // Distance scales the unit circle per axis: u = (0.5, -0.5) with Distance (10, 4) lands 5
    // along x and -2 along z from the weapon, at the weapon's height.
    object->GetTransform().SetPosition({centre.x + u.x * size.x, centre.y, centre.z + u.y * size.y});
    auto* strike = object->GetComponent<LightingAirStrikeProjectile>();
    if (strike == nullptr) {
        ::Engine::Log::Error("The strike template of weapon '" + GetName() + "' has no LightingAirStrikeProjectile.");
        return nullptr;
    }
    // These values replace the template's own and have to be in place before the strike's first
    // frame and first touch.
    strike->Damage = data->Stats().Damage();
    strike->Lifetime = data->ShotLifetime();
    strike->Team = CurrentTeam();
    return strike;
}

void LightingAirStrikeWeapon::Bind(::Engine::TypeBuilder<LightingAirStrikeWeapon>& type)
{
    type.Field("_projectile", &LightingAirStrikeWeapon::_projectile);
}

} // namespace Cobaltine::Weapons::LightingAirStrike
