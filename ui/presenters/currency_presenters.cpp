#include "ui/presenters/currency_presenters.h"

#include "engine/types/type_registry.h"
#include "ui/counters/digital_counter.h"

namespace Core::UI::Economic::CurrencyPresenters {

void CurrencyPresenterBase::OnCreated()
{
    ObservableCurrency->CountChanged.Add(::Engine::Delegate<int>(this, &CurrencyPresenterBase::CountChanged));
}

void CurrencyPresenterBase::OnDestroyed()
{
    if (ObservableCurrency)
        ObservableCurrency->CountChanged.Remove(::Engine::Delegate<int>(this, &CurrencyPresenterBase::CountChanged));
}

void CurrencyPresenterBase::Bind(::Engine::TypeBuilder<CurrencyPresenterBase>& type)
{
    type.Field("ObservableCurrency", &CurrencyPresenterBase::ObservableCurrency);
}

void CurrencyCounterPresenter::OnFirstFrame()
{
    if (auto* digital = dynamic_cast<Counters::DigitalCounter*>(_counter.Get()))
        digital->UpdateValueInstantly(ObservableCurrency->Count());
}

void CurrencyCounterPresenter::OnCurrencyCountChanged(int)
{
    _counter->UpdateValue(ObservableCurrency->Count());
}

void CurrencyCounterPresenter::Bind(::Engine::TypeBuilder<CurrencyCounterPresenter>& type)
{
    type.Field("_counter", &CurrencyCounterPresenter::_counter);
}

} // namespace Core::UI::Economic::CurrencyPresenters
