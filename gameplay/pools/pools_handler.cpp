/*
 * Sets up the listed pools when the scene object is created and empties them back on two events.
 * Both event handlers lead to ResetAll, which covers the providers and then the separate effect
 * pool. The subscriptions last as long as _disposal holds them.
 */
#include "gameplay/pools/pools_handler.h"

#include "gameplay/pools/effect_pool.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime::Pools {

using ::EventSystem::Runtime::Core::Managers::EventManager;
using ::Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;

void PoolsHandler::OnCreated()
{
    for (const auto& provider : _poolProviders) {
        ::Engine::SceneObject& parent = ::Engine::SceneObject::Create(provider->PoolName());
        parent.GetTransform().SetParent(&GetTransform(), true);
        // The provider makes its copies under this child, so it must exist first.
        provider->Initialize(parent.GetTransform());
    }
    EventManager::Add<CurrencyReward>(PopupsEnum::OpenWinPopup,
                                      ::Engine::Delegate<CurrencyReward>(this, &PoolsHandler::WinPopupOpened))
        .AddTo(_disposal);
    // A level torn down mid-run gives back everything of its run before it goes.
    EventManager::Add(MainEnumEvent::Clear, ::Engine::Delegate<>(this, &PoolsHandler::LevelCleared)).AddTo(_disposal);
}

void PoolsHandler::OnDestroyed()
{
    // The delegates point at this object, so the subscriptions must end with it.
    _disposal.Dispose();
}

void PoolsHandler::WinPopupOpened(CurrencyReward)
{
    ResetAll();
}

void PoolsHandler::LevelCleared()
{
    ResetAll();
}

void PoolsHandler::ResetAll()
{
    for (const auto& provider : _poolProviders)
        if (provider) provider->Reset();
    // Find, not Of: a reset should not create an effect pool in a world that has played no
    // effects.
    if (EffectPool* effects = EffectPool::Find(GetWorld())) effects->Reset();
}

void PoolsHandler::Bind(::Engine::TypeBuilder<PoolsHandler>& type)
{
    type.Field("_poolProviders", &PoolsHandler::_poolProviders);
}

} // namespace Keelhart::Tidewall::Runtime::Pools
