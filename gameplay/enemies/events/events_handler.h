// events_handler.h: runs one random landing event after another while the level wave spawns.
//
// StartSpawn picks an event at random among the valid ones, starts it, and sets its OnEventEnded to
// StartSpawn; StopSpawning cancels the current event's wait and clears its OnEventEnded.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/type_registry.h"

#include <vector>

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {
class EnemyHandler;
}

namespace Keelhart::Tidewall::Runtime::Enemies::Events {

class EventBase;
using Enemy::EnemyHandler;

class EventsHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(EventsHandler, ::Engine::Behaviour)
public:
    ::Engine::Delegate<const std::vector<EnemyHandler*>&> OnEventEnemiesSpawned;
    ::Engine::Delegate<> OnEventEnemiesStartLanding;
    ::Engine::Delegate<EnemyHandler&> OnEventEnemyArrived;

    void InitEvents();
    void StartSpawn();
    void StopSpawning();
    EventBase* GetCurrentEvent() const { return _currentEvent.Get(); }

    static void Bind(::Engine::TypeBuilder<EventsHandler>& type);

private:
    void EnemiesSpawned(const std::vector<EnemyHandler*>& enemies)
    {
        if (OnEventEnemiesSpawned) OnEventEnemiesSpawned(enemies);
    }
    void EnemiesStartLanding()
    {
        if (OnEventEnemiesStartLanding) OnEventEnemiesStartLanding();
    }
    void EnemyArrived(EnemyHandler& enemy)
    {
        if (OnEventEnemyArrived) OnEventEnemyArrived(enemy);
    }

    std::vector<::Engine::Ref<EventBase>> _events;
    ::Engine::Ref<EventBase> _currentEvent;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies::Events
