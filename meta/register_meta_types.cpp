#include "meta/register_meta_types.h"

#include "engine/static_state.h"
#include "engine/types/type_registry.h"
#include "meta/core/meta_extensions.h"
#include "meta/core/meta_game_config.h"
#include "meta/core/real_time_timer.h"
#include "meta/daily/daily_reward_view.h"
#include "meta/daily/sticky_factor_config.h"
#include "meta/daily/sticky_factor_popup.h"
#include "meta/shop/game_progression_price.h"
#include "meta/shop/mono_upgrades.h"
#include "meta/shop/shop_item.h"
#include "meta/shop/upgrade_behavior.h"
#include "meta/shop/upgrades.h"
#include "meta/unlocks/mono_unlock.h"
#include "meta/unlocks/unlock_conditions.h"
#include "meta/unlocks/unlockable_item.h"

namespace Tidewall {

void RegisterMetaTypes(Engine::TypeRegistry& registry)
{
    {
        using namespace Core::Meta::Unlocks;
        registry.Class<IUnlockCondition>("Core.Meta.Unlocks.IUnlockCondition");
        registry.Register<CheckTrackingVariable>("Core.Meta.Unlocks.CheckTrackingVariable").Base<IUnlockCondition>();
        registry.Class<Conditions::IUnlockCondition>("Core.Meta.Unlocks.Conditions.IUnlockCondition");
        registry.Register<Conditions::SavedCounterCondition>("Core.Meta.Unlocks.Conditions.SavedCounterCondition")
            .Base<Conditions::IUnlockCondition>();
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
        registry.Class<Upgrades::UpgradeReward>("Keelhart.Meta.Runtime.Upgrades.UpgradeReward")
            .Base<IReward>()
            .Abstract();
        registry.Register<Upgrades::CurrencyUpgradeReward>("Keelhart.Meta.Runtime.Upgrades.CurrencyUpgradeReward")
            .Base<Upgrades::UpgradeReward>();
        registry.Register<Upgrades::UpgradableProduct>("Keelhart.Meta.Runtime.Upgrades.UpgradableProduct")
            .Base<Economic::Products::Interfaces::IProduct>();
        registry.Register<Upgrades::MonoUpgrades>("Keelhart.Meta.Runtime.Upgrades.MonoUpgrades");
        registry.Class<Shop::Items::ISelected>("Keelhart.Meta.Runtime.Shop.Items.ISelected");
        registry.Register<Shop::Items::ShopItem>("Keelhart.Meta.Runtime.Shop.Items.ShopItem");
        registry.Register<::Core::Meta::Shop::Upgrades::UpgradeBehavior>("Core.Meta.Shop.Upgrades.UpgradeBehavior");
    }
    {
        registry.Register<::Core::Meta::MetaGameConfig>("Core.Meta.MetaGameConfig");
        registry.Register<::Core::Meta::RealTimeTimer::SaveData>("Core.Meta.RealTimeTimer+SaveData");
        using namespace Keelhart::Meta::Runtime::Extensions;
        registry.Register<MetaExtensionBase>("Keelhart.Meta.Runtime.Extensions.MetaExtensionBase");
        registry.Register<SimpleMetaDisplay>("Keelhart.Meta.Runtime.Extensions.SimpleMetaDisplay");
        registry.Register<Keelhart::Modules::Meta::Runtime::StickyFactor::StickyFactorConfig>(
            "Keelhart.Modules.Meta.Runtime.StickyFactor.StickyFactorConfig");
        registry.Register<::Core::UI::StickyFactor::DailyRewardView>("Core.UI.StickyFactor.DailyRewardView");
        registry.Register<::Core::UI::StickyFactor::StickyFactorPopup>("Core.UI.StickyFactor.StickyFactorPopup");
        Engine::StaticState::Register("StickyFactorPopup",
                                      [] { ::Core::UI::StickyFactor::StickyFactorPopup::Reset(); });
    }
}

} // namespace Tidewall
