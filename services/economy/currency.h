// currency.h: named integer balances (data assets) that announce every change.
//
//   auto* coins = Resources::Load<Currency>("Currencies/Coins");
//   coins->SetCount(coins->Count() + 50);           // saved under "Currency.Coins"
//   coins->CountChanged.Add(Delegate<int>(this, &CoinView::OnChanged));   // new minus old
//
// - Currency: the balance lives in the save system under PrefsKey() = "Currency." + the asset's
//   name and is read on every Count() (no cache); StartCount is the balance before anything is
//   saved. SetCount stores max(value, 0) and then raises CountChanged with stored − before.
// - LimitedCurrency stores min(MaxCount, value), then the same.
// - RuntimeCurrency keeps the balance in memory only, from StartCount at first use; it saves
//   nothing and does not clamp.
// Differences are saturated at the int limits, never wrapped.
// Sections: Currency, LimitedCurrency, RuntimeCurrency
#pragma once

#include "engine/event.h"
#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"

#include <optional>
#include <string>

namespace Keelhart::Meta::Runtime::Economic::Currencies {

/// A handler of CountChanged; `different` is the new balance minus the old one.
using CurrencyDifferentChange = ::Engine::Delegate<int>;

class Currency : public ::Engine::DataAsset {
    ENG_OBJECT(Currency, ::Engine::DataAsset)
public:
    /// The balance before anything is saved (designer-set).
    int StartCount = 0;
    /// The icon shown in shops and prices (an image asset).
    ::Engine::Ref<::Engine::Object> ShopIcon;
    /// Raised after every change with the change of the balance.
    ::Engine::Event<int> CountChanged;

    /// "Currency." + the asset's name.
    std::string PrefsKey() const { return "Currency." + GetName(); }

    virtual int Count() const;
    virtual void SetCount(int value);

    static void Bind(::Engine::TypeBuilder<Currency>& type);
};

class LimitedCurrency : public Currency {
    ENG_OBJECT(LimitedCurrency, Currency)
public:
    int MaxCount = 0;

    void SetCount(int value) override;

    static void Bind(::Engine::TypeBuilder<LimitedCurrency>& type);
};

class RuntimeCurrency : public Currency {
    ENG_OBJECT(RuntimeCurrency, Currency)
public:
    int Count() const override;
    void SetCount(int value) override;

private:
    mutable std::optional<int> _count;
};

} // namespace Keelhart::Meta::Runtime::Economic::Currencies
