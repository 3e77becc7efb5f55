// circul_impuls.h: the circular pulse spell: a sphere that grows where it was spawned.
//
// - At launch the pulse remembers its scale (already times ScaleMultiplay) and shrinks to zero;
//   each step its scale is that × SizeMultiplyOverLifetime(CoverDistanceNormal), its body's
//   velocity is cleared, and it "covers" fixed step × shot speed.
// - Every body entering it takes the simple hit and spawns the hit effect; the pulse goes on (its
//   template ends it, or its life box does).
// Sections: CirculImpulsProjectile, CirculImpulsWeapon
#pragma once

#include "combat_kit/spells/projectile_emit_weapon.h"

namespace Cobaltine::Weapons::CirculImpuls {

class CirculImpulsProjectile : public SimpleProjectile {
    ENG_OBJECT(CirculImpulsProjectile, SimpleProjectile)
public:
    static void Bind(::Engine::TypeBuilder<CirculImpulsProjectile>& /*type*/) {}

protected:
    void OnInitBase() override;
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(::Core::Damagables::Damageable& body) override;

private:
    ::Engine::Vector3 _normalScale{1.0f, 1.0f, 1.0f};
};

class CirculImpulsWeapon : public ProjectileEmitWeapon::SimpleProjectileWeapon {
    ENG_OBJECT(CirculImpulsWeapon, SimpleProjectileWeapon)
public:
    const StatBase* Stat() const override;
    static void Bind(::Engine::TypeBuilder<CirculImpulsWeapon>& /*type*/) {}
};

} // namespace Cobaltine::Weapons::CirculImpuls
