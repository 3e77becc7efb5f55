/*
 * Runs the dial from swing to selection: the first frame starts the arrow and hooks up the button,
 * a press turns the arrow's position into Multiplier through the ranges handler, and Resume opens
 * the dial for another press.
 */
#include "gameplay/pendulum/pendulum_handler.h"

#include "engine/types/type_registry.h"
#include "engine/ui/selectable.h"
#include "gameplay/pendulum/arrow.h"
#include "gameplay/pendulum/pendulum_settings.h"
#include "gameplay/pendulum/ranges_handler.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime::Pendulum {

using EventSystem::Runtime::Core::Managers::EventManager;

void PendulumHandler::OnFirstFrame()
{
    _arrow->StartRotate(_pendulumSettings->Duration, _pendulumSettings->Ease);
    _button->onClick.Add(::Engine::Delegate<>(this, &PendulumHandler::Clicked));
    _rangesHandler->Init(_pendulumSettings->RangesInfos);
}

void PendulumHandler::OnDestroyed()
{
    // The same object and method as in OnFirstFrame, so the removal matches. The button may
    // already be gone here.
    if (_button) _button->onClick.Remove(::Engine::Delegate<>(this, &PendulumHandler::Clicked));
}

void PendulumHandler::Clicked()
{
    EventManager::Invoke(Creative::CreativeEvents::HandClick);
    _button->interactable = false;
    // Paused before the angle is read, so the value belongs to the spot where the arrow stays.
    _arrow->StopRotate();
    Multiplier = _rangesHandler->GetValue(_arrow->GetFillAmount());
    // Fired last: listeners read the new Multiplier, and one that calls Resume at once is not
    // overridden.
    ValueSelected();
}

void PendulumHandler::Resume()
{
    _button->interactable = true;
    _arrow->ResumeRotate();
}

void PendulumHandler::Bind(::Engine::TypeBuilder<PendulumHandler>& type)
{
    type.Field("_pendulumSettings", &PendulumHandler::_pendulumSettings);
    type.Field("_arrow", &PendulumHandler::_arrow);
    type.Field("_button", &PendulumHandler::_button);
    type.Field("_rangesHandler", &PendulumHandler::_rangesHandler);
    type.Method("Resume", &PendulumHandler::Resume);
    type.Method("Clicked", &PendulumHandler::Clicked);
}

} // namespace Keelhart::Tidewall::Runtime::Pendulum
