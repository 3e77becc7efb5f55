/*
 * Runs two kinds of graph state, one that branches on a condition and one that waits, and reads
 * the saved licence consent. Each Run ends in Complete with an output name, which must match one
 * added in the state's constructor. The branch completes at once, while the wait completes later
 * from a routine.
 */
#include "ui/graph/states.h"

#include "engine/types/type_registry.h"
#include "gameplay/startup/runtime_dispatcher.h"
#include "services/save/save_manager.h"

#include <stdexcept>

namespace Core::UI::Popups::Graph {

namespace Conditions {

bool EulaAcceptedCondition::Check()
{
    return Keelhart::Modules::Saving::Runtime::SaveManager::Load<int>("LicenseAccept", 0) != 0;
}

} // namespace Conditions

namespace States {

void ConditionState::Run()
{
    // Checked first, because the next line dereferences Condition.
    if (!Condition) throw std::logic_error("The condition state '" + GetName() + "' has no condition.");
    Complete(Condition->Check() ? "True" : "False");
}

void ConditionState::Bind(::Engine::TypeBuilder<ConditionState>& type)
{
    type.Field("Condition", &ConditionState::Condition);
}

void WaitTime::Run()
{
    ::Core::RuntimeDispatcher::Instance()->StartRoutine(Wait(::Engine::Ref<WaitTime>(this), Second));
}

::Engine::Routine WaitTime::Wait(::Engine::Ref<WaitTime> node, float seconds)
{
    // The routine is static and holds a Ref, not this, so a node destroyed during the wait yields
    // null below and nothing is completed.
    co_await ::Engine::WaitRealSeconds(seconds);
    if (WaitTime* alive = node.Get()) alive->Complete("OnTimeout");
}

void WaitTime::Bind(::Engine::TypeBuilder<WaitTime>& type)
{
    type.Field("Second", &WaitTime::Second);
}

} // namespace States

} // namespace Core::UI::Popups::Graph
