/*
 * Runs the rows of a small shop and the selection they share. A row redraws its price on enabling
 * and after a successful purchase. Its button either buys the item or, while the item is locked,
 * hands the row to the SelectionContext, which moves both the item's own selection and the visible
 * mark from the previous row to the new one.
 */
#include "meta/samples/shop_samples.h"

#include "engine/types/type_registry.h"

namespace Keelhart::Meta::Usage::Shop::Scripts::Shop {

using ::Keelhart::Meta::Runtime::Shop::Items::ShopItem;

void ShopItemUI::Refresh()
{
    if (!Item || !PriceVisualizer) return;
    // A chain's product is the step it stands on; what a purchase pays is the next one.
    ShopItem::IProduct* product = Item->IsUpgradable ? Item->GetNextProduct() : Item->GetProduct();
    // An empty chain or product row gives a null product, so the price is hidden for it as well.
    if (!Item->IsUnlocked() || product == nullptr) {
        PriceVisualizer->SetActive(false);
        return;
    }
    PriceVisualizer->SetActive(true);
    // CanBuy covers more than the price: at the last step of a chain that step's price stays
    // visible while CanBuy is false.
    PriceVisualizer->SetPrice(product->Price(), Item->CanBuy());
}

void ShopItemUI::Select()
{
    if (!Item) return;
    if (!Item->IsUnlocked()) {
        if (SelectContext) SelectContext->Select(this);
        return;
    }
    if (Item->TryBuy()) Refresh();
}

void ShopItemUI::Bind(::Engine::TypeBuilder<ShopItemUI>& type)
{
    type.Field("Item", &ShopItemUI::Item)
        .Field("SelectContext", &ShopItemUI::SelectContext)
        .Field("PriceVisualizer", &ShopItemUI::PriceVisualizer)
        .Field("Selection", &ShopItemUI::Selection)
        .Method("Select", &ShopItemUI::Select);
}

void SelectionContext::OnFirstFrame()
{
    // If several items report IsSelected, the last one in Context wins, since each Select call
    // deselects the row chosen before it.
    for (const auto& view : Context) {
        if (!view) continue;
        ShopItem* item = view->Item.Get();
        if (item != nullptr && item->Selected && item->Selected->IsSelected())
            Select(view.Get());
        else if (view->Selection)
            view->Selection->SetActive(false);
    }
}

void SelectionContext::Select(ShopItemUI* view)
{
    // The old row is cleared before the new one is set, so choosing the same row twice still ends
    // with it selected.
    if (ShopItemUI* previous = _previewSelected.Get()) {
        if (previous->Item && previous->Item->Selected) previous->Item->Selected->Deselect();
        // Also for an item without a selection part, so that one mark is shown at a time.
        if (previous->Selection) previous->Selection->SetActive(false);
    }
    if (view == nullptr) return;
    if (view->Item && view->Item->Selected) view->Item->Selected->Select();
    if (view->Selection) view->Selection->SetActive(true);
    _previewSelected = view;
}

void SelectionContext::Bind(::Engine::TypeBuilder<SelectionContext>& type)
{
    type.Field("Context", &SelectionContext::Context);
}

void UnlockableShopItemUI::OnFirstFrame()
{
    // The pointer leads into AttachedItem, which owns the product. For a chain it is the step held
    // at this moment and does not follow later upgrades.
    if (AttachedItem) _product = AttachedItem->GetProduct();
}

void UnlockableShopItemUI::Bind(::Engine::TypeBuilder<UnlockableShopItemUI>& type)
{
    type.Field("AttachedItem", &UnlockableShopItemUI::AttachedItem).Method("SetLock", &UnlockableShopItemUI::SetLock);
}

} // namespace Keelhart::Meta::Usage::Shop::Scripts::Shop
