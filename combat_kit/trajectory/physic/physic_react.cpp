#include "combat_kit/trajectory/physic/physic_react.h"

namespace Misc::Trajectory::Physic {

void PhysicReact::SetIsSimulationEnabled(bool value)
{
    if (value) {
        isSimulationEnabled = true;
        return;
    }
    if (_waiter.IsRunning()) StopRoutine(_waiter);
    _waiter = {};
    // A routine cannot run on an inactive object; nothing reaches it there before it wakes anyway.
    if (!IsActiveAndEnabled()) {
        isSimulationEnabled = false;
        return;
    }
    _waiter = StartRoutine(ClearAtEndOfFrame());
}

::Engine::Routine PhysicReact::ClearAtEndOfFrame()
{
    co_await ::Engine::EndOfFrame();
    isSimulationEnabled = false;
    _waiter = {};
}

void PhysicReact::OnCollisionEnter(const ::Engine::Collision& collision)
{
    if (!isSimulationEnabled) OnContactEnterSave(collision);
}

void PhysicReact::Bind(::Engine::TypeBuilder<PhysicReact>& type)
{
    type.Field("isSimulationEnabled", &PhysicReact::isSimulationEnabled);
}

} // namespace Misc::Trajectory::Physic
