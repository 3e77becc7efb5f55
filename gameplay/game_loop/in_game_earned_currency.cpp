/*
 * Keeps a running sum of the changes of one currency and turns it into a reward on request. The
 * sum follows the currency's own change event while enabled, and EndGame sets it back to zero.
 */
#include "gameplay/game_loop/in_game_earned_currency.h"

#include "engine/types/type_registry.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/game_loop_delays_config.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/game_loop/so_game_events_provider.h"
#include "gameplay/game_loop/transform_context.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/sound/sound_player.h"

namespace {

using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;

} // namespace

namespace Core::Game {

CurrencyReward InGameEarnedCurrency::GenerateReward() const
{
    return CurrencyReward(ObservedCurrency, _count);
}

void InGameEarnedCurrency::OnEnabled()
{
    // ObservedCurrency is used without a check here, so it must be assigned before the component
    // is enabled.
    ObservedCurrency->CountChanged.Add({this, &InGameEarnedCurrency::OnCountChanged});
    EventManager::Add(GameStatesEM::EndGame, {this, &InGameEarnedCurrency::ResetEarned}).AddTo(_disposal);
}

void InGameEarnedCurrency::OnDisabled()
{
    // The currency may already be gone at this point, hence the check.
    if (ObservedCurrency) ObservedCurrency->CountChanged.Remove({this, &InGameEarnedCurrency::OnCountChanged});
    _disposal.Dispose();
}

void InGameEarnedCurrency::OnCountChanged(int different)
{
    // Losses count too: going from 100 to 130 and then to 120 adds 30 and -10, leaving 20.
    _count += different;
}

void InGameEarnedCurrency::Bind(::Engine::TypeBuilder<InGameEarnedCurrency>& type)
{
    type.Field("ObservedCurrency", &InGameEarnedCurrency::ObservedCurrency);
}

} // namespace Core::Game
