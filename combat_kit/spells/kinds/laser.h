// laser.h: the laser spell: a beam that hurts the first body on its ray at every reload.
//
// - From its start of use a damage routine runs until the weapon is destroyed: every ShotDelay
//   seconds (read afresh), while firing, ThrowDamage. The beam object shows only while firing,
//   facing _direction (reversed for a mirrored laser) at ScaleMultiplay scale.
// - ThrowDamage casts an endless ray from the weapon along _direction (never reversed) and damages
//   the first hit, in the order the query returns them (not by distance), that carries a
//   Damageable other than the owner's own body, which the ray starts inside; the push runs from
//   the weapon to the body. Every tick costs one bullet, hit or not.
// - The hit buffer (50 entries) is shared by every laser and only the entries the query wrote are
//   read.
// Sections: LaserWeapon
#pragma once

#include "combat_kit/spells/weapon_base.h"
#include "engine/physics/physics_types.h"
#include "engine/routine.h"

#include <array>
#include <vector>

namespace Engine {
class LineRenderer;
}

namespace Cobaltine::Weapons::Laser {

class LaserWeapon : public WeaponBase {
    ENG_OBJECT(LaserWeapon, WeaponBase)
public:
    static constexpr int ResultsSize = 50;

    const StatBase* BaseStats() const override;
    int SetStartBulletCount() const override;
    /// One damage tick (see the header comment).
    void ThrowDamage();
    /// Lays the beam out to `distance`: line point 0 at (0, 0, −distance), the end point beyond it by
    /// _endPointOffset.
    void UpdateLaserSettings(float distance);

    static void Bind(::Engine::TypeBuilder<LaserWeapon>& type);

protected:
    void OnStartUse_Internal() override;
    void OnStartShot() override;
    void OnEndShot() override;
    void OnFrame() override;

private:
    ::Engine::Routine DamageLoop();

    ::Engine::Ref<::Engine::SceneObject> _laserObj;
    bool _isMirrorLaser = false;
    float _endPointOffset = 0.0f;
    std::vector<::Engine::Ref<::Engine::LineRenderer>> _lineRenderers;
    ::Engine::Ref<::Engine::SceneObject> _endPoint;
    ::Engine::Vector3 _direction{0.0f, 0.0f, 0.0f}; // set in the template
    static inline std::array<::Engine::RaycastHit, ResultsSize> _results{};
};

} // namespace Cobaltine::Weapons::Laser
