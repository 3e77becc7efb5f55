// field_of_view.h: a tower's choice of target, and its aim.
//
// FieldOfView::TryGetNearestTarget takes, among the live targets of the shared list within
// ShootingRadiusFarAI of the shoot position, the nearest acceptable one (ties go to the later one):
// a target is acceptable inside the lane |P.x − S.x| ≤ ShootingRadiusNearAI (world x, bounds
// included, whatever the tower's rotation), or when either lane edge sees it within half the view
// angle of the shoot position's forward.
//
// AIShooting leads a moving target: it solves the interception triangle for the aim point (the
// body position raised by AimingOffsetY). When the projectile is not faster than the target the
// triangle has no sensible meeting point and the shot goes straight at the aim point.
// Sections: FieldOfView, AIShooting
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "gameplay/targeting/targets_container.h"

namespace Engine {
class Rigidbody;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::AIFieldOfView {

class FieldOfView final : public ::Engine::Behaviour {
    ENG_OBJECT(FieldOfView, ::Engine::Behaviour)
public:
    bool TryGetNearestTarget(ITargetAi*& nearestTarget) const;
    TargetsContainer* GetTargetsContainer() const { return _targetsContainer.Get(); }

    static void Bind(::Engine::TypeBuilder<FieldOfView>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Ref<::Engine::Transform> _shootPosition;
    ::Engine::Ref<TargetsContainer> _targetsContainer;
    float _radiusSqr = 0.0f;
    ::Engine::Vector3 _nearRadiusOffset{0.0f};
    float _angleHalf = 0.0f;
};

class AIShooting final : public ::Engine::Behaviour {
    ENG_OBJECT(AIShooting, ::Engine::Behaviour)
public:
    /// A unit direction from `shootPosition` that meets `target` at `speed`; the shoot position's
    /// forward when no direction exists.
    ::Engine::Vector3 CalcShootDirection(const ::Engine::Transform& shootPosition, float speed,
                                         const ::Engine::Rigidbody& target) const;
    /// `a` the target's position, `b` the shooter's, `vA` the target's velocity, `sB` the projectile
    /// speed. False (zero result) when there is no meeting point; a projectile that is not faster
    /// than the target is sent straight at `a`.
    static bool TryInterceptionDirection(::Engine::Vector3 a, ::Engine::Vector3 b, ::Engine::Vector3 vA, float sB,
                                         ::Engine::Vector3& result);
};

} // namespace Keelhart::Tidewall::Runtime::AIFieldOfView
