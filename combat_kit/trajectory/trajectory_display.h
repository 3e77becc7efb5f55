// trajectory_display.h: shows a preview path as a row of markers with a marker at the first hit.
//
// - When created: `ObjectsCount` markers are made from `_bulletTemplate` and the collision marker
//   from the configuration's template, all as hidden children; `_target` is hidden. Disabling
//   destroys the row markers; later updates skip the ones that are gone.
// - ShowTrajectory computes with the physics-scene calculation when UsePhysicMode, else with the
//   explicit one. Walking the points in order, up to (not including) the second-hit index when
//   there is one, every EmitBallEachSimulationStep-th point gets the next marker, scaled by
//   SizeByDistance(point index / marker count); the rest are hidden. The collision marker sits on
//   the first hit, or is hidden without one.
// - A marker step below 1 in the configuration is taken as 1, with a warning when created.
// - UpdateTrajectoryBalls places marker i on the vacuum arc origin + t·direction + ½·t²·g,
//   t = i × simulation step, without showing or scaling anything.
#pragma once

#include "combat_kit/trajectory/math_calculation.h"
#include "combat_kit/trajectory/physic_calculation.h"
#include "combat_kit/trajectory/trajectory_base.h"
#include "combat_kit/trajectory/trajectory_config.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <vector>

namespace Misc::Trajectory {

class TrajectoryDisplay final : public TrajectoryBase {
    ENG_OBJECT(TrajectoryDisplay, TrajectoryBase)
public:
    void EnableTrajectory() override;
    /// Recomputes from this object's position with the designer's launch velocities; the aim
    /// point is not used.
    void UpdateTrajectory(::Engine::Vector3 targetPos) override;
    void DisableTrajectory() override;

    void ShowTrajectory(::Engine::Template* launched, ::Engine::Vector3 origin, ::Engine::Vector3 speed,
                        ::Engine::Vector3 angularVelocity);
    void UpdateTrajectoryBalls(::Engine::Vector3 origin, ::Engine::Vector3 direction);

    bool UsePhysicMode = false;
    void SetVelocity(::Engine::Vector3 velocity) { _velocity = velocity; }
    void SetAngularVelocity(::Engine::Vector3 angularVelocity) { _angularVelocity = angularVelocity; }

    /// The row markers as made (absent once destroyed), and the collision marker.
    const std::vector<::Engine::Ref<::Engine::SceneObject>>& GetInstances() const { return _instances; }
    ::Engine::SceneObject* GetCollisionMarker() const { return _rigballTargetInstance.Get(); }

    static void Bind(::Engine::TypeBuilder<TrajectoryDisplay>& type);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    ::Engine::Ref<::Engine::Template> _bulletTemplate;
    ::Engine::Ref<::Engine::SceneObject> _target;
    ::Engine::Vector3 _velocity{0.0f};
    ::Engine::Vector3 _angularVelocity{0.0f};
    ::Engine::Vector3 _origin{0.0f};
    ::Engine::Ref<TrajectoryConfig> _config;
    std::vector<::Engine::Ref<::Engine::SceneObject>> _instances;
    ::Engine::Ref<::Engine::SceneObject> _rigballTargetInstance;
    std::unique_ptr<PhysicCalculation> _physicCalculation;
    std::unique_ptr<MathCalculation> _math;
    int _markerStep = 1;
};

} // namespace Misc::Trajectory
