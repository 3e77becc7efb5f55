/*
 * Ties scene components to the event manager: one subscribes while enabled and forwards a raise to
 * its callback, the other raises its own key.
 */
#include "gameplay/startup/main_event_components.h"

#include "services/events/event_manager.h"

namespace EventSystem::GameEvents {

using Runtime::Core::Managers::EventManager;

void MainEventListener::OnEnabled()
{
    // The subscription goes into _disposal, which OnDisabled disposes, so a disabled listener
    // stops hearing the event.
    EventManager::Add(_event, EventManager::Action(this, &MainEventListener::OnEvent)).AddTo(_disposal);
}

void MainEventListener::Bind(::Engine::TypeBuilder<MainEventListener>& type)
{
    type.Field("_event", &MainEventListener::_event);
    type.Field("_callback", &MainEventListener::_callback);
}

void MainEventSender::Send()
{
    EventManager::Invoke(_event);
}

void MainEventSender::Bind(::Engine::TypeBuilder<MainEventSender>& type)
{
    type.Field("_event", &MainEventSender::_event);
    type.Method("Send", &MainEventSender::Send);
}

} // namespace EventSystem::GameEvents
