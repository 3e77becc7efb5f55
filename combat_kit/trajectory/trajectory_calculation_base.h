// trajectory_calculation_base.h: the shared part of the two ways to compute a preview path.
//
// - A calculation keeps one Result with SimulationFramesCount points, made once and reused: a
//   computation that ends early leaves the later points as they were.
// - Both collision fields are cleared when a computation starts, so a result never carries a hit
//   from an earlier aim.
// - The calculation holds its configuration weakly; a destroyed configuration makes
//   ShowTrajectory throw MissingReferenceError like any absent reference.
// Sections: TrajectoryCalculationBase, Result
#pragma once

#include "combat_kit/trajectory/trajectory_config.h"
#include "engine/math.h"

#include <optional>
#include <vector>

namespace Misc::Trajectory {

class TrajectoryCalculationBase {
public:
    struct Result {
        explicit Result(int pointCount) : Points(static_cast<size_t>(pointCount > 0 ? pointCount : 0)) {}

        std::vector<::Engine::Vector3> Points;
        std::optional<::Engine::Vector3> FirstCollisionPoint;
        std::optional<int> SecondCollisionPointIndex;
    };

    explicit TrajectoryCalculationBase(TrajectoryConfig& config);
    virtual ~TrajectoryCalculationBase() = default;
    TrajectoryCalculationBase(const TrajectoryCalculationBase&) = delete;
    TrajectoryCalculationBase& operator=(const TrajectoryCalculationBase&) = delete;

    /// Computes the path from `origin` with launch velocity `speed` (units per second) and
    /// `angularVelocity` (radians per second); the result stays valid until the next computation.
    const Result& ShowTrajectory(::Engine::Template* launched, ::Engine::Vector3 origin, ::Engine::Vector3 speed,
                                 ::Engine::Vector3 angularVelocity);
    const Result& GetResult() const { return _result; }
    TrajectoryConfig& Config() const { return *_config; }

protected:
    virtual void UpdateTrajectory(::Engine::Template* launched, ::Engine::Vector3 origin, ::Engine::Vector3 speed,
                                  ::Engine::Vector3 angularVelocity) = 0;

    ::Engine::Ref<TrajectoryConfig> _config;
    Result _result;
};

} // namespace Misc::Trajectory
