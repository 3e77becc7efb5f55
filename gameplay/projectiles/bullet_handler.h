// bullet_handler.h: the pooled object every tower fires: a projectile in flight or a laser's holder.
//
//   bullet.InitProjectile(rocket, 20.0f, direction);   // shows the rocket's look and flies
//   bullet.InitLaser(laser);                           // parked at the muzzle, no contact damage
//
// - The look shown is the one made from the kind's TemplateVisual (one look per tower level,
//   given by the bullet pool when the object is made); a kind matching no look hides them all.
// - Contact damage is the kind's Damage (0 for rockets). After a contact a kind that is destroyed
//   by it (not a PierceBullet) deals its area damage (rockets), plays the hit effect and goes back
//   to the pool; a piercing one flies on until the edge trigger returns it.
// - Rocket area damage: a sphere of AoeRadius swept straight down from the projectile; every
//   Damageable found takes Damage once as team Player, pushed away from the projectile.
// - Beam calls (SetEnableLaser, ChangePoints) need a LaserVisual look; otherwise they throw.
// Sections: BulletHandler, BulletBoundsTrigger
#pragma once

#include "gameplay/damage/damagable_effects.h"
#include "gameplay/pools/poolable_object.h"
#include "gameplay/towers/projectiles/bullet_kinds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Collider;
template <class T> class TypeBuilder;
} // namespace Engine
namespace Misc::Damagables {
class DamageCollider;
}
namespace Keelhart::Tidewall::Runtime::Towers::Visual {
class BulletVisual;
class LaserVisual;
} // namespace Keelhart::Tidewall::Runtime::Towers::Visual

namespace Keelhart::Tidewall::Runtime {

class MovableObject;

class BulletHandler final : public Pools::PoolableObject {
    ENG_OBJECT(BulletHandler, Pools::PoolableObject)
public:
    using ProjectilePtr = std::shared_ptr<const Towers::Projectiles::Projectile>;
    using LaserPtr = std::shared_ptr<const Towers::Projectiles::Laser>;

    void InitProjectile(ProjectilePtr bullet, float speed, ::Engine::Vector3 direction);
    void InitLaser(LaserPtr laser);
    void SetEnableLaser(bool isEnable);
    void ChangePoints(::Engine::Vector3 aimPosition);
    /// Keeps the looks and puts each under the visuals root (local placement kept).
    void AddVisuals(const std::vector<Towers::Visual::BulletVisual*>& bulletVisuals);
    void StopMoving();
    void ResetVisual();
    /// Back to the pool (nothing once it is there).
    void Remove() { RequestReturnToPool(); }

    const std::vector<::Engine::Ref<Towers::Visual::BulletVisual>>& GetVisuals() const { return _bulletVisuals; }
    Towers::Visual::BulletVisual* GetCurrentVisual() const { return _currentVisual.Get(); }
    MovableObject* GetMovable() const { return _movable.Get(); }
    /// Counts InitProjectile and InitLaser calls, so a holder can tell its launch from a later one.
    uint32_t GetLaunches() const { return _launches; }
    Misc::Damagables::DamageCollider* GetDamageCollider() const { return _damageCollider.Get(); }

    static void Bind(::Engine::TypeBuilder<BulletHandler>& type);

private:
    void InitVisual(const Towers::Projectiles::BulletBase& kind);
    void DamageThrown(::Engine::Vector3 bodyPosition);
    void DealAreaDamage(const Towers::Projectiles::Rocket& rocket);
    Towers::Visual::LaserVisual& CurrentLaserVisual() const;

    ::Engine::Ref<Misc::Damagables::DamageCollider> _damageCollider;
    ::Engine::Ref<MovableObject> _movable;
    ::Engine::Ref<::Engine::Transform> _visualsRoot;
    std::vector<::Engine::Ref<Towers::Visual::BulletVisual>> _bulletVisuals;
    ::Engine::Ref<Towers::Visual::BulletVisual> _currentVisual;
    ProjectilePtr _bulletSettings;
    LaserPtr _laserSettings;
    bool _contactSubscribed = false;
    bool _contactAttached = false;
    uint32_t _launches = 0;
    Misc::Damagables::Effects::RepulsionParameters _areaParameters;
};

/// On the trigger volumes at the edge of the play area: a projectile that enters goes back to its pool.
class BulletBoundsTrigger final : public ::Engine::Behaviour {
    ENG_OBJECT(BulletBoundsTrigger, ::Engine::Behaviour)
protected:
    void OnTriggerEnter(::Engine::Collider& other) override;
};

} // namespace Keelhart::Tidewall::Runtime
