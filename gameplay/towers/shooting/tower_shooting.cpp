/*
 * Drives a tower's fire with one routine, either a bullet loop or a laser loop, chosen by the type
 * of its settings. Init stores the settings and SetEnableShooting starts or stops the fire; a
 * change between bullet and laser while shooting restarts the routine through StartLoop. The loops
 * read _isShooting and _isBullet after their waits to learn that they should end. Both take their
 * projectiles from the bullet pool, but the laser holds one beam for a long time, so it checks
 * with OwnsBeam that the beam is still its own before using it.
 */
#include "gameplay/towers/shooting/tower_shooting.h"

#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/pools/providers/bullet_pool_provider.h"
#include "gameplay/projectiles/bullet_handler.h"
#include "gameplay/targeting/field_of_view.h"
#include "gameplay/targeting/towers_shooting_config.h"
#include "gameplay/tools/smart_timer.h"
#include "gameplay/towers/visual/visuals.h"

#include <stdexcept>

namespace Keelhart::Tidewall::Runtime::Towers::Shooting {

using AIFieldOfView::ITargetAi;
using Configurations::TowersShootingConfig;
using Enemies::Enemy::EnemyHandler;
using Projectiles::Laser;
using Projectiles::Projectile;

void TowerShooting::Init(SettingsPtr settings)
{
    _settings = std::move(settings);
    InitShooting();
}

void TowerShooting::InitShooting()
{
    if (!_settings) return;
    if (auto bullets = std::dynamic_pointer_cast<BulletShootingSettings>(_settings)) {
        bool wasLaser = !_isBullet;
        _bulletShootingSettings = std::move(bullets);
        _perBulletDelay = ::Engine::WaitSeconds(_bulletShootingSettings->PerBulletDelay);
        _reloadDelay = ::Engine::WaitSeconds(_bulletShootingSettings->ReloadDelay);
        _isBullet = true;
        // From bullet to bullet the running loop is kept, because it reads the settings and delays
        // from the members as it goes.
        if (_isShooting && wasLaser) StartLoop();
    } else if (auto laser = std::dynamic_pointer_cast<LaserShootingSettings>(_settings)) {
        bool wasBullet = _isBullet;
        _laserShootingSettings = std::move(laser);
        _isBullet = false;
        if (_isShooting && wasBullet) {
            StartLoop();
        } else if (_isShooting && _laserBullet) {
            auto kind = std::dynamic_pointer_cast<const Laser>(_laserShootingSettings->Bullet);
            if (!kind) throw std::logic_error("Laser tower settings need a Laser bullet kind.");
            if (OwnsBeam()) {
                _laserBullet->SetEnableLaser(false);
                _laserBullet->InitLaser(kind);
                // Read again after InitLaser: if the count changed and the stored one did not,
                // OwnsBeam would report the beam as lost.
                _laserLaunch = _laserBullet->GetLaunches();
                _laserBullet->SetEnableLaser(true);
            }
        }
    }
}

void TowerShooting::SetEnableShooting(bool isShooting)
{
    if (isShooting) {
        if (_isShooting) return;
        _isShooting = true;
        StartLoop();
        return;
    }
    // The beam goes back at once instead of at the loop's next step. That loop then finds no owned
    // beam and ends.
    if (_isShooting && !_isBullet) GiveBeamBack();
    _isShooting = false;
}

void TowerShooting::StartLoop()
{
    // One loop per tower: the one we hold may still be waiting and not have noticed a stop.
    if (_fireRoutine) StopRoutine(_fireRoutine);
    _fireRoutine = {};
    // A laser loop that was stopped above can no longer return its beam, so it is done here,
    // before a new loop may take another.
    GiveBeamBack();
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    _fireRoutine = StartRoutine(_isBullet ? BulletLoop() : LaserLoop());
}

void TowerShooting::OnDisabled()
{
    GiveBeamBack();
    // Shooting does not resume by itself on the next enable; SetEnableShooting(true) has to be
    // called again.
    _isShooting = false;
    _fireRoutine = {};
}

// A live pointer is not enough, since a pooled object can be launched again for someone else. If
// the stored count is 4 and the beam now reads 5, it belongs to a later launch.
bool TowerShooting::OwnsBeam() const
{
    BulletHandler* beam = _laserBullet.Get();
    return beam != nullptr && beam->ReturnToPool && beam->GetLaunches() == _laserLaunch;
}

void TowerShooting::GiveBeamBack()
{
    // Ownership is tested before _laserBullet is cleared, because OwnsBeam reads that member.
    // Clearing it ahead of Remove means a nested call finds nothing to return.
    bool owned = OwnsBeam();
    BulletHandler* beam = _laserBullet.Get();
    _laserBullet = {};
    if (!owned) return;
    if (dynamic_cast<Visual::LaserVisual*>(beam->GetCurrentVisual()) != nullptr) beam->SetEnableLaser(false);
    beam->Remove();
}

::Engine::Routine TowerShooting::BulletLoop()
{
    while (_isShooting && _isBullet) {
        int i = 0;
        // An empty queue still waits for the reload delay; looping on without a wait would never
        // give control back.
        if (_bulletShootingSettings->BulletQueueCount <= 0) {
            co_await _reloadDelay;
            continue;
        }
        while (true) {
            if (!_isShooting || !_isBullet) co_return;
            const BulletShootingSettings& settings = *_bulletShootingSettings;
            ITargetAi* target = nullptr;
            if (!_fieldOfView->TryGetNearestTarget(target)) {
                // Waiting for a target leaves i alone, so a burst cut short after two of three
                // shots resumes with the third.
                co_await ::Engine::NextFrame();
                continue;
            }
            auto kind = std::dynamic_pointer_cast<const Projectile>(settings.Bullet);
            if (!kind) throw std::logic_error("Bullet tower settings need a projectile kind.");
            // Taken from the pool after the target and the kind are known, so neither a wait nor
            // the throw leaves an unused bullet out. The body dereferenced below is non-null
            // because the search skips targets without one.
            BulletHandler& bullet = _bulletPool->GetAndShow(_shootPoint->GetPosition(), ::Engine::Quat::Identity);
            ::Engine::Vector3 direction =
                _aiShooting->CalcShootDirection(*_shootPoint, settings.Speed, *target->GetRigidBody());
            bullet.InitProjectile(std::move(kind), settings.Speed, direction);
            co_await _perBulletDelay;
            // Read from the member, not from settings: Init may have replaced the object during
            // the wait, leaving that reference dangling.
            if (++i >= _bulletShootingSettings->BulletQueueCount) break;
        }
        co_await _reloadDelay;
    }
}

::Engine::Routine TowerShooting::LaserLoop()
{
    auto laser = std::dynamic_pointer_cast<const Laser>(_laserShootingSettings->Bullet);
    if (!laser) throw std::logic_error("Laser tower settings need a Laser bullet kind.");
    _laserBullet = _bulletPool->GetAndShow(_shootPoint->GetPosition(), ::Engine::Quat::Identity);
    _laserBullet->InitLaser(laser);
    // Must be recorded before the loop's first OwnsBeam test, which compares against it.
    _laserLaunch = _laserBullet->GetLaunches();
    ::Engine::Ref<EnemyHandler> previous;
    Tools::SmartTimer ticks(*this);
    bool shown = false;
    float aimOffset = TowersShootingConfig::Instance()->AimingOffsetY();
    while (true) {
        // Checked ahead of everything else in the pass, so a beam that has gone to another launch
        // is neither moved nor hidden from here.
        if (!OwnsBeam()) { // the pool took it back
            _laserBullet = {};
            _isShooting = false;
            co_return;
        }
        if (!_isShooting || _isBullet) {
            GiveBeamBack();
            co_return;
        }
        ITargetAi* found = nullptr;
        // A nearest target that is not an EnemyHandler counts as no enemy, even if an enemy stands
        // farther off.
        EnemyHandler* enemy = _fieldOfView->TryGetNearestTarget(found) ? dynamic_cast<EnemyHandler*>(found) : nullptr;
        if (enemy != nullptr) {
            if (!shown) {
                _laserBullet->SetEnableLaser(true);
                shown = true;
            }
            // A new enemy restarts the interval, so time spent on the previous one does not count
            // towards its first damage.
            if (previous.Get() != enemy) ticks.Start(laser->TickInterval, false);
            ::Engine::Vector3 aim = enemy->GetRigidBody()->GetPosition() + ::Engine::Vec3::Up * aimOffset;
            ::Engine::Vector3 muzzle = _shootPoint->GetPosition();
            _laserBullet->GetTransform().SetPosition(muzzle);
            _laserBullet->ChangePoints(aim);
            previous = enemy;
            if (ticks.IsFinished()) {
                enemy->DealDamage(laser->DamagePerTick, Core::Damagables::Damageable::Team::Player,
                                  ::Engine::Vec3::Normalize(aim - muzzle), laser->Force);
                // With an interval of 0 or less, Start finishes inside the call and damage falls
                // on every frame with an enemy in view.
                ticks.Start(laser->TickInterval, false);
            }
        } else if (shown) {
            _laserBullet->SetEnableLaser(false);
            shown = false;
        }
        co_await ::Engine::NextFrame();
    }
}

void TowerShooting::Bind(::Engine::TypeBuilder<TowerShooting>& type)
{
    type.Field("_shootPoint", &TowerShooting::_shootPoint)
        .Field("_bulletPool", &TowerShooting::_bulletPool)
        .Field("_fieldOfView", &TowerShooting::_fieldOfView)
        .Field("_aiShooting", &TowerShooting::_aiShooting);
}

} // namespace Keelhart::Tidewall::Runtime::Towers::Shooting
