/*
 * Adds a horizontal punch to the simple projectile's hit. WaterWeapon passes its stat to each
 * projectile at emission, and the projectile's DealDamage override reads the punch force from it,
 * so derived projectiles get the punch by calling DealDamage.
 */
#include "combat_kit/spells/kinds/water.h"

#include "engine/log.h"
#include "gameplay/damage/damagable_effects.h"

#include <memory>

namespace Cobaltine::Weapons::Water {

using ::Core::Damagables::Damageable;

void WaterProjectile::DealDamage(Damageable& body)
{
    SimpleProjectile::DealDamage(body);
    // The punch follows a heal as well, since the base call returns normally in both cases.
    Repulsion(body);
}

void WaterProjectile::Repulsion(Damageable& body)
{
    ::Engine::Vector3 offset = body.GetTransform().GetPosition() - GetTransform().GetPosition();
    ::Engine::Vector3 direction = ::Engine::Vec3::Normalize({offset.x, 0.0f, offset.z});
    float power = _waterStat != nullptr ? _waterStat->PunchForce() : 0.0f;
    // Neitral keeps the team rule from sparing the body.
    body.DealDamage(0.0f, TeamKind::Neitral,
                    {std::make_shared<::Misc::Damagables::Effects::RepulsionParameter>(direction, power)});
}

const ::Cobaltine::Weapons::WaterStat* WaterWeapon::Stat() const
{
    const WaterData* data = SpellDataAs<WaterData>("WaterData");
    return data != nullptr ? &data->Stats() : nullptr;
}

void WaterWeapon::OnEmitBullet(SimpleProjectile& projectile)
{
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    auto* water = dynamic_cast<WaterProjectile*>(&projectile);
    if (water == nullptr) {
        ::Engine::Log::Error("Weapon '" + GetName() + "' needs WaterProjectile projectiles.");
        return;
    }
    // Stat is virtual, so a derived weapon hands over its own stat here.
    water->InitWater(Stat());
}

} // namespace Cobaltine::Weapons::Water
