/*
 * Throws the tank's cells apart when an enemy reaches it, and replays the win particles on
 * request. PlayDeath works only on the cells its caller passes in and leaves those that have a
 * body under physics control. WinParticlesPresenter is independent of it: an event subscription,
 * held from creation to destruction, drives Show.
 */
#include "gameplay/run/player_handler.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/tower_cell.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime {

void PlayerHandler::PlayDeath(const std::vector<Towers::TowerCell*>& cells, ::Engine::Vector3 enemyTouchPosition)
{
    // The static local hashes the name once, on the first call, and later deaths reuse the number.
    static const int bossDead = ::Engine::Animator::StringToHash(BossDeadParameter);
    if (_animator) _animator->SetBool(bossDead, true);
    for (Towers::TowerCell* cell : cells) {
        if (!cell) continue;
        // Done before the body check, so a tower is attached to its cell even when that cell has
        // no body to throw.
        if (Towers::Tower* tower = cell->GetTower()) tower->GetTransform().SetParent(&cell->GetTransform());
        ::Engine::Rigidbody* body = cell->GetRigidbody();
        if (!body) continue;
        body->SetUseGravity(true);
        // A kinematic body ignores forces, so this has to come before the explosion push.
        body->SetKinematic(false);
        body->AddExplosionForce(_explosionForce, enemyTouchPosition, _explosionRadius, ExplosionUpwardsModifier,
                                ::Engine::ForceMode::Force);
    }
}

void PlayerHandler::Bind(::Engine::TypeBuilder<PlayerHandler>& type)
{
    type.Field("_animator", &PlayerHandler::_animator)
        .Field("_explosionForce", &PlayerHandler::_explosionForce)
        .Field("_explosionRadius", &PlayerHandler::_explosionRadius);
}

} // namespace Keelhart::Tidewall::Runtime

namespace Keelhart::Tidewall::Runtime::UI {

using ::EventSystem::Runtime::Core::Managers::EventManager;

void WinParticlesPresenter::OnCreated()
{
    EventManager::Add(UiEvents::ShowLevelWinParticles, {this, &WinParticlesPresenter::Show}).AddTo(_disposal);
}

void WinParticlesPresenter::OnDestroyed()
{
    _disposal.Dispose();
}

void WinParticlesPresenter::Show()
{
    if (!_particles) return;
    // Activating an object that is already active changes nothing, so a second win needs this step
    // first.
    _particles->SetActive(false);
    _particles->SetActive(true);
}

void WinParticlesPresenter::Bind(::Engine::TypeBuilder<WinParticlesPresenter>& type)
{
    type.Field("_particles", &WinParticlesPresenter::_particles);
}

} // namespace Keelhart::Tidewall::Runtime::UI
