/*
 * Exposes the parameterless Invoke of each asset event, and the stored _value it raises, to the
 * type registry by name.
 */
#include "services/asset_events/game_event.h"

namespace Utils::SO::Events {

void VoidEvent::Bind(::Engine::TypeBuilder<VoidEvent>& type)
{
    // The cast picks one overload, as Invoke(Void) is visible here too.
    type.Method("Invoke", static_cast<void (VoidEvent::*)()>(&VoidEvent::Invoke));
}

void IntEvent::Bind(::Engine::TypeBuilder<IntEvent>& type)
{
    type.Field("_value", &IntEvent::_value);
    type.Method("Invoke", static_cast<void (IntEvent::*)()>(&IntEvent::Invoke));
}

void BoolEvent::Bind(::Engine::TypeBuilder<BoolEvent>& type)
{
    type.Field("_value", &BoolEvent::_value);
    type.Method("Invoke", static_cast<void (BoolEvent::*)()>(&BoolEvent::Invoke));
}

} // namespace Utils::SO::Events
