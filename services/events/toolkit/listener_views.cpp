/*
 * Binds VoidSender's event reference and its Send method by name, so that data can set the event
 * and a hook can raise it.
 */
#include "services/events/toolkit/listener_views.h"

#include "services/events/event_manager.h"
#include "services/events/toolkit/event_listener_view.h"
#include "services/events/toolkit/toolkit_game_event.h"

namespace Keelhart::Modules::Events::Integrations::Toolkit::Registration::Senders {

void VoidSender::Bind(::Engine::TypeBuilder<VoidSender>& type)
{
    type.Field("_event", &VoidSender::_event);
    type.Method("Send", &VoidSender::Send);
}

} // namespace Keelhart::Modules::Events::Integrations::Toolkit::Registration::Senders
