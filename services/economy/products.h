// products.h: a reward paired with the price that pays for it.
//
//   Product product;                                  // starts with a Free price and no reward
//   if (product.TryBuy()) ...                         // pays first, then grants the reward
//
// - CanBuy() asks the price. TryBuy(): when CanBuy() is false nothing happens and it returns false;
//   otherwise the price is paid, then the reward (when set) is granted, and it returns true.
// - A ProductBase needs its price; a product without one throws std::logic_error.
// - In data the two fields are polymorphic records: {"_reward": {"$type": ...}, "_price": {"$type": ...}}.
// Sections: IProduct, ProductBase, Product
#pragma once

#include "services/economy/prices.h"
#include "services/economy/rewards.h"

#include <memory>
#include <stdexcept>

namespace Keelhart::Meta::Runtime::Economic::Products::Interfaces {

class IProduct {
public:
    virtual ~IProduct() = default;
    virtual Rewards::Interfaces::IReward* Reward() const = 0;
    virtual Prices::Interfaces::IPrice* Price() const = 0;
    virtual bool CanBuy() = 0;
    virtual bool TryBuy() = 0;
};

} // namespace Keelhart::Meta::Runtime::Economic::Products::Interfaces

namespace Keelhart::Meta::Runtime::Economic::Products {

template <class T, class T1> class ProductBase : public Interfaces::IProduct {
    static_assert(std::is_base_of_v<Rewards::Interfaces::IReward, T>, "T must be a reward");
    static_assert(std::is_base_of_v<Prices::Interfaces::IPrice, T1>, "T1 must be a price");

public:
    T* Reward() const override { return _reward.get(); }
    T1* Price() const override { return _price.get(); }
    void SetReward(std::unique_ptr<T> reward) { _reward = std::move(reward); }
    void SetPrice(std::unique_ptr<T1> price) { _price = std::move(price); }

    bool CanBuy() override { return RequirePrice().IsCanBuy(); }
    bool TryBuy() override
    {
        if (!CanBuy()) return false;
        RequirePrice().Buy();
        if (_reward) _reward->TakeReward();
        return true;
    }

    template <class D> static void Bind(::Engine::TypeBuilder<D>& type)
    {
        type.Field("_reward", &ProductBase::_reward);
        type.Field("_price", &ProductBase::_price);
    }

protected:
    std::unique_ptr<T> _reward;
    std::unique_ptr<T1> _price;

private:
    T1& RequirePrice() const
    {
        if (!_price) throw std::logic_error("The product has no price.");
        return *_price;
    }
};

class Product : public ProductBase<Rewards::Interfaces::IReward, Prices::Interfaces::IPrice> {
public:
    Product() { _price = std::make_unique<Prices::DifferentTypes::Free>(); }
};

} // namespace Keelhart::Meta::Runtime::Economic::Products
