// game_event.h: the game's asset events: data assets that call every registered listener.
//
//   auto* started = Resources::Load<VoidEvent>("Events/RunStarted");
//   started->RegisterListener(listener);     // a set: registering again keeps one entry
//   started->Invoke();                       // OnEventInvoked on every listener
//   coinsEvent->Invoke();                    // IntEvent: raises its stored _value
//
// Listener rules (snapshot walk, destroyed listeners skipped, exceptions reach the raiser):
// listener_set.h.
// Sections: Void, listener and sender contracts, GameEventBase, VoidEvent, IntEvent, BoolEvent
#pragma once

#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"
#include "services/asset_events/listener_set.h"

namespace Utils::SO::Events {

/// The empty payload of events without data.
struct Void {};

template <class T> class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventInvoked(T item) = 0;
};

template <class T> class IGameEventSender {
public:
    virtual ~IGameEventSender() = default;
    virtual void Send(T item) = 0;
};

template <class T> class GameEventBase : public ::Engine::DataAsset {
public:
    using Base = ::Engine::DataAsset;

    /// Calls OnEventInvoked(item) on every listener of the set.
    void Invoke(T item)
    {
        _listeners.ForEach([&](IGameEventListener<T>& listener) { listener.OnEventInvoked(item); });
    }
    void RegisterListener(IGameEventListener<T>& listener) { _listeners.Add(listener); }
    void UnregisterListener(IGameEventListener<T>& listener) { _listeners.Remove(listener); }
    size_t GetListenerCount() const { return _listeners.Count(); }

protected:
    GameEventBase() = default;

private:
    ListenerSet<IGameEventListener<T>> _listeners;
};

class VoidEvent final : public GameEventBase<Void> {
    ENG_OBJECT(VoidEvent, GameEventBase<Void>)
public:
    using GameEventBase<Void>::Invoke;
    /// Raises with the empty Void.
    void Invoke() { GameEventBase<Void>::Invoke(Void{}); }
    static void Bind(::Engine::TypeBuilder<VoidEvent>& type);
};

class IntEvent final : public GameEventBase<int> {
    ENG_OBJECT(IntEvent, GameEventBase<int>)
public:
    using GameEventBase<int>::Invoke;
    /// Raises with the stored _value.
    void Invoke() { GameEventBase<int>::Invoke(_value); }
    int GetValue() const { return _value; }
    void SetValue(int value) { _value = value; }
    static void Bind(::Engine::TypeBuilder<IntEvent>& type);

private:
    int _value = 0;
};

class BoolEvent final : public GameEventBase<bool> {
    ENG_OBJECT(BoolEvent, GameEventBase<bool>)
public:
    using GameEventBase<bool>::Invoke;
    /// Raises with the stored _value.
    void Invoke() { GameEventBase<bool>::Invoke(_value); }
    bool GetValue() const { return _value; }
    void SetValue(bool value) { _value = value; }
    static void Bind(::Engine::TypeBuilder<BoolEvent>& type);

private:
    bool _value = false;
};

} // namespace Utils::SO::Events
