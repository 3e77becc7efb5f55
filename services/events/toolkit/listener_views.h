// listener_views.h: the event toolkit's scene components: a listener view that turns a registered
// event into a designer-bound response, and a sender that raises one from a hook.
//
// - Events are referenced through InterfaceReference, so any object implementing the event
//   interface can be set. A missing, destroyed or non-matching event makes both do nothing.
// - GenericEventListenerView subscribes when enabled and unsubscribes when disabled.
// Sections: InspectorVoidEvent, GenericEventListenerView, VoidListenerView, VoidSender
#pragma once

#include "core/serialization/interface_reference.h"
#include "engine/component.h"
#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"
#include "services/events/toolkit/toolkit_game_event.h"

namespace Halvek::EventSystem::Integrations::Toolkit::SO::InspectorEvents {
/// The designer-bound event with the toolkit's Void argument.
using InspectorVoidEvent = ::Engine::BoundEvent<::EventSystem::Integrations::Toolkit::SO::Structs::Void>;
} // namespace Halvek::EventSystem::Integrations::Toolkit::SO::InspectorEvents

namespace EventSystem::Integrations::Toolkit {

using Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference;

template <class T, class TEvent, class TResponse>
class GenericEventListenerView : public ::Engine::Behaviour, public Runtime::Core::Registration::IEventListener<T> {
public:
    using Base = ::Engine::Behaviour;

    /// Registers with the referenced event when it exists.
    void Subscribe() override
    {
        if (TEvent* target = _event.Value()) target->RegisterListener(*this);
    }
    void Unsubscribe() override
    {
        if (TEvent* target = _event.Value()) target->UnregisterListener(*this);
    }
    void OnEventInvoked(T item) override { _inspectorEventResponse.Invoke(item); }

    const InterfaceReference<TEvent>& GetEvent() const { return _event; }
    /// Changes the event listened to; takes effect at the next enable.
    void SetEvent(InterfaceReference<TEvent> value) { _event = std::move(value); }
    TResponse& GetResponse() { return _inspectorEventResponse; }

    template <class D> static void Bind(::Engine::TypeBuilder<D>& type)
    {
        type.Field("_event", &GenericEventListenerView::_event);
        type.Field("_inspectorEventResponse", &GenericEventListenerView::_inspectorEventResponse);
    }

protected:
    void OnEnabled() override { Subscribe(); }
    void OnDisabled() override { Unsubscribe(); }

private:
    InterfaceReference<TEvent> _event;
    TResponse _inspectorEventResponse;
};

class VoidListenerView final
    : public GenericEventListenerView<
          SO::Structs::Void, Runtime::Core::Registration::IRegisteredEvent<SO::Structs::Void>,
          Halvek::EventSystem::Integrations::Toolkit::SO::InspectorEvents::InspectorVoidEvent> {
    using View =
        GenericEventListenerView<SO::Structs::Void, Runtime::Core::Registration::IRegisteredEvent<SO::Structs::Void>,
                                 Halvek::EventSystem::Integrations::Toolkit::SO::InspectorEvents::InspectorVoidEvent>;
    ENG_OBJECT(VoidListenerView, View)
};

} // namespace EventSystem::Integrations::Toolkit

namespace Keelhart::Modules::Events::Integrations::Toolkit::Registration::Senders {

class VoidSender final : public ::Engine::Behaviour, public ::EventSystem::Runtime::Core::Registration::IEventSender<> {
    ENG_OBJECT(VoidSender, ::Engine::Behaviour)
public:
    using Event = ::EventSystem::Runtime::Core::Registration::IRegisteredEvent<
        ::EventSystem::Integrations::Toolkit::SO::Structs::Void>;

    /// Raises the referenced event with the empty Void; nothing when it is missing.
    void Send() override
    {
        if (Event* target = _event.Value()) target->Invoke({});
    }
    const ::Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<Event>& GetEvent() const
    {
        return _event;
    }
    void SetEvent(::Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<Event> value)
    {
        _event = std::move(value);
    }
    static void Bind(::Engine::TypeBuilder<VoidSender>& type);

private:
    ::Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<Event> _event;
};

} // namespace Keelhart::Modules::Events::Integrations::Toolkit::Registration::Senders
