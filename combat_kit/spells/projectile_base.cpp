/*
 * Carries a projectile from its setup through flight to its hit. InitBase supplies team, stat,
 * spell data and target; until it has given a stat, OnPhysicsStep does nothing. Each physics step
 * then calls the virtual MoveTick and checks the flight box, while trigger contacts pass the team
 * check and go to the virtual OnEnterToTarget. SimpleProjectile fills in both with straight flight
 * and a single hit or heal.
 */
#include "combat_kit/spells/projectile_base.h"

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "gameplay/damage/damagable_effects.h"

#include <cmath>
#include <string>

namespace Cobaltine::Weapons {

using ::Core::Damagables::Damageable;

float ProjectileBase::CoverDistanceNormal() const
{
    // A covered distance of 3 with CircularDistance 12 gives 0.25. The result is not clamped, so
    // it can pass 1.
    return _stat != nullptr ? _coveredDistance / _stat->CircularDistance() : 0.0f;
}

void ProjectileBase::InitBase(TeamKind team, const StatBase* stat, std::shared_ptr<const SpellDataBase<>> spellData,
                              ::Engine::Transform* target)
{
    Team = team;
    // A bare pointer that is not owned: the stat must outlive the projectile.
    _stat = stat;
    SpellData = std::move(spellData);
    Target = target;
    // Called last, so the hook finds all four values set.
    OnInitBase();
}

void ProjectileBase::OnCreated()
{
    _rb = GetComponent<::Engine::Rigidbody>();
    // The flight box is centred on the position at creation; moving the object later does not
    // shift the box.
    _startPos = GetTransform().GetPosition();
}

void ProjectileBase::OnPhysicsStep()
{
    // Never initialised, or already ended by a hit or its box this frame (a frame may hold several steps).
    if (_stat == nullptr || GetSceneObject().IsDestroyQueued()) return;
    // Progress is whatever MoveTick returns, so an override decides how it grows, even without
    // moving.
    _coveredDistance += MoveTick(::Engine::Time::FixedDeltaTime(), _stat->ShotSpeed());
    ::Engine::Vector3 offset = GetTransform().GetPosition() - _startPos;
    ::Engine::Vector2 size = _stat->Distance();
    // Distance is the full size of the box here: (20, 10) ends the flight beyond 10 along x or 5
    // along z. The height limit is 50 either way.
    if (std::fabs(offset.x) > size.x * 0.5f || std::fabs(offset.y) > 50.0f || std::fabs(offset.z) > size.y * 0.5f)
        ::Engine::Destroy(&GetSceneObject());
}

void ProjectileBase::OnTriggerEnter(::Engine::Collider& other)
{
    auto* body = other.GetSceneObject().GetComponent<Damageable>();
    if (body == nullptr || GetSceneObject().IsDestroyQueued()) return; // an ended projectile hits nothing more
    // A Neitral projectile skips this check and can hit bodies of its own team too.
    if (Team != TeamKind::Neitral && body->GetCurrentTeam() == Team) return;
    OnEnterToTarget(*body);
}

void ProjectileBase::MoveTo(::Engine::Vector3 position)
{
    // With a rigidbody the move goes through physics; the transform is written only when there is
    // none.
    if (::Engine::Rigidbody* rb = _rb.Get())
        rb->SetPosition(position);
    else
        GetTransform().SetPosition(position);
}

void ProjectileBase::ReportWrongKind(const char* kindName) const
{
    // One report per projectile, since the same mismatch could otherwise be logged at each step.
    if (_reportedKind) return;
    _reportedKind = true;
    ::Engine::Log::Error("Projectile '" + GetName() + "' (" + std::string(GetTypeName()) + ") needs a spell of kind " +
                         kindName + "; its weapon gave another.");
}

void ProjectileBase::Bind(::Engine::TypeBuilder<ProjectileBase>& /*type*/) {}

::Engine::Template* SimpleProjectile::HitTemplate() const
{
    return _hitTemplate.Get();
}

void SimpleProjectile::Init(int value, bool isDamageOrHeal)
{
    _damage = value;
    // True means damage, false means heal.
    _isDamageOrHeal = isDamageOrHeal;
}

float SimpleProjectile::MoveTick(float dt, float speed)
{
    float step = dt * speed;
    // A fixed step of 0.02 at speed 10 moves the projectile 0.2 along its current heading, so
    // turning the transform steers it.
    MoveTo(GetTransform().GetPosition() + GetTransform().GetForward() * step);
    return step;
}

void SimpleProjectile::OnEnterToTarget(Damageable& body)
{
    DealDamage(body);
    SpawnHitEffect();
    ::Engine::Destroy(&GetSceneObject());
}

void SimpleProjectile::DealDamage(Damageable& body)
{
    if (!_isDamageOrHeal) {
        body.Heal(_damage, Team);
        // A heal ends here and so carries no push.
        return;
    }
    ::Engine::Vector3 direction =
        ::Engine::Vec3::Normalize(body.GetTransform().GetPosition() - GetTransform().GetPosition());
    // Without a stat the damage still lands, with a push of zero strength.
    float power = Stat() != nullptr ? Stat()->RagdollVelocity() : 0.0f;
    body.DealDamage(static_cast<float>(_damage), Team,
                    {std::make_shared<::Misc::Damagables::Effects::RepulsionParameter>(direction, power)});
}

void SimpleProjectile::OnDestroyed()
{
    SpawnHitEffect();
}

::Engine::SceneObject* SimpleProjectile::SpawnHitEffect()
{
    ::Engine::Template* hit = _hitTemplate.Get();
    // The hit effect is optional; no template means no effect and no error.
    if (hit == nullptr) return nullptr;
    return hit->Instantiate(GetTransform().GetPosition(), GetTransform().GetRotation());
}

void SimpleProjectile::Bind(::Engine::TypeBuilder<SimpleProjectile>& type)
{
    type.Field("_hitTemplate", &SimpleProjectile::_hitTemplate);
    type.Field("_damage", &SimpleProjectile::_damage);
    type.Field("_isDamageOrHeal", &SimpleProjectile::_isDamageOrHeal);
}

} // namespace Cobaltine::Weapons
