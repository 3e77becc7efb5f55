// damagable_killer.h: a designer hook that deals the largest hit there is to a list of bodies.
//
// Kill() deals 2147483648 as Neitral to each listed body that still exists: immortal bodies
// survive and a shielded body loses its one point.
#pragma once

#include "gameplay/damage/damageable.h"

#include <vector>

namespace Misc::Damagables {

class DamagableKiller final : public Engine::Behaviour {
    ENG_OBJECT(DamagableKiller, Engine::Behaviour)
public:
    void Kill();
    std::vector<Engine::Ref<Core::Damagables::Damageable>>& GetDamagablesToKill() { return _damagablesToKill; }

    static void Bind(Engine::TypeBuilder<DamagableKiller>& type);

private:
    std::vector<Engine::Ref<Core::Damagables::Damageable>> _damagablesToKill;
};

} // namespace Misc::Damagables
