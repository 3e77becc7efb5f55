/*
 * Launches a projectile on an arc and turns its landing into an area hit. The weapon's
 * OnEmitBullet calls InitMeteor once to fix the launch velocity; from then on MoveTick integrates
 * it under gravity and, at the landing height, runs the area attack, the effect and the
 * destruction in that order. The target is not followed after launch.
 */
#include "combat_kit/spells/kinds/meteor.h"

#include "engine/log.h"
#include "engine/physics/physics_system.h"
#include "engine/resources/template.h"
#include "engine/world.h"

#include <array>
#include <cmath>

namespace Cobaltine::Weapons::Meteor {

using ::Core::Damagables::Damageable;

namespace {
// Shared by all meteors, with room for 64 hits per sweep; entries past the returned count may be
// left over from an earlier sweep.
std::array<::Engine::RaycastHit, 64> aoeHits; // filled and read within one call
}

// Reads Stat, Target and the transform's position and heading, so InitBase and the placing of the
// meteor must come first. Without a stat the reach is 0, the aim is the meteor's own position and
// the launch velocity comes out as zero.
void MeteorProjectile::InitMeteor(float angle)
{
    ::Engine::Vector3 position = GetTransform().GetPosition();
    float reach = Stat() != nullptr ? Stat()->CircularDistance() : 0.0f;
    ::Engine::Transform* target = Target.Get();
    ::Engine::Vector3 aim = target != nullptr && ::Engine::Vec3::Distance(target->GetPosition(), position) <= reach
                                ? target->GetPosition()
                                : position + GetTransform().GetForward() * reach;
    _velocity = CalculateVelocity(position, aim, angle);
}

::Engine::Vector3 MeteorProjectile::CalculateVelocity(::Engine::Vector3 from, ::Engine::Vector3 to, float angle)
{
    float a = angle * 0.017453292f;
    ::Engine::Vector2 h(to.x - from.x, to.z - from.z);
    // For a level aim 10 away at 45 degrees with gravity 9.81, speed is sqrt(10 × 9.81 / 1), about
    // 9.9, split into about 7 forward and 7 up. The flight lasts about 1.43 seconds, which covers
    // the 10.
    float d = ::Engine::Vec2::Magnitude(h);
    float tanA = std::tan(a);
    ::Engine::Vector3 direction = ::Engine::Vec3::Normalize({h.x, d * tanA, h.y});
    float gravity = ::Engine::Vec3::Magnitude(::Engine::Physics::GetGravity());
    float speed = std::sqrt((d + (to.y - from.y) / tanA) * gravity / std::sin(2.0f * a));
    ::Engine::Vector3 velocity = direction * speed;
    // At 45 degrees with d = 10 and an aim 12 lower, the root is taken of a negative number and
    // gives NaN. Such a value must not reach the position, where each later step would carry it
    // on.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z))
        return {0.0f, 0.0f, 0.0f};
    return velocity;
}

float MeteorProjectile::MoveTick(float dt, float speed)
{
    // With a fixed step of 0.02 and a shot speed of 2, the meteor lives through 0.04 seconds of
    // flight. That scaled time is also what is returned, so _coveredDistance adds up time here,
    // not length.
    float step = dt * speed;
    ::Engine::Vector3 position = GetTransform().GetPosition() + _velocity * step;
    MoveTo(position);
    _velocity += ::Engine::Physics::GetGravity() * step;
    const auto* stat = StatAs<::Cobaltine::Weapons::MeteorStats>("MeteorStats");
    if (stat != nullptr && position.y <= stat->DestroyYPos()) {
        // Both calls read the meteor's transform, so they come before the destruction.
        InvokeAOEAttack();
        HitEffect();
        ::Engine::Destroy(&GetSceneObject());
    }
    return step;
}

void MeteorProjectile::InvokeAOEAttack()
{
    const auto* stat = StatAs<::Cobaltine::Weapons::MeteorStats>("MeteorStats");
    if (stat == nullptr) return;
    int count = ::Engine::Physics::SphereCastAll(GetTransform().GetPosition(), stat->Aoe(), ::Engine::Vec3::Down,
                                                 aoeHits, ::Engine::Mathf::Infinity, ::Engine::LayerMask::Everything());
    for (int i = 0; i < count; ++i) {
        ::Engine::Transform* hit = aoeHits[static_cast<size_t>(i)].transform.Get();
        if (hit == nullptr) continue;
        // The sweep bypasses the team check of OnTriggerEnter; the team is only handed on with the
        // damage.
        if (auto* body = hit->GetComponent<Damageable>()) DealDamage(*body);
    }
}

void MeteorProjectile::HitEffect()
{
    ::Engine::Template* hit = HitTemplate();
    if (hit == nullptr) return;
    const auto* stat = StatAs<::Cobaltine::Weapons::MeteorStats>("MeteorStats");
    ::Engine::SceneObject* effect = hit->Instantiate(GetTransform().GetPosition(), ::Engine::Quat::Identity);
    if (effect != nullptr && stat != nullptr)
        effect->GetTransform().SetLocalScale(::Engine::Vec3::One * (1.5f * stat->Aoe()));
}

const ::Cobaltine::Weapons::MeteorStats* MeteorWeapon::Stat() const
{
    const MeteorData* data = SpellDataAs<MeteorData>("MeteorData");
    return data != nullptr ? &data->Stats() : nullptr;
}

void MeteorWeapon::OnEmitBullet(SimpleProjectile& projectile)
{
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    auto* meteor = dynamic_cast<MeteorProjectile*>(&projectile);
    const ::Cobaltine::Weapons::MeteorStats* stat = Stat();
    if (meteor == nullptr) {
        ::Engine::Log::Error("Weapon '" + GetName() + "' needs MeteorProjectile projectiles.");
        return;
    }
    // An angle of 0, used when there is no stat, has no finite launch speed, so the meteor just
    // falls.
    meteor->InitMeteor(stat != nullptr ? stat->Angle() : 0.0f);
}

} // namespace Cobaltine::Weapons::Meteor
