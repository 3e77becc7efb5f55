/*
 * Sells an item as an upgrade chain, a row of products or a single product, testing the modes in
 * that order. Chain and row positions are not held in members: they are read from SaveManager and
 * bounded at each use. A purchase pays first and stores the new position afterwards, so a failed
 * one leaves it unchanged. Setting the chain position also raises Upgraded. The unlock state sits
 * in a record built on first use.
 */
#include "meta/shop/shop_item.h"

#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "services/save/save_manager.h"

#include <algorithm>

namespace Keelhart::Meta::Runtime::Shop::Items {

using Modules::Saving::Runtime::SaveManager;

// Used by TryBuy; CanBuy tests for an empty chain itself and logs nothing, so views can call it
// repeatedly without filling the log.
bool ShopItem::RefuseEmptyChain() const
{
    if (!Upgrades.empty()) return false;
    ::Engine::Log::Error("The shop item '" + GetName() + "' is an upgrade chain without steps; nothing is sold.");
    return true;
}

bool ShopItem::CanBuy()
{
    if (IsUnlockable && !IsUnlocked()) return false;
    if (IsUpgradable) {
        if (Upgrades.empty()) return false;
        // At the last step nothing lies ahead: with 3 steps and position 2, 3 == 2 + 1. A chain of
        // one step is therefore refused from the start.
        if (ChainLength() == CurrentUpgradeIndex() + 1) return false;
        return GetNextProduct()->CanBuy();
    }
    if (IsMultiply) {
        IProduct* product = GetCurrentMultiplyProduct();
        return !IsReachMultiplyLimit() && product != nullptr && product->CanBuy();
    }
    return Product.CanBuy();
}

bool ShopItem::TryBuy()
{
    if (IsUnlockable && !IsUnlocked()) return false;
    if (IsUpgradable) {
        if (RefuseEmptyChain()) return false;
        // Read before the purchase, so the new position counts from here even if the reward moves
        // the saved one. With 3 steps at position 0, the purchase pays for Upgrades[1] and stores
        // 1; step 0 is where the chain starts.
        int index = CurrentUpgradeIndex();
        if (!GetNextProduct()->TryBuy()) return false;
        SetCurrentUpgradeIndex(index + 1);
        return true;
    }
    if (IsMultiply) {
        // An empty row without IsInfinityBuy already stops here (0 >= 0), so the error below is
        // logged only for an empty row with IsInfinityBuy.
        if (IsReachMultiplyLimit()) return false;
        IProduct* product = GetCurrentMultiplyProduct();
        if (product == nullptr) {
            ::Engine::Log::Error("The shop item '" + GetName() + "' has no products to sell.");
            return false;
        }
        int index = MultiplyProductIndex();
        if (!product->TryBuy()) return false;
        // With 3 products and IsInfinityBuy, position 3 sells Products[2] again, and the 4 passed
        // here is clamped back to 3.
        SetMultiplyProductIndex(index + 1);
        return true;
    }
    // The plain product has no position, so this class sets no limit on buying it again.
    return Product.TryBuy();
}

ShopItem::IProduct* ShopItem::GetProduct()
{
    if (IsUpgradable) return Upgrades.empty() ? nullptr : &Upgrades[static_cast<size_t>(CurrentUpgradeIndex())];
    if (IsMultiply) return GetCurrentMultiplyProduct();
    return &Product;
}

ShopItem::IProduct* ShopItem::GetNextProduct()
{
    if (Upgrades.empty()) return nullptr;
    int next = std::min(CurrentUpgradeIndex() + 1, ChainLength() - 1);
    return &Upgrades[static_cast<size_t>(next)];
}

int ShopItem::MultiplyProductIndex() const
{
    // Unlike the chain position, this one may equal the length, which means every product has been
    // bought.
    return std::clamp(SaveManager::Load(MultiplyPrefsKey(), 0), 0, static_cast<int>(Products.size()));
}

void ShopItem::SetMultiplyProductIndex(int value)
{
    SaveManager::Save(MultiplyPrefsKey(), std::clamp(value, 0, static_cast<int>(Products.size())));
}

ShopItem::IProduct* ShopItem::GetCurrentMultiplyProduct()
{
    if (Products.empty()) return nullptr;
    // Maps the position one past the end to the last product, which keeps the index valid.
    int index = std::min(MultiplyProductIndex(), static_cast<int>(Products.size()) - 1);
    return &Products[static_cast<size_t>(index)];
}

bool ShopItem::IsReachMultiplyLimit() const
{
    return MultiplyProductIndex() >= static_cast<int>(Products.size()) && !IsInfinityBuy;
}

Unlocks::UnlockableItem& ShopItem::GetUnlockableItem()
{
    // The record receives a pointer to UnlockConditions and a callback holding this, so the item
    // must stay at its address while the record exists.
    if (!_unlockableItem)
        _unlockableItem.emplace(SavingKey(), &UnlockConditions, _isUnlockFromStart, _isEarnedFromStart, [this] {
            if (Product.Reward() != nullptr) Product.Reward()->TakeReward();
        });
    return *_unlockableItem;
}

void ShopItem::SetIsUnlockFromStart(bool value)
{
    // Kept in the field as well as the record: IsUnlockFromStart reads the field, and a record
    // made later is built from it.
    _isUnlockFromStart = value;
    GetUnlockableItem().SetIsUnlockFromStart(value);
}

void ShopItem::SetIsEarnedFromStart(bool value)
{
    _isEarnedFromStart = value;
    GetUnlockableItem().SetIsEarnedFromStart(value);
}

bool ShopItem::IsUnlocked()
{
    // The short circuit means that an item without IsUnlockable never creates an unlock record
    // here.
    return !IsUnlockable || GetUnlockableItem().IsUnlocked();
}

bool ShopItem::IsEarnedReward()
{
    return IsUnlockable && GetUnlockableItem().IsEarnedReward();
}

const std::vector<ShopItem::UpgradeReward*>& ShopItem::GetUpgrades()
{
    // Built once, unlike MonoUpgrades::GetUpgrades, so later changes to Upgrades do not show in
    // the list.
    if (!_upgrades) {
        _upgrades.emplace();
        for (const auto& step : Upgrades)
            _upgrades->push_back(step.Reward());
    }
    return *_upgrades;
}

int ShopItem::CurrentUpgradeIndex()
{
    // Needed before the clamp, whose upper bound would be -1 for an empty chain, and std::clamp is
    // undefined when the upper bound is below the lower.
    if (Upgrades.empty()) return 0;
    return std::clamp(SaveManager::Load(PrefsKey(), 0), 0, ChainLength() - 1);
}

void ShopItem::SetCurrentUpgradeIndex(int value)
{
    int index = Runtime::Upgrades::BoundUpgradeIndex(value, ChainLength(), IsLoopedUpgrades);
    // Saved before the event is raised, so a handler that reads CurrentUpgradeIndex sees the new
    // position.
    SaveManager::Save(PrefsKey(), index);
    if (!Upgrades.empty() && !Upgraded.IsEmpty()) Upgraded.Invoke(Upgrades[static_cast<size_t>(index)].Reward());
}

ShopItem::UpgradeReward* ShopItem::CurrentUpgrade()
{
    if (Upgrades.empty()) return nullptr;
    return Upgrades[static_cast<size_t>(CurrentUpgradeIndex())].Reward();
}

// Upgraded, the unlock record and the cached reward list are runtime state and stay unregistered.
void ShopItem::Bind(::Engine::TypeBuilder<ShopItem>& type)
{
    type.Field("IsMultiply", &ShopItem::IsMultiply);
    type.Field("IsInfinityBuy", &ShopItem::IsInfinityBuy);
    type.Field("Products", &ShopItem::Products);
    type.Field("Product", &ShopItem::Product);
    type.Field("Selected", &ShopItem::Selected);
    type.Field("IsUnlockable", &ShopItem::IsUnlockable);
    type.Field("UnlockConditions", &ShopItem::UnlockConditions);
    type.Field("_isUnlockFromStart", &ShopItem::_isUnlockFromStart);
    type.Field("_isEarnedFromStart", &ShopItem::_isEarnedFromStart);
    type.Field("IsUpgradable", &ShopItem::IsUpgradable);
    type.Field("IsLoopedUpgrades", &ShopItem::IsLoopedUpgrades);
    type.Field("Upgrades", &ShopItem::Upgrades);
}

} // namespace Keelhart::Meta::Runtime::Shop::Items
