/*
 * Connects containers set up in data to two sources of events. The view passes Subscribe and
 * Unsubscribe to its containers; one kind adds a handler to EventManager and keeps the
 * registration in Disposal, the other registers itself with an event asset. Either way a raise
 * ends in Invoke on the container's bound event.
 */
#include "services/events/toolkit/event_listener_view.h"

#include "services/events/event_manager.h"
#include "services/events/toolkit/listener_views.h"
#include "services/events/toolkit/toolkit_game_event.h"

namespace EventSystem::Integrations::Toolkit {

using Runtime::Core::Managers::EventManager;

void SingleEventContainer::Subscribe()
{
    // The handler captures a bare this, so the registration must not outlive the container.
    auto handler = EventManager::ArrayAction([this](Runtime::Core::Events::ObjectArgs&) { Action.Invoke(); });
    EventManager::Add(Name, std::move(handler)).AddTo(Disposal);
}

void SingleEventContainer::Bind(::Engine::TypeBuilder<SingleEventContainer>& type)
{
    type.Field("Name", &SingleEventContainer::Name);
    type.Field("Action", &SingleEventContainer::Action);
}

GameEventContainer::~GameEventContainer()
{
    if (_event) _event->UnregisterListener(*this);
}

void GameEventContainer::Bind(::Engine::TypeBuilder<GameEventContainer>& type)
{
    type.Field("_event", &GameEventContainer::_event);
    type.Field("_inspectorEventResponse", &GameEventContainer::_inspectorEventResponse);
}

void EventListenerView::Subscribe()
{
    // A null entry is skipped, and the containers after it are still subscribed.
    for (const auto& container : Events)
        if (container) container->Subscribe();
}

void EventListenerView::Unsubscribe()
{
    for (const auto& container : Events)
        if (container) container->Unsubscribe();
}

void EventListenerView::Bind(::Engine::TypeBuilder<EventListenerView>& type)
{
    type.Field("Events", &EventListenerView::Events);
    type.Method("Subscribe", &EventListenerView::Subscribe);
    type.Method("Unsubscribe", &EventListenerView::Unsubscribe);
}

} // namespace EventSystem::Integrations::Toolkit
