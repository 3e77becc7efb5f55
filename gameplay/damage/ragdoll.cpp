/*
 * Switches every listed bone and collider in one pass, then raises the matching designer event, so
 * handlers find the body already switched.
 */
#include "gameplay/damage/ragdoll.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"

namespace Misc::Physic {

void Ragdoll::SetIsRagdollActive(bool value)
{
    // Divides by the number of entries, absent ones included: a mass of 70 over 14 entries gives
    // each bone 5. An empty list gives 0 instead of a division by zero.
    float share = _rbs.empty() ? 0.0f : _mass / static_cast<float>(_rbs.size());
    for (const auto& body : _rbs)
        if (body) {
            body->SetKinematic(!value);
            body->SetMass(share);
        }
    for (const auto& collider : _colliders)
        if (collider) collider->SetEnabled(value);
    // OnCreated calls this with false, so _onDisableRagdoll is also raised once when the object is
    // created.
    if (value)
        _onEnableRagdoll.Invoke();
    else
        _onDisableRagdoll.Invoke();
}

void Ragdoll::Bind(Engine::TypeBuilder<Ragdoll>& type)
{
    type.Field("_mass", &Ragdoll::_mass)
        .Field("_rbs", &Ragdoll::_rbs)
        .Field("_centerBody", &Ragdoll::_centerBody)
        .Field("_colliders", &Ragdoll::_colliders)
        .Field("_onEnableRagdoll", &Ragdoll::_onEnableRagdoll)
        .Field("_onDisableRagdoll", &Ragdoll::_onDisableRagdoll)
        .Method("SetIsRagdollActive", &Ragdoll::SetIsRagdollActive);
}

} // namespace Misc::Physic
