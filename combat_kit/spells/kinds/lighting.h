// lighting.h: the lightning spell: a projectile that ricochets from foe to foe.
//
// On touching a body it has not hit yet: the simple damage and the hit effect; then, with no
// ricochets left, it is destroyed; otherwise it turns (horizontally) towards the nearest living
// foe of its team if that one lies within LightingData.MAXDistanceToRicochet, spending one
// ricochet, and flies on. Bodies already hit are passed through, so turning towards the body just
// hit (when it survived and is nearest) makes the bolt fly through it.
// Sections: LightingProjectile, LightingWeapon
#pragma once

#include "combat_kit/spells/projectile_emit_weapon.h"
#include "core/extensions/iteration_filter.h"

#include <memory>
#include <vector>

namespace Cobaltine::Weapons::Lighting {

class LightingProjectile : public SimpleProjectile {
    ENG_OBJECT(LightingProjectile, SimpleProjectile)
public:
    using DamageableFilter = ::Extensions::IterationFilter<::Core::Damagables::Damageable>;

    void InitLighting(int ricochetCount) { _currentRicochetCount = ricochetCount; }
    int CurrentRicochetCount() const { return _currentRicochetCount; }
    /// Living bodies; built on first use and kept.
    const DamageableFilter& Filter();

    static void Bind(::Engine::TypeBuilder<LightingProjectile>& /*type*/) {}

protected:
    void OnEnterToTarget(::Core::Damagables::Damageable& body) override;

private:
    bool HasHit(const ::Core::Damagables::Damageable& body) const;

    std::vector<::Engine::Ref<::Core::Damagables::Damageable>> _collidedEnemys;
    int _currentRicochetCount = 0;
    std::unique_ptr<DamageableFilter> _filter;
    ::Engine::Vector3 _dir{0.0f, 0.0f, 0.0f};
    ::Engine::Vector3 _pos{0.0f, 0.0f, 0.0f};
};

class LightingWeapon : public ProjectileEmitWeapon::SimpleProjectileWeapon {
    ENG_OBJECT(LightingWeapon, SimpleProjectileWeapon)
public:
    const ::Cobaltine::Weapons::LightingStat* Stat() const override;
    static void Bind(::Engine::TypeBuilder<LightingWeapon>& /*type*/) {}

protected:
    void OnEmitBullet(SimpleProjectile& projectile) override;
};

} // namespace Cobaltine::Weapons::Lighting
