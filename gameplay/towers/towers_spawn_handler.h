// towers_spawn_handler.h: buying towers with the 3D button, and bringing the saved ones back.
//
// - Price: _towersLevel × _initTowerPrice + towers bought so far × _towerPricePerSpawnLinear.
// - The button is available while a cell is free (SetSpawnEnable) and the last reported coin total
//   covers the price (CurrencyCountChanged). After a purchase the total is compared with the new
//   price at once, and BuyTower refuses while the button would be unavailable.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/type_registry.h"
#include "gameplay/towers/button_3d.h"

namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {
class TowerPoolProvider;
}

namespace Keelhart::Tidewall::Runtime::Towers {

class Tower;

class TowersSpawnHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(TowersSpawnHandler, ::Engine::Behaviour)
public:
    ::Engine::Event<Tower&, int, int> OnBoughtSpawned;
    ::Engine::Event<Tower&> OnSpawned;
    /// Takes the price from the coins (the run sets it).
    ::Engine::Delegate<int> Buy;

    void InitialSpawn();
    Tower& Spawn(int towerLevel);
    /// Buys a tower at the current price; false (and nothing bought) when it is not available.
    bool BuyTower();
    void SetSpawnEnable(bool isEnable);
    void CurrencyCountChanged(int currencyTotal);
    void UpdateTowersPrice();
    void UpdateSpawnButtonEnable();

    int GetTowersPrice() const { return _towersPrice; }
    int GetTowersLevel() const { return _towersLevel; }

    static void Bind(::Engine::TypeBuilder<TowersSpawnHandler>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void BuyClicked() { BuyTower(); }

    ::Engine::Ref<Pools::PoolProviders::TowerPoolProvider> _poolProvider;
    ::Engine::Ref<Button3D> _buyButton;
    int _towersLevel = 1;
    int _towersPrice = 0;
    bool _allowSpawn = true;
    bool _allowSpawnByCurrency = false;
    int _currencyTotal = 0;
};

} // namespace Keelhart::Tidewall::Runtime::Towers
