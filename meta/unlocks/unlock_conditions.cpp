/*
 * Answers unlock questions from stored numbers: one condition compares a tracked statistic with a
 * threshold, the other reads and writes its counter in the global parameters on each call. No copy
 * is cached, so conditions with the same key share one count.
 */
#include "meta/unlocks/unlock_conditions.h"

#include "engine/types/type_registry.h"
#include "gameplay/game_loop/player_stats.h"

namespace Core::Meta::Unlocks {

bool CheckTrackingVariable::IsMatch()
{
    // Reaching Target exactly is enough: 10 matches a Target of 10.
    return Variable.GetData().GetValue(TrackingType) >= Target;
}

void CheckTrackingVariable::Bind(::Engine::TypeBuilder<CheckTrackingVariable>& type)
{
    type.Field("Variable", &CheckTrackingVariable::Variable);
    type.Field("TrackingType", &CheckTrackingVariable::TrackingType);
    type.Field("Target", &CheckTrackingVariable::Target);
}

} // namespace Core::Meta::Unlocks

namespace Core::Meta::Unlocks::Conditions {

double SavedCounterCondition::Counter() const
{
    // With RequiredCount 5, IsMet needs more than 3, so four Process calls from a fresh key
    // satisfy it.
    return GlobalParameters::LoadNumberText(_prefsKey.c_str(), "0");
}

void SavedCounterCondition::SetCounter(double value)
{
    GlobalParameters::SaveNumberText(_prefsKey.c_str(), value);
}

void SavedCounterCondition::Bind(::Engine::TypeBuilder<SavedCounterCondition>& type)
{
    type.Field("_prefsKey", &SavedCounterCondition::_prefsKey);
    type.Field("RequiredCount", &SavedCounterCondition::RequiredCount);
}

} // namespace Core::Meta::Unlocks::Conditions
