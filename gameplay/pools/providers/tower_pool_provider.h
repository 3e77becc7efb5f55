// tower_pool_provider.h: the "Tower Pool": every tower gets one inactive look per tower level when
// it is made, and goes back with its effects off and its fire stopped.
#pragma once

#include "engine/types/type_registry.h"
#include "gameplay/pools/pool_provider.h"
#include "gameplay/towers/tower.h"

namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {

class TowerPoolProvider final : public PoolProvider<Towers::Tower> {
    ENG_OBJECT(TowerPoolProvider, PoolProvider<Towers::Tower>)
public:
    std::string PoolName() const override { return "Tower Pool"; }
    Towers::Tower* Template() const override { return ComponentOf(_template); }

    static void Bind(::Engine::TypeBuilder<TowerPoolProvider>& type);

protected:
    void ObjectCreatedAction(Towers::Tower& tower) override;
    void ReturnToPoolAction(Towers::Tower& tower) override;

private:
    ::Engine::Ref<::Engine::Template> _template;
};

} // namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders
