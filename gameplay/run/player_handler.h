// player_handler.h: the tank's death and the level-win particles.
//
// - PlayDeath sets "Boss_Dead", then frees every cell (its tower riding on it) to gravity and pushes
//   it away from where the enemy touched the tank.
// - WinParticlesPresenter restarts its particles on UiEvents.ShowLevelWinParticles.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/type_registry.h"
#include "services/events/dispose.h"

#include <vector>

namespace Engine {
class Animator;
}
namespace Keelhart::Tidewall::Runtime::Towers {
class TowerCell;
}

namespace Keelhart::Tidewall::Runtime {

class PlayerHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(PlayerHandler, ::Engine::Behaviour)
public:
    static constexpr const char* BossDeadParameter = "Boss_Dead";
    static constexpr float ExplosionUpwardsModifier = 3.0f;

    void PlayDeath(const std::vector<Towers::TowerCell*>& cells, ::Engine::Vector3 enemyTouchPosition);
    static void Bind(::Engine::TypeBuilder<PlayerHandler>& type);

private:
    ::Engine::Ref<::Engine::Animator> _animator;
    float _explosionForce = 10.0f;
    float _explosionRadius = 10.0f;
};

} // namespace Keelhart::Tidewall::Runtime

namespace Keelhart::Tidewall::Runtime::UI {

class WinParticlesPresenter final : public ::Engine::Behaviour {
    ENG_OBJECT(WinParticlesPresenter, ::Engine::Behaviour)
public:
    /// Deactivates then activates the particles, which restarts them.
    void Show();
    static void Bind(::Engine::TypeBuilder<WinParticlesPresenter>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ::Engine::Ref<::Engine::SceneObject> _particles;
    ::EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Tidewall::Runtime::UI
