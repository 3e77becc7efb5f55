/*
 * Carries a push along with a hit and lets two effects react to it. The attacker's side packs
 * direction and power into a parameter list; each effect searches that list with FindIn and
 * ignores hits without a push. One effect gathers the pushes and applies them in the physics step,
 * the other only stores the latest.
 */
#include "gameplay/damage/damagable_effects.h"

#include "engine/physics/rigidbody.h"
#include "engine/time.h"

namespace Misc::Damagables::Effects {

const DamageParameters& RepulsionParameters::With(Engine::Vector3 direction, float power)
{
    // Held here and in the list: anyone else holding it keeps its value.
    if (_parameter && _parameter.use_count() == 2) {
        *_parameter = RepulsionParameter(direction, power);
    } else {
        _parameter = std::make_shared<RepulsionParameter>(direction, power);
        _list.assign(1, _parameter);
    }
    return _list;
}

const RepulsionParameter* RepulsionParameter::FindIn(const DamageParameters& parameters)
{
    for (const auto& parameter : parameters)
        if (auto* repulsion = dynamic_cast<const RepulsionParameter*>(parameter.get())) return repulsion;
    return nullptr;
}

void RepulsionDamagableEffect::OnCreated()
{
    _rb = GetComponent<Engine::Rigidbody>();
}

void RepulsionDamagableEffect::TakeDamage(float, Damageable::Team, const DamageParameters& damageParameters)
{
    if (const RepulsionParameter* repulsion = RepulsionParameter::FindIn(damageParameters))
        AddPunchForce(repulsion->GetDirection() * repulsion->GetPower());
}

void RepulsionDamagableEffect::AddPunchForce(Engine::Vector3 power)
{
    _currentPunchForce.x += power.x;
    _currentPunchForce.z += power.z;
}

void RepulsionDamagableEffect::OnPhysicsStep()
{
    if (!_rb) return;
    // The length is checked first because a zero force cannot be normalised. A force of 10 with a
    // step of 0.02 fades to 9.8.
    float magnitude = glm::length(_currentPunchForce);
    if (magnitude > 0.0f)
        _currentPunchForce -= (_currentPunchForce / magnitude) * magnitude * Engine::Time::FixedDeltaTime();
    // This replaces the whole velocity, so motion given to the body by other means does not last
    // past this step.
    _rb->SetVelocity(_currentPunchForce);
}

void RagdollDirectionDamagableEffect::TakeDamage(float, Damageable::Team, const DamageParameters& damageParameters)
{
    // A later push overwrites the earlier one instead of adding to it.
    if (const RepulsionParameter* repulsion = RepulsionParameter::FindIn(damageParameters))
        _ragdollPower = repulsion->GetDirection() * repulsion->GetPower();
}

} // namespace Misc::Damagables::Effects
