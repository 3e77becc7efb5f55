/*
 * Binds the five designer settings of a scene pool by name; PoolInGame reads the key, parent and
 * count in Initialize and the two flags on each GetObject.
 */
#include "services/pools/pool_in_game.h"

#include "services/pools/component_storage.h"
#include "services/pools/pool_handler.h"

namespace Keelhart::Modules::Pooling::Runtime {

void PoolBehaviorBase::Bind(::Engine::TypeBuilder<PoolBehaviorBase>& type)
{
    type.Field("PoolKey", &PoolBehaviorBase::PoolKey);
    type.Field("PoolParent", &PoolBehaviorBase::PoolParent);
    type.Field("InitializeCount", &PoolBehaviorBase::InitializeCount);
    type.Field("needPoolBeacon", &PoolBehaviorBase::needPoolBeacon);
    type.Field("needSaveCS", &PoolBehaviorBase::needSaveCS);
}

} // namespace Keelhart::Modules::Pooling::Runtime
