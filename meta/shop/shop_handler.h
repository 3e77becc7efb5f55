// shop_handler.h: buying a shop item with the shop's feedback.
//
// - TryBuy(item): on success a short vibration pulse and the sound "Upgrade_Successful"; returns
//   whether the item was bought.
#pragma once

#include "meta/shop/shop_item.h"

namespace Core::Meta::Shop::Logic {

class ShopHandler {
public:
    static constexpr const char* SuccessSound = "Upgrade_Successful";

    static bool TryBuy(::Keelhart::Meta::Runtime::Shop::Items::ShopItem& item);
};

} // namespace Core::Meta::Shop::Logic
