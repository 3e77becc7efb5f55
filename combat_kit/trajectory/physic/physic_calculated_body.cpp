/*
 * Keeps a shared list of enabled bodies so that their physical state can be saved, put back, and
 * switched in and out of simulation mode together. SaveBodies has to run before RestoreBodies,
 * which skips entries with nothing saved. Enabling and disabling a body adds and removes its
 * entry.
 */
#include "combat_kit/trajectory/physic/physic_calculated_body.h"

#include "combat_kit/trajectory/physic/physic_react.h"

#include <algorithm>

namespace Misc::Trajectory::Physic {

void PhysicCalculatedBody::OnCreated()
{
    _rb = GetComponent<::Engine::Rigidbody>();
}

void PhysicCalculatedBody::OnEnabled()
{
    savedBodies.push_back({this, {}});
}

void PhysicCalculatedBody::OnDisabled()
{
    // The saved state goes with the entry, so a body disabled after SaveBodies isn't restored,
    // even if it is enabled again before RestoreBodies.
    std::erase_if(savedBodies, [this](const Entry& entry) { return entry.body.GetUnchecked() == this; });
}

// Copies the references because switching behaviours or raising events may enable or disable
// bodies, and that would change savedBodies in the middle of a loop over it.
std::vector<::Engine::Ref<PhysicCalculatedBody>> PhysicCalculatedBody::Snapshot()
{
    std::vector<::Engine::Ref<PhysicCalculatedBody>> bodies;
    bodies.reserve(savedBodies.size());
    for (const Entry& entry : savedBodies)
        if (entry.body) bodies.push_back(entry.body);
    return bodies;
}

void PhysicCalculatedBody::SaveBodies()
{
    for (Entry& entry : savedBodies) {
        // Cleared first so that a body now lacking a Rigidbody can't be restored from an older
        // save.
        entry.data = {};
        ::Engine::Rigidbody* rb = entry.body ? entry.body->_rb.Get() : nullptr;
        if (rb == nullptr) continue;
        entry.data = {rb->GetPosition(), rb->GetRotation(), rb->GetVelocity(), rb->GetAngularVelocity(), true};
    }
}

void PhysicCalculatedBody::RestoreBodies()
{
    for (const Entry& entry : savedBodies) {
        ::Engine::Rigidbody* rb = entry.body ? entry.body->_rb.Get() : nullptr;
        if (rb == nullptr || !entry.data.saved) continue;
        rb->SetPosition(entry.data.position);
        rb->SetRotation(entry.data.rotation);
        rb->SetVelocity(entry.data.velocity);
        rb->SetAngularVelocity(entry.data.angularVelocity);
    }
}

void PhysicCalculatedBody::StartSimulation()
{
    for (const auto& ref : Snapshot()) {
        PhysicCalculatedBody* body = ref.Get();
        // A body in the copied list may have gone since the copy was made, so each reference is
        // checked again.
        if (body == nullptr) continue;
        body->_isSimulate = true;
        for (const auto& behaviour : body->_disableBySimulation)
            if (behaviour) behaviour->SetEnabled(false);
        for (const auto& reactor : body->_reactors)
            if (reactor) reactor->isSimulationEnabled = true;
    }
}

void PhysicCalculatedBody::EndSimulation()
{
    for (const auto& ref : Snapshot()) {
        PhysicCalculatedBody* body = ref.Get();
        if (body == nullptr) continue;
        body->_isSimulate = false;
        for (const auto& behaviour : body->_disableBySimulation)
            if (behaviour) behaviour->SetEnabled(true);
        for (const auto& reactor : body->_reactors)
            if (reactor) reactor->SetIsSimulationEnabled(false);
        // Raised once this body's behaviours and reactors are switched back, while bodies later in
        // the list are still in simulation mode.
        body->OnEndSimulate.Invoke();
    }
}

void PhysicCalculatedBody::Bind(::Engine::TypeBuilder<PhysicCalculatedBody>& type)
{
    type.Field("_disableBySimulation", &PhysicCalculatedBody::_disableBySimulation);
    type.Field("_reactors", &PhysicCalculatedBody::_reactors);
}

} // namespace Misc::Trajectory::Physic
