#include "meta/shop/upgrades.h"

#include "engine/types/type_registry.h"
#include "services/economy/saturating.h"

#include <algorithm>
#include <cmath>

namespace Keelhart::Meta::Runtime::Upgrades {

void CurrencyUpgradeReward::TakeReward()
{
    Currency->SetCount(Economic::SaturatingAdd(Currency->Count(), Count));
}

void CurrencyUpgradeReward::Bind(::Engine::TypeBuilder<CurrencyUpgradeReward>& type)
{
    type.Field("Currency", &CurrencyUpgradeReward::Currency);
    type.Field("Count", &CurrencyUpgradeReward::Count);
}

int BoundUpgradeIndex(int value, int length, bool isLooped)
{
    if (length <= 0) return 0;
    if (!isLooped) return std::clamp(value, 0, length - 1);
    int period = length - 1;
    if (period == 0) return 0; // one step: nothing to repeat over
    // The whole part of value repeated over the period, in single precision as the game computes it.
    float v = static_cast<float>(value);
    float p = static_cast<float>(period);
    float repeated = v - p * std::floor(v / p);
    return std::clamp(static_cast<int>(repeated), 0, period - 1);
}

} // namespace Keelhart::Meta::Runtime::Upgrades
