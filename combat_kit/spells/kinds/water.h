// water.h: the water spell: projectiles that hit, then punch the body away horizontally.
//
// A water hit, in order: the simple projectile's damage (push Stat.RagdollVelocity away from the
// projectile), then a second, harmless Neitral hit whose push is WaterStat.PunchForce along the
// horizontal direction from the projectile to the body.
// - WaterWeapon's stats come from a WaterData (a WaterCascadeData is one too); its projectiles
//   must be WaterProjectiles (another class is a logged setup error; the shot stays a plain one).
// Sections: WaterProjectile, WaterWeapon
#pragma once

#include "combat_kit/spells/projectile_emit_weapon.h"

namespace Cobaltine::Weapons::Water {

class WaterProjectile : public SimpleProjectile {
    ENG_OBJECT(WaterProjectile, SimpleProjectile)
public:
    /// Null until InitWater.
    const ::Cobaltine::Weapons::WaterStat* WaterStat() const { return _waterStat; }
    void InitWater(const ::Cobaltine::Weapons::WaterStat* stat) { _waterStat = stat; }

    void DealDamage(::Core::Damagables::Damageable& body) override;
    /// The harmless punch of PunchForce, horizontally away from the projectile.
    void Repulsion(::Core::Damagables::Damageable& body);

    static void Bind(::Engine::TypeBuilder<WaterProjectile>& /*type*/) {}

private:
    const ::Cobaltine::Weapons::WaterStat* _waterStat = nullptr;
};

class WaterWeapon : public ProjectileEmitWeapon::SimpleProjectileWeapon {
    ENG_OBJECT(WaterWeapon, SimpleProjectileWeapon)
public:
    const ::Cobaltine::Weapons::WaterStat* Stat() const override;
    void AddSynergySpell(PickupType /*type*/) override {}

    static void Bind(::Engine::TypeBuilder<WaterWeapon>& /*type*/) {}

protected:
    void OnEmitBullet(SimpleProjectile& projectile) override;
};

} // namespace Cobaltine::Weapons::Water
