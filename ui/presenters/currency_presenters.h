// currency_presenters.h: a currency's balance on a counter.
//
// - CurrencyPresenterBase subscribes to ObservableCurrency's CountChanged when created and lets go
//   when destroyed; the argument of OnCurrencyCountChanged is the change of the balance.
// - CurrencyCounterPresenter: a DigitalCounter shows the balance at once before the first frame;
//   every change rolls the counter to the new balance (the difference is not used).
// Sections: CurrencyPresenterBase, CurrencyCounterPresenter
#pragma once

#include "engine/component.h"
#include "services/economy/currency.h"

namespace Core::UI::Counters {
class CounterViewBase;
}

namespace Core::UI::Economic::CurrencyPresenters {

class CurrencyPresenterBase : public ::Engine::Behaviour {
    ENG_OBJECT(CurrencyPresenterBase, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Keelhart::Meta::Runtime::Economic::Currencies::Currency> ObservableCurrency;

    static void Bind(::Engine::TypeBuilder<CurrencyPresenterBase>& type);

protected:
    virtual void OnCurrencyCountChanged(int different) = 0;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CountChanged(int different) { OnCurrencyCountChanged(different); }
};

class CurrencyCounterPresenter final : public CurrencyPresenterBase {
    ENG_OBJECT(CurrencyCounterPresenter, CurrencyPresenterBase)
public:
    static void Bind(::Engine::TypeBuilder<CurrencyCounterPresenter>& type);

    ::Engine::Ref<Counters::CounterViewBase> _counter;

protected:
    void OnFirstFrame() override;
    void OnCurrencyCountChanged(int different) override;
};

} // namespace Core::UI::Economic::CurrencyPresenters
