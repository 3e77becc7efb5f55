// game_event_sender.h: scene components that raise an asset event from a button or animation hook.
//
// Send(item) raises _event with the item; the event must be set (an unset one throws
// MissingReferenceError, which the bound call logs).
#pragma once

#include "engine/component.h"
#include "services/asset_events/game_event.h"

namespace Utils::SO::Events {

template <class T, class TE> class GameEventSender : public ::Engine::Behaviour, public IGameEventSender<T> {
public:
    using Base = ::Engine::Behaviour;

    void Send(T item) override { _event->Invoke(item); }

    const ::Engine::Ref<TE>& GetEvent() const { return _event; }
    void SetEvent(::Engine::Ref<TE> value) { _event = std::move(value); }

    template <class D> static void Bind(::Engine::TypeBuilder<D>& type)
    {
        type.Field("_event", &GameEventSender::_event);
        type.Method("Send", &GameEventSender::Send);
    }

private:
    ::Engine::Ref<TE> _event;
};

namespace Senders::DifferentTypes {

class VoidSender final : public GameEventSender<Void, VoidEvent> {
    using Sender = GameEventSender<Void, VoidEvent>;
    ENG_OBJECT(VoidSender, Sender)
};

} // namespace Senders::DifferentTypes

} // namespace Utils::SO::Events
