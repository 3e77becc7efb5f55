/*
 * Implements the pulse as a projectile that stands still but reports travel, and lets that travel
 * drive its size.
 */
#include "combat_kit/spells/kinds/circul_impuls.h"

#include "engine/physics/rigidbody.h"

namespace Cobaltine::Weapons::CirculImpuls {

void CirculImpulsProjectile::OnInitBase()
{
    // Read before zeroing; in the other order zero would be stored and no curve value could make
    // the pulse visible.
    _normalScale = GetTransform().GetLocalScale();
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

float CirculImpulsProjectile::MoveTick(float dt, float speed)
{
    const auto* data = SpellDataAs<CirculImpulsData>("CirculImpulsData");
    // Without matching data the size is 0.
    float size = data != nullptr ? data->SizeMultiplyOverLifetime().Evaluate(CoverDistanceNormal()) : 0.0f;
    GetTransform().SetLocalScale(_normalScale * size);
    if (::Engine::Rigidbody* rb = Rb()) rb->SetVelocity({0.0f, 0.0f, 0.0f});
    // A 0.02 step at speed 10 reports 0.2.
    return dt * speed;
}

void CirculImpulsProjectile::OnEnterToTarget(::Core::Damagables::Damageable& body)
{
    DealDamage(body);
    SpawnHitEffect();
}

const StatBase* CirculImpulsWeapon::Stat() const
{
    const CirculImpulsData* data = SpellDataAs<CirculImpulsData>("CirculImpulsData");
    return data != nullptr ? &data->Stats() : nullptr;
}

} // namespace Cobaltine::Weapons::CirculImpuls
