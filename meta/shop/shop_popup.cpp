/*
 * Passes a popup name set on a button to the current screen, which does the opening; the opener
 * keeps no state of its own.
 */
#include "meta/shop/shop_popup.h"

#include "engine/types/type_registry.h"
#include "ui/screens/base_screen.h"

namespace Core::UI::Shop {

void MetaPopupOpener::Open(std::string popupName)
{
    ::Core::UI::Screens::Base::BaseScreen::RequireInstance().OpenPopup<::Keelhart::UI::Popups::Abstract::Popup>(
        popupName);
}

void MetaPopupOpener::Bind(::Engine::TypeBuilder<MetaPopupOpener>& type)
{
    type.Method("Open", &MetaPopupOpener::Open);
}

} // namespace Core::UI::Shop
