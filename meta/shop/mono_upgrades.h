// mono_upgrades.h: an upgrade chain on a scene object, kept in memory (0 when the component is made).
//
// - SetCurrentUpgradeIndex follows the chain position rule (upgrades.h) and then raises Upgraded with
//   the reward at the new position. Nothing is saved.
// - Upgrades are polymorphic records in data: {"Upgrades": [{"$type": ...}, ...]}.
// Sections: MonoUpgrades
#pragma once

#include "engine/component.h"
#include "meta/shop/upgrades.h"

namespace Keelhart::Meta::Runtime::Upgrades {

class MonoUpgrades : public ::Engine::Behaviour, public IUpgradeHolder {
    ENG_OBJECT(MonoUpgrades, ::Engine::Behaviour)
public:
    std::vector<std::unique_ptr<UpgradeReward>> Upgrades;
    bool IsLoopedUpgrades = false;
    ::Engine::Event<UpgradeReward*> Upgraded;

    /// The rewards as they stand now (rebuilt on each call, so edits of Upgrades show).
    const std::vector<UpgradeReward*>& GetUpgrades() override;
    bool GetIsLoopedUpgrades() const override { return IsLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool value) override { IsLoopedUpgrades = value; }
    int CurrentUpgradeIndex() override { return _currentUpgradeIndex; }
    void SetCurrentUpgradeIndex(int value) override;
    UpgradeReward* CurrentUpgrade() override;
    ::Engine::Event<UpgradeReward*>& GetUpgraded() override { return Upgraded; }

    static void Bind(::Engine::TypeBuilder<MonoUpgrades>& type);

private:
    int _currentUpgradeIndex = 0;
    std::vector<UpgradeReward*> _rewards;
};

} // namespace Keelhart::Meta::Runtime::Upgrades
