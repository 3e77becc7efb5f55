/*
 * Scales the speed of the DynamicObstacle found through GetComponent by a curve over time. The
 * base speed is captured once in OnFirstFrame, and _started keeps the other callbacks from using
 * it earlier.
 */
#include "combat_kit/obstacles/obstacle_multiply_speed.h"

#include "engine/time.h"

namespace Misc::Entities::DynamicObstacles::Extentions {

void ObstacleMultiplySpeed::OnCreated()
{
    _dynamicObstacle = GetComponent<DynamicObstacle>();
}

void ObstacleMultiplySpeed::OnFirstFrame()
{
    _startSpeed = _dynamicObstacle->GetSpeed();
    _started = true;
}

void ObstacleMultiplySpeed::OnPhysicsStep()
{
    // Physics steps run before the first-frame call of the frame the component starts in.
    if (!_started) return;
    // Scales the remembered speed, not the current one, so factors do not compound: base 2 with a
    // curve value of 0.5 stays at 1 on every step.
    _dynamicObstacle->SetSpeed(_startSpeed * _speedMultiply.Evaluate(_time));
    // The time is not reset on disable, so the curve resumes where it left off.
    _time += ::Engine::Time::FixedDeltaTime();
}

void ObstacleMultiplySpeed::OnDisabled()
{
    // Without the _started test, disabling before the first frame would set the obstacle's speed
    // to 0.
    if (_started && _dynamicObstacle) _dynamicObstacle->SetSpeed(_startSpeed);
}

void ObstacleMultiplySpeed::Bind(::Engine::TypeBuilder<ObstacleMultiplySpeed>& type)
{
    type.Field("_speedMultiply", &ObstacleMultiplySpeed::_speedMultiply);
}

} // namespace Misc::Entities::DynamicObstacles::Extentions
