// boss_handler.h: the boss model: walks in along world z at the start of the boss wave and plays
// its defeat (animator flag "Boss_Dead") when the wave is cleared.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/render/material.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Enemies {

class BossHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(BossHandler, ::Engine::Behaviour)
public:
    static constexpr const char* BossDeadName = "Boss_Dead";

    ::Engine::Event<> OnStopped;

    void StartAppear();
    void Disappear();
    void UpdateMaterial(const std::shared_ptr<::Engine::Material>& newMaterial);

    static void Bind(::Engine::TypeBuilder<BossHandler>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static int BossDead();

    ::Engine::Ref<::Engine::SceneObject> _boss;
    std::vector<::Engine::Ref<::Engine::Renderer>> _renderers;
    ::Engine::Ref<::Engine::Animator> _animator;
    float _zOffset = 0.0f;
    float _duration = 0.0f;
    int _ease = static_cast<int>(::Engine::Ease::Linear); // an engine Ease, stored as its integer
    ::Engine::Vector3 _startPosition{0.0f};
    float _zEndPosition = 0.0f;
    ::Engine::Tween _tween;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies
