// in_game_earned_currency.h: counts what a currency gained since the last GameStatesEM.EndGame.
//
// Every change of ObservedCurrency (new minus old) is added while enabled; EndGame clears the
// count. GenerateReward hands the count out as a CurrencyReward of that currency.
#pragma once

#include "engine/component.h"
#include "services/economy/currency.h"
#include "services/economy/rewards.h"
#include "services/events/dispose.h"

namespace Core::Game {

class InGameEarnedCurrency final : public ::Engine::Behaviour {
    ENG_OBJECT(InGameEarnedCurrency, ::Engine::Behaviour)
public:
    ::Engine::Ref<Keelhart::Meta::Runtime::Economic::Currencies::Currency> ObservedCurrency;

    Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward GenerateReward() const;
    void ResetEarned() { _count = 0; }
    int GetCount() const { return _count; }

    static void Bind(::Engine::TypeBuilder<InGameEarnedCurrency>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnCountChanged(int different);

    int _count = 0;
    EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Core::Game
