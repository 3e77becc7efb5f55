// trajectory_base.h: what aiming code drives on a trajectory preview: switch it on, aim it at a
// point, switch it off.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace Misc::Trajectory {

class TrajectoryBase : public ::Engine::Behaviour {
    ENG_OBJECT(TrajectoryBase, ::Engine::Behaviour)
public:
    virtual void EnableTrajectory() = 0;
    /// `targetPos` is the aim point in world space.
    virtual void UpdateTrajectory(::Engine::Vector3 targetPos) = 0;
    virtual void DisableTrajectory() = 0;
};

} // namespace Misc::Trajectory
