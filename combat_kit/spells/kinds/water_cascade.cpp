/*
 * Fires a ring of child weapons as one volley. The start of use prepares the children once, and
 * Shot then drives them directly, so the cascade emits no projectile of its own in Shot and keeps
 * the only bullet count that it spends.
 */
#include "combat_kit/spells/kinds/water_cascade.h"

#include "engine/types/type_registry.h"

namespace Cobaltine::Weapons::Water_Cascade {

const ::Cobaltine::Weapons::WaterStat* WaterCascadeWeapon::Stat() const
{
    const WaterCascadeData* data = SpellDataAs<WaterCascadeData>("WaterCascadeData");
    return data != nullptr ? &data->Stats() : nullptr;
}

void WaterCascadeWeapon::OnStartUse_Internal()
{
    SimpleProjectileWeapon::OnStartUse_Internal();
    for (const auto& child : weapons) {
        SimpleProjectileWeapon* weapon = child.Get();
        if (weapon == nullptr) continue;
        weapon->Init(AttachedDamageable(), AttachedSpell());
        weapon->UseCustomTearLevel = true;
        weapon->IsAutoShot = false;
        weapon->CustomTearLevel = 0;
    }
}

void WaterCascadeWeapon::Shot(::Engine::Vector2 /*direction*/, ::Engine::Transform* target)
{
    int count = static_cast<int>(weapons.size());
    // Four children shoot at yaw 0, 90, 180 and 270. The step counts list slots, so an empty slot
    // leaves a gap in the ring instead of closing it up.
    float step = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        SimpleProjectileWeapon* weapon = weapons[static_cast<size_t>(i)].Get();
        if (weapon == nullptr) continue;
        ::Engine::Vector3 forward = ::Engine::Quat::Rotate(
            ::Engine::Quat::Euler(0.0f, static_cast<float>(i) * step, 0.0f), ::Engine::Vec3::Forward);
        weapon->Shot(::Engine::Vector2(forward.x, forward.z), target);
    }
    // One volley costs one bullet, however many children fired.
    SetBulletCount(BulletCount() - 1);
}

void WaterCascadeWeapon::Bind(::Engine::TypeBuilder<WaterCascadeWeapon>& type)
{
    type.Field("weapons", &WaterCascadeWeapon::weapons);
    type.Field("_waterSpell", &WaterCascadeWeapon::_waterSpell);
}

} // namespace Cobaltine::Weapons::Water_Cascade
