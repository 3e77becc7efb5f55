// math_calculation.h: the preview path by explicit integration, with line casts against the scene.
//
// With dt the simulation step, g the gravity, p the position and v the velocity (from the launch
// velocity), Points[0] is the origin and for each later point i:
//   v += dt·g; cast the segment p → p + dt·v
//   nothing, or a trigger first:  Points[i] = p (the position before the step); p += dt·v
//   the first solid hit:          v reflected about the hit normal; FirstCollisionPoint = the hit
//                                 point; Points[i] = the hit point; p = hit point + dt·v
//   the second solid hit:         SecondCollisionPointIndex = i; the path ends (Points[i] and later
//                                 keep their earlier values)
// So the points run origin, origin, then one step further each, bouncing once.
#pragma once

#include "combat_kit/trajectory/trajectory_calculation_base.h"

namespace Misc::Trajectory {

class MathCalculation final : public TrajectoryCalculationBase {
public:
    using TrajectoryCalculationBase::TrajectoryCalculationBase;

protected:
    /// The template and the angular velocity play no part.
    void UpdateTrajectory(::Engine::Template* launched, ::Engine::Vector3 origin, ::Engine::Vector3 speed,
                          ::Engine::Vector3 angularVelocity) override;
};

} // namespace Misc::Trajectory
