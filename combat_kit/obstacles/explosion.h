// explosion.h: an area blast that hurts the damageable bodies around it.
//
// Boom sweeps a sphere of `_radius` from the explosion's position straight down (any length, all
// layers) and deals `_damage` as `AttackTeam` to every hit whose transform is not the
// explosion's own and has a Damageable. The 32-hit buffer is shared by every explosion; only the
// hits the sweep returned are read.
#pragma once

#include "engine/component.h"
#include "engine/physics/physics_types.h"
#include "engine/types/type_registry.h"
#include "gameplay/damage/damageable.h"

#include <memory>
#include <vector>

namespace Misc::Entities {

class Explosion final : public ::Engine::Behaviour {
    ENG_OBJECT(Explosion, ::Engine::Behaviour)
public:
    static constexpr int HitBufferSize = 32;

    void Boom();

    ::Core::Damagables::Damageable::Team AttackTeam = ::Core::Damagables::Damageable::Team::Player;

    static void Bind(::Engine::TypeBuilder<Explosion>& type);

protected:
    void OnCreated() override;

private:
    float _radius = 0.0f;
    int _damage = 5;

    static inline std::unique_ptr<std::vector<::Engine::RaycastHit>> _hitsCache;
};

} // namespace Misc::Entities
