/*
 * Runs one pooled shot from launch to return. A launch stores the kind, shows the matching look
 * and sets up the contact collider; a projectile then flies until a contact or an edge trigger
 * sends it back, while a laser keeps its collider off and is driven by the beam calls. The contact
 * flag ties the collider's event to the current flight, since the subscription itself outlives
 * each trip through the pool.
 */
#include "gameplay/projectiles/bullet_handler.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/types/type_registry.h"
#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damage_collider.h"
#include "gameplay/projectiles/movable_object.h"
#include "gameplay/towers/visual/visuals.h"

#include <array>
#include <stdexcept>

namespace Keelhart::Tidewall::Runtime {

using Core::Damagables::Damageable;
using Towers::Projectiles::Rocket;
using Towers::Visual::BulletVisual;
using Towers::Visual::LaserVisual;

namespace {
// Shared by every rocket: only the first `count` entries a query returns are this query's.
constexpr int AreaHitCapacity = 64;
// Overwritten by each sweep, so DealAreaDamage copies what it needs before it hurts anyone.
std::array<::Engine::RaycastHit, AreaHitCapacity> areaHits;
} // namespace

void BulletHandler::InitVisual(const Towers::Projectiles::BulletBase& kind)
{
    for (const auto& look : _bulletVisuals) {
        if (!look) continue;
        if (look->IsFromTemplate(kind.TemplateVisual)) {
            look->GetSceneObject().SetActive(true);
            look->UpdateMaterials(kind.Material);
            _currentVisual = look;
        } else {
            look->GetSceneObject().SetActive(false);
        }
    }
}

void BulletHandler::InitProjectile(ProjectilePtr bullet, float speed, ::Engine::Vector3 direction)
{
    // Checked before anything changes, so a failed launch is not counted and leaves the previous
    // settings in place.
    if (!bullet) throw std::invalid_argument("InitProjectile needs a projectile kind.");
    ++_launches;
    _bulletSettings = std::move(bullet);
    InitVisual(*_bulletSettings);
    if (_currentVisual) _currentVisual->PlayShootEffect();
    bool rocket = dynamic_cast<const Rocket*>(_bulletSettings.get()) != nullptr;
    // A rocket's contact only reports the hit; its Damage is dealt by DealAreaDamage, and a
    // nonzero value here would hurt the touched body twice.
    _damageCollider->ChangeDamage(rocket ? 0.0f : _bulletSettings->Damage);
    // Subscribed once for the object's life; _contactAttached says whether this flight still
    // listens, so a contact never has to copy the collider's handler list in the middle of its raise.
    if (!_contactSubscribed) {
        _damageCollider->OnDamageThrown.Add(::Engine::Delegate<::Engine::Vector3>(this, &BulletHandler::DamageThrown));
        _contactSubscribed = true;
    }
    _contactAttached = true;
    _movable->StartMove(speed, direction);
    // Switched on last, when damage, listener flag and motion belong to the new flight.
    _damageCollider->SetEnabled(true);
}

void BulletHandler::DamageThrown(::Engine::Vector3)
{
    if (!_contactAttached || !_bulletSettings || !_bulletSettings->IsDestroyAfterContact()) return;
    // Cleared before any damage is dealt, so a second contact in the same flight stops at the
    // check above. A piercing kind returns before this line and keeps listening.
    _contactAttached = false;
    if (const auto* rocket = dynamic_cast<const Rocket*>(_bulletSettings.get())) DealAreaDamage(*rocket);
    if (_currentVisual) _currentVisual->PlayHitEffect();
    Remove();
}

void BulletHandler::DealAreaDamage(const Rocket& rocket)
{
    ::Engine::Vector3 origin = GetTransform().GetPosition();
    int count = ::Engine::Physics::SphereCastAll(origin, rocket.AoeRadius, ::Engine::Vec3::Down, areaHits);
    // A body reached through several colliders is hurt once.
    std::array<Damageable*, AreaHitCapacity> hurt{};
    // Hits on A, B, A and a body without Damageable give hurt = {A, B} and hurtCount = 2. The list
    // is as long as the hit buffer, so it cannot overflow while count stays within 64.
    int hurtCount = 0;
    for (int i = 0; i < count; ++i) {
        ::Engine::Transform* hitTransform = areaHits[static_cast<size_t>(i)].transform.Get();
        Damageable* body = hitTransform ? hitTransform->GetComponent<Damageable>() : nullptr;
        if (body == nullptr) continue;
        bool seen = false;
        for (int j = 0; j < hurtCount && !seen; ++j)
            seen = hurt[static_cast<size_t>(j)] == body;
        if (seen) continue;
        hurt[static_cast<size_t>(hurtCount++)] = body;
    }
    // Hurt after the walk: a death may return other objects and reuse the buffer.
    for (int j = 0; j < hurtCount; ++j) {
        Damageable* body = hurt[static_cast<size_t>(j)];
        // An earlier hit in this loop may have destroyed this body.
        if (!::Engine::IsAlive(body)) continue;
        ::Engine::Vector3 direction = ::Engine::Vec3::Normalize(body->GetTransform().GetPosition() - origin);
        body->DealDamage(rocket.Damage, Damageable::Team::Player, _areaParameters.With(direction, rocket.Force));
    }
}

void BulletHandler::InitLaser(LaserPtr laser)
{
    if (!laser) throw std::invalid_argument("InitLaser needs a laser kind.");
    ++_launches;
    _laserSettings = std::move(laser);
    // The subscription from an earlier projectile flight may still exist; the cleared flag makes
    // DamageThrown ignore it.
    _contactAttached = false;
    InitVisual(*_laserSettings);
    _damageCollider->SetEnabled(false);
}

LaserVisual& BulletHandler::CurrentLaserVisual() const
{
    // The cast gives null both for no look and for a look of another type, so both end in the
    // throw.
    auto* laser = dynamic_cast<LaserVisual*>(_currentVisual.Get());
    if (laser == nullptr)
        throw std::logic_error("The projectile '" + GetSceneObject().GetName() + "' has no laser look for a beam.");
    return *laser;
}

void BulletHandler::SetEnableLaser(bool isEnable)
{
    CurrentLaserVisual().SetEnableLaser(isEnable);
}

void BulletHandler::ChangePoints(::Engine::Vector3 aimPosition)
{
    CurrentLaserVisual().ChangePoints(aimPosition);
}

void BulletHandler::AddVisuals(const std::vector<BulletVisual*>& bulletVisuals)
{
    // Replaces the earlier list instead of adding to it; null entries are left out.
    _bulletVisuals.clear();
    for (BulletVisual* look : bulletVisuals) {
        if (look == nullptr) continue;
        _bulletVisuals.emplace_back(look);
        look->GetTransform().SetParent(_visualsRoot.Get(), false);
    }
}

void BulletHandler::StopMoving()
{
    if (_movable) _movable->StopMove();
}

void BulletHandler::ResetVisual()
{
    if (_currentVisual) _currentVisual->Reset();
}

void BulletHandler::Bind(::Engine::TypeBuilder<BulletHandler>& type)
{
    type.Field("_damageCollider", &BulletHandler::_damageCollider)
        .Field("_movable", &BulletHandler::_movable)
        .Field("_visualsRoot", &BulletHandler::_visualsRoot);
}

void BulletBoundsTrigger::OnTriggerEnter(::Engine::Collider& other)
{
    // Colliders without a BulletHandler are ignored.
    if (auto* bullet = other.GetSceneObject().GetComponent<BulletHandler>()) bullet->Remove();
}

} // namespace Keelhart::Tidewall::Runtime
