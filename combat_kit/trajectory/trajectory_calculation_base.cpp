/*
 * Wraps a derived calculation in fixed steps: the constructor sizes the shared result, and each
 * call clears its hits, lets the override fill it and returns it by reference.
 */
#include "combat_kit/trajectory/trajectory_calculation_base.h"

namespace Misc::Trajectory {

// The point count is read here and not again, so a later change to the configuration does not
// resize the result.
TrajectoryCalculationBase::TrajectoryCalculationBase(TrajectoryConfig& config)
    : _config(&config), _result(config.SimulationFramesCount())
{
}

const TrajectoryCalculationBase::Result& TrajectoryCalculationBase::ShowTrajectory(::Engine::Template* launched,
                                                                                   ::Engine::Vector3 origin,
                                                                                   ::Engine::Vector3 speed,
                                                                                   ::Engine::Vector3 angularVelocity)
{
    _result.FirstCollisionPoint.reset();
    _result.SecondCollisionPointIndex.reset();
    UpdateTrajectory(launched, origin, speed, angularVelocity);
    return _result;
}

} // namespace Misc::Trajectory
