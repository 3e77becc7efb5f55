/*
 * Carries a run from the first frame through each won level to its end, and reports the stages on
 * the way. LevelHandler subscribes to the other handlers in OnCreated, and its short methods
 * forward one handler's event to the next, for example a kill to the coins and the target list.
 * OnFirstFrame then sends the starting values through those connections, and OnStartPlaying and
 * EndLevel switch the same set of handlers on and off. RunReport stands beside this: it keeps only
 * the distance and reads the other numbers at the moment of each report.
 */
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "gameplay/bonuses/bonuses_handler.h"
#include "gameplay/creative/creative.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/drag_and_drop/drag_and_drop_handler.h"
#include "gameplay/enemies/enemies_handler.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/run/currency_handler.h"
#include "gameplay/run/distance_holder.h"
#include "gameplay/run/fake_moving.h"
#include "gameplay/run/level_handler.h"
#include "gameplay/run/player_handler.h"
#include "gameplay/run/run_report.h"
#include "gameplay/sdk/peltra_sdk_events.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/targeting/targets_container.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "gameplay/towers/towers_spawn_handler.h"
#include "services/analytics/variable_tracker.h"
#include "services/economy/currency.h"
#include "services/economy/currency_config.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime {

using Enemies::Enemy::EnemyHandler;
using ::EventSystem::Runtime::Core::Managers::EventManager;
using ::Keelhart::Tidewall::Runtime::Data::ProgressData;
using Towers::Tower;

// RunReport

std::string RunEventInfo::ToString() const
{
    // Indexed by the numeric value of RunEventKind, so the order must follow the enum: LevelWon is
    // 3 and picks "Level won". A new kind needs a name at the same place.
    static constexpr const char* names[] = {"Run started", "Wave started", "Boss started", "Level won", "Run ended"};
    return ::Engine::Text::Format("{0}: wave {1}, distance {2}, coins {3}, kills {4}", names[static_cast<int>(kind)],
                                  wave, distance, coins, kills);
}

void RunReport::Report(RunEventKind kind)
{
    RunEventInfo info;
    info.kind = kind;
    info.wave = ProgressData::GetCurrentLevel();
    // The last value given to SetDistance, or 0 if none has arrived yet.
    info.distance = _distance;
    using ::Keelhart::Meta::Runtime::Analytics::VariableTracker;
    ::Keelhart::Meta::Runtime::Analytics::VariableData kills;
    // When the statistic can't be found, kills keeps its default of 0 and the report still goes
    // out.
    if (VariableTracker::TryGetData(::Core::Damagables::Damageable::EnemyKillsAnalyticsKey, kills))
        info.kills = kills.CurrentIntValue;
    // The balance is read from the currency resource itself, so a report needs no CurrencyHandler;
    // if the load fails, coins stays 0.
    if (auto coins =
            ::Engine::Resources::Load<::Keelhart::Meta::Runtime::Economic::Currencies::Currency>("Currencies/Coins"))
        info.coins = coins->Count();
    Raised.Invoke(info);
}

// CurrencyHandler

void CurrencyHandler::OnCreated()
{
    if (_currency) _currency->CountChanged.Add(::Engine::Delegate<int>(this, &CurrencyHandler::CurrencyOnCountChanged));
}

void CurrencyHandler::OnDestroyed()
{
    // The delegate must name the same object and method as the one added in OnCreated, since that
    // pair identifies the subscription.
    if (_currency)
        _currency->CountChanged.Remove(::Engine::Delegate<int>(this, &CurrencyHandler::CurrencyOnCountChanged));
}

int CurrencyHandler::GetCount() const
{
    // An unassigned currency reads as 0.
    return _currency ? _currency->Count() : 0;
}

void CurrencyHandler::UpdateCurrency()
{
    // Announces the total without changing it, which gives listeners their first value before any
    // coin is earned or spent.
    OnCountChanged.Invoke(GetCount());
}

void CurrencyHandler::Add(int amount)
{
    _currency->SetCount(_currency->Count() + amount);
}

void CurrencyHandler::Buy(int amount)
{
    // The price is subtracted without being compared with the balance, so whether it can be
    // afforded has to be settled before the call. With 30 coins and a price of 12, the count is
    // set to 18.
    _currency->SetCount(_currency->Count() - amount);
}

void CurrencyHandler::Bind(::Engine::TypeBuilder<CurrencyHandler>& type)
{
    type.Field("_currency", &CurrencyHandler::_currency);
}

// LevelEndTrigger

void LevelEndTrigger::OnTriggerEnter(::Engine::Collider& other)
{
    // A collider without a Damageable is ignored, so other objects entering the trigger don't end
    // the run.
    if (other.GetComponent<::Core::Damagables::Damageable>() == nullptr) return;
    // The position of whatever entered becomes the centre of the explosion in
    // PlayerHandler::PlayDeath.
    OnLevelFail.Invoke(other.GetTransform().GetPosition());
}

// LevelHandler

void LevelHandler::OnCreated()
{
    // These subscriptions have to exist before OnFirstFrame, whose UpdateCurrency call, for one,
    // raises OnCountChanged to pass on the starting total.
    _towersSpawnHandler->OnBoughtSpawned.Add(
        ::Engine::Delegate<Tower&, int, int>(this, &LevelHandler::BoughtTowerSpawned));
    _towersSpawnHandler->OnSpawned.Add(::Engine::Delegate<Tower&>(this, &LevelHandler::TowerSpawned));
    _towersGridHandler->HaveFreeSpot.Add(::Engine::Delegate<bool>(this, &LevelHandler::SpawnEnable));
    _towersGridHandler->OnTowerRemoved.Add(::Engine::Delegate<Tower&>(this, &LevelHandler::TowerRemoved));
    _dragAndDropHandler->SetDropSpots(_towersGridHandler->Cells());
    ::Engine::Ref<Towers::TowersGridHandler> grid = _towersGridHandler;
    // The lambda holds its own reference to the grid instead of this handler, and turns a drop
    // down when that reference is empty.
    _dragAndDropHandler->TryPlace = [grid](::Engine::Transform& tower, ::Engine::Transform& cell) {
        return grid && grid->TryChangeTowerPlace(tower, cell);
    };
    _enemiesHandler->OnEnemySpawned.Add(::Engine::Delegate<EnemyHandler&>(this, &LevelHandler::AddEnemy));
    _enemiesHandler->OnEnemyDied.Add(::Engine::Delegate<int, EnemyHandler&>(this, &LevelHandler::EnemyDied));
    _enemiesHandler->OnLevelWin.Add(::Engine::Delegate<>(this, &LevelHandler::OnLevelWin));
    if (_levelEndTrigger)
        _levelEndTrigger->OnLevelFail.Add(::Engine::Delegate<::Engine::Vector3>(this, &LevelHandler::OnLevelFail));
    _currencyHandler->OnCountChanged.Add(::Engine::Delegate<int>(this, &LevelHandler::CurrencyCountChanged));
    // Buy is a single assigned delegate, not an event with a list of listeners, so assigning it
    // again replaces this one.
    _towersSpawnHandler->Buy = ::Engine::Delegate<int>(this, &LevelHandler::BuyWithCoins);
    _distanceHolder->OnDistanceChanged.Add(::Engine::Delegate<int>(this, &LevelHandler::DistanceChanged));
    EventManager::Add(GameStatesEM::StartGame, {this, &LevelHandler::OnStartPlaying}).AddTo(_disposal);
}

void LevelHandler::OnDestroyed()
{
    _disposal.Dispose();
    if (_distanceHolder)
        _distanceHolder->OnDistanceChanged.Remove(::Engine::Delegate<int>(this, &LevelHandler::DistanceChanged));
}

void LevelHandler::SpawnEnable(bool isEnable)
{
    _towersSpawnHandler->SetSpawnEnable(isEnable);
}

void LevelHandler::CurrencyCountChanged(int total)
{
    _towersSpawnHandler->CurrencyCountChanged(total);
}

void LevelHandler::BuyWithCoins(int price)
{
    _currencyHandler->Buy(price);
}

void LevelHandler::OnFirstFrame()
{
    EventManager::Invoke(Creative::CreativeEvents::HandClick);
    SetDistance();
    _dragAndDropHandler->SetActive(false);
    _currencyHandler->UpdateCurrency();
    _towersSpawnHandler->InitialSpawn();
    // Comes after InitialSpawn because a HaveFreeSpot event raised while towers are being placed
    // is forwarded to SpawnEnable and could switch buying on before play starts.
    _towersSpawnHandler->SetSpawnEnable(false);
}

void LevelHandler::SetDistance()
{
    // A saved wave distance of 0 starts the counter at -2, and one of 16 starts it at 14. The flag
    // is placed by the same offset, so both agree on where the wave begins.
    _distanceHolder->SetDistance(ProgressData::GetWaveDistance() - StartDistanceOffset);
    _fakeMovingHandler->ShowCheckPoint(StartDistanceOffset);
}

void LevelHandler::OnStartPlaying()
{
    _isPlaying = true;
    EventManager::Invoke(PeltraSDKUtils::PeltraSDKEvents::AnalyticsLevelStart);
    RunReport::Report(RunEventKind::RunStarted);
    // The answer comes back through HaveFreeSpot and SpawnEnable, which is how the buying lock set
    // in OnFirstFrame gets lifted.
    _towersGridHandler->CheckFreeSpots();
    _towersGridHandler->StartShooting();
    _enemiesHandler->StartSpawn();
    _dragAndDropHandler->SetActive(true);
    _fakeMovingHandler->SetMoving(true);
    if (_bonusesHandler) _bonusesHandler->SetEnable(true);
    // EndLevel empties the targets container, so the crosshair is added at the start of play and
    // not once at creation.
    if (Configurations::CreativeConfig::CrosshairEnabled() && _crosshairHandler)
        _targetsContainer->AddTarget(*_crosshairHandler);
}

void LevelHandler::BoughtTowerSpawned(Tower& tower, int x, int y)
{
    _towersGridHandler->BoughtTowerSpawn(tower, x, y);
    // Checked after the grid's call, so it sees the state that placement left the tower in; one
    // that ends up inactive is not made draggable.
    if (tower.GetSceneObject().IsActiveSelf()) _draggableObjects->AddTarget(tower.GetTransform());
}

void LevelHandler::TowerSpawned(Tower& tower)
{
    _towersGridHandler->Spawn(tower);
    _draggableObjects->AddTarget(tower.GetTransform());
}

void LevelHandler::TowerRemoved(Tower& tower)
{
    _draggableObjects->RemoveTarget(tower.GetTransform());
}

void LevelHandler::AddEnemy(EnemyHandler& enemy)
{
    if (!Configurations::CreativeConfig::CrosshairEnabled()) _targetsContainer->AddTarget(enemy);
}

void LevelHandler::EnemyDied(int deathCost, EnemyHandler& enemy)
{
    _currencyHandler->Add(deathCost);
    // Uses the same condition as AddEnemy, so removal matches what was added. The coins above are
    // paid in both modes.
    if (!Configurations::CreativeConfig::CrosshairEnabled()) _targetsContainer->RemoveTarget(enemy);
}

void LevelHandler::OnLevelWin()
{
    // The win is sent and reported before the wave is raised, so both carry the level just
    // finished. With a current wave of 3 they say level 4, and the AnalyticsLevelStart below, sent
    // after the change, says 5.
    EventManager::Invoke(PeltraSDKUtils::PeltraSDKEvents::AnalyticsLevelWin);
    RunReport::Report(RunEventKind::LevelWon);
    EventManager::Invoke(UI::UiEvents::ShowLevelWinParticles);
    ProgressData::SetCurrentWave(ProgressData::GetCurrentWave() + 1);
    // A win at distance 40 stores 56 and shows the flag the same 16 units ahead. A run begun from
    // that save would start its counter at 54.
    ProgressData::SetWaveDistance(_distanceHolder->GetDistance() + NewWaveDistanceOffset);
    EventManager::Invoke(PeltraSDKUtils::PeltraSDKEvents::AnalyticsLevelStart);
    _fakeMovingHandler->ShowCheckPoint(NewWaveDistanceOffset);
    // The wait runs beside the game: nothing here stops spawning, shooting or movement, so play
    // goes straight on into the next level.
    StartRoutine(ShowInterstitialDelayedRoutine());
}

::Engine::Routine LevelHandler::ShowInterstitialDelayedRoutine()
{
    co_await ::Engine::WaitSeconds(_adsInterstitialDelay);
    // The type is spelled out because the payload has to match AdsPresenter's std::string
    // subscription; a bare literal would deduce a character pointer.
    EventManager::Invoke<std::string>(PeltraSDKUtils::PeltraSDKEvents::AdsShowInterstitial, "-");
}

// Two enemies reaching the tank in one step run this twice; the game loop counts one win.
void LevelHandler::OnLevelFail(::Engine::Vector3 enemyTouchPosition)
{
    StartRoutine(ShowInterstitialDelayedRoutine());
    if (_playerHandler) _playerHandler->PlayDeath(_towersGridHandler->GetCellsAll(), enemyTouchPosition);
    EndLevel();
    RunReport::Report(RunEventKind::RunEnded);
    EventManager::Invoke(MainEnumEvent::Win);
}

// Switches off what OnStartPlaying switched on, then empties both containers so that no enemy,
// crosshair or tower stays registered after the run. Buying is locked directly here, without
// asking the grid about free spots.
void LevelHandler::EndLevel()
{
    _isPlaying = false;
    _enemiesHandler->StopSpawning();
    _towersSpawnHandler->SetSpawnEnable(false);
    _towersGridHandler->StopShooting();
    _dragAndDropHandler->SetActive(false);
    _fakeMovingHandler->SetMoving(false);
    _targetsContainer->Clear();
    _draggableObjects->Clear();
    if (_bonusesHandler) _bonusesHandler->SetEnable(false);
}

void LevelHandler::Bind(::Engine::TypeBuilder<LevelHandler>& type)
{
    // The references and the delay are registered under their member names; _disposal and
    // _isPlaying are runtime state and stay out.
    type.Field("_playerHandler", &LevelHandler::_playerHandler)
        .Field("_towersSpawnHandler", &LevelHandler::_towersSpawnHandler)
        .Field("_towersGridHandler", &LevelHandler::_towersGridHandler)
        .Field("_enemiesHandler", &LevelHandler::_enemiesHandler)
        .Field("_dragAndDropHandler", &LevelHandler::_dragAndDropHandler)
        .Field("_levelEndTrigger", &LevelHandler::_levelEndTrigger)
        .Field("_fakeMovingHandler", &LevelHandler::_fakeMovingHandler)
        .Field("_currencyHandler", &LevelHandler::_currencyHandler)
        .Field("_bonusesHandler", &LevelHandler::_bonusesHandler)
        .Field("_targetsContainer", &LevelHandler::_targetsContainer)
        .Field("_draggableObjects", &LevelHandler::_draggableObjects)
        .Field("_distanceHolder", &LevelHandler::_distanceHolder)
        .Field("_crosshairHandler", &LevelHandler::_crosshairHandler)
        .Field("_adsInterstitialDelay", &LevelHandler::_adsInterstitialDelay);
}

} // namespace Keelhart::Tidewall::Runtime
