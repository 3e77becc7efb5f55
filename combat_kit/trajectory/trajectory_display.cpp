/*
 * Makes a pool of hidden markers once, then on each update runs one of two calculations and
 * spreads the pool over the points it returns. OnCreated has to run before ShowTrajectory, because
 * it creates both calculations and fixes the marker count and step; the size curve is fetched
 * again at each update. Enabling shows just the target, and the markers appear with the next
 * update.
 */
#include "combat_kit/trajectory/trajectory_display.h"

#include "engine/log.h"
#include "engine/physics/physics_system.h"
#include "engine/world.h"

#include <algorithm>
#include <string>

namespace Misc::Trajectory {

using ::Engine::Vector3;

namespace {

// Tolerates an empty reference, since the target and the collision marker are optional and row
// markers may have been destroyed.
void SetShown(const ::Engine::Ref<::Engine::SceneObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

void TrajectoryDisplay::OnCreated()
{
    _config = TrajectoryConfig::Instance();
    TrajectoryConfig& config = *_config;
    _markerStep = config.EmitBallEachSimulationStep();
    // ShowTrajectory uses the step as the divisor of a modulo, so the configuration's default of 0
    // would divide by zero there.
    if (_markerStep < 1) {
        ::Engine::Log::Warning("TrajectoryDisplay: a marker step of " + std::to_string(_markerStep) + " is taken as 1");
        _markerStep = 1;
    }
    if (_bulletTemplate) {
        for (int i = 0; i < config.ObjectsCount(); ++i) {
            ::Engine::SceneObject* marker = _bulletTemplate->Instantiate(&GetTransform());
            // A short row is fine: later code goes by the size of _instances, not by ObjectsCount.
            if (marker == nullptr) break;
            marker->SetActive(false);
            _instances.emplace_back(marker);
        }
    } else if (config.ObjectsCount() > 0) {
        ::Engine::Log::Error("TrajectoryDisplay: no bullet template for the markers");
    }
    if (::Engine::Template* collision = config.RigballCollisionTemplate()) {
        _rigballTargetInstance = collision->Instantiate(&GetTransform());
        SetShown(_rigballTargetInstance, false);
    }
    SetShown(_target, false);
    _physicCalculation = std::make_unique<PhysicCalculation>(config);
    _math = std::make_unique<MathCalculation>(config);
}

void TrajectoryDisplay::OnDisabled()
{
    for (const auto& marker : _instances)
        if (marker) ::Engine::Destroy(marker.Get());
}

void TrajectoryDisplay::EnableTrajectory()
{
    SetShown(_target, true);
}

void TrajectoryDisplay::DisableTrajectory()
{
    for (const auto& marker : _instances)
        SetShown(marker, false);
    SetShown(_rigballTargetInstance, false);
    SetShown(_target, false);
}

void TrajectoryDisplay::UpdateTrajectory(Vector3 /*targetPos*/)
{
    ShowTrajectory(_bulletTemplate.Get(), GetTransform().GetPosition(), _velocity, _angularVelocity);
}

void TrajectoryDisplay::ShowTrajectory(::Engine::Template* launched, Vector3 origin, Vector3 speed,
                                       Vector3 angularVelocity)
{
    // The cast gives both branches the base type, which the conditional needs to yield a single
    // reference.
    TrajectoryCalculationBase& calculation =
        UsePhysicMode ? static_cast<TrajectoryCalculationBase&>(*_physicCalculation) : *_math;
    const TrajectoryCalculationBase::Result& result =
        calculation.ShowTrajectory(launched, origin, speed, angularVelocity);

    // The end is exclusive: with 100 points and a second hit at index 40, points 0 to 39 can carry
    // markers.
    size_t end = result.Points.size();
    if (result.SecondCollisionPointIndex && *result.SecondCollisionPointIndex >= 0)
        end = std::min(end, static_cast<size_t>(*result.SecondCollisionPointIndex));
    const size_t markers = _instances.size();
    const ::Engine::AnimationCurve& size = _config->SizeByDistance();
    size_t m = 0;
    // Stops at whichever runs out first, points or markers. With a step of 5 and 10 markers, the
    // last marker lands on point 45 and later points stay bare.
    for (size_t j = 0; j < end && m < markers; ++j) {
        if (j % static_cast<size_t>(_markerStep) != 0) continue;
        if (::Engine::SceneObject* marker = _instances[m].Get()) {
            marker->SetActive(true);
            marker->GetTransform().SetPosition(result.Points[j]);
            // Dividing by the marker count lets the curve's argument pass 1: point 45 with 10
            // markers evaluates at 4.5. The loop condition keeps the divisor above zero.
            float factor = size.Evaluate(static_cast<float>(j) / static_cast<float>(markers));
            marker->GetTransform().SetLocalScale(::Engine::Vec3::One * factor);
        }
        // A destroyed marker still uses up its turn, leaving a gap at its point instead of
        // shifting the others.
        ++m;
    }
    // Carries on from the first unused marker, hiding those left over from a longer path.
    for (; m < markers; ++m)
        SetShown(_instances[m], false);

    if (::Engine::SceneObject* collision = _rigballTargetInstance.Get()) {
        collision->SetActive(result.FirstCollisionPoint.has_value());
        if (result.FirstCollisionPoint) collision->GetTransform().SetPosition(*result.FirstCollisionPoint);
    }
}

void TrajectoryDisplay::UpdateTrajectoryBalls(Vector3 origin, Vector3 direction)
{
    const float dt = _config->TrajectorySimulationToleraste();
    const Vector3 gravity = ::Engine::Physics::GetGravity();
    for (size_t i = 0; i < _instances.size(); ++i) {
        ::Engine::SceneObject* marker = _instances[i].Get();
        if (marker == nullptr) continue;
        // Marker 0 sits on the origin; with dt 0.02, marker 10 is at t = 0.2 s, displaced by 0.2 ×
        // direction + 0.02 × gravity. The marker step plays no part here.
        float t = static_cast<float>(i) * dt;
        marker->GetTransform().SetPosition(origin + t * direction + 0.5f * t * t * gravity);
    }
}

void TrajectoryDisplay::Bind(::Engine::TypeBuilder<TrajectoryDisplay>& type)
{
    type.Field("_bulletTemplate", &TrajectoryDisplay::_bulletTemplate);
    type.Field("_target", &TrajectoryDisplay::_target);
    type.Field("_velocity", &TrajectoryDisplay::_velocity);
    type.Field("_angularVelocity", &TrajectoryDisplay::_angularVelocity);
    type.Field("UsePhysicMode", &TrajectoryDisplay::UsePhysicMode);
    type.Field("_origin", &TrajectoryDisplay::_origin);
    type.Method("EnableTrajectory", &TrajectoryDisplay::EnableTrajectory);
    type.Method("DisableTrajectory", &TrajectoryDisplay::DisableTrajectory);
}

} // namespace Misc::Trajectory
