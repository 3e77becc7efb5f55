/*
 * Registers the delay and the reward item by name, so both can be set as data.
 */
#include "meta/daily/sticky_factor_config.h"

namespace Keelhart::Modules::Meta::Runtime::StickyFactor {

void StickyFactorConfig::Bind(::Engine::TypeBuilder<StickyFactorConfig>& type)
{
    type.Field("DelayBetweenNextRewardInSeconds", &StickyFactorConfig::DelayBetweenNextRewardInSeconds);
    type.Field("Rewards", &StickyFactorConfig::Rewards);
}

} // namespace Keelhart::Modules::Meta::Runtime::StickyFactor
