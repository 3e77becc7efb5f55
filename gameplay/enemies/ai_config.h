// ai_config.h: enemy death timings and materials (Configs/AIConfig), plus values only the older
// enemy kit reads. Millisecond fields are read in seconds (value / 1000).
#pragma once

#include "combat_kit/spells/spell_data.h"
#include "core/configuration/object_config.h"
#include "engine/render/material.h"
#include "engine/resources/template.h"

#include <memory>

namespace Cobaltine::Enemies {

class AIConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<AIConfig> {
    ENG_OBJECT(AIConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<AIConfig>)
public:
    float UpdatePathTime() const { return updatePathTime; }
    float NextPathToleraste() const { return _nextPathToleraste; }
    ::Engine::Template* BloodTemplate() const { return _bloodTemplate.Get(); }
    float DistanceToAttack() const { return _distanceToAttack; }
    float DelayBetweenAttacks() const { return static_cast<float>(_delayBetweenAttacksImMiliceconds) / 1000.0f; }
    const ::Cobaltine::Weapons::SpellData& RangeEnemySpell() const { return _rangeEnemySpell; }
    const std::shared_ptr<::Engine::Material>& AliveMaterial() const { return _aliveMaterial; }
    const std::shared_ptr<::Engine::Material>& DeathMaterial() const { return _deathMaterial; }
    /// Seconds the corpse lies before it may sink.
    float CorpseTime() const { return _corpseTime; }
    /// World height the corpse sinks to.
    float DisposeYPoint() const { return _disposeYPoint; }
    /// Ragdoll speed at or below which the corpse is at rest.
    float MINVelocity() const { return _minVelocity; }
    /// Sink duration in seconds.
    float DisposeTime() const { return static_cast<float>(_disposeTimeInMilisecond) / 1000.0f; }
    float StartSkillVFXDelay() const { return static_cast<float>(_startSkillVFXDelayInMilisecond) / 1000.0f; }

    static void Bind(::Engine::TypeBuilder<AIConfig>& type);

private:
    float updatePathTime = 0.0f;
    float _nextPathToleraste = 0.1f;
    ::Engine::Ref<::Engine::Template> _bloodTemplate;
    float _distanceToAttack = 2.0f;
    int _delayBetweenAttacksImMiliceconds = 0;
    ::Cobaltine::Weapons::SpellData _rangeEnemySpell;
    std::shared_ptr<::Engine::Material> _aliveMaterial;
    std::shared_ptr<::Engine::Material> _deathMaterial;
    float _corpseTime = 0.0f;
    float _disposeYPoint = 0.0f;
    float _minVelocity = 0.1f;
    int _disposeTimeInMilisecond = 0;
    int _startSkillVFXDelayInMilisecond = 0;
};

} // namespace Cobaltine::Enemies
