/*
 * Fills an already sized list of preview points by stepping a velocity and position under gravity,
 * reflecting at the first solid hit and stopping at the second.
 */
#include "combat_kit/trajectory/math_calculation.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace Misc::Trajectory {

using ::Engine::Vector3;

void MathCalculation::UpdateTrajectory(::Engine::Template* /*launched*/, Vector3 origin, Vector3 speed,
                                       Vector3 /*angularVelocity*/)
{
    std::vector<Vector3>& points = _result.Points;
    // The list's size sets the number of steps; the loop overwrites points and never adds them.
    if (points.empty()) return;
    const float dt = Config().TrajectorySimulationToleraste();
    const Vector3 gravity = ::Engine::Physics::GetGravity();
    Vector3 position = origin;
    Vector3 velocity = speed;
    points[0] = origin;
    for (size_t i = 1; i < points.size(); ++i) {
        velocity += dt * gravity;
        Vector3 next = position + dt * velocity;
        ::Engine::RaycastHit hit;
        bool solid = ::Engine::Physics::Linecast(position, next, hit) && hit.collider && !hit.collider->IsTrigger();
        if (!solid) {
            points[i] = position;
            position += dt * velocity;
            continue;
        }
        // Reflection keeps the full speed: (3, -4, 0) on a floor with normal (0, 1, 0) becomes (3,
        // 4, 0).
        velocity = ::Engine::Vec3::Reflect(velocity, hit.normal);
        // An already set first point makes this hit the second, so it must be unset when the
        // method starts.
        if (_result.FirstCollisionPoint) {
            _result.SecondCollisionPointIndex = static_cast<int>(i);
            break;
        }
        _result.FirstCollisionPoint = hit.point;
        points[i] = hit.point;
        position = hit.point + dt * velocity;
    }
}

} // namespace Misc::Trajectory
