/*
 * Finds bodies with a downward sphere sweep and deals damage to those that have a Damageable. The
 * hit buffer is static and made once, by whichever of OnCreated or Boom first finds it missing,
 * and later sweeps reuse it.
 */
#include "combat_kit/obstacles/explosion.h"

#include "engine/physics/physics_system.h"

namespace Misc::Entities {

void Explosion::OnCreated()
{
    if (!_hitsCache) _hitsCache = std::make_unique<std::vector<::Engine::RaycastHit>>(HitBufferSize);
}

void Explosion::Boom()
{
    // Repeats the check from OnCreated, so Boom does not depend on that call having come first.
    if (!_hitsCache) _hitsCache = std::make_unique<std::vector<::Engine::RaycastHit>>(HitBufferSize);
    std::vector<::Engine::RaycastHit>& hits = *_hitsCache;
    int count = ::Engine::Physics::SphereCastAll(GetTransform().GetPosition(), _radius, ::Engine::Vec3::Down, hits,
                                                 ::Engine::Mathf::Infinity, ::Engine::LayerMask::Everything());
    const ::Engine::Transform* own = &GetTransform();
    // The loop is bounded by count and not by the buffer's size, because entries past it can be
    // left from an earlier sweep.
    for (int i = 0; i < count; ++i) {
        ::Engine::Transform* transform = hits[static_cast<size_t>(i)].transform.Get();
        // The null test has to come before GetComponent, and skipping the own transform keeps the
        // explosion from damaging itself.
        if (transform == nullptr || transform == own) continue;
        if (auto* body = transform->GetComponent<::Core::Damagables::Damageable>())
            body->DealDamage(static_cast<float>(_damage), AttackTeam, {});
    }
}

void Explosion::Bind(::Engine::TypeBuilder<Explosion>& type)
{
    type.Field("_radius", &Explosion::_radius);
    type.Field("_damage", &Explosion::_damage);
    type.Field("AttackTeam", &Explosion::AttackTeam);
    type.Method("Boom", &Explosion::Boom);
}

} // namespace Misc::Entities
