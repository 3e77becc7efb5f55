// damagable_with_shield.h: a body that loses exactly one point per hit and then ignores hits for
// _duration seconds of scaled time, showing _shieldVisual meanwhile.
//
// - The shield starts after every hit that leaves the body alive, also after one the team rule or
//   immortality rejected; a body that dies on the hit shows no shield.
// - ResetData (on each level load, and when the body is disabled) hides the visual and ends a
//   running shield.
#pragma once

#include "gameplay/damage/damageable.h"

namespace Misc::Damagables {

using Core::Damagables::Damageable;
using Core::Damagables::DamageParameters;

class DamagableWithShield final : public Damageable {
    ENG_OBJECT(DamagableWithShield, Damageable)
public:
    void DealDamage(float value, Team team, const DamageParameters& damageParameters = {}) override;
    void ResetData();
    bool IsShielded() const { return _shieldTimer.IsRunning(); }

    static void Bind(Engine::TypeBuilder<DamagableWithShield>& type);

protected:
    void OnAwake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Routine Shield();
    void ShowShield(bool visible);

    Engine::Ref<Engine::SceneObject> _shieldVisual;
    float _duration = 0.0f;
    Engine::RoutineHandle _shieldTimer;
};

} // namespace Misc::Damagables
