// toolkit_game_event.h: the event toolkit's asset events, reached from scenes only.
//
// The same rules as the game's own asset events (services/asset_events/game_event.h): a listener
// set walked over a snapshot, destroyed listeners skipped, exceptions reaching the raiser.
#pragma once

#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"
#include "services/asset_events/listener_set.h"
#include "services/events/toolkit/registration.h"

namespace EventSystem::Integrations::Toolkit::SO::Structs {
/// The toolkit's empty payload.
struct Void {};
} // namespace EventSystem::Integrations::Toolkit::SO::Structs

namespace EventSystem::Integrations::Toolkit::SO::Events {

using Runtime::Core::Registration::IEventListener;
using Runtime::Core::Registration::IRegisteredEvent;

template <class T> class GameEventBase : public ::Engine::DataAsset, public IRegisteredEvent<T> {
public:
    using Base = ::Engine::DataAsset;

    /// Calls OnEventInvoked(value) on every listener of the set.
    void Invoke(T value) override
    {
        _listeners.ForEach([&](IEventListener<T>& listener) { listener.OnEventInvoked(value); });
    }
    void RegisterListener(IEventListener<T>& listener) override { _listeners.Add(listener); }
    void UnregisterListener(IEventListener<T>& listener) override { _listeners.Remove(listener); }
    size_t GetListenerCount() const { return _listeners.Count(); }

protected:
    GameEventBase() = default;

private:
    ::Utils::SO::Events::ListenerSet<IEventListener<T>> _listeners;
};

class VoidGameEvent final : public GameEventBase<Structs::Void> {
    ENG_OBJECT(VoidGameEvent, GameEventBase<Structs::Void>)
public:
    using GameEventBase<Structs::Void>::Invoke;
    /// Raises with the empty Void.
    void Invoke() { GameEventBase<Structs::Void>::Invoke(Structs::Void{}); }
    static void Bind(::Engine::TypeBuilder<VoidGameEvent>& type);
};

} // namespace EventSystem::Integrations::Toolkit::SO::Events
