// pools_handler.h: the game scene's pools: one parent object per provider, and a reset of every pool
// when the results popup opens (PopupsEnum.OpenWinPopup).
//
// - When created: for each provider in order, a child object named PoolName under this object, then
//   provider.Initialize(that child). So every provider a level uses must be listed here.
// - MainEnumEvent.Clear (the level is about to be rebuilt) resets them all too, so nothing of the
//   old run stays in play or wired to the old level.
// - Both resets also return the world's effects in play (EffectPool).
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"
#include "gameplay/pools/pool_provider.h"
#include "services/economy/rewards.h"
#include "services/events/dispose.h"

#include <vector>

namespace Keelhart::Tidewall::Runtime::Pools {

class PoolsHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(PoolsHandler, ::Engine::Behaviour)
public:
    const std::vector<::Engine::Ref<PoolProviderBase>>& GetPoolProviders() const { return _poolProviders; }
    static void Bind(::Engine::TypeBuilder<PoolsHandler>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void LevelCleared();
    void ResetAll();
    void WinPopupOpened(::Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward reward);

    std::vector<::Engine::Ref<PoolProviderBase>> _poolProviders;
    ::EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Tidewall::Runtime::Pools
