/*
 * Holds an upgrade chain whose position lives only in this component, and announces each position
 * set through Upgraded.
 */
#include "meta/shop/mono_upgrades.h"

#include "engine/types/type_registry.h"

namespace Keelhart::Meta::Runtime::Upgrades {

const std::vector<UpgradeReward*>& MonoUpgrades::GetUpgrades()
{
    // The same vector is refilled on each call, so a reference from an earlier call shows the new
    // contents. The pointers are borrowed; Upgrades owns the rewards.
    _rewards.clear();
    for (const auto& reward : Upgrades)
        _rewards.push_back(reward.get());
    return _rewards;
}

void MonoUpgrades::SetCurrentUpgradeIndex(int value)
{
    _currentUpgradeIndex = BoundUpgradeIndex(value, static_cast<int>(Upgrades.size()), IsLoopedUpgrades);
    // Raised even when the position did not change, and with null for an empty chain.
    if (!Upgraded.IsEmpty()) Upgraded.Invoke(CurrentUpgrade());
}

UpgradeReward* MonoUpgrades::CurrentUpgrade()
{
    if (Upgrades.empty()) return nullptr;
    // Bounded again because Upgrades is public and may have become shorter since the position was
    // set.
    int index = BoundUpgradeIndex(_currentUpgradeIndex, static_cast<int>(Upgrades.size()), false);
    return Upgrades[static_cast<size_t>(index)].get();
}

void MonoUpgrades::Bind(::Engine::TypeBuilder<MonoUpgrades>& type)
{
    type.Field("Upgrades", &MonoUpgrades::Upgrades);
    type.Field("IsLoopedUpgrades", &MonoUpgrades::IsLoopedUpgrades);
}

} // namespace Keelhart::Meta::Runtime::Upgrades
