// game_event_listener.h: scene components that turn an asset event into a designer-bound response.
//
// - Enabled: registers with _gameEvent; disabled: unregisters (both only when the event is set).
// - OnEventInvoked(item) runs _inspectorEventResponse with the item.
// Kinds: VoidListener (VoidEvent), IntListener (IntEvent), BoolListener (BoolEvent).
// Sections: InspectorVoidEvent, GameEventListenerBase, kinds
#pragma once

#include "engine/component.h"
#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"
#include "services/asset_events/game_event.h"

namespace Utils::SO::Events::InspectorEvents {
/// The designer-bound event with a Void argument.
using InspectorVoidEvent = ::Engine::BoundEvent<Void>;
} // namespace Utils::SO::Events::InspectorEvents

namespace Utils::SO::Events {

template <class T, class TEvent, class TResponse>
class GameEventListenerBase : public ::Engine::Behaviour, public IGameEventListener<T> {
public:
    using Base = ::Engine::Behaviour;

    void OnEventInvoked(T item) override { _inspectorEventResponse.Invoke(item); }

    const ::Engine::Ref<TEvent>& GetGameEvent() const { return _gameEvent; }
    /// Changes the event listened to; takes effect at the next enable.
    void SetGameEvent(::Engine::Ref<TEvent> value) { _gameEvent = std::move(value); }
    TResponse& GetResponse() { return _inspectorEventResponse; }

    template <class D> static void Bind(::Engine::TypeBuilder<D>& type)
    {
        type.Field("_gameEvent", &GameEventListenerBase::_gameEvent);
        type.Field("_inspectorEventResponse", &GameEventListenerBase::_inspectorEventResponse);
    }

protected:
    void OnEnabled() override
    {
        if (_gameEvent) _gameEvent->RegisterListener(*this);
    }
    void OnDisabled() override
    {
        if (_gameEvent) _gameEvent->UnregisterListener(*this);
    }

private:
    ::Engine::Ref<TEvent> _gameEvent;
    TResponse _inspectorEventResponse;
};

class VoidListener final : public GameEventListenerBase<Void, VoidEvent, InspectorEvents::InspectorVoidEvent> {
    using Listener = GameEventListenerBase<Void, VoidEvent, InspectorEvents::InspectorVoidEvent>;
    ENG_OBJECT(VoidListener, Listener)
};

class IntListener final : public GameEventListenerBase<int, IntEvent, ::Engine::BoundEvent<int>> {
    using Listener = GameEventListenerBase<int, IntEvent, ::Engine::BoundEvent<int>>;
    ENG_OBJECT(IntListener, Listener)
};

class BoolListener final : public GameEventListenerBase<bool, BoolEvent, ::Engine::BoundEvent<bool>> {
    using Listener = GameEventListenerBase<bool, BoolEvent, ::Engine::BoundEvent<bool>>;
    ENG_OBJECT(BoolListener, Listener)
};

} // namespace Utils::SO::Events
