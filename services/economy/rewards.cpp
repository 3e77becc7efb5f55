/*
 * Grants rewards by changing a currency balance, raising an event or passing the call on to a list
 * of other rewards.
 */
#include "services/economy/rewards.h"

#include "services/economy/saturating.h"
#include "services/events/event_manager.h"

namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes {

void CurrencyReward::TakeReward()
{
    // The sum is formed in 64 bits and then clamped, so INT_MAX - 1 plus 5 gives INT_MAX.
    Currency->SetCount(SaturatingAdd(Currency->Count(), Count));
}

void CurrencyReward::Bind(::Engine::TypeBuilder<CurrencyReward>& type)
{
    type.Field("\u0421urrency", &CurrencyReward::Currency); // Cyrillic capital Es, as authored
    type.Field("Count", &CurrencyReward::Count);
}

// Reaches only the plain handlers of the key; an empty key is logged and raises nothing.
void CustomEventReward::TakeReward()
{
    ::EventSystem::Runtime::Core::Managers::EventManager::Invoke(_eventKey);
}

void CustomEventReward::Bind(::Engine::TypeBuilder<CustomEventReward>& type)
{
    type.Field("_eventKey", &CustomEventReward::_eventKey);
}

void VoidEventReward::Bind(::Engine::TypeBuilder<VoidEventReward>& type)
{
    type.Field("_event", &VoidEventReward::_event);
}

void IntEventReward::Bind(::Engine::TypeBuilder<IntEventReward>& type)
{
    type.Field("_event", &IntEventReward::_event);
}

} // namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes

namespace Core::Meta::Economic::Rewards {

// An element may itself be a ChestReward, whose contents are taken before the next element. An
// exception ends the loop, leaving earlier rewards granted.
void ChestReward::TakeReward()
{
    for (const auto& reward : Rewards)
        if (reward) reward->TakeReward();
}

void ChestReward::Bind(::Engine::TypeBuilder<ChestReward>& type)
{
    type.Field("Rewards", &ChestReward::Rewards);
}

} // namespace Core::Meta::Economic::Rewards
