// enemy_visuals.h: small visual helpers of the older enemy kit.
//
// SkillVFX: its effect object is hidden from the start and shown StartSkillVFXDelay seconds after
// the enemy's death (Dead(Die)).
// LookAtNearestEnemy: each frame the object faces the nearest living foe of its body's team
// (unchanged when the foe sits at its own position).
// DestroyObjectOverTime: the object is destroyed _time seconds after its first frame.
// Sections: SkillVFX, LookAtNearestEnemy, DestroyObjectOverTime
#pragma once

#include "combat_kit/enemies/enemy.h"
#include "core/extensions/iteration_filter.h"
#include "engine/component.h"
#include "engine/routine.h"

#include <memory>

namespace Cobaltine::Enemies {

class SkillVFX final : public ::Engine::Behaviour {
    ENG_OBJECT(SkillVFX, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<SkillVFX>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnDead(::Misc::Enemies::Enemy::DeathState state);
    ::Engine::Routine ShowLater(float seconds);

    ::Engine::Ref<::Misc::Enemies::Enemy> _enemy;
    ::Engine::Ref<::Engine::SceneObject> _vfx;
    ::Engine::Ref<AIConfig> _config;
};

class LookAtNearestEnemy final : public ::Engine::Behaviour {
    ENG_OBJECT(LookAtNearestEnemy, ::Engine::Behaviour)
public:
    /// The last offset to the foe looked at.
    ::Engine::Vector3 Direction() const { return _dir; }

    static void Bind(::Engine::TypeBuilder<LookAtNearestEnemy>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    ::Engine::Ref<::Core::Damagables::Damageable> _damagable;
    std::unique_ptr<::Extensions::IterationFilter<::Core::Damagables::Damageable>> _iterationFilter;
    ::Engine::Vector3 _dir{0.0f, 0.0f, 0.0f};
};

} // namespace Cobaltine::Enemies

namespace Cobaltine {

class DestroyObjectOverTime final : public ::Engine::Behaviour {
    ENG_OBJECT(DestroyObjectOverTime, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<DestroyObjectOverTime>& type);

protected:
    void OnFirstFrame() override;

private:
    ::Engine::Routine DestroyLater(float seconds);

    float _time = 0.0f; ///< seconds
};

} // namespace Cobaltine
