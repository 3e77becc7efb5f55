/*
 * Feeds currency balances into the statistics store. Both the first frame and each balance change
 * go through Track, which passes the whole balance to VariableTracker::UpdateValue; the step since
 * the last value is worked out there. _events remembers which handler went to which currency, so
 * that OnDisabled can take back exactly those.
 */
#include "services/analytics/currency_tracker.h"

#include "services/analytics/variable_tracker.h"

namespace Core::Meta::Analytics {

using Keelhart::Meta::Runtime::Analytics::VariableTracker;

void CurrencyTracker::Track(const Data& data) const
{
    if (!data.Currency) return;
    const std::string& currencyName = data.isUseCustomName ? data.name : data.Currency->GetName();
    VariableTracker::UpdateValue(KeyPrefix + currencyName, data.Currency->Count());
}

void CurrencyTracker::OnFirstFrame()
{
    for (const Data& data : Currencies)
        Track(data);
}

void CurrencyTracker::OnEnabled()
{
    _events.clear();
    for (size_t i = 0; i < Currencies.size(); ++i) {
        if (!Currencies[i].Currency) continue;
        // Keyed to this tracker, so the handler can be removed again; it reads the element anew.
        auto handler = ::Engine::Delegate<int>::Keyed(this, i, [this, i](int) {
            // The list may have become shorter since the handler was added, so the index is
            // checked at each call.
            if (i < Currencies.size()) Track(Currencies[i]);
        });
        Currencies[i].Currency->CountChanged.Add(handler);
        _events.push_back({Currencies[i].Currency, std::move(handler)});
    }
}

void CurrencyTracker::OnDisabled()
{
    // Walks the stored pairs, not Currencies: an element given another currency meanwhile is still
    // unsubscribed from the old one.
    for (Subscription& subscription : _events)
        if (subscription.currency) subscription.currency->CountChanged.Remove(subscription.handler);
    _events.clear();
}

void CurrencyTracker::Data::Bind(::Engine::TypeBuilder<Data>& type)
{
    type.Field("Currency", &Data::Currency);
    type.Field("isUseCustomName", &Data::isUseCustomName);
    type.Field("name", &Data::name);
}

void CurrencyTracker::Bind(::Engine::TypeBuilder<CurrencyTracker>& type)
{
    type.Field("KeyPrefix", &CurrencyTracker::KeyPrefix);
    type.Field("Currencies", &CurrencyTracker::Currencies);
}

} // namespace Core::Meta::Analytics
