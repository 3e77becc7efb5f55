// steam.h: the steam spell: a cloud that stays where it was spawned and scalds what enters it.
//
// - The cloud does not move; its covered distance grows so that it reaches CircularDistance after
//   SteamStat.Lifetime seconds.
// - Each body entering it takes a water hit; the first touch starts the disposal, which destroys
//   the cloud SteamData.DisposeTime seconds later (a later touch neither restarts nor adds one).
// Sections: SteamProjectile, SteamProjectileWeapon
#pragma once

#include "combat_kit/spells/kinds/water.h"

namespace Cobaltine::Weapons::Steam {

class SteamProjectile : public Water::WaterProjectile {
    ENG_OBJECT(SteamProjectile, Water::WaterProjectile)
public:
    /// Starts the disposal unless one runs.
    void StartDispose();
    bool IsDisposing() const { return _isDisposing.IsRunning(); }

    static void Bind(::Engine::TypeBuilder<SteamProjectile>& /*type*/) {}

protected:
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(::Core::Damagables::Damageable& body) override;

private:
    ::Engine::Routine Dispose(float seconds);

    ::Engine::RoutineHandle _isDisposing;
};

class SteamProjectileWeapon : public Water::WaterWeapon {
    ENG_OBJECT(SteamProjectileWeapon, Water::WaterWeapon)
public:
    const ::Cobaltine::Weapons::SteamStat* Stat() const override;
    static void Bind(::Engine::TypeBuilder<SteamProjectileWeapon>& /*type*/) {}
};

} // namespace Cobaltine::Weapons::Steam
