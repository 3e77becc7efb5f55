/*
 * Keeps a counter or a progress view in step with a currency's balance. The base class ties its
 * CountChanged handler to the currency for the component's lifetime and forwards each change to
 * the derived presenter. Both presenters then read the balance afresh from the currency instead of
 * adding up differences.
 */
#include "ui/presenters/currency_presenters.h"

#include "engine/types/type_registry.h"
#include "ui/counters/digital_counter.h"
#include "ui/widgets/variable_views/float_views.h"

namespace Core::UI::Economic::CurrencyPresenters {

void CurrencyPresenterBase::OnCreated()
{
    // ObservableCurrency has to be assigned before creation, since it is used here directly.
    ObservableCurrency->CountChanged.Add(::Engine::Delegate<int>(this, &CurrencyPresenterBase::CountChanged));
}

void CurrencyPresenterBase::OnDestroyed()
{
    // The delegate is built from the same object and method as in OnCreated, which is how the
    // subscription is matched.
    if (ObservableCurrency)
        ObservableCurrency->CountChanged.Remove(::Engine::Delegate<int>(this, &CurrencyPresenterBase::CountChanged));
}

void CurrencyPresenterBase::Bind(::Engine::TypeBuilder<CurrencyPresenterBase>& type)
{
    type.Field("ObservableCurrency", &CurrencyPresenterBase::ObservableCurrency);
}

void CurrencyCounterPresenter::OnFirstFrame()
{
    // Other kinds of counter view get no starting value here; they are first updated when the
    // balance changes.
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

void CurrencyProgressPresenter::UpdateValue()
{
    // Dividing as floats keeps the fraction: 30 of 120 gives 0.25, where whole-number division
    // would give 0.
    _progressVisualizer->SetValue(static_cast<float>(ObservableCurrency->Count()) /
                                  static_cast<float>(ObservableCurrency->StartCount));
}

void CurrencyProgressPresenter::Show()
{
    _progressVisualizer->Enable();
}

void CurrencyProgressPresenter::Hide()
{
    _progressVisualizer->Disable();
}

void CurrencyProgressPresenter::OnGameStarted()
{
    _progressVisualizer->Enable();
    UpdateValue();
}

void CurrencyProgressPresenter::Bind(::Engine::TypeBuilder<CurrencyProgressPresenter>& type)
{
    type.Field("_progressVisualizer", &CurrencyProgressPresenter::_progressVisualizer);
    type.Method("Show", &CurrencyProgressPresenter::Show);
    type.Method("Hide", &CurrencyProgressPresenter::Hide);
    type.Method("OnGameStarted", &CurrencyProgressPresenter::OnGameStarted);
}

} // namespace Core::UI::Economic::CurrencyPresenters
