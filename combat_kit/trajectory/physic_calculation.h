// physic_calculation.h: the preview path by stepping the main physics scene by hand with a copy of
// the launched object.
//
//   auto simulation off → save the registered PhysicCalculatedBody poses and velocities
//   → copy the template at the origin (no rotation), launched with the given velocities
//   → PhysicCalculatedBody::StartSimulation → N steps of dt, Points[j] = the copy's position
//   → restore the registered bodies → destroy the copy at once → EndSimulation
//   → auto simulation as it was
// - The whole preview runs inside one call; bodies that are not registered advance by N × dt.
// - The result carries no collision fields.
// - Without a template the points are left as they were, with an error.
#pragma once

#include "combat_kit/trajectory/trajectory_calculation_base.h"

namespace Misc::Trajectory {

class PhysicCalculation final : public TrajectoryCalculationBase {
public:
    using TrajectoryCalculationBase::TrajectoryCalculationBase;

protected:
    void UpdateTrajectory(::Engine::Template* launched, ::Engine::Vector3 origin, ::Engine::Vector3 speed,
                          ::Engine::Vector3 angularVelocity) override;
};

} // namespace Misc::Trajectory
