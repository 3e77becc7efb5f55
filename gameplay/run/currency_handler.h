// currency_handler.h: the run's coins: pays kills, takes purchases and reports the total.
// OnCountChanged carries the balance (not the change) whenever the coins change or UpdateCurrency runs.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/type_registry.h"

namespace Keelhart::Meta::Runtime::Economic::Currencies {
class Currency;
}

namespace Keelhart::Tidewall::Runtime {

class CurrencyHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(CurrencyHandler, ::Engine::Behaviour)
public:
    ::Engine::Event<int> OnCountChanged;

    void Add(int amount);
    void Buy(int amount);
    void UpdateCurrency();
    int GetCount() const;

    static void Bind(::Engine::TypeBuilder<CurrencyHandler>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CurrencyOnCountChanged(int) { UpdateCurrency(); }

    ::Engine::Ref<::Keelhart::Meta::Runtime::Economic::Currencies::Currency> _currency;
};

/// A trigger on the tank: any body with a Damageable entering it ends the run (OnLevelFail).
class LevelEndTrigger final : public ::Engine::Behaviour {
    ENG_OBJECT(LevelEndTrigger, ::Engine::Behaviour)
public:
    ::Engine::Event<::Engine::Vector3> OnLevelFail;
    static void Bind(::Engine::TypeBuilder<LevelEndTrigger>&) {}

protected:
    void OnTriggerEnter(::Engine::Collider& other) override;
};

} // namespace Keelhart::Tidewall::Runtime
