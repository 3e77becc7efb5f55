// water_cascade.h: the water cascade: a ring of child water weapons fired together.
//
// - At the start of use the cascade reloads like any projectile weapon and hands its owner and
//   spell to each child, which never shoots on its own (IsAutoShot off) and is never started.
// - A volley from n children: child i shoots along world yaw i × 360 / n degrees (0 is world +z),
//   whatever the target's direction; then the cascade's own bullet count drops by 1.
// - The children read their stats from the cascade's spell, a WaterCascadeData, so they must be
//   water weapons.
// Sections: WaterCascadeWeapon
#pragma once

#include "combat_kit/spells/projectile_emit_weapon.h"

#include <vector>

namespace Cobaltine::Weapons::Water_Cascade {

class WaterCascadeWeapon : public ProjectileEmitWeapon::SimpleProjectileWeapon {
    ENG_OBJECT(WaterCascadeWeapon, SimpleProjectileWeapon)
public:
    using SimpleProjectileWeapon::Shot;

    /// Child weapons, set in the template.
    std::vector<::Engine::Ref<SimpleProjectileWeapon>> weapons;

    const ::Cobaltine::Weapons::WaterStat* Stat() const override;
    void Shot(::Engine::Vector2 direction, ::Engine::Transform* target) override;

    static void Bind(::Engine::TypeBuilder<WaterCascadeWeapon>& type);

protected:
    void OnStartUse_Internal() override;

private:
    SpellData _waterSpell; // carried; nothing reads it
};

} // namespace Cobaltine::Weapons::Water_Cascade
