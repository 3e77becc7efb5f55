// event_listener_view.h: a scene component holding a designer-filled list of listener containers.
//
//   {"$type": "EventSystem.Integrations.Toolkit.EventListenerView", "Events": [
//     {"$type": "EventSystem.Integrations.Toolkit.SingleEventContainer", "Name": "Restart", "Action": [...]},
//     {"$type": "EventSystem.Integrations.Toolkit.GameEventContainer", "_event": {"$asset": "Events/Won"}, ...}]}
//
// - Enabled: Subscribe() on every container in list order; disabled: Unsubscribe() in list order.
// - SingleEventContainer hears an EventManager key raised with an argument array (InvokeArray, or an
//   enum key with an array), never a plain raise of the key; the array itself is ignored.
// - GameEventContainer registers with a VoidGameEvent, which must be set. A container that is
//   destroyed while registered unregisters itself.
// Sections: SingleEventContainer, GameEventContainer, EventListenerView
#pragma once

#include "engine/component.h"
#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"
#include "services/events/dispose.h"
#include "services/events/toolkit/registration.h"
#include "services/events/toolkit/toolkit_game_event.h"

#include <memory>
#include <string>
#include <vector>

namespace EventSystem::Integrations::Toolkit {

using ListenerContainer = Runtime::Core::Registration::IEventListenerContainer<>;
using VoidContainer = Runtime::Core::Registration::IEventListenerContainer<SO::Structs::Void>;

class SingleEventContainer final : public VoidContainer {
public:
    /// An EventManager key.
    std::string Name;
    ::Engine::BoundEvent<> Action;
    Runtime::Core::Dispose::EventDisposal Disposal;

    void Subscribe() override;
    void Unsubscribe() override { Disposal.Dispose(); }
    void OnEventInvoked(SO::Structs::Void) override { Action.Invoke(); }

    static void Bind(::Engine::TypeBuilder<SingleEventContainer>& type);
};

class GameEventContainer final : public VoidContainer {
public:
    GameEventContainer() = default;
    GameEventContainer(const GameEventContainer&) = delete;
    GameEventContainer& operator=(const GameEventContainer&) = delete;
    ~GameEventContainer() override;

    void Subscribe() override { _event->RegisterListener(*this); }
    void Unsubscribe() override { _event->UnregisterListener(*this); }
    void OnEventInvoked(SO::Structs::Void) override { _inspectorEventResponse.Invoke(); }

    const ::Engine::Ref<SO::Events::VoidGameEvent>& GetEvent() const { return _event; }
    void SetEvent(::Engine::Ref<SO::Events::VoidGameEvent> value) { _event = std::move(value); }
    ::Engine::BoundEvent<>& GetResponse() { return _inspectorEventResponse; }

    static void Bind(::Engine::TypeBuilder<GameEventContainer>& type);

private:
    ::Engine::Ref<SO::Events::VoidGameEvent> _event;
    ::Engine::BoundEvent<> _inspectorEventResponse;
};

class EventListenerView final : public ::Engine::Behaviour {
    ENG_OBJECT(EventListenerView, ::Engine::Behaviour)
public:
    std::vector<std::unique_ptr<ListenerContainer>> Events;

    void Subscribe();
    void Unsubscribe();

    static void Bind(::Engine::TypeBuilder<EventListenerView>& type);

protected:
    void OnEnabled() override { Subscribe(); }
    void OnDisabled() override { Unsubscribe(); }
};

} // namespace EventSystem::Integrations::Toolkit
