// sticky_factor_config.h: the daily reward's settings (Configs/StickyFactorConfig).
//
// - DelayBetweenNextRewardInSeconds: the length of a day (86400 by default).
// - Rewards: the shop item collected; its upgrade chain is the reward cycle and its product list
//   feeds the day rows (the asset lists the same days in both). It must be set.
#pragma once

#include "core/configuration/object_config.h"
#include "meta/shop/shop_item.h"

#include <cstdint>

namespace Keelhart::Modules::Meta::Runtime::StickyFactor {

class StickyFactorConfig final : public Configuration::Runtime::SO::ObjectConfig<StickyFactorConfig> {
    ENG_OBJECT(StickyFactorConfig, Configuration::Runtime::SO::ObjectConfig<StickyFactorConfig>)
public:
    uint32_t DelayBetweenNextRewardInSeconds = 86400;
    ::Engine::Ref<::Keelhart::Meta::Runtime::Shop::Items::ShopItem> Rewards;

    static void Bind(::Engine::TypeBuilder<StickyFactorConfig>& type);
};

} // namespace Keelhart::Modules::Meta::Runtime::StickyFactor
