// upgrade_samples.h: sample components showing upgrade chains at work.
//
// - UpgradeExample is a chain step carrying a Damage value.
// - UsageUpgradeExample follows two chains of UpgradeExample steps, one on a shop item and one on
//   the MonoUpgrades of its own object, and logs each step reached; its handlers advance them or
//   buy the shop item.
// Sections: UpgradeExample, UsageUpgradeExample
#pragma once

#include "engine/component.h"
#include "meta/shop/mono_upgrades.h"
#include "meta/shop/shop_item.h"
#include "meta/shop/upgrades.h"

#include <memory>

namespace Keelhart::Meta::Usage::Upgrade::Scripts {

class UpgradeExample final : public ::Keelhart::Meta::Runtime::Upgrades::UpgradeReward {
public:
    int Damage = 0;

    static void Bind(::Engine::TypeBuilder<UpgradeExample>& type) { type.Field("Damage", &UpgradeExample::Damage); }
};

class UsageUpgradeExample final : public ::Engine::Behaviour {
    ENG_OBJECT(UsageUpgradeExample, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Keelhart::Meta::Runtime::Shop::Items::ShopItem> ScriptableUpgrades;

    void UpgradedScriptable(UpgradeExample* upgrade);
    void UpgradedMono(UpgradeExample* upgrade);
    void UpgradeScriptable();
    void UpgradeMono();
    void BuyScriptableUpgrade();

    static void Bind(::Engine::TypeBuilder<UsageUpgradeExample>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    using Container = ::Keelhart::Meta::Runtime::Upgrades::UpgradeContainer<UpgradeExample>;

    ::Engine::Ref<::Keelhart::Meta::Runtime::Upgrades::MonoUpgrades> _monoUpgrades;
    std::unique_ptr<Container> _scriptableContainer;
    std::unique_ptr<Container> _monoContainer;
};

} // namespace Keelhart::Meta::Usage::Upgrade::Scripts
