/*
 * Launches projectiles at a pace set by a reload coroutine. With auto shot on, each physics step
 * requests a shot, which is granted only when no reload is running and the weapon is firing. A
 * granted request starts the next reload, looks for a target through a cached filter and passes
 * direction and target to the launching overload, which creates the projectile, initialises it and
 * lets the subclass finish it in OnEmitBullet. Stats come from the virtual Stat at each use, and
 * its users handle null themselves.
 */
#include "combat_kit/spells/projectile_emit_weapon.h"

#include "engine/log.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

#include <string>

namespace Cobaltine::Weapons::ProjectileEmitWeapon {

using ::Core::Damagables::Damageable;
using ::Keelhart::Modules::Extensions::EngineTypes::TransformExtensions;

template <class TProjectile, class TStat> int ProjectileEmitWeapon<TProjectile, TStat>::SetStartBulletCount() const
{
    const TStat* stat = Stat();
    return stat != nullptr ? stat->BulletCount() : 0;
}

template <class TProjectile, class TStat>::Engine::Bounds ProjectileEmitWeapon<TProjectile, TStat>::Bound() const
{
    const TStat* stat = Stat();
    ::Engine::Vector2 size = stat != nullptr ? stat->Distance() : ::Engine::Vector2(0.0f, 0.0f);
    // Bounds takes a centre and half-extents, hence the 0.5: a Distance of (8, 6) gives (4, 50,
    // 3), so foes up to 4 units away along x are inside.
    return {GetTransform().GetPosition(), ::Engine::Vector3(size.x, 100.0f, size.y) * 0.5f};
}

template <class TProjectile, class TStat>
const typename ProjectileEmitWeapon<TProjectile, TStat>::DamageableFilter&
ProjectileEmitWeapon<TProjectile, TStat>::FindEnemyFilter()
{
    if (!_findEnemyFilter) {
        _findEnemyFilter = std::make_unique<DamageableFilter>();
        // Bound is computed again for each living candidate, so the filter, though built once,
        // follows the weapon as it moves. The captured `this` stays valid because the weapon owns
        // the filter.
        _findEnemyFilter->Where([this](Damageable* body) {
            return body->IsAlive() && Bound().Contains(body->GetTransform().GetPosition());
        });
    }
    return *_findEnemyFilter;
}

template <class TProjectile, class TStat> void ProjectileEmitWeapon<TProjectile, TStat>::OnPhysicsStep()
{
    if (IsAutoShot) RequestShot();
}

template <class TProjectile, class TStat> void ProjectileEmitWeapon<TProjectile, TStat>::RequestShot()
{
    if (!CanShot() || _reloadRoutine.IsRunning()) return;
    // The reload starts before the search, so a miss costs the full delay too: with a ShotDelay of
    // 0.5 the next search comes half a second later, not on the next physics step.
    StartReload();
    Shot();
}

template <class TProjectile, class TStat> void ProjectileEmitWeapon<TProjectile, TStat>::Shot()
{
    Damageable::TeamView candidates = Damageable::GetAllEnemysOfTeam(CurrentTeam());
    if (!candidates) return;
    Damageable* target =
        TransformExtensions::FindClosed<Damageable>(candidates.get(), GetTransform().GetPosition(), &FindEnemyFilter());
    if (target == nullptr) return;
    ::Engine::Vector3 from = GetTransform().GetPosition();
    ::Engine::Vector3 to = target->GetTransform().GetPosition();
    ::Engine::Vector2 direction = ::Engine::Vec2::Normalize({to.x - from.x, to.z - from.z});
    // Height is left out of the direction: from the origin, a foe at (3, 5, 4) gives (0.6, 0.8),
    // and the projectile flies level.
    Shot(direction, &target->GetTransform());
    InvokeShotEvent();
}

template <class TProjectile, class TStat>
void ProjectileEmitWeapon<TProjectile, TStat>::Shot(::Engine::Vector2 direction, ::Engine::Transform* target)
{
    const TStat* stat = Stat();
    ::Engine::Template* projectileTemplate = _template.Get();
    if (stat == nullptr) return; // reported by Stat
    if (projectileTemplate == nullptr) {
        ::Engine::Log::Error("Weapon '" + GetName() + "' has no projectile template.");
        return;
    }
    ::Engine::SceneObject* object =
        projectileTemplate->Instantiate(GetTransform().GetPosition(), ::Engine::Quat::Identity);
    if (object == nullptr) return;
    auto* projectile = object->GetComponent<TProjectile>();
    if (projectile == nullptr) {
        ::Engine::Log::Error("The projectile template of weapon '" + GetName() + "' has no " +
                             std::string(TProjectile::StaticTypeName()) + " on its root.");
        ::Engine::DestroyImmediate(object);
        return;
    }
    _dir = {direction.x, 0.0f, direction.y};
    ::Engine::Transform& transform = projectile->GetTransform();
    // Multiplies the template's own scale instead of replacing it: 2 with a ScaleMultiplay of 1.5
    // becomes 3.
    transform.SetLocalScale(transform.GetLocalScale() * stat->ScaleMultiplay());
    if (_dir != ::Engine::Vec3::Zero) transform.SetForward(_dir);
    // The shared data travels with `stat` to keep it alive for a projectile that outlasts the
    // weapon. This comes before OnEmitBullet so that the subclass hook finds team and stats
    // already set.
    projectile->InitBase(CurrentTeam(), stat, AttachedSpell().SharedData(), target);
    OnEmitBullet(*projectile);
    // Last, because SpellCollector may react to a count of 0 by dropping this weapon and building
    // the next one.
    SetBulletCount(BulletCount() - 1);
}

template <class TProjectile, class TStat> void ProjectileEmitWeapon<TProjectile, TStat>::StartReload()
{
    const TStat* stat = Stat();
    _reloadRoutine = StartRoutine(Reload(stat != nullptr ? stat->ShotDelay() : 0.0f));
}

template <class TProjectile, class TStat>
::Engine::Routine ProjectileEmitWeapon<TProjectile, TStat>::Reload(float seconds)
{
    _isReloading = true;
    co_await ::Engine::WaitSeconds(seconds);
    _isReloading = false;
    _reloadRoutine = {};
}

template <class TProjectile, class TStat>
void ProjectileEmitWeapon<TProjectile, TStat>::Bind(::Engine::TypeBuilder<ProjectileEmitWeapon>& type)
{
    type.Field("_template", &ProjectileEmitWeapon::_template);
    type.Field("IsAutoShot", &ProjectileEmitWeapon::IsAutoShot);
}

// The member templates are defined only in this source file, so another projectile and stat pair
// needs its own instantiation here.
template class ProjectileEmitWeapon<SimpleProjectile, StatBase>;

const StatBase* SimpleProjectileWeapon::Stat() const
{
    const SimpleSpellData* data = SpellDataAs<SimpleSpellData>("SimpleSpellData");
    return data != nullptr ? &data->Stats() : nullptr;
}

void SimpleProjectileWeapon::OnEmitBullet(SimpleProjectile& projectile)
{
    const StatBase* stat = Stat();
    projectile.Init(stat != nullptr ? stat->Damage() : 0, true);
}

} // namespace Cobaltine::Weapons::ProjectileEmitWeapon
