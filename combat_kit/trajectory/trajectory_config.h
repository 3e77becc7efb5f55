// trajectory_config.h: tuning of the trajectory preview (Configs/TrajectoryConfig).
//
// - SimulationFramesCount points are computed, TrajectorySimulationToleraste seconds apart.
// - A marker goes on every EmitBallEachSimulationStep-th point (designers set at least 1; the
//   display takes anything below 1 as 1 and says so).
// - The player and enemy templates, the target height and the target tolerance are carried data
//   nothing reads.
#pragma once

#include "core/configuration/object_config.h"
#include "engine/animation/curve.h"
#include "engine/resources/template.h"

namespace Misc::Trajectory {

class TrajectoryConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<TrajectoryConfig> {
    ENG_OBJECT(TrajectoryConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<TrajectoryConfig>)
public:
    ::Engine::Template* PlayerTemplate() const { return _playerTemplate.Get(); }
    ::Engine::Template* EnemyTemplate() const { return _enemyTemplate.Get(); }
    /// Number of marker objects.
    int ObjectsCount() const { return _objectsCount; }
    /// Aim movement (distance) that triggers a recomputation.
    float StartCalculateToleraste() const { return _startCalculateToleraste; }
    /// Seconds of one simulation step.
    float TrajectorySimulationToleraste() const { return _trajectorySimulationToleraste; }
    /// Number of points (simulation steps).
    int SimulationFramesCount() const { return _simulationFramesCount; }
    int EmitBallEachSimulationStep() const { return _emitBallEachSimulationStep; }
    /// Marker scale by the point index over the marker count.
    const ::Engine::AnimationCurve& SizeByDistance() const { return _sizeByDistance; }
    float TargetYWorldPos() const { return _targetYWorldPos; }
    float TargetCalculationToleraste() const { return _targetCalculationToleraste; }
    /// Template of the marker shown at the first collision.
    ::Engine::Template* RigballCollisionTemplate() const { return _rigballCollisionTemplate.Get(); }

    static void Bind(::Engine::TypeBuilder<TrajectoryConfig>& type);

private:
    ::Engine::Ref<::Engine::Template> _playerTemplate;
    ::Engine::Ref<::Engine::Template> _enemyTemplate;
    int _objectsCount = 0;
    float _startCalculateToleraste = 0.1f;
    float _trajectorySimulationToleraste = 0.02f;
    int _simulationFramesCount = 100;
    int _emitBallEachSimulationStep = 0;
    ::Engine::AnimationCurve _sizeByDistance;
    float _targetYWorldPos = 0.0f;
    float _targetCalculationToleraste = 1.0f;
    ::Engine::Ref<::Engine::Template> _rigballCollisionTemplate;
};

} // namespace Misc::Trajectory
