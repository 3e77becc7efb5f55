/*
 * Picks a world's SDK: an installed PublisherSdk system wins, otherwise the simulated one is
 * fetched or created.
 */
#include "engine/sdk/publisher_sdk.h"

#include "engine/sdk/simulated_sdk.h"
#include "engine/world.h"

namespace Engine::Sdk {

PublisherSdk& PublisherSdk::Of(World& world)
{
    if (auto* installed = world.GetSystem<PublisherSdk>()) return *installed;
    return SimulatedSdk::Of(world);
}

PublisherSdk& PublisherSdk::Current()
{
    return Of(World::Current());
}

} // namespace Engine::Sdk
