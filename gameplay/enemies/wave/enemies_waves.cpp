/*
 * Spawns a wave's enemies from the pool, keeps the list of those that belong to it, and reports
 * deaths and completion. StartSpawn fixes hit points and price, lets the derived wave prepare its
 * stop rule, then runs SpawnLoop; the level wave stops by timer, the boss wave by count. InitEnemy
 * hooks and lists both spawned and carried enemies, and EnemyDied takes them off again. Pooled
 * handlers are reused, so list entries pair a reference with a hand-out number, and Own() decides
 * whether the enemy is still this wave's.
 */
#include "engine/random.h"
#include "engine/render/line_renderer.h"
#include "engine/text.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/enemies/wave/enemies_wave_base.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/waves/wave_config.h"

#include <algorithm>

namespace Keelhart::Tidewall::Runtime::Enemies::Wave {

using ::Keelhart::Tidewall::Runtime::Configurations::WaveConfig;
using ::Keelhart::Tidewall::Runtime::Data::ProgressData;

// EnemiesWaveBase

EnemyHandler* EnemiesWaveBase::Listed::Own() const
{
    EnemyHandler* e = enemy.Get();
    return e && e->IsInPlay() && e->GetHandOuts() == handOut ? e : nullptr;
}

std::vector<EnemyHandler*> EnemiesWaveBase::Enemies() const
{
    std::vector<EnemyHandler*> own;
    for (const Listed& listed : _enemies)
        if (EnemyHandler* enemy = listed.Own()) own.push_back(enemy);
    return own;
}

void EnemiesWaveBase::StartSpawn()
{
    const WaveConfig& config = *WaveConfig::Instance();
    _enemiesHp = config.GetEnemyHp(ProgressData::GetCurrentWave());
    // Taken from the full hit points once per wave: 20 points at 3 each make every enemy worth 60.
    _enemyPrice = _enemiesHp * config.EnemyPricePerHp();
    _isEnabled = true;
    _spawnedCount = 0;
    // Must run before the loop, whose IsContinuing check reads the timer or total prepared here.
    StartSpawningExtendAction();
    // A loop still waiting from an earlier start would otherwise spawn alongside the new one.
    StopRoutine(_spawnRoutine);
    _spawnRoutine = StartRoutine(SpawnLoop());
}

::Engine::Routine EnemiesWaveBase::SpawnLoop()
{
    auto& pool = *WaveConfig::Instance()->EnemyPoolProvider();
    while (_isEnabled) {
        ::Engine::Transform& point = NextSpawnPoint();
        EnemyHandler& enemy = pool.GetAndShow(point.GetPosition(), GetTransform().GetRotation(), GetTransform());
        InitEnemy(enemy);
        // Stays immortal until DelayedActivation announces it as a target.
        enemy.SetImmortal(true);
        StartRoutine(DelayedActivation(::Engine::Ref<EnemyHandler>(&enemy), AimStartDelay()));
        enemy.StartMove();
        // Checked after the spawn, so a wave brings at least one enemy. With a boss total of 3,
        // the third spawn makes 3 < 3 false and the loop ends after one more delay.
        _isEnabled = IsContinuing();
        co_await ::Engine::WaitSeconds(SpawningDelaySeconds());
        while (_isPaused)
            co_await ::Engine::NextFrame();
    }
    // Also reached when StopSpawning lowered the flag during the wait.
    OnSpawnComplete.Invoke();
}

::Engine::Transform& EnemiesWaveBase::NextSpawnPoint()
{
    int count = static_cast<int>(_spawnPoints.size());
    int index = ::Engine::Random::Range(0, count);
    while (count >= 2 && index == _lastSpawnPointIndex)
        index = ::Engine::Random::Range(0, count);
    _lastSpawnPointIndex = index;
    return *_spawnPoints.at(static_cast<size_t>(index));
}

::Engine::Routine EnemiesWaveBase::DelayedActivation(::Engine::Ref<EnemyHandler> enemy, float delay)
{
    if (delay != 0.0f) co_await ::Engine::WaitSeconds(delay);
    // The enemy may have died or left the wave meanwhile.
    if (!enemy || !Lists(*enemy)) co_return;
    enemy->SetImmortal(false);
    OnEnemySpawned.Invoke(*enemy);
}

void EnemiesWaveBase::InitEnemy(EnemyHandler& enemy)
{
    enemy.Initialize(_enemiesHp, Speed(), ::Engine::Vec3::Back, _enemyPrice);
    // A reused handler may still carry this wave's hooks; removing them first keeps one death from
    // being counted twice.
    Unhook(enemy);
    enemy.OnDeath.Add(::Engine::Delegate<int, EnemyHandler&>(this, &EnemiesWaveBase::EnemyDied));
    ++_spawnedCount;
    _enemies.push_back({::Engine::Ref<EnemyHandler>(&enemy), enemy.GetHandOuts()});
}

bool EnemiesWaveBase::Lists(const EnemyHandler& enemy) const
{
    return std::any_of(_enemies.begin(), _enemies.end(), [&](const Listed& e) { return e.Own() == &enemy; });
}

void EnemiesWaveBase::Unhook(EnemyHandler& enemy)
{
    enemy.OnDeath.Remove(::Engine::Delegate<int, EnemyHandler&>(this, &EnemiesWaveBase::EnemyDied));
    enemy.OnLanded.Remove(::Engine::Delegate<EnemyHandler&>(this, &EnemiesWaveBase::EnemyLanded));
}

void EnemiesWaveBase::EnemyDied(int deathCost, EnemyHandler& enemy)
{
    if (!Lists(enemy)) { // it went back to its pool and died for another wave since
        Unhook(enemy);
        return;
    }
    // Listeners are told while the enemy is still listed; it is removed before the derived wave
    // counts it and completion is checked.
    OnEnemyDied.Invoke(deathCost, enemy);
    Unhook(enemy);
    std::erase_if(_enemies, [&](const Listed& e) { return e.enemy.Get() == &enemy; });
    EnemyDiedExtendAction();
    // The flag drops right after the last spawn, so completion can come before OnSpawnComplete,
    // during the final delay.
    if (!_isEnabled && Enemies().empty()) OnWaveCompleted.Invoke();
}

void EnemiesWaveBase::AddEventEnemies(const std::vector<EnemyHandler*>& eventEnemies)
{
    for (EnemyHandler* enemy : eventEnemies) {
        InitEnemy(*enemy);
        enemy->SetCalculateVelocity(true);
        // Added after InitEnemy, whose Unhook would remove it again.
        enemy->OnLanded.Add(::Engine::Delegate<EnemyHandler&>(this, &EnemiesWaveBase::EnemyLanded));
    }
    EventEnemiesAdded(static_cast<int>(eventEnemies.size()));
}

void EnemiesWaveBase::EnemyLanded(EnemyHandler& enemy)
{
    // An enemy killed during its jump is neither announced as a target nor set moving.
    if (!enemy.IsAlive()) return;
    OnEnemySpawned.Invoke(enemy);
    ::Engine::Tweens::Rotate(enemy.GetTransform(), GetTransform().GetEulerAngles(), EventEnemyRotationDuration);
    enemy.StartMove();
}

void EnemiesWaveBase::EventEnemyArrived(EnemyHandler& enemy)
{
    enemy.GetTransform().SetParent(&GetTransform(), true);
}

void EnemiesWaveBase::StopSpawning()
{
    _isEnabled = false;
    for (const Listed& listed : _enemies) {
        // Unhooks entries that are no longer ours too, since the handler may outlive its time in
        // this wave. The list itself is kept for ClearEnemies.
        if (listed.enemy) Unhook(*listed.enemy);
        EnemyHandler* enemy = listed.Own();
        if (enemy == nullptr) continue;
        enemy->StopMoving();
        enemy->SetImmortal(true);
        enemy->ClearParent();
    }
}

void EnemiesWaveBase::ClearEnemies()
{
    // Emptied before the first SetToPool, so Enemies() reports none while they are being sent
    // back.
    std::vector<Listed> listed = std::move(_enemies);
    _enemies.clear();
    for (const Listed& entry : listed) {
        if (entry.enemy) Unhook(*entry.enemy);
        // One that went back and came out again for someone else is not ours to send back.
        if (EnemyHandler* enemy = entry.Own()) enemy->SetToPool();
    }
}

void EnemiesWaveBase::OnDisabled()
{
    _isEnabled = false;
    for (const Listed& listed : _enemies)
        if (listed.enemy) Unhook(*listed.enemy);
}

void EnemiesWaveBase::Bind(::Engine::TypeBuilder<EnemiesWaveBase>& type)
{
    type.Field("_spawnPoints", &EnemiesWaveBase::_spawnPoints);
}

// LevelWave

float LevelWave::SpawningDelaySeconds() const
{
    return WaveConfig::Instance()->LevelSpawningDelaySeconds();
}

float LevelWave::Speed() const
{
    return WaveConfig::Instance()->LevelEnemiesSpeed();
}

void LevelWave::StartSpawningExtendAction()
{
    // Created once and restarted for each later wave.
    if (!_timer) _timer = std::make_unique<Tools::SmartTimer>(*this);
    _timer->Start(WaveConfig::Instance()->LevelWaveDurationSeconds(), false);
}

// BossWave

float BossWave::SpawningDelaySeconds() const
{
    return WaveConfig::Instance()->BossSpawningDelaySeconds();
}

float BossWave::Speed() const
{
    return WaveConfig::Instance()->BossEnemiesSpeed();
}

float BossWave::AimStartDelay() const
{
    return WaveConfig::Instance()->BossAimStartDelay();
}

void BossWave::StartSpawningExtendAction()
{
    _totalEnemiesCount = WaveConfig::Instance()->GetBossEnemiesCount(ProgressData::GetCurrentWave());
    _enemiesDiedCount = 0;
    UpdateLabel();
}

void BossWave::EnemyDiedExtendAction()
{
    ++_enemiesDiedCount;
    UpdateLabel();
}

void BossWave::EventEnemiesAdded(int count)
{
    // InitEnemy counted the carried enemies as spawned, so the total grows equally and the wave's
    // own spawns are not cut short: 4 of 10 plus 3 carried is 7 of 13, still 6 to come.
    _totalEnemiesCount += count;
}

void BossWave::UpdateLabel()
{
    // Shows how many are left to kill: 13 in total with 5 dead reads 8.
    if (_enemiesDiedCountLabel)
        _enemiesDiedCountLabel->SetText(::Engine::Text::Format("{0}", _totalEnemiesCount - _enemiesDiedCount));
}

void BossWave::Bind(::Engine::TypeBuilder<BossWave>& type)
{
    type.Field("_enemiesDiedCountLabel", &BossWave::_enemiesDiedCountLabel);
}

} // namespace Keelhart::Tidewall::Runtime::Enemies::Wave
