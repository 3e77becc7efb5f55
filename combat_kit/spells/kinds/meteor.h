// meteor.h: the meteor spell: a ballistic arc that ends in an area hit.
//
// - At launch it aims at the target when that lies within Stat.CircularDistance, else at the point
//   CircularDistance ahead, and takes the launch velocity for MeteorStats.Angle degrees:
//       a = angle in radians, d = horizontal distance, dy = height of the aim above the start
//       direction = normalised (h.x, d × tan a, h.z)      speed = sqrt((d + dy / tan a) × |g| / sin 2a)
//   Where that has no real, finite answer (an angle outside 0 to 90 degrees, an aim far below)
//   the speed is 0 and the meteor drops from where it is.
// - Each step: position += velocity × step, velocity += gravity × step, step = fixed step × shot
//   speed (the shot speed scales time, not the arc). At or below DestroyYPos: every body under a
//   sphere of radius Aoe swept straight down takes the simple hit, the hit effect is spawned at
//   1.5 × Aoe scale, and the meteor is destroyed. Touching bodies on the way does nothing.
// Sections: MeteorProjectile, MeteorWeapon
#pragma once

#include "combat_kit/spells/projectile_emit_weapon.h"

namespace Cobaltine::Weapons::Meteor {

class MeteorProjectile : public SimpleProjectile {
    ENG_OBJECT(MeteorProjectile, SimpleProjectile)
public:
    /// Aims (see the header comment) at `angle` degrees.
    void InitMeteor(float angle);
    ::Engine::Vector3 Velocity() const { return _velocity; }
    /// The launch velocity from `from` to `to` at `angle` degrees; always finite.
    static ::Engine::Vector3 CalculateVelocity(::Engine::Vector3 from, ::Engine::Vector3 to, float angle);
    /// The simple hit on every body under a sphere of radius Aoe swept down from here.
    void InvokeAOEAttack();
    /// The hit template at 1.5 × Aoe scale, unturned.
    void HitEffect();

    static void Bind(::Engine::TypeBuilder<MeteorProjectile>& /*type*/) {}

protected:
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(::Core::Damagables::Damageable& /*body*/) override {}

private:
    ::Engine::Vector3 _velocity{0.0f, 0.0f, 0.0f};
};

class MeteorWeapon : public ProjectileEmitWeapon::SimpleProjectileWeapon {
    ENG_OBJECT(MeteorWeapon, SimpleProjectileWeapon)
public:
    const ::Cobaltine::Weapons::MeteorStats* Stat() const override;
    static void Bind(::Engine::TypeBuilder<MeteorWeapon>& /*type*/) {}

protected:
    void OnEmitBullet(SimpleProjectile& projectile) override;
};

} // namespace Cobaltine::Weapons::Meteor
