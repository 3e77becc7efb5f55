/*
 * Thins out aim updates by distance before they reach the attached preview, while enabling and
 * disabling go straight through.
 */
#include "combat_kit/trajectory/trajectory_call_optimazed.h"

namespace Misc::Trajectory {

void TrajectoryCallOptimazed::OnCreated()
{
    _config = TrajectoryConfig::Instance();
}

void TrajectoryCallOptimazed::EnableTrajectory()
{
    _xLastPos = ::Engine::Vec3::Zero;
    _xyLastPos = ::Engine::Vec3::Zero;
    _attachedTrajectory->EnableTrajectory();
}

void TrajectoryCallOptimazed::UpdateTrajectory(::Engine::Vector3 targetPos)
{
    // Distance is taken from the last point passed on, not the last one received, so small moves
    // add up: with a tolerance of 0.1, two moves of 0.06 in one direction pass on the second, at
    // 0.12.
    if (::Engine::Vec3::Distance(_xLastPos, targetPos) <= _config->StartCalculateToleraste()) return;
    _xLastPos = targetPos;
    _attachedTrajectory->UpdateTrajectory(targetPos);
}

void TrajectoryCallOptimazed::DisableTrajectory()
{
    _attachedTrajectory->DisableTrajectory();
}

void TrajectoryCallOptimazed::Bind(::Engine::TypeBuilder<TrajectoryCallOptimazed>& type)
{
    type.Field("_attachedTrajectory", &TrajectoryCallOptimazed::_attachedTrajectory);
    type.Method("EnableTrajectory", &TrajectoryCallOptimazed::EnableTrajectory);
    type.Method("DisableTrajectory", &TrajectoryCallOptimazed::DisableTrajectory);
}

} // namespace Misc::Trajectory
