/*
 * Emits bolts that carry their own ricochet budget and steer themselves from hit to hit. The
 * weapon sets the budget in OnEmitBullet; after that OnEnterToTarget alone drives the bolt,
 * through the budget and the list of bodies already hit, while the inherited MoveTick flies it
 * along its forward axis.
 */
#include "combat_kit/spells/kinds/lighting.h"

#include "engine/log.h"
#include "engine/world.h"

namespace Cobaltine::Weapons::Lighting {

using ::Core::Damagables::Damageable;
using ::Keelhart::Modules::Extensions::EngineTypes::TransformExtensions;

const LightingProjectile::DamageableFilter& LightingProjectile::Filter()
{
    if (!_filter) {
        _filter = std::make_unique<DamageableFilter>();
        _filter->Where([](Damageable* body) { return body->IsAlive(); });
    }
    return *_filter;
}

bool LightingProjectile::HasHit(const Damageable& body) const
{
    for (const auto& hit : _collidedEnemys)
        if (hit.Get() == &body) return true;
    return false;
}

void LightingProjectile::OnEnterToTarget(Damageable& body)
{
    if (HasHit(body)) return;
    // Damage comes before the search for the next foe, so that the filter sees the body's state
    // after this hit.
    DealDamage(body);
    _collidedEnemys.emplace_back(&body);
    SpawnHitEffect();
    // A budget of 2 allows three hits: two that turn the bolt (2 to 1, 1 to 0) and a third that
    // ends it.
    if (_currentRicochetCount <= 0) {
        ::Engine::Destroy(&GetSceneObject());
        return;
    }
    Damageable::TeamView candidates = Damageable::GetAllEnemysOfTeam(Team);
    // Leaving here or at the checks below spends no ricochet: the bolt keeps its heading and can
    // still turn at a later hit.
    if (!candidates) return;
    ::Engine::Vector3 position = GetTransform().GetPosition();
    Damageable* next = TransformExtensions::FindClosed<Damageable>(candidates.get(), position, &Filter());
    if (next == nullptr) return;
    const auto* data = SpellDataAs<LightingData>("LightingData");
    if (data == nullptr) return;
    ::Engine::Vector3 target = next->GetTransform().GetPosition();
    if (::Engine::Vec3::Distance(target, position) > data->MAXDistanceToRicochet()) return;
    _dir = ::Engine::Vec3::Normalize({target.x - position.x, 0.0f, target.z - position.z});
    _pos = position;
    // A foe straight above or below gives no horizontal heading, so the old one stays.
    if (_dir != ::Engine::Vec3::Zero) GetTransform().SetForward(_dir);
    --_currentRicochetCount;
}

const ::Cobaltine::Weapons::LightingStat* LightingWeapon::Stat() const
{
    const LightingData* data = SpellDataAs<LightingData>("LightingData");
    return data != nullptr ? &data->Stats() : nullptr;
}

void LightingWeapon::OnEmitBullet(SimpleProjectile& projectile)
{
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    auto* bolt = dynamic_cast<LightingProjectile*>(&projectile);
    const ::Cobaltine::Weapons::LightingStat* stat = Stat();
    if (bolt == nullptr) {
        ::Engine::Log::Error("Weapon '" + GetName() + "' needs LightingProjectile projectiles.");
        return;
    }
    bolt->InitLighting(stat != nullptr ? stat->RicochetCount() : 0);
}

} // namespace Cobaltine::Weapons::Lighting
