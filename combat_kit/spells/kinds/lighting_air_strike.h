// lighting_air_strike.h: the lightning air strike: timed strikes at random points around the weapon.
//
// - It starts with 1 bullet; the start of use sets the remaining strikes to ShotsCount, and every
//   later bullet count other than 0 refills them.
// - While firing: wait ShotDelay, strike, one strike fewer; with none left the bullet count is set
//   to 0 (so the holder drops the weapon). Ending the shot stops the strikes.
// - A strike lands at a uniform point of the ellipse with half-axes Distance (x, z) around the
//   weapon, lives ShotLifetime seconds and hits every body entering it with Damage for the
//   weapon's team (the damage model spares that team unless it is Neitral). Strikes raise no shot
//   event and cost no bullet.
// Sections: LightingAirStrikeProjectile, LightingAirStrikeWeapon
#pragma once

#include "combat_kit/spells/weapon_base.h"
#include "engine/routine.h"

namespace Engine {
class Template;
}

namespace Cobaltine::Weapons::LightingAirStrike {

class LightingAirStrikeProjectile : public ::Engine::Behaviour {
    ENG_OBJECT(LightingAirStrikeProjectile, ::Engine::Behaviour)
public:
    using TeamKind = ::Core::Damagables::Damageable::Team;

    float Lifetime = 0.0f; ///< seconds
    int Damage = 0;
    TeamKind Team = TeamKind::Player;

    static void Bind(::Engine::TypeBuilder<LightingAirStrikeProjectile>& type);

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(::Engine::Collider& other) override;

private:
    ::Engine::Routine DestroyAfter(float seconds);
};

class LightingAirStrikeWeapon : public WeaponBase {
    ENG_OBJECT(LightingAirStrikeWeapon, WeaponBase)
public:
    const StatBase* BaseStats() const override;
    int SetStartBulletCount() const override { return 1; }
    void OnEndUse() override {}
    int RemainAmmo() const { return _remainAmmo; }
    /// One strike at a random point around the weapon; null without a strike template.
    LightingAirStrikeProjectile* CreateStrike();

    static void Bind(::Engine::TypeBuilder<LightingAirStrikeWeapon>& type);

protected:
    void OnStartUse_Internal() override;
    void OnStartShot() override;
    void OnEndShot() override;

private:
    void OnBulletsChanged(int count);
    ::Engine::Routine Strikes();

    ::Engine::Ref<::Engine::Template> _projectile;
    ::Engine::RoutineHandle _routine;
    int _remainAmmo = 0;
};

} // namespace Cobaltine::Weapons::LightingAirStrike
