/*
 * Binds the raise of VoidGameEvent that takes no argument.
 */
#include "services/events/toolkit/toolkit_game_event.h"

#include "services/events/event_manager.h"
#include "services/events/toolkit/event_listener_view.h"
#include "services/events/toolkit/listener_views.h"

namespace EventSystem::Integrations::Toolkit {

namespace SO::Events {

void VoidGameEvent::Bind(::Engine::TypeBuilder<VoidGameEvent>& type)
{
    // The cast picks one overload; Invoke(Void) is visible too, so the bare address would be
    // ambiguous.
    type.Method("Invoke", static_cast<void (VoidGameEvent::*)()>(&VoidGameEvent::Invoke));
}

} // namespace SO::Events

} // namespace EventSystem::Integrations::Toolkit
