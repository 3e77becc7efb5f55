// main_event_components.h: scene components binding run events of the event manager.
//
// - MainEventListener: while enabled, a plain raise of _event runs _callback.
// - MainEventSender: Send() raises _event without arguments (a button or animation hook).
#pragma once

#include "engine/component.h"
#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"
#include "gameplay/startup/run_events.h"
#include "services/events/dispose.h"

namespace EventSystem::GameEvents {

class MainEventListener final : public ::Engine::Behaviour {
    ENG_OBJECT(MainEventListener, ::Engine::Behaviour)
public:
    MainEnumEvent GetEvent() const { return _event; }
    /// Changes the key; takes effect at the next enable.
    void SetEvent(MainEnumEvent value) { _event = value; }
    ::Engine::BoundEvent<>& GetCallback() { return _callback; }

    static void Bind(::Engine::TypeBuilder<MainEventListener>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _disposal.Dispose(); }

private:
    void OnEvent() { _callback.Invoke(); }

    MainEnumEvent _event = MainEnumEvent::NextLevel;
    ::Engine::BoundEvent<> _callback;
    Runtime::Core::Dispose::EventDisposal _disposal;
};

class MainEventSender final : public ::Engine::Behaviour {
    ENG_OBJECT(MainEventSender, ::Engine::Behaviour)
public:
    void Send();
    MainEnumEvent GetEvent() const { return _event; }
    void SetEvent(MainEnumEvent value) { _event = value; }

    static void Bind(::Engine::TypeBuilder<MainEventSender>& type);

private:
    MainEnumEvent _event = MainEnumEvent::NextLevel;
};

} // namespace EventSystem::GameEvents
