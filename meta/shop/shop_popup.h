// shop_popup.h: the shop popup and the buttons that open the meta popups.
//
//   {"target": {"$ref": opener}, "method": "Open", "argument": "ShopPopup"}   // a button's click
// - ShopPopup holds the shop's rows (ShopItemUI, under a SelectionContext); the rows refresh
//   themselves when enabled and after a purchase, so the popup has nothing to do of its own.
// - MetaPopupOpener::Open(name) opens the PopupsConfig entry named `name` through the current
//   screen (BaseScreen), on top of whatever is open; an unknown name throws (a button's call logs it).
// Sections: ShopPopup, MetaPopupOpener
#pragma once

#include "engine/component.h"
#include "ui/popups/popup.h"

#include <string>

namespace Core::UI::Shop {

class ShopPopup final : public ::Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(ShopPopup, ::Keelhart::UI::Popups::Abstract::Popup)
public:
    static void Bind(::Engine::TypeBuilder<ShopPopup>&) {}

protected:
    void OnAwake() override {}
    void OnStart() override {}
};

class MetaPopupOpener final : public ::Engine::Behaviour {
    ENG_OBJECT(MetaPopupOpener, ::Engine::Behaviour)
public:
    void Open(std::string popupName);

    static void Bind(::Engine::TypeBuilder<MetaPopupOpener>& type);
};

} // namespace Core::UI::Shop
