/*
 * Registers the fields of the bullet kinds, with each Bind listing just what its own class
 * declares. Bullet, AnnihilationBullet and PierceBullet add no fields and so declare no Bind.
 */
#include "gameplay/towers/projectiles/bullet_kinds.h"

#include "engine/types/type_registry.h"

namespace Keelhart::Tidewall::Runtime::Towers::Projectiles {

void BulletBase::Bind(::Engine::TypeBuilder<BulletBase>& type)
{
    type.Field("TemplateVisual", &BulletBase::TemplateVisual)
        .Field("Material", &BulletBase::Material)
        .Field("Force", &BulletBase::Force);
}

void Projectile::Bind(::Engine::TypeBuilder<Projectile>& type)
{
    // TemplateVisual, Material and Force are left to BulletBase::Bind, which Laser shares without
    // gaining Damage.
    type.Field("Damage", &Projectile::Damage);
}

void Rocket::Bind(::Engine::TypeBuilder<Rocket>& type)
{
    type.Field("AoeRadius", &Rocket::AoeRadius);
}

void Laser::Bind(::Engine::TypeBuilder<Laser>& type)
{
    type.Field("TickInterval", &Laser::TickInterval).Field("DamagePerTick", &Laser::DamagePerTick);
}

} // namespace Keelhart::Tidewall::Runtime::Towers::Projectiles
