// projectile_emit_weapon.h: weapons that launch projectiles at the nearest foe, once per reload.
//
//   OnStartUse ──► reload (Stat.ShotDelay s) ──► ready ──► physics step: RequestShot
//                    ▲                                        │ CanShot (ready and IsShot)
//                    └──────── reload, then Shot() ◄──────────┘
// - Shot() aims at the nearest living foe of the owner's team whose position lies inside Bound,
//   the box (Stat.Distance.x, 100, Stat.Distance.y) centred on the weapon; with none it shoots
//   nothing, but the reload it started still runs. Then Shot(direction, target) and OnShot.
// - Shot(direction, target): a projectile at the weapon's position (no parent), its scale times
//   Stat.ScaleMultiplay, facing (direction.x, 0, direction.y) (a zero direction leaves it unturned),
//   InitBase, OnEmitBullet, BulletCount − 1.
// - IsAutoShot off (the cascade's children) leaves shooting to whoever calls Shot.
// - A projectile template whose root lacks the projectile class, or a weapon without stats, is a
//   setup error (logged); nothing is launched.
// Sections: ProjectileEmitWeapon<TProjectile, TStat>, SimpleProjectileWeapon
#pragma once

#include "combat_kit/spells/projectile_base.h"
#include "combat_kit/spells/weapon_base.h"
#include "core/extensions/iteration_filter.h"
#include "engine/bounds.h"
#include "engine/routine.h"

#include <memory>

namespace Engine {
class Template;
}

namespace Cobaltine::Weapons::ProjectileEmitWeapon {

template <class TProjectile, class TStat> class ProjectileEmitWeapon : public WeaponBase {
    ENG_OBJECT(ProjectileEmitWeapon, WeaponBase)
public:
    using DamageableFilter = ::Extensions::IterationFilter<::Core::Damagables::Damageable>;

    /// The projectile template (its root carries a TProjectile).
    ::Engine::Template* Template() const { return _template.Get(); }
    /// Fire on every physics step without being asked.
    bool IsAutoShot = true;

    const StatBase* BaseStats() const override { return Stat(); }
    int SetStartBulletCount() const override;
    /// The stats of the attached spell as this weapon's kind; null for a spell of another kind.
    virtual const TStat* Stat() const = 0;

    bool CanShot() const { return !_isReloading && IsShot(); }
    /// Centred on the weapon; (Distance.x, 100, Distance.y) in size (empty without stats).
    ::Engine::Bounds Bound() const;
    /// Alive and inside Bound; built on first use and kept.
    const DamageableFilter& FindEnemyFilter();

    /// Starts a reload and shoots when ready and firing.
    void RequestShot();
    /// Aims at the nearest foe in Bound and shoots at it.
    void Shot();
    /// `direction` is horizontal (x, z); `target` may be null.
    virtual void Shot(::Engine::Vector2 direction, ::Engine::Transform* target);

    static void Bind(::Engine::TypeBuilder<ProjectileEmitWeapon>& type);

protected:
    void OnStartUse_Internal() override { StartReload(); }
    void OnStartShot() override {}
    void OnEndShot() override {}
    void OnPhysicsStep() override;
    /// A reload cut short by disabling would otherwise never end.
    void OnDisabled() override { _isReloading = false; }
    virtual void OnEmitBullet(TProjectile& projectile) = 0;

    void StartReload();

private:
    ::Engine::Routine Reload(float seconds);

    ::Engine::Ref<::Engine::Template> _template;
    bool _isReloading = false;
    ::Engine::RoutineHandle _reloadRoutine;
    std::unique_ptr<DamageableFilter> _findEnemyFilter;
    ::Engine::Vector3 _dir{0.0f, 0.0f, 0.0f};
};

using SimpleProjectileEmitWeapon = ProjectileEmitWeapon<SimpleProjectile, StatBase>;
extern template class ProjectileEmitWeapon<SimpleProjectile, StatBase>;

/// Shoots SimpleProjectiles with the stats of a SimpleSpellData; each deals Stat.Damage.
class SimpleProjectileWeapon : public SimpleProjectileEmitWeapon {
    ENG_OBJECT(SimpleProjectileWeapon, SimpleProjectileEmitWeapon)
public:
    const StatBase* Stat() const override;
    static void Bind(::Engine::TypeBuilder<SimpleProjectileWeapon>& /*type*/) {}

protected:
    void OnEmitBullet(SimpleProjectile& projectile) override;
};

} // namespace Cobaltine::Weapons::ProjectileEmitWeapon
