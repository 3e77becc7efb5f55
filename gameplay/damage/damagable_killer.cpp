/*
 * Deals one huge neutral hit to every listed body that still exists, and registers Kill by name.
 */
#include "gameplay/damage/damagable_killer.h"

#include "engine/types/type_registry.h"

namespace Misc::Damagables {

void DamagableKiller::Kill()
{
    using Core::Damagables::Damageable;
    // Loops over a copy, so a reaction that changes the list cannot disturb the iteration.
    for (const auto& body : std::vector<Engine::Ref<Damageable>>(_damagablesToKill))
        if (body) body->DealDamage(2147483648.0f, Damageable::Team::Neitral, {});
}

void DamagableKiller::Bind(Engine::TypeBuilder<DamagableKiller>& type)
{
    type.Field("_damagablesToKill", &DamagableKiller::_damagablesToKill).Method("Kill", &DamagableKiller::Kill);
}

} // namespace Misc::Damagables
