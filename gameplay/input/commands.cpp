/*
 * Turns a pause input into the global Pause event; executing it twice restores the earlier state.
 */
#include "gameplay/input/commands.h"

#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

namespace Core::Input::Commands {

void PauseResumeCommand::Execute()
{
    EventSystem::Runtime::Core::Managers::EventManager::Invoke(MainEnumEvent::Pause);
}

} // namespace Core::Input::Commands
