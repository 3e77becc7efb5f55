// tower_animation.h: a tower's merge and spawn effects and its "Build" animation.
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"

namespace Engine {
class Animator;
}

namespace Keelhart::Tidewall::Runtime::Towers {

class TowerAnimation final : public ::Engine::Behaviour {
    ENG_OBJECT(TowerAnimation, ::Engine::Behaviour)
public:
    static constexpr const char* BuildTrigger = "Build";

    /// On restarts the effect (off, then on); off switches it off.
    void EnableMergeEffect(bool isEnable);
    void EnableSpawnEffect(bool isEnable);
    void PlayBuildEffect();

    static void Bind(::Engine::TypeBuilder<TowerAnimation>& type);

private:
    ::Engine::Ref<::Engine::Animator> _animator;
    ::Engine::Ref<::Engine::SceneObject> _mergeEffect;
    ::Engine::Ref<::Engine::SceneObject> _spawnEffect;
};

} // namespace Keelhart::Tidewall::Runtime::Towers
