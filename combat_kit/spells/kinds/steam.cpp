/*
 * Runs a stationary cloud on the ordinary projectile machinery: MoveTick reports progress without
 * moving anything, and a touch deals the inherited water hit but delays the end through a routine.
 */
#include "combat_kit/spells/kinds/steam.h"

#include "engine/world.h"

namespace Cobaltine::Weapons::Steam {

float SteamProjectile::MoveTick(float dt, float /*speed*/)
{
    const auto* stat = StatAs<::Cobaltine::Weapons::SteamStat>("SteamStat");
    if (stat == nullptr) return 0.0f;
    if (stat->Lifetime() <= 0.0f) return 0.0f; // no lifetime to spread the distance over
    // With Lifetime 4, CircularDistance 8 and dt 0.02, each step adds 0.04, so 200 steps, or 4
    // seconds, reach 8. Shot speed plays no part.
    return (1.0f / stat->Lifetime()) * dt * stat->CircularDistance();
}

void SteamProjectile::OnEnterToTarget(::Core::Damagables::Damageable& body)
{
    StartDispose();
    DealDamage(body);
}

void SteamProjectile::StartDispose()
{
    // The running handle is what marks the disposal as begun.
    if (_isDisposing.IsRunning()) return;
    const auto* data = SpellDataAs<SteamData>("SteamData");
    _isDisposing = StartRoutine(Dispose(data != nullptr ? data->DisposeTime() : 0.0f));
}

::Engine::Routine SteamProjectile::Dispose(float seconds)
{
    co_await ::Engine::WaitSeconds(seconds);
    ::Engine::Destroy(&GetSceneObject());
    _isDisposing = {};
}

const ::Cobaltine::Weapons::SteamStat* SteamProjectileWeapon::Stat() const
{
    const SteamData* data = SpellDataAs<SteamData>("SteamData");
    return data != nullptr ? &data->Stats() : nullptr;
}

} // namespace Cobaltine::Weapons::Steam
