// shop_item.h: one thing the shop sells, as a data asset (its name is the item's name).
//
//   auto* item = Resources::Load<ShopItem>("Shop/Armor");
//   if (item->CanBuy()) item->TryBuy();        // pays the next step and moves the chain on
//
// Modes: an upgrade chain when IsUpgradable; otherwise a row of products bought one after another
// when IsMultiply; otherwise the plain Product. When IsUnlockable, every mode sells only once the
// item is unlocked (the record under "Unlocks." + name, unlockable_item.h).
//
// Saved keys: "shop." + name + ".Upgrades" (chain position), "shop." + name + ".m" (multiply
// position), "Unlocks." + name (the unlock record).
//
// - Chain (L steps, position i): the position read back is bounded to 0 .. L - 1, so a damaged
//   save never indexes outside the chain. TryBuy buys step min(i + 1, L - 1) and sets i + 1 (the
//   chain position rule of upgrades.h; Upgraded reports the new step). At the last step of a chain
//   that does not loop CanBuy is false, but TryBuy buys the last step again and keeps the position
//   (the daily reward relies on it). A chain without steps sells nothing and logs an error.
// - Multiply (N products): the position stays within 0 .. N. Without IsInfinityBuy the item stops
//   once every product is bought (IsReachMultiplyLimit); with it the last product sells for ever.
// - GetProduct() is what the item sells now: the chain step at the position, the current multiply
//   product or the plain product (null for an empty chain or product row).
// Sections: ISelected, ShopItem
#pragma once

#include "engine/resources/data_asset.h"
#include "meta/shop/upgrades.h"
#include "meta/unlocks/unlockable_item.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Keelhart::Meta::Runtime::Shop::Items {

/// What selecting a shop item does (a skin choice, say).
class ISelected {
public:
    virtual ~ISelected() = default;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual bool IsSelected() = 0;
};

class ShopItem : public ::Engine::DataAsset,
                 public Economic::Products::Interfaces::IProduct,
                 public Unlocks::IUnlockable,
                 public Runtime::Upgrades::IUpgradeHolder {
    ENG_OBJECT(ShopItem, ::Engine::DataAsset)
public:
    using IProduct = Economic::Products::Interfaces::IProduct;
    using UpgradeReward = Runtime::Upgrades::UpgradeReward;

    bool IsMultiply = false;
    bool IsInfinityBuy = false;
    std::vector<Economic::Products::Product> Products;
    Economic::Products::Product Product;
    std::unique_ptr<ISelected> Selected;
    bool IsUnlockable = false;
    Unlocks::UnlockConditionList UnlockConditions;
    bool IsUpgradable = false;
    bool IsLoopedUpgrades = false;
    std::vector<Runtime::Upgrades::UpgradableProduct> Upgrades;
    /// Raised with the reward of the new step whenever the chain position is set.
    ::Engine::Event<UpgradeReward*> Upgraded;

    std::string MultiplyPrefsKey() const { return "shop." + GetName() + ".m"; }
    std::string PrefsKey() const { return "shop." + GetName() + ".Upgrades"; }
    std::string SavingKey() const { return "Unlocks." + GetName(); }

    // Product
    Economic::Rewards::Interfaces::IReward* Reward() const override { return Product.Reward(); }
    Economic::Prices::Interfaces::IPrice* Price() const override { return Product.Price(); }
    bool CanBuy() override;
    bool TryBuy() override;
    /// What the item sells now (see the header comment); null when there is nothing to sell.
    IProduct* GetProduct();
    /// The chain step after the position (the last step at the end); null for an empty chain.
    IProduct* GetNextProduct();

    // Multiply
    /// The saved multiply position, within 0 .. Products length.
    int MultiplyProductIndex() const;
    void SetMultiplyProductIndex(int value);
    /// Products[min(index, length - 1)]; null when there are none.
    IProduct* GetCurrentMultiplyProduct();
    bool IsReachMultiplyLimit() const;

    // Unlock
    /// The unlock record, made on first use; its reward is the plain product's reward.
    Unlocks::UnlockableItem& GetUnlockableItem();
    const Unlocks::UnlockConditionList* GetUnlockConditions() const override { return &UnlockConditions; }
    bool IsUnlockFromStart() const override { return _isUnlockFromStart; }
    void SetIsUnlockFromStart(bool value) override;
    bool TryUnlock() override { return GetUnlockableItem().TryUnlock(); }
    void ForceUnlock() override { GetUnlockableItem().ForceUnlock(); }
    /// True for an item that is not unlockable.
    bool IsUnlocked() override;
    bool IsEarnedFromStart() const override { return _isEarnedFromStart; }
    void SetIsEarnedFromStart(bool value) override;
    void ForceEarnReward() override { GetUnlockableItem().ForceEarnReward(); }
    bool TryEarnReward() override { return GetUnlockableItem().TryEarnReward(); }
    /// False for an item that is not unlockable.
    bool IsEarnedReward() override;

    // Upgrade chain
    /// The steps' rewards, built on first use and kept.
    const std::vector<UpgradeReward*>& GetUpgrades() override;
    bool GetIsLoopedUpgrades() const override { return IsLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool value) override { IsLoopedUpgrades = value; }
    /// The saved position bounded to 0 .. L - 1 (0 for an empty chain).
    int CurrentUpgradeIndex() override;
    /// Saves the position by the chain rule, then raises Upgraded with the step's reward.
    void SetCurrentUpgradeIndex(int value) override;
    UpgradeReward* CurrentUpgrade() override;
    ::Engine::Event<UpgradeReward*>& GetUpgraded() override { return Upgraded; }

    static void Bind(::Engine::TypeBuilder<ShopItem>& type);

private:
    int ChainLength() const { return static_cast<int>(Upgrades.size()); }
    bool RefuseEmptyChain() const;

    bool _isUnlockFromStart = false;
    bool _isEarnedFromStart = false;
    std::optional<Unlocks::UnlockableItem> _unlockableItem;
    std::optional<std::vector<UpgradeReward*>> _upgrades;
};

} // namespace Keelhart::Meta::Runtime::Shop::Items
