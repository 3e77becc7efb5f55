// enemy_death_animation.h: the enemy's death: ragdoll, corpse time, sinking, destruction.
//
// On Dead(Die), in order: the death material on the renderer, the ragdoll on with the body's
// RagdollDir as its centre body's velocity, the main collider and the shadow off; then the corpse:
//   wait CorpseTime → wait while the centre body moves faster than MINVelocity → ragdoll off →
//   sink to DisposeYPoint over DisposeTime → Enemy::Destroy()
// Other death states are ignored. The times and material come from AIConfig.
// Sections: EnemyDeathAnimation
#pragma once

#include "combat_kit/enemies/enemy.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace Engine {
class Collider;
class Renderer;
} // namespace Engine

namespace Misc::FakeShadow {
class FakeShadow;
}

namespace Misc::Physic {
class Ragdoll;
}

namespace Cobaltine::Enemies {

class EnemyDeathAnimation final : public ::Engine::Behaviour {
    ENG_OBJECT(EnemyDeathAnimation, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<EnemyDeathAnimation>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnDead(::Misc::Enemies::Enemy::DeathState state);
    ::Engine::Routine Corpse();

    ::Engine::Ref<::Misc::Enemies::Enemy> _enemy;
    ::Engine::Ref<::Engine::Collider> _mainEnemyCollider;
    ::Engine::Ref<::Engine::Renderer> _rendererToChangeMaterial;
    ::Engine::Ref<::Misc::FakeShadow::FakeShadow> _disableShadowByDeath;
    ::Engine::Ref<::Misc::Physic::Ragdoll> _ragdoll;
    ::Engine::Ref<AIConfig> _config;
    ::Engine::Ref<::Misc::Enemies::Enemy> _subscribed;
};

} // namespace Cobaltine::Enemies
