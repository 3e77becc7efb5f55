// prices.h: what a product costs. Prices are plain records filled in by level and shop authors
// inside other assets: {"$type": "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.CurrencyPrice",
// "Currency": {"$asset": "Currencies/Coins"}, "Count": 50}.
//
// - CurrencyPrice: affordable when the balance is at least Count; Buy() subtracts Count without
//   checking (a persistent currency then stops at 0).
// - Free: always affordable; buying does nothing.
// - MultiplePrice: affordable when every element is, checked in order and stopping at the first
//   that is not (an empty list is affordable); Buy() buys each element in order.
// Sections: IPrice, CurrencyPrice, Free, MultiplePrice
#pragma once

#include "services/economy/currency.h"

#include <memory>
#include <vector>

namespace Keelhart::Meta::Runtime::Economic::Prices::Interfaces {

class IPrice {
public:
    virtual ~IPrice() = default;
    virtual bool IsCanBuy() = 0;
    virtual void Buy() = 0;
};

} // namespace Keelhart::Meta::Runtime::Economic::Prices::Interfaces

namespace Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes {

using Interfaces::IPrice;

class CurrencyPrice : public IPrice {
public:
    ::Engine::Ref<Currencies::Currency> Currency;
    int Count = 0;

    /// An unset or destroyed currency throws MissingReferenceError.
    bool IsCanBuy() override;
    void Buy() override;

    static void Bind(::Engine::TypeBuilder<CurrencyPrice>& type);
};

class Free : public IPrice {
public:
    bool IsCanBuy() override { return true; }
    void Buy() override {}
};

class MultiplePrice : public IPrice {
public:
    MultiplePrice() = default;
    explicit MultiplePrice(std::vector<std::unique_ptr<IPrice>> prices) : _prices(std::move(prices)) {}

    bool IsCanBuy() override;
    void Buy() override;

    const std::vector<std::unique_ptr<IPrice>>& GetPrices() const { return _prices; }
    static void Bind(::Engine::TypeBuilder<MultiplePrice>& type);

private:
    std::vector<std::unique_ptr<IPrice>> _prices;
};

} // namespace Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes
