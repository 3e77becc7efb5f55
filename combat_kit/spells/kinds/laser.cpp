/*
 * Runs a beam weapon whose visuals and damage are separate. Starting use launches DamageLoop and
 * hides the beam; the shot callbacks then show and hide it while OnFrame aims and scales it.
 * DamageLoop calls ThrowDamage at the stat's delay, and that casts a ray and spends a bullet.
 */
#include "combat_kit/spells/kinds/laser.h"

#include "engine/physics/physics_system.h"
#include "engine/render/line_renderer.h"
#include "engine/types/type_registry.h"
#include "gameplay/damage/damagable_effects.h"

#include <memory>

namespace Cobaltine::Weapons::Laser {

using ::Core::Damagables::Damageable;

const StatBase* LaserWeapon::BaseStats() const
{
    const LaserData* data = SpellDataAs<LaserData>("LaserData");
    return data != nullptr ? &data->Stats() : nullptr;
}

int LaserWeapon::SetStartBulletCount() const
{
    const StatBase* stat = BaseStats();
    return stat != nullptr ? stat->BulletCount() : 0;
}

void LaserWeapon::OnStartUse_Internal()
{
    StartRoutine(DamageLoop());
    // Called for its effect of hiding the beam until OnStartShot.
    OnEndShot();
}

void LaserWeapon::OnStartShot()
{
    if (::Engine::SceneObject* beam = _laserObj.Get()) beam->SetActive(true);
}

void LaserWeapon::OnEndShot()
{
    if (::Engine::SceneObject* beam = _laserObj.Get()) beam->SetActive(false);
}

void LaserWeapon::OnFrame()
{
    if (!IsShot()) return;
    ::Engine::SceneObject* beam = _laserObj.Get();
    const StatBase* stat = BaseStats();
    if (beam == nullptr || stat == nullptr) return;
    ::Engine::Vector3 forward = _isMirrorLaser ? -_direction : _direction;
    // A zero vector gives no heading, so the last one is kept. Mirroring turns only the visual;
    // damage still follows _direction.
    if (forward != ::Engine::Vec3::Zero) beam->GetTransform().SetForward(forward);
    beam->GetTransform().SetLocalScale(::Engine::Vec3::One * stat->ScaleMultiplay());
}

::Engine::Routine LaserWeapon::DamageLoop()
{
    while (true) {
        // Read again on each pass, so a changed delay applies from the next wait.
        const StatBase* stat = BaseStats();
        co_await ::Engine::WaitSeconds(stat != nullptr ? stat->ShotDelay() : 0.0f);
        // Checked after the wait, so a shot that ended meanwhile deals no damage.
        if (IsShot()) ThrowDamage();
    }
}

void LaserWeapon::ThrowDamage()
{
    const StatBase* stat = BaseStats();
    if (stat == nullptr) return;
    ::Engine::Vector3 origin = GetTransform().GetPosition();
    int count = ::Engine::Physics::RaycastAll(::Engine::Ray(origin, _direction), _results);
    Damageable* ownBody = AttachedDamageable();
    for (int i = 0; i < count; ++i) {
        ::Engine::Transform* hit = _results[static_cast<size_t>(i)].transform.Get();
        auto* body = hit != nullptr ? hit->GetComponent<Damageable>() : nullptr;
        // Hits without a Damageable are passed over and do not block the ray.
        if (body == nullptr || body == ownBody) continue;
        ::Engine::Vector3 direction = ::Engine::Vec3::Normalize(body->GetTransform().GetPosition() - origin);
        body->DealDamage(
            static_cast<float>(stat->Damage()), CurrentTeam(),
            {std::make_shared<::Misc::Damagables::Effects::RepulsionParameter>(direction, stat->RagdollVelocity())});
        // One body at most is damaged per call, the first eligible in result order.
        break;
    }
    // Spent even when nothing was hit.
    SetBulletCount(BulletCount() - 1);
}

void LaserWeapon::UpdateLaserSettings(float distance)
{
    // The beam extends along negative z: distance 5 with offset 0.5 puts point 0 at -5 and the end
    // object at -5.5.
    for (const auto& line : _lineRenderers)
        if (::Engine::LineRenderer* renderer = line.Get()) renderer->SetPosition(0, {0.0f, 0.0f, -distance});
    if (::Engine::SceneObject* end = _endPoint.Get())
        end->GetTransform().SetLocalPosition({0.0f, 0.0f, -(distance + _endPointOffset)});
}

void LaserWeapon::Bind(::Engine::TypeBuilder<LaserWeapon>& type)
{
    type.Field("_laserObj", &LaserWeapon::_laserObj);
    type.Field("_isMirrorLaser", &LaserWeapon::_isMirrorLaser);
    type.Field("_endPointOffset", &LaserWeapon::_endPointOffset);
    type.Field("_lineRenderers", &LaserWeapon::_lineRenderers);
    type.Field("_endPoint", &LaserWeapon::_endPoint);
    type.Field("_direction", &LaserWeapon::_direction);
}

} // namespace Cobaltine::Weapons::Laser
