/*
 * Enters the meta-game types in the registry under fixed text names and hands StaticState the
 * callbacks that reset static data. One function does all of it, in blocks by area. A type's base
 * is stated by chaining Base onto its entry, and a base that has an entry here gets it before the
 * types built on it. Fields are not listed here; a class such as QuestsPopup names its own in
 * Bind.
 */
#include "meta/register_meta_types.h"

#include "engine/static_state.h"
#include "engine/types/type_registry.h"
#include "meta/core/meta_extensions.h"
#include "meta/core/meta_game_config.h"
#include "meta/core/real_time_timer.h"
#include "meta/daily/daily_reward_view.h"
#include "meta/daily/sticky_factor_config.h"
#include "meta/daily/sticky_factor_popup.h"
#include "meta/quests/quest.h"
#include "meta/quests/quest_data.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quests_config.h"
#include "meta/quests/quests_popup.h"
#include "meta/quests/quests_updater.h"
#include "meta/samples/analytics_samples.h"
#include "meta/samples/quest_samples.h"
#include "meta/samples/shop_samples.h"
#include "meta/samples/upgrade_samples.h"
#include "meta/shop/game_progression_price.h"
#include "meta/shop/mono_upgrades.h"
#include "meta/shop/shop_item.h"
#include "meta/shop/shop_popup.h"
#include "meta/shop/upgrade_behavior.h"
#include "meta/shop/upgrades.h"
#include "meta/skins/player_skins.h"
#include "meta/skins/skins_config.h"
#include "meta/skins/skins_manager.h"
#include "meta/skins/skins_popup.h"
#include "meta/skins/unlock_skin.h"
#include "meta/unlocks/mono_unlock.h"
#include "meta/unlocks/unlock_conditions.h"
#include "meta/unlocks/unlockable_item.h"

namespace Tidewall {

// Each block has its own scope, so its using directives end with it. That matters for short names:
// Shop and Quests exist under both Keelhart::Meta::Runtime and Keelhart::Meta::Usage and would be
// ambiguous if both directives were in force at once. The text names are written out in full, so
// moving a class to another C++ namespace does not by itself change its name in the registry.
void RegisterMetaTypes(Engine::TypeRegistry& registry)
{
    {
        using namespace Core::Meta::Unlocks;
        // Two different interfaces are called IUnlockCondition. This is the one directly in
        // Core::Meta::Unlocks; the other sits in its Conditions namespace. Their text names differ
        // only by that part, so a new condition has to name the right one as its Base.
        registry.Class<IUnlockCondition>("Core.Meta.Unlocks.IUnlockCondition");
        registry.Register<CheckTrackingVariable>("Core.Meta.Unlocks.CheckTrackingVariable").Base<IUnlockCondition>();
        registry.Class<Conditions::IUnlockCondition>("Core.Meta.Unlocks.Conditions.IUnlockCondition");
        registry.Register<Conditions::SavedCounterCondition>("Core.Meta.Unlocks.Conditions.SavedCounterCondition")
            .Base<Conditions::IUnlockCondition>();
        // The plus sign in a text name joins a nested type to the class it sits in. Where both are
        // registered, as here, the nested type comes before its owner.
        registry.Register<SceneInteraction::MonoUnlock::UnlockableCallbacks>(
            "Core.Meta.Unlocks.SceneInteraction.MonoUnlock+UnlockableCallbacks");
        registry.Register<SceneInteraction::MonoUnlock>("Core.Meta.Unlocks.SceneInteraction.MonoUnlock");
        registry.Register<Keelhart::Meta::Runtime::Unlocks::UnlockableItem::SaveData>(
            "Keelhart.Meta.Runtime.Unlocks.UnlockableItem+SaveData");
    }
    {
        using namespace Keelhart::Meta::Runtime;
        using Economic::Prices::Interfaces::IPrice;
        using Economic::Rewards::Interfaces::IReward;
        registry
            .Register<Economic::Prices::DifferentTypes::GameProgressionPrice>(
                "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.GameProgressionPrice")
            .Base<IPrice>();
        // The class is marked Abstract and stands between IReward and the concrete rewards.
        // CurrencyUpgradeReward below names only UpgradeReward, so its link to IReward runs
        // through this entry.
        registry.Class<Upgrades::UpgradeReward>("Keelhart.Meta.Runtime.Upgrades.UpgradeReward")
            .Base<IReward>()
            .Abstract();
        registry.Register<Upgrades::CurrencyUpgradeReward>("Keelhart.Meta.Runtime.Upgrades.CurrencyUpgradeReward")
            .Base<Upgrades::UpgradeReward>();
        registry.Register<Upgrades::UpgradableProduct>("Keelhart.Meta.Runtime.Upgrades.UpgradableProduct")
            .Base<Economic::Products::Interfaces::IProduct>();
        registry.Register<Upgrades::MonoUpgrades>("Keelhart.Meta.Runtime.Upgrades.MonoUpgrades");
        // SkinSelect, in the skins block, names ISelected as its Base, so keeping bases first
        // depends on the order of the blocks as well as the order inside them.
        registry.Class<Shop::Items::ISelected>("Keelhart.Meta.Runtime.Shop.Items.ISelected");
        registry.Register<Shop::Items::ShopItem>("Keelhart.Meta.Runtime.Shop.Items.ShopItem");
        registry.Register<::Core::Meta::Shop::Upgrades::UpgradeBehavior>("Core.Meta.Shop.Upgrades.UpgradeBehavior");
    }
    {
        registry.Register<::Core::Meta::MetaGameConfig>("Core.Meta.MetaGameConfig");
        // The entry is for the record inside RealTimeTimer; the timer class that QuestsSection
        // holds gets none of its own here.
        registry.Register<::Core::Meta::RealTimeTimer::SaveData>("Core.Meta.RealTimeTimer+SaveData");
        using namespace Keelhart::Meta::Runtime::Extensions;
        registry.Register<MetaExtensionBase>("Keelhart.Meta.Runtime.Extensions.MetaExtensionBase");
        registry.Register<SimpleMetaDisplay>("Keelhart.Meta.Runtime.Extensions.SimpleMetaDisplay");
        registry.Register<Keelhart::Modules::Meta::Runtime::StickyFactor::StickyFactorConfig>(
            "Keelhart.Modules.Meta.Runtime.StickyFactor.StickyFactorConfig");
        registry.Register<::Core::UI::StickyFactor::DailyRewardView>("Core.UI.StickyFactor.DailyRewardView");
        registry.Register<::Core::UI::StickyFactor::StickyFactorPopup>("Core.UI.StickyFactor.StickyFactorPopup");
        // The lambda wraps the call, so it is up to StaticState when Reset runs.
        Engine::StaticState::Register("StickyFactorPopup",
                                      [] { ::Core::UI::StickyFactor::StickyFactorPopup::Reset(); });
    }
    {
        using namespace Keelhart::Meta::Runtime::Quests;
        // QuestManager is used through static calls, and the popup and the updater share its
        // state. It gets a reset callback here but no registry entry.
        Engine::StaticState::Register("QuestManager", [] { Core::Meta::Quests::QuestManager::Reset(); });
        registry.Class<ICompleteType>("Keelhart.Meta.Runtime.Quests.ICompleteType");
        registry.Register<CompletionTypes::GetScore>("Keelhart.Meta.Runtime.Quests.CompletionTypes.GetScore")
            .Base<ICompleteType>();
        registry.Register<CompletionTypes::MaxScore>("Keelhart.Meta.Runtime.Quests.CompletionTypes.MaxScore")
            .Base<ICompleteType>();
        registry.Class<ILifeTime>("Keelhart.Meta.Runtime.Quests.ILifeTime");
        registry.Register<LifeTimeTypes::Infinity>("Keelhart.Meta.Runtime.Quests.LifeTimeTypes.Infinity")
            .Base<ILifeTime>();
        // Registered without an Abstract mark, although RealTime and InGameTime below build on it.
        // Both reach ILifeTime through this entry, so it stays ahead of them.
        registry.Register<LifeTimeTypes::CountedLifeTime>("Keelhart.Meta.Runtime.Quests.LifeTimeTypes.CountedLifeTime")
            .Base<ILifeTime>();
        registry.Register<LifeTimeTypes::RealTime>("Keelhart.Meta.Runtime.Quests.LifeTimeTypes.RealTime")
            .Base<LifeTimeTypes::CountedLifeTime>();
        registry.Register<LifeTimeTypes::InGameTime>("Keelhart.Meta.Runtime.Quests.LifeTimeTypes.InGameTime")
            .Base<LifeTimeTypes::CountedLifeTime>();
        registry.Register<Quest>("Keelhart.Meta.Runtime.Quests.Quest");
        using Keelhart::Modules::Meta::Runtime::Quests::Configuration::QuestsConfig;
        registry.Register<QuestsConfig::QuestsTypeInfo>(
            "Keelhart.Modules.Meta.Runtime.Quests.Configuration.QuestsConfig+QuestsTypeInfo");
        registry.Register<QuestsConfig>("Keelhart.Modules.Meta.Runtime.Quests.Configuration.QuestsConfig");
        registry.Register<Core::Meta::Quests::QuestData>("Core.Meta.Quests.QuestData");
        registry.Register<Core::Meta::Quests::QuestsUpdater>("Core.Meta.Quests.QuestsUpdater");
        // The popup's classes run from part to whole: a row holds a progress bar, a section holds
        // a header and rows, and the popup holds two sections.
        registry.Register<Core::UI::Quests::QuestProgressBar>("Core.UI.Quests.QuestProgressBar");
        registry.Register<Core::UI::Quests::QuestPresentor>("Core.UI.Quests.QuestPresentor");
        // The header's text name lies under Core.Meta, unlike the other four popup classes under
        // Core.UI, and so matches its C++ namespace.
        registry.Register<Core::Meta::Quests::QuestsSectionHeader>("Core.Meta.Quests.QuestsSectionHeader");
        registry.Register<Core::UI::Quests::QuestsSection>("Core.UI.Quests.QuestsSection");
        registry.Register<Core::UI::Quests::QuestsPopup>("Core.UI.Quests.QuestsPopup");
    }
    {
        Engine::StaticState::Register("SkinsManager", [] { Core::Meta::Skins::SkinsManager::Reset(); });
        using namespace Keelhart::Modules::Meta::Runtime::Skins::Configuration;
        // This name has no Modules part, while the SkinsConfig names after it do, so it can't be
        // worked out from its neighbours.
        registry.Register<SkinData>("Keelhart.Meta.Runtime.Skins.Configuration.SkinData");
        registry.Register<SkinsConfig::SkinDataByVisual>(
            "Keelhart.Modules.Meta.Runtime.Skins.Configuration.SkinsConfig+SkinDataByVisual");
        registry.Register<SkinsConfig::SkinInfo>(
            "Keelhart.Modules.Meta.Runtime.Skins.Configuration.SkinsConfig+SkinInfo");
        registry.Register<SkinsConfig>("Keelhart.Modules.Meta.Runtime.Skins.Configuration.SkinsConfig");
        registry.Register<Core::Meta::Skins::SkinsManager::SaveData>("Core.Meta.Skins.SkinsManager+SaveData");
        registry.Register<Core::Meta::Skins::SkinVariant>("Core.Meta.Skins.SkinVariant");
        registry.Register<Core::Meta::Shop::Selectors::SkinSelect>("Core.Meta.Shop.Selectors.SkinSelect")
            .Base<Keelhart::Meta::Runtime::Shop::Items::ISelected>();
        registry
            .Register<Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::UnlockSkin>(
                "Keelhart.Meta.Runtime.Economic.Rewards.DifferentTypes.UnlockSkin")
            .Base<Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward>();
        // This and the next two entries use the bare class name with no dotted prefix, so nothing
        // but the class name keeps them distinct.
        registry.Register<SkinPartContainer>("SkinPartContainer");
        registry.Register<SkinContainer>("SkinContainer");
        registry.Register<PlayerSkins>("PlayerSkins");
        registry.Register<Core::UI::Skins::SkinElement>("Core.UI.Skins.SkinElement");
        registry.Register<Core::UI::Skins::SkinSelectionButtonPresentor>("Core.UI.Skins.SkinSelectionButtonPresentor");
        registry.Register<Core::UI::Skins::SkinsPageIndicator>("Core.UI.Skins.SkinsPageIndicator");
        registry.Register<Core::UI::Skins::SkinsPopup>("Core.UI.Skins.SkinsPopup");
    }
    {
        // Here the callback sets the static field directly, putting the preview's tick time back
        // to 0, rather than calling a Reset method like the ones above.
        Engine::StaticState::Register(
            "QuestsWindow", [] { Keelhart::Meta::Usage::Quests::Scripts::QuestsWindow::_previewTickTime = 0.0; });
        using namespace Keelhart::Meta::Usage;
        registry.Register<Quests::Scripts::UI::QuestPanel>("Keelhart.Meta.Usage.Quests.Scripts.UI.QuestPanel");
        registry.Register<Quests::Scripts::QuestsWindow>("Keelhart.Meta.Usage.Quests.Scripts.QuestsWindow");
        registry.Register<Quests::Scripts::AddQuest>("Keelhart.Meta.Usage.Quests.Scripts.AddQuest");
        registry.Register<Quests::Scripts::WolfKiller>("Keelhart.Meta.Usage.Quests.Scripts.WolfKiller");
        // The statistic this sample tracks is keyed by its full name plus ".Score", so changing
        // that name also changes the key.
        registry.Register<Analytics::Scripts::TrackMaxScoreExample>(
            "Keelhart.Meta.Usage.Analytics.Scripts.TrackMaxScoreExample");
        registry.Register<Analytics::Scripts::TrackVariableVisual>(
            "Keelhart.Meta.Usage.Analytics.Scripts.TrackVariableVisual");
        registry.Register<Upgrade::Scripts::UpgradeExample>("Keelhart.Meta.Usage.Upgrade.Scripts.UpgradeExample")
            .Base<Keelhart::Meta::Runtime::Upgrades::UpgradeReward>();
        registry.Register<Upgrade::Scripts::UsageUpgradeExample>(
            "Keelhart.Meta.Usage.Upgrade.Scripts.UsageUpgradeExample");
    }
    {
        using namespace Keelhart::Meta::Usage::Shop::Scripts::Shop;
        registry.Register<ShopItemUI>("Keelhart.Meta.Usage.Shop.Scripts.Shop.ShopItemUI");
        registry.Register<SelectionContext>("Keelhart.Meta.Usage.Shop.Scripts.Shop.SelectionContext");
        registry.Register<UnlockableShopItemUI>("Keelhart.Meta.Usage.Shop.Scripts.Shop.UnlockableShopItemUI");
        // Written from Core down, this name and the next don't depend on the block's using
        // directive, which serves the three shop samples above.
        registry.Register<Core::UI::Shop::ShopPopup>("Core.UI.Shop.ShopPopup");
        registry.Register<Core::UI::Shop::MetaPopupOpener>("Core.UI.Shop.MetaPopupOpener");
    }
}

} // namespace Tidewall
