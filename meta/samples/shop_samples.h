// shop_samples.h: sample components showing shop items in a small shop.
//
//   [ShopItemUI]* under a SelectionContext; a row's button calls ShopItemUI.Select
// - ShopItemUI shows its item's current product price through a PriceUI (hidden while the item is
//   locked). Select() on a locked item selects the row in its context; on an unlocked one it buys
//   (ShopItem::TryBuy) and shows the next price on success.
// - SelectionContext keeps one row selected: at start the row whose item's Selected reports
//   IsSelected; every other row's Selection mark is hidden. One mark is shown at a time.
// - The price views are the presenters' PriceUI and visualizers.
// - UnlockableShopItemUI keeps its item's product from the first frame on.
// Sections: ShopItemUI, SelectionContext, UnlockableShopItemUI
#pragma once

#include "engine/component.h"
#include "meta/shop/shop_item.h"
#include "ui/presenters/price_presenters.h"
#include "ui/widgets/main/ui_behaviour.h"

#include <vector>

namespace Keelhart::Meta::Usage::Shop::Scripts::Shop {

namespace PriceVisuals {
using ::Core::UI::Economic::PriceVisuals::CurrencyPriceVisualizer;
using ::Core::UI::Economic::PriceVisuals::FreePriceVisualizer;
using ::Core::UI::Economic::PriceVisuals::PriceVisualizerBase;
} // namespace PriceVisuals

using ::Core::UI::Economic::PriceUI;

class SelectionContext;

class ShopItemUI final : public ::Engine::Behaviour {
    ENG_OBJECT(ShopItemUI, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Keelhart::Meta::Runtime::Shop::Items::ShopItem> Item;
    ::Engine::Ref<SelectionContext> SelectContext;
    ::Engine::Ref<PriceUI> PriceVisualizer;
    ::Engine::Ref<::Core::UI::Main::UIBehaviour> Selection;

    /// The row's button.
    void Select();

    static void Bind(::Engine::TypeBuilder<ShopItemUI>& type);

protected:
    void OnEnabled() override { Refresh(); }

private:
    void Refresh();
};

class SelectionContext final : public ::Engine::Behaviour {
    ENG_OBJECT(SelectionContext, ::Engine::Behaviour)
public:
    std::vector<::Engine::Ref<ShopItemUI>> Context;

    void Select(ShopItemUI* view);
    ShopItemUI* PreviewSelected() const { return _previewSelected.Get(); }

    static void Bind(::Engine::TypeBuilder<SelectionContext>& type);

protected:
    void OnFirstFrame() override;

private:
    ::Engine::Ref<ShopItemUI> _previewSelected;
};

class UnlockableShopItemUI final : public ::Engine::Behaviour {
    ENG_OBJECT(UnlockableShopItemUI, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Keelhart::Meta::Runtime::Shop::Items::ShopItem> AttachedItem;

    void SetLock() {}
    ::Keelhart::Meta::Runtime::Shop::Items::ShopItem::IProduct* Product() const { return _product; }

    static void Bind(::Engine::TypeBuilder<UnlockableShopItemUI>& type);

protected:
    void OnFirstFrame() override;

private:
    ::Keelhart::Meta::Runtime::Shop::Items::ShopItem::IProduct* _product = nullptr;
};

} // namespace Keelhart::Meta::Usage::Shop::Scripts::Shop
