/*
 * Checks and carries out a purchase for a scene component, reporting through events. Buy tests the
 * price itself, so callers need not run CanBuy first.
 */
#include "services/economy/mono_product.h"

namespace Keelhart::Meta::Runtime::Economic::Products {

void ProductEvents::Bind(::Engine::TypeBuilder<ProductEvents>& type)
{
    type.Field("Buy", &ProductEvents::Buy);
    type.Field("CannotBuy", &ProductEvents::CannotBuy);
    type.Field("CanBuy", &ProductEvents::CanBuy);
}

bool MonoProduct::CanBuy()
{
    if (Product.CanBuy()) {
        Events.CanBuy.Invoke();
        return true;
    }
    Events.CannotBuy.Invoke();
    return false;
}

void MonoProduct::Buy()
{
    // A null price counts as free here, whereas Product.TryBuy() throws std::logic_error for it.
    Prices::Interfaces::IPrice* price = Product.Price();
    if (price != nullptr && !price->IsCanBuy()) return;
    if (price != nullptr) price->Buy();
    if (Rewards::Interfaces::IReward* reward = Product.Reward()) reward->TakeReward();
    // Raised last, so handlers run after the price is paid and the reward taken.
    Events.Buy.Invoke();
}

void MonoProduct::Bind(::Engine::TypeBuilder<MonoProduct>& type)
{
    type.Field("Product", &MonoProduct::Product);
    type.Field("Events", &MonoProduct::Events);
    type.Method("CanBuy", &MonoProduct::CanBuy);
    type.Method("Buy", &MonoProduct::Buy);
}

} // namespace Keelhart::Meta::Runtime::Economic::Products
