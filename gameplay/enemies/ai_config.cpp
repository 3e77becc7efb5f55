/*
 * Registers each AIConfig field with the type builder under its exact member name, odd spellings
 * included, so a renamed member has to be changed here as well.
 */
#include "gameplay/enemies/ai_config.h"

#include "engine/types/type_registry.h"

namespace Cobaltine::Enemies {

void AIConfig::Bind(::Engine::TypeBuilder<AIConfig>& type)
{
    // The integer millisecond members are bound raw and converted only in their getters: a bound
    // _disposeTimeInMilisecond of 1500 comes out of DisposeTime() as 1.5.
    type.Field("updatePathTime", &AIConfig::updatePathTime)
        .Field("_nextPathToleraste", &AIConfig::_nextPathToleraste)
        .Field("_bloodTemplate", &AIConfig::_bloodTemplate)
        .Field("_distanceToAttack", &AIConfig::_distanceToAttack)
        .Field("_delayBetweenAttacksImMiliceconds", &AIConfig::_delayBetweenAttacksImMiliceconds)
        .Field("_rangeEnemySpell", &AIConfig::_rangeEnemySpell)
        .Field("_aliveMaterial", &AIConfig::_aliveMaterial)
        .Field("_deathMaterial", &AIConfig::_deathMaterial)
        .Field("_corpseTime", &AIConfig::_corpseTime)
        .Field("_disposeYPoint", &AIConfig::_disposeYPoint)
        .Field("_minVelocity", &AIConfig::_minVelocity)
        .Field("_disposeTimeInMilisecond", &AIConfig::_disposeTimeInMilisecond)
        .Field("_startSkillVFXDelayInMilisecond", &AIConfig::_startSkillVFXDelayInMilisecond);
}

} // namespace Cobaltine::Enemies
