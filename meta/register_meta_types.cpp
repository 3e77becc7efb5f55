#include "meta/register_meta_types.h"

#include "engine/types/type_registry.h"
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
}

} // namespace Tidewall
