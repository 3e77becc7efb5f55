// tower_shooting.h: a tower's fire control: a bullet loop (bursts of projectiles) or a laser loop
// (a beam that deals damage in ticks), chosen by the kind of the current level's settings.
//
//   shooting.Init(TowersConfig::Instance()->GetTowerShooting(level));
//   shooting.SetEnableShooting(true);
//
// - Both loops take the nearest acceptable target (FieldOfView) each step; without one the bullet
//   loop retries next frame without using up a shot and the laser switches its beam off.
// - A burst of n shots has n − 1 gaps of PerBulletDelay; from a burst's last shot to the next burst's
//   first there are PerBulletDelay + ReloadDelay. Waits are in scaled time.
// - A new laser target takes its first tick TickInterval seconds after it was acquired.
// - A tower runs at most one loop: starting one stops the one it holds (the old loop would only
//   notice a stop at its next step), whatever the order of kind changes and on/off switches.
// - Deactivating the tower ends fire; its beam object goes back to the bullet pool. A beam object
//   the pool took back by itself (a pool reset) is never touched again: the laser loop ends and
//   fire is off.
#pragma once

#include "engine/component.h"
#include "gameplay/towers/shooting/tower_shooting_settings.h"

#include <memory>

namespace Engine {
template <class T> class TypeBuilder;
}
namespace Keelhart::Tidewall::Runtime {
class BulletHandler;
}
namespace Keelhart::Tidewall::Runtime::AIFieldOfView {
class FieldOfView;
class AIShooting;
} // namespace Keelhart::Tidewall::Runtime::AIFieldOfView
namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {
class BulletPoolProvider;
}

namespace Keelhart::Tidewall::Runtime::Towers::Shooting {

class TowerShooting final : public ::Engine::Behaviour {
    ENG_OBJECT(TowerShooting, ::Engine::Behaviour)
public:
    using SettingsPtr = std::shared_ptr<TowerShootingSettingsBase>;

    /// Stores the settings and applies them (InitShooting).
    void Init(SettingsPtr settings);
    void SetSettings(SettingsPtr settings) { _settings = std::move(settings); }
    /// Applies the stored settings; a change of kind while firing switches the loop.
    void InitShooting();
    void SetEnableShooting(bool isShooting);

    bool IsShooting() const { return _isShooting; }
    bool IsBullet() const { return _isBullet; }
    /// The beam holder while a laser fires; null otherwise.
    BulletHandler* GetLaserBullet() const { return _laserBullet.Get(); }
    /// True while a fire loop runs.
    bool IsLoopRunning() const { return _fireRoutine.IsRunning(); }

    static void Bind(::Engine::TypeBuilder<TowerShooting>& type);

protected:
    void OnDisabled() override;

private:
    ::Engine::Routine BulletLoop();
    ::Engine::Routine LaserLoop();
    void StartLoop();
    void GiveBeamBack();
    /// The beam object is still the one this tower launched (not returned, not handed out again).
    bool OwnsBeam() const;

    ::Engine::Ref<::Engine::Transform> _shootPoint;
    ::Engine::Ref<Pools::PoolProviders::BulletPoolProvider> _bulletPool;
    ::Engine::Ref<AIFieldOfView::FieldOfView> _fieldOfView;
    ::Engine::Ref<AIFieldOfView::AIShooting> _aiShooting;
    bool _isShooting = false;
    bool _isBullet = false;
    SettingsPtr _settings;
    std::shared_ptr<BulletShootingSettings> _bulletShootingSettings;
    std::shared_ptr<LaserShootingSettings> _laserShootingSettings;
    ::Engine::WaitSeconds _perBulletDelay{0.0f};
    ::Engine::WaitSeconds _reloadDelay{0.0f};
    ::Engine::Ref<BulletHandler> _laserBullet;
    uint32_t _laserLaunch = 0;
    ::Engine::RoutineHandle _fireRoutine;
};

} // namespace Keelhart::Tidewall::Runtime::Towers::Shooting
