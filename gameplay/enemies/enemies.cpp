/*
 * Drives the boss model's entrance and defeat, and chains the level and boss waves into a loop
 * through callbacks. EnemiesHandler subscribes once in OnCreated; after StartSpawn, each
 * completion event starts the next stage, with the boss's walk tween raising OnStopped to release
 * the boss wave. _currentWave is the shared state: it is switched at each stage, and landing
 * events and StopSpawning are routed to whichever wave it names.
 */
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "gameplay/enemies/boss_handler.h"
#include "gameplay/enemies/enemies_handler.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/enemies/events/events_handler.h"
#include "gameplay/enemies/wave/enemies_wave_base.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/run/run_report.h"
#include "gameplay/waves/wave_config.h"

namespace Keelhart::Tidewall::Runtime::Enemies {

// BossHandler

int BossHandler::BossDead()
{
    // The function-local static hashes the name once, on the first call.
    static const int hash = ::Engine::Animator::StringToHash(BossDeadName);
    return hash;
}

void BossHandler::OnCreated()
{
    if (!_boss) return;
    _startPosition = _boss->GetTransform().GetPosition();
    // The end point is worked out once from the original position: a start z of 10 with _zOffset
    // -4 gives 6. StartAppear returns to the start each time, so repeated walks do not drift.
    _zEndPosition = _startPosition.z + _zOffset;
    _boss->SetActive(false);
}

void BossHandler::OnDestroyed()
{
    _tween.Kill();
}

void BossHandler::StartAppear()
{
    UpdateMaterial(Configurations::WaveConfig::Instance()->GetWaveMaterial());
    // Placed before activation, so the model does not show up where its last walk ended. Disappear
    // only sets the animator flag and leaves the object active, hence the flag is cleared below.
    _boss->GetTransform().SetPosition(_startPosition);
    _boss->SetActive(true);
    if (_animator) _animator->SetBool(BossDead(), false);
    // A walk still running would compete with the new one for the same z.
    _tween.Kill();
    ::Engine::Ref<BossHandler> self(this);
    _tween = ::Engine::Tweens::MoveZ(_boss->GetTransform(), _zEndPosition, _duration)
                 .SetEase(static_cast<::Engine::Ease>(_ease))
                 .OnComplete([self] {
                     // The callback holds a Ref and tests it, so OnStopped is raised only if the
                     // handler still exists when the walk ends.
                     if (self) self->OnStopped.Invoke();
                 });
}

void BossHandler::Disappear()
{
    if (_animator) _animator->SetBool(BossDead(), true);
}

void BossHandler::UpdateMaterial(const std::shared_ptr<::Engine::Material>& newMaterial)
{
    // A null material leaves the renderers with the one they have.
    if (!newMaterial) return;
    for (const auto& renderer : _renderers)
        if (renderer) renderer->SetSharedMaterial(newMaterial);
}

void BossHandler::Bind(::Engine::TypeBuilder<BossHandler>& type)
{
    type.Field("_boss", &BossHandler::_boss)
        .Field("_renderers", &BossHandler::_renderers)
        .Field("_animator", &BossHandler::_animator)
        .Field("_zOffset", &BossHandler::_zOffset)
        .Field("_duration", &BossHandler::_duration)
        .Field("_ease", &BossHandler::_ease);
}

// EnemiesHandler

void EnemiesHandler::OnCreated()
{
    // The casts give both waves one common type, so spawns and deaths from either reach the same
    // two forwarding methods. The waves and the boss handler are used unchecked and must be
    // assigned before creation.
    for (Wave::EnemiesWaveBase* wave : {static_cast<Wave::EnemiesWaveBase*>(_levelWave.Get()),
                                        static_cast<Wave::EnemiesWaveBase*>(_bossWave.Get())}) {
        wave->OnEnemySpawned.Add(::Engine::Delegate<EnemyHandler&>(this, &EnemiesHandler::EnemySpawn));
        wave->OnEnemyDied.Add(::Engine::Delegate<int, EnemyHandler&>(this, &EnemiesHandler::EnemyDied));
    }
    _levelWave->OnWaveCompleted.Add(::Engine::Delegate<>(this, &EnemiesHandler::LevelWaveCompleted));
    _bossWave->OnWaveCompleted.Add(::Engine::Delegate<>(this, &EnemiesHandler::BossWaveCompleted));
    _bossHandler->OnStopped.Add(::Engine::Delegate<>(this, &EnemiesHandler::BossStopped));
    _levelWave->OnSpawnComplete.Add(::Engine::Delegate<>(this, &EnemiesHandler::LevelWaveSpawnComplete));
}

void EnemiesHandler::OnDisabled()
{
    // _currentWave is one of the two waves cleared below, so that wave gets ClearEnemies twice and
    // has to tolerate the repeat.
    if (_currentWave) _currentWave->ClearEnemies();
    for (Wave::EnemiesWaveBase* wave :
         {static_cast<Wave::EnemiesWaveBase*>(_levelWave.Get()), static_cast<Wave::EnemiesWaveBase*>(_bossWave.Get())})
        if (wave) wave->ClearEnemies();
    // Corpses and carried enemies are listed by no wave: the pool takes them back too.
    if (auto config = Configurations::WaveConfig::Instance())
        if (auto* pool = config->EnemyPoolProvider()) pool->Reset();
}

void EnemiesHandler::StartSpawn()
{
    // The callbacks are assigned rather than added, so another StartSpawn replaces them instead of
    // stacking them. They are in place before StartLevel sets the events handler spawning.
    _eventsHandler->InitEvents();
    _eventsHandler->OnEventEnemiesSpawned =
        ::Engine::Delegate<const std::vector<EnemyHandler*>&>(this, &EnemiesHandler::EventEnemiesSpawned);
    _eventsHandler->OnEventEnemiesStartLanding = ::Engine::Delegate<>(this, &EnemiesHandler::EventEnemiesStartLanding);
    _eventsHandler->OnEventEnemyArrived = ::Engine::Delegate<EnemyHandler&>(this, &EnemiesHandler::EventEnemyArrived);
    StartLevel();
}

void EnemiesHandler::StartLevel()
{
    // Set before anything spawns: EventEnemiesSpawned ignores a batch when there is no current
    // wave, and from the second level on this still names the boss wave.
    _currentWave = ::Engine::Ref<Wave::EnemiesWaveBase>(_levelWave.Get());
    _eventsHandler->StartSpawn();
    _levelWave->StartSpawn();
    RunReport::Report(RunEventKind::WaveStarted);
}

void EnemiesHandler::LevelWaveSpawnComplete()
{
    _eventsHandler->StopSpawning();
}

void EnemiesHandler::LevelWaveCompleted()
{
    // The boss wave becomes current while the boss is still walking in; its spawning waits for
    // BossStopped.
    _currentWave = ::Engine::Ref<Wave::EnemiesWaveBase>(_bossWave.Get());
    _bossHandler->StartAppear();
    RunReport::Report(RunEventKind::BossStarted);
}

void EnemiesHandler::BossStopped()
{
    _bossWave->StartSpawn();
}

void EnemiesHandler::BossWaveCompleted()
{
    _bossHandler->Disappear();
    // Raised before StartLevel, so listeners run while the boss wave is still the current one and
    // the next level has not begun.
    OnLevelWin.Invoke();
    StartLevel();
}

void EnemiesHandler::StopSpawning()
{
    if (_currentWave) _currentWave->StopSpawning();
    _eventsHandler->StopSpawning();
}

void EnemiesHandler::EventEnemiesSpawned(const std::vector<EnemyHandler*>& enemies)
{
    if (!_currentWave) return;
    // The wave stays paused from the moment event enemies appear until EventEnemiesStartLanding
    // lifts the pause. The batch is handed over now, and each unit is reported again through
    // EventEnemyArrived.
    _currentWave->SetPause(true);
    _currentWave->AddEventEnemies(enemies);
}

void EnemiesHandler::EventEnemiesStartLanding()
{
    if (_currentWave) _currentWave->SetPause(false);
}

void EnemiesHandler::EventEnemyArrived(EnemyHandler& enemy)
{
    if (_currentWave) _currentWave->EventEnemyArrived(enemy);
}

void EnemiesHandler::Bind(::Engine::TypeBuilder<EnemiesHandler>& type)
{
    type.Field("_levelWave", &EnemiesHandler::_levelWave)
        .Field("_bossWave", &EnemiesHandler::_bossWave)
        .Field("_bossHandler", &EnemiesHandler::_bossHandler)
        .Field("_eventsHandler", &EnemiesHandler::_eventsHandler);
}

} // namespace Keelhart::Tidewall::Runtime::Enemies
