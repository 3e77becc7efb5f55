// mono_product.h: a product placed in a scene, bought from buttons.
//
// - CanBuy(): raises Events.CanBuy and returns true when the product can be bought, else raises
//   Events.CannotBuy and returns false.
// - Buy(): when the price is set and cannot be paid, nothing happens (no event). Otherwise pays the
//   price (when set), grants the reward (when set) and raises Events.Buy. An empty price is free.
#pragma once

#include "engine/component.h"
#include "engine/types/bound_event.h"
#include "services/economy/products.h"

namespace Keelhart::Meta::Runtime::Economic::Products {

struct ProductEvents {
    ::Engine::BoundEvent<> Buy;
    ::Engine::BoundEvent<> CannotBuy;
    ::Engine::BoundEvent<> CanBuy;

    static void Bind(::Engine::TypeBuilder<ProductEvents>& type);
};

class MonoProduct final : public ::Engine::Behaviour {
    ENG_OBJECT(MonoProduct, ::Engine::Behaviour)
public:
    Products::Product Product;
    ProductEvents Events;

    bool CanBuy();
    void Buy();

    static void Bind(::Engine::TypeBuilder<MonoProduct>& type);
};

} // namespace Keelhart::Meta::Runtime::Economic::Products
