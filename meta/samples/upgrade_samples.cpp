/*
 * Follows two upgrade chains through typed containers and logs the Damage of their steps.
 * OnCreated builds the containers, and the other callbacks depend on them: OnEnabled subscribes
 * the two handlers, and OnFirstFrame calls them directly for the starting steps. A chain whose
 * source is absent has no container, and its half of the component does nothing.
 */
#include "meta/samples/upgrade_samples.h"

#include "engine/log.h"
#include "engine/text.h"

namespace Keelhart::Meta::Usage::Upgrade::Scripts {

// Has to run before OnEnabled, which subscribes only to containers that already exist.
void UsageUpgradeExample::OnCreated()
{
    _monoUpgrades = ::Engine::Ref<::Keelhart::Meta::Runtime::Upgrades::MonoUpgrades>(
        GetComponent<::Keelhart::Meta::Runtime::Upgrades::MonoUpgrades>());
    if (ScriptableUpgrades) _scriptableContainer = ScriptableUpgrades->GetContainer<UpgradeExample>();
    if (_monoUpgrades) _monoContainer = _monoUpgrades->GetContainer<UpgradeExample>();
}

// Upgraded reports changes of position, so the step a chain starts on is logged by calling the
// handlers by hand.
void UsageUpgradeExample::OnFirstFrame()
{
    if (_scriptableContainer) UpgradedScriptable(_scriptableContainer->CurrentUpgradeTyped());
    if (_monoContainer) UpgradedMono(_monoContainer->CurrentUpgradeTyped());
}

void UsageUpgradeExample::OnEnabled()
{
    if (_scriptableContainer)
        _scriptableContainer->Upgraded.Add(
            ::Engine::Delegate<UpgradeExample*>(this, &UsageUpgradeExample::UpgradedScriptable));
    if (_monoContainer)
        _monoContainer->Upgraded.Add(::Engine::Delegate<UpgradeExample*>(this, &UsageUpgradeExample::UpgradedMono));
}

// Mirrors OnEnabled pair by pair; without it, every disable and enable would add the handlers once
// more.
void UsageUpgradeExample::OnDisabled()
{
    if (_scriptableContainer)
        _scriptableContainer->Upgraded.Remove(
            ::Engine::Delegate<UpgradeExample*>(this, &UsageUpgradeExample::UpgradedScriptable));
    if (_monoContainer)
        _monoContainer->Upgraded.Remove(::Engine::Delegate<UpgradeExample*>(this, &UsageUpgradeExample::UpgradedMono));
}

void UsageUpgradeExample::UpgradedScriptable(UpgradeExample* upgrade)
{
    // A null upgrade, which stands for no current step, is passed over without a log line.
    if (upgrade) ::Engine::Log::Info(::Engine::Text::Format("current scriptable Damage equal: {0}", upgrade->Damage));
}

void UsageUpgradeExample::UpgradedMono(UpgradeExample* upgrade)
{
    if (upgrade) ::Engine::Log::Info(::Engine::Text::Format("current mono Damage equal: {0}", upgrade->Damage));
}

// Moves the chain on without paying, unlike BuyScriptableUpgrade. The index is passed as current +
// 1 with no end check here; ShopItem::SetCurrentUpgradeIndex bounds what it is given.
void UsageUpgradeExample::UpgradeScriptable()
{
    if (_scriptableContainer)
        _scriptableContainer->SetCurrentUpgradeIndex(_scriptableContainer->CurrentUpgradeIndex() + 1);
}

void UsageUpgradeExample::UpgradeMono()
{
    if (_monoContainer) _monoContainer->SetCurrentUpgradeIndex(_monoContainer->CurrentUpgradeIndex() + 1);
}

// ShopItem::TryBuy pays for the next step and sets the new position itself, so no index is
// advanced here. The result is dropped.
void UsageUpgradeExample::BuyScriptableUpgrade()
{
    if (ScriptableUpgrades) ScriptableUpgrades->TryBuy();
}

void UsageUpgradeExample::Bind(::Engine::TypeBuilder<UsageUpgradeExample>& type)
{
    type.Field("ScriptableUpgrades", &UsageUpgradeExample::ScriptableUpgrades);
    type.Method("UpgradeScriptable", &UsageUpgradeExample::UpgradeScriptable);
    type.Method("UpgradeMono", &UsageUpgradeExample::UpgradeMono);
    type.Method("BuyScriptableUpgrade", &UsageUpgradeExample::BuyScriptableUpgrade);
}

} // namespace Keelhart::Meta::Usage::Upgrade::Scripts
