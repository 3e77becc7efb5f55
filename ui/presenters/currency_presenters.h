// currency_presenters.h: a currency's balance on a counter.
//
// - CurrencyPresenterBase subscribes to ObservableCurrency's CountChanged when created and lets go
//   when destroyed; the argument of OnCurrencyCountChanged is the change of the balance.
// - CurrencyCounterPresenter: a DigitalCounter shows the balance at once before the first frame;
//   every change rolls the counter to the new balance (the difference is not used).
// - CurrencyProgressPresenter: the balance over StartCount (single precision) on a float view,
//   before the first frame and on every change; the view clamps it to 0..1.
// Sections: CurrencyPresenterBase, CurrencyCounterPresenter, CurrencyProgressPresenter
#pragma once

#include "engine/component.h"
#include "services/economy/currency.h"

namespace Core::UI::Counters {
class CounterViewBase;
}
namespace Misc::VariableViews::Float {
class FloatView;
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

class CurrencyProgressPresenter final : public CurrencyPresenterBase {
    ENG_OBJECT(CurrencyProgressPresenter, CurrencyPresenterBase)
public:
    void Show();
    void Hide();
    /// Show(), then the current value.
    void OnGameStarted();

    static void Bind(::Engine::TypeBuilder<CurrencyProgressPresenter>& type);

    ::Engine::Ref<::Misc::VariableViews::Float::FloatView> _progressVisualizer;

protected:
    void OnFirstFrame() override { UpdateValue(); }
    void OnCurrencyCountChanged(int) override { UpdateValue(); }

private:
    void UpdateValue();
};

} // namespace Core::UI::Economic::CurrencyPresenters
