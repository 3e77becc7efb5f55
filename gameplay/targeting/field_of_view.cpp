/*
 * Picks the tower's target and computes the direction of its shot. OnCreated caches the configured
 * limits in the form the search needs, and TryGetNearestTarget scans the shared target list with
 * them. CalcShootDirection then raises the target's position to an aim point and asks
 * TryInterceptionDirection for a lead, with the muzzle's forward as the fallback. The binding of
 * the configuration that feeds both steps is here too.
 */
#include "gameplay/targeting/field_of_view.h"

#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"
#include "gameplay/targeting/towers_shooting_config.h"
#include "gameplay/tools/my_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Keelhart::Tidewall::Runtime::AIFieldOfView {

using Configurations::TowersShootingConfig;
using ::Engine::Vector3;

void FieldOfView::OnCreated()
{
    const TowersShootingConfig& config = *TowersShootingConfig::Instance();
    // Cached squared so that the search can compare squared distances without a root: a radius of
    // 30 is stored as 900. Later configuration changes do not reach these copies.
    _radiusSqr = config.ShootingRadiusFarAI() * config.ShootingRadiusFarAI();
    _nearRadiusOffset = Vector3(config.ShootingRadiusNearAI(), 0.0f, 0.0f);
    _angleHalf = config.ShootingAngleAI() * 0.5f;
}

bool FieldOfView::TryGetNearestTarget(ITargetAi*& nearestTarget) const
{
    nearestTarget = nullptr;
    if (!_targetsContainer || !_shootPosition) return false;
    float best = std::numeric_limits<float>::infinity();
    Vector3 s = _shootPosition->GetPosition();
    Vector3 forward = _shootPosition->GetForward();
    for (const TargetsContainer::Entry& entry : _targetsContainer->Targets()) {
        ITargetAi* target = entry.Get();
        ::Engine::Rigidbody* body = target ? target->GetRigidBody() : nullptr;
        if (body == nullptr) continue;
        Vector3 p = body->GetPosition();
        float d = ::Engine::Vec3::SqrMagnitude(s - p);
        // With 900 stored, a target at squared distance 901 is skipped and one at exactly 900
        // stays in range.
        if (d > best || d > _radiusSqr) continue;
        // With s.x = 2 and an offset of 0.4 the lane covers x from 1.6 to 2.4. Height, z and
        // forward play no part in it.
        bool inLane = p.x >= s.x - _nearRadiusOffset.x && p.x <= s.x + _nearRadiusOffset.x;
        if (!inLane) {
            // Outside the lane the angle is measured from both lane edges, and a target is dropped
            // when both exceed the half angle. With a half angle of 5, readings of 8 and 4 still
            // pass.
            float right = ::Engine::Vec3::Angle(forward, p - (s + _nearRadiusOffset));
            float left = ::Engine::Vec3::Angle(forward, p - (s - _nearRadiusOffset));
            if (right > _angleHalf && left > _angleHalf) continue;
        }
        nearestTarget = target;
        best = d;
    }
    return nearestTarget != nullptr;
}

void FieldOfView::Bind(::Engine::TypeBuilder<FieldOfView>& type)
{
    type.Field("_shootPosition", &FieldOfView::_shootPosition)
        .Field("_targetsContainer", &FieldOfView::_targetsContainer);
}

Vector3 AIShooting::CalcShootDirection(const ::Engine::Transform& shootPosition, float speed,
                                       const ::Engine::Rigidbody& target) const
{
    Vector3 a = target.GetPosition() + ::Engine::Vec3::Up * TowersShootingConfig::Instance()->AimingOffsetY();
    Vector3 result;
    if (TryInterceptionDirection(a, shootPosition.GetPosition(), target.GetVelocity(), speed, result)) return result;
    return shootPosition.GetForward();
}

bool AIShooting::TryInterceptionDirection(Vector3 a, Vector3 b, Vector3 vA, float sB, Vector3& result)
{
    result = Vector3(0.0f);
    Vector3 d = b - a;
    float distance = ::Engine::Vec3::Magnitude(d);
    float targetSpeed = ::Engine::Vec3::Magnitude(vA);
    // Not faster than the target (or no speed at all): the quadratic degenerates or its meeting
    // point lies behind, so aim straight at the target.
    if (!(sB > targetSpeed)) {
        result = ::Engine::Vec3::Normalize(a - b);
        // False when shooter and aim point coincide, since no direction exists there;
        // CalcShootDirection then falls back to forward.
        return distance > 0.0f;
    }
    float r = targetSpeed / sB;
    float theta = ::Engine::Vec3::Angle(d, vA);
    float root1 = 0.0f, root2 = 0.0f;
    // Law of cosines with x as the projectile's path and r·x as the target's: (1 − r²)x² +
    // 2·distance·r·cos(theta)·x − distance² = 0. For distance 10, speeds 3 and 5 and a right
    // angle, 0.64x² = 100 gives x = 12.5.
    int roots = Tools::MyMath::SolveQuadratic(1.0f - r * r, 2.0f * distance * r * std::cos(theta * 0.017453292f),
                                              -distance * distance, root1, root2);
    if (roots == 0) return false;
    // Here r < 1, so the roots do not share a sign and the larger one is the path forward in time.
    // Dividing by sB turns length into time: 12.5 / 5 = 2.5.
    float t = std::max(root1, root2) / sB;
    Vector3 meeting = a + vA * t;
    result = ::Engine::Vec3::Normalize(meeting - b);
    return true;
}

} // namespace Keelhart::Tidewall::Runtime::AIFieldOfView

namespace Keelhart::Tidewall::Runtime::Configurations {

void TowersShootingConfig::Bind(::Engine::TypeBuilder<TowersShootingConfig>& type)
{
    type.Field("_shootingRadiusFarAI", &TowersShootingConfig::_shootingRadiusFarAI)
        .Field("_shootingRadiusNearAI", &TowersShootingConfig::_shootingRadiusNearAI)
        .Field("_shootingAngleAI", &TowersShootingConfig::_shootingAngleAI)
        .Field("_aimingOffsetY", &TowersShootingConfig::_aimingOffsetY);
}

} // namespace Keelhart::Tidewall::Runtime::Configurations
