/*
 * Tests and charges prices against currency balances, singly or as a list. Buying does not repeat
 * the affordability test, so callers run IsCanBuy first.
 */
#include "services/economy/prices.h"

#include "services/economy/saturating.h"

namespace Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes {

bool CurrencyPrice::IsCanBuy()
{
    return Currency->Count() >= Count;
}

void CurrencyPrice::Buy()
{
    // A balance of 80 with Count 50 becomes 30.
    Currency->SetCount(SaturatingSubtract(Currency->Count(), Count));
}

void CurrencyPrice::Bind(::Engine::TypeBuilder<CurrencyPrice>& type)
{
    type.Field("Currency", &CurrencyPrice::Currency);
    type.Field("Count", &CurrencyPrice::Count);
}

bool MultiplePrice::IsCanBuy()
{
    // Null elements are skipped, so they neither block the purchase nor cost anything.
    for (const auto& price : _prices)
        if (price && !price->IsCanBuy()) return false;
    return true;
}

void MultiplePrice::Buy()
{
    for (const auto& price : _prices)
        if (price) price->Buy();
}

void MultiplePrice::Bind(::Engine::TypeBuilder<MultiplePrice>& type)
{
    type.Field("_prices", &MultiplePrice::_prices);
}

} // namespace Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes
