/*
 * Steps the live physics scene in a loop to trace a launched copy, while a scope object undoes the
 * changes on every way out. The scope is built before the copy exists and is told of the copy and
 * of the started simulation as each happens, so its destructor undoes no more than was reached.
 */
#include "combat_kit/trajectory/physic_calculation.h"

#include "combat_kit/trajectory/physic/physic_calculated_body.h"
#include "engine/log.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace Misc::Trajectory {

using ::Engine::Vector3;

namespace {

// Puts everything the preview changed back, also when a step throws.
class PreviewScope {
public:
    PreviewScope() : autoSimulation(::Engine::Physics::GetAutoSimulation())
    {
        ::Engine::Physics::SetAutoSimulation(false);
        Physic::PhysicCalculatedBody::SaveBodies();
    }
    ~PreviewScope()
    {
        // Poses go back before EndSimulation, so OnEndSimulate handlers see the restored bodies
        // and not those of the last step.
        Physic::PhysicCalculatedBody::RestoreBodies();
        if (copy) ::Engine::DestroyImmediate(copy.Get());
        if (started) Physic::PhysicCalculatedBody::EndSimulation();
        ::Engine::Physics::SetAutoSimulation(autoSimulation);
    }
    PreviewScope(const PreviewScope&) = delete;
    PreviewScope& operator=(const PreviewScope&) = delete;

    ::Engine::Ref<::Engine::SceneObject> copy;
    bool started = false;

private:
    bool autoSimulation;
};

} // namespace

void PhysicCalculation::UpdateTrajectory(::Engine::Template* launched, Vector3 origin, Vector3 speed,
                                         Vector3 angularVelocity)
{
    if (launched == nullptr) {
        ::Engine::Log::Error("PhysicCalculation: no template to simulate");
        return;
    }
    const float dt = Config().TrajectorySimulationToleraste();
    PreviewScope scope;
    ::Engine::SceneObject* copy = launched->Instantiate(origin, ::Engine::Quat::Identity);
    if (copy == nullptr) return;
    // Handed over at once, so the copy is destroyed even if a later call throws.
    scope.copy = copy;
    if (auto* body = copy->GetComponentInChildren<::Engine::Rigidbody>()) {
        body->SetVelocity(speed);
        body->SetAngularVelocity(angularVelocity);
    }
    Physic::PhysicCalculatedBody::StartSimulation();
    scope.started = true;
    // The position is read after each step, so Points[0] is not the origin: with dt 0.02,
    // Points[j] lies (j + 1) × 0.02 s after launch.
    for (Vector3& point : _result.Points) {
        ::Engine::Physics::Simulate(dt);
        // The reference is weak and reads as empty if a step destroyed the copy.
        if (!scope.copy) break;
        point = scope.copy->GetTransform().GetPosition();
    }
}

} // namespace Misc::Trajectory
