/*
 * Sells towers through a 3D button and brings the bought ones back from saved progress. Both paths
 * take the tower from the pool through Spawn and then announce it with an event of their own; the
 * one for saved towers also carries the cell indices. The button follows two flags, one set by
 * SetSpawnEnable and one found by comparing the last coin total with the price. The price is a
 * stored number, so a change of the spawned count calls for UpdateTowersPrice and then a new
 * comparison.
 */
#include "gameplay/towers/towers_spawn_handler.h"

#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "gameplay/pools/providers/tower_pool_provider.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_upgrade_config.h"
#include "services/events/event_manager.h"

#include <limits>

namespace Keelhart::Tidewall::Runtime::Towers {

using ::EventSystem::Runtime::Core::Managers::EventManager;
using ::Keelhart::Tidewall::Runtime::Configurations::TowersUpgradeConfig;
using ::Keelhart::Tidewall::Runtime::Creative::CreativeEvents;
using ::Keelhart::Tidewall::Runtime::Data::UpgradesData;
using ::Keelhart::Tidewall::Runtime::Data::Towers::TowersData;

void TowersSpawnHandler::OnCreated()
{
    // The level has to be set before UpdateTowersPrice, which multiplies by it.
    _towersLevel = UpgradesData::GetTowersLevelUpgrade() * TowersUpgradeConfig::Instance()->LevelPerUpgrade();
    UpdateTowersPrice();
    // No coin total has been reported yet, so the button stays off until CurrencyCountChanged
    // finds the price covered.
    _buyButton->SetEnable(false);
    _buyButton->OnClicked.Add(::Engine::Delegate<>(this, &TowersSpawnHandler::BuyClicked));
}

void TowersSpawnHandler::OnDestroyed()
{
    if (_buyButton) _buyButton->OnClicked.Remove(::Engine::Delegate<>(this, &TowersSpawnHandler::BuyClicked));
}

void TowersSpawnHandler::UpdateTowersPrice()
{
    const TowersUpgradeConfig& config = *TowersUpgradeConfig::Instance();
    // With 10 per level and 5 per spawn, level 2 after 3 purchases costs 2 × 10 + 3 × 5 = 35.
    _towersPrice =
        _towersLevel * config.InitTowerPrice() + TowersData::GetSpawnedCount() * config.TowerPricePerSpawnLinear();
    _buyButton->SetText(::Engine::Text::Format("{0}", _towersPrice));
}

void TowersSpawnHandler::CurrencyCountChanged(int currencyTotal)
{
    _currencyTotal = currencyTotal;
    _allowSpawnByCurrency = currencyTotal >= _towersPrice;
    UpdateSpawnButtonEnable();
}

void TowersSpawnHandler::SetSpawnEnable(bool isEnable)
{
    _allowSpawn = isEnable;
    UpdateSpawnButtonEnable();
}

void TowersSpawnHandler::UpdateSpawnButtonEnable()
{
    _buyButton->SetEnable(_allowSpawn && _allowSpawnByCurrency);
}

Tower& TowersSpawnHandler::Spawn(int towerLevel)
{
    Tower& tower = _poolProvider->GetAndShow(GetTransform().GetPosition(), ::Engine::Quaternion(1, 0, 0, 0));
    tower.SetLevel(towerLevel);
    tower.LevelInit(towerLevel);
    return tower;
}

// Restored towers take no coins and leave the spawned count alone, so the price stays as OnCreated
// computed it.
void TowersSpawnHandler::InitialSpawn()
{
    // Entries with an unknown level are skipped here; the grid sends back a tower whose cell is missing.
    constexpr int AnyIndex = std::numeric_limits<int>::max();
    for (const auto& saved : TowersData::GetBoughtTowers(AnyIndex, AnyIndex, HighestTowerLevel())) {
        Tower& tower = Spawn(saved._level);
        OnBoughtSpawned.Invoke(tower, saved._indexX, saved._indexY);
    }
}

bool TowersSpawnHandler::BuyTower()
{
    if (!_allowSpawn || _currencyTotal < _towersPrice) return false;
    EventManager::Invoke(CreativeEvents::HandClick);
    Tower& tower = Spawn(_towersLevel);
    tower.EnableSpawnEffect(true);
    tower.PlayBuildEffect();
    OnSpawned.Invoke(tower);
    int price = _towersPrice;
    if (Buy)
        Buy(price);
    else
        CurrencyCountChanged(_currencyTotal - price);
    // The count must go up before the price is computed from it. With the default prices at level
    // 1 and 20 coins, the first purchase leaves 10 coins while the price goes from 10 to 15, so
    // the button turns off.
    TowersData::SetSpawnedCount(TowersData::GetSpawnedCount() + 1);
    UpdateTowersPrice();
    // The total was last compared with the old price: compare it with the new one now.
    CurrencyCountChanged(_currencyTotal);
    return true;
}

void TowersSpawnHandler::Bind(::Engine::TypeBuilder<TowersSpawnHandler>& type)
{
    type.Field("_poolProvider", &TowersSpawnHandler::_poolProvider)
        .Field("_buyButton", &TowersSpawnHandler::_buyButton);
}

} // namespace Keelhart::Tidewall::Runtime::Towers
