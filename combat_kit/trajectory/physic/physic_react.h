// physic_react.h: a collision reaction that a trajectory preview must not set off.
//
// - While IsSimulationEnabled is true collisions are ignored. Setting it true acts at once;
//   setting it false waits until the end of the current frame (a wait already running is
//   replaced), so contacts of the frame a preview ran in stay ignored.
// - Otherwise each collision goes to OnContactEnterSave, which kinds override (it does nothing here).
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/types/type_registry.h"

namespace Misc::Trajectory::Physic {

class PhysicReact : public ::Engine::Behaviour {
    ENG_OBJECT(PhysicReact, ::Engine::Behaviour)
public:
    bool IsSimulationEnabled() const { return isSimulationEnabled; }
    void SetIsSimulationEnabled(bool value);

    /// Set directly by PhysicCalculatedBody::StartSimulation.
    bool isSimulationEnabled = false;

    static void Bind(::Engine::TypeBuilder<PhysicReact>& type);

protected:
    virtual void OnContactEnterSave(const ::Engine::Collision& /*collision*/) {}
    void OnCollisionEnter(const ::Engine::Collision& collision) override;

private:
    ::Engine::Routine ClearAtEndOfFrame();

    ::Engine::RoutineHandle _waiter;
};

} // namespace Misc::Trajectory::Physic
