// damagable_effects.h: reactions to hits that carry a RepulsionParameter.
//
// - RepulsionDamagableEffect pushes its rigidbody horizontally: each hit adds Direction × Power
//   (x and z only) to a punch force that fades by one fixed step's share of itself per physics
//   step, and the body's velocity is set to that force every physics step (zero included).
// - RagdollDirectionDamagableEffect records Direction × Power as the ragdoll's push.
// Other parameter kinds are ignored.
// Sections: RepulsionParameter, RepulsionParameters, RepulsionDamagableEffect, RagdollDirectionDamagableEffect
#pragma once

#include "gameplay/damage/damageable.h"

namespace Engine {
class Rigidbody;
}

namespace Misc::Damagables::Effects {

using Core::Damagables::Damageable;
using Core::Damagables::DamageParameters;

class RepulsionParameter final : public Core::Damagables::IDamageParameter {
public:
    RepulsionParameter(Engine::Vector3 direction, float power) : _direction(direction), _power(power) {}
    Engine::Vector3 GetDirection() const { return _direction; }
    float GetPower() const { return _power; }
    /// The first RepulsionParameter among `parameters`, or null.
    static const RepulsionParameter* FindIn(const DamageParameters& parameters);

private:
    Engine::Vector3 _direction;
    float _power;
};

/// One RepulsionParameter as DamageParameters, refilled for each hit so that a hit allocates
/// nothing; when a reaction kept the last one, a fresh one is made (what it kept never changes).
class RepulsionParameters {
public:
    const DamageParameters& With(Engine::Vector3 direction, float power);

private:
    std::shared_ptr<RepulsionParameter> _parameter;
    DamageParameters _list;
};

class RepulsionDamagableEffect : public Core::Damagables::DamagablesEffect {
    ENG_OBJECT(RepulsionDamagableEffect, Core::Damagables::DamagablesEffect)
public:
    void TakeDamage(float count, Damageable::Team team, const DamageParameters& damageParameters) override;
    /// Adds power.x and power.z to the punch force; y is left as it is.
    virtual void AddPunchForce(Engine::Vector3 power);
    Engine::Vector3 GetCurrentPunchForce() const { return _currentPunchForce; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    Engine::Vector3 _currentPunchForce{0.0f};
    Engine::Ref<Engine::Rigidbody> _rb;
};

class RagdollDirectionDamagableEffect final : public Core::Damagables::DamagablesEffect {
    ENG_OBJECT(RagdollDirectionDamagableEffect, Core::Damagables::DamagablesEffect)
public:
    void TakeDamage(float count, Damageable::Team team, const DamageParameters& damageParameters) override;
    Engine::Vector3 GetRagdollPower() const { return _ragdollPower; }
    void SetRagdollPower(Engine::Vector3 value) { _ragdollPower = value; }

private:
    Engine::Vector3 _ragdollPower{0.0f};
};

} // namespace Misc::Damagables::Effects
