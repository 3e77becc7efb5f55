// event_manager.h: the global publish/subscribe hub of the run flow, popups, SDK bridge and camera.
//
//   EventManager::Add(MainEnumEvent::Restart, Delegate<>(this, &GameLogic::Restart)).AddTo(_disposal);
//   EventManager::Add<LevelDataBase*>(MainEnumEvent::PrepareLevel, Delegate<LevelDataBase*>(this, &X::OnLevel));
//   EventManager::Invoke(MainEnumEvent::Restart);
//   EventManager::Invoke<std::string>(PeltraSDKEvents::AdsShowInterstitial, "-");
//
// - Keys are texts compared exactly. An enum key is its member name (Engine::EnumName), so every
//   enum and the text keys share one key space: MainEnumEvent::Restart, any other enum's Restart
//   and "Restart" are one key. The enum must be registered in the type registry.
// - Handlers are kept by shape, in separate registries: plain, payload of exactly T, functions
//   returning T, and argument arrays; a raise reaches only its own shape.
// - Payload types are always written out (Invoke<T>): deduction would make "-" a const char*.
// - Rules of each list: event_registries.h. An empty key is a caller error: logged, nothing changes.
// - Handlers bound to an engine object that has been destroyed throw MissingReferenceError when
//   raised (the raise ends there); subscribers dispose their subscriptions when they go.
// - Reset() clears every registry; only tests call it.
// Sections: EventManager
#pragma once

#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "services/events/dispose.h"
#include "services/events/event_handlers.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace EventSystem::Runtime::Core::Managers {

using Dispose::DisposeContainer;
using Events::ObjectArgs;

class EventManager {
public:
    using Action = ::Engine::Delegate<>;
    template <class T> using PayloadAction = ::Engine::Delegate<T>;
    using ArrayAction = ::Engine::Delegate<ObjectArgs&>;
    template <class T> using Function = Events::Static::Func<T>;

    static DisposeContainer Add(std::string_view key, Action action)
    {
        return Subscribe<Handlers::Static::SingleEventHandler>(key, std::move(action));
    }
    template <class E>
    requires std::is_enum_v<E>
    static DisposeContainer Add(E key, Action action) { return Add(::Engine::EnumName(key), std::move(action)); }
    template <class T> static DisposeContainer Add(std::string_view key, PayloadAction<T> action)
    {
        return SubscribeTyped<Handlers::Static::GenericEventHandler, T>(key, std::move(action));
    }
    template <class T, class E>
    requires std::is_enum_v<E>
    static DisposeContainer Add(E key, PayloadAction<T> action)
    {
        return Add<T>(::Engine::EnumName(key), std::move(action));
    }
    template <class T> static DisposeContainer Add(std::string_view key, Function<T> function)
    {
        if (!function) {
            ::Engine::Log::Error("EventManager: an empty function can't be subscribed to '" + std::string(key) + "'.");
            return {};
        }
        return SubscribeTyped<Handlers::Static::FuncEventHandler, T>(key, std::move(function));
    }
    static DisposeContainer Add(std::string_view key, ArrayAction action)
    {
        return Subscribe<Handlers::Static::ObjectArgsHandler>(key, std::move(action));
    }

    static void Remove(std::string_view key, const Action& action)
    {
        if (auto* registry = Handlers::Static::SingleEventHandler::Find()) registry->Remove(key, action);
    }
    template <class E>
    requires std::is_enum_v<E>
    static void Remove(E key, const Action& action) { Remove(::Engine::EnumName(key), action); }
    template <class T> static void Remove(std::string_view key, const PayloadAction<T>& action)
    {
        if (auto* registry = Handlers::Static::GenericEventHandler::Find<T>()) registry->Remove(key, action);
    }
    template <class T, class E>
    requires std::is_enum_v<E>
    static void Remove(E key, const PayloadAction<T>& action) { Remove<T>(::Engine::EnumName(key), action); }
    template <class T> static void Remove(std::string_view key, const Function<T>& function)
    {
        if (auto* registry = Handlers::Static::FuncEventHandler::Find<T>()) registry->Remove(key, function);
    }
    static void Remove(std::string_view key, const ArrayAction& action)
    {
        if (auto* registry = Handlers::Static::ObjectArgsHandler::Find()) registry->Remove(key, action);
    }
    template <class E>
    requires std::is_enum_v<E>
    static void Remove(E key, const ArrayAction& action) { Remove(::Engine::EnumName(key), action); }

    /// Calls the plain handlers of `key`.
    static void Invoke(std::string_view key)
    {
        if (CheckKey(key))
            if (auto* registry = Handlers::Static::SingleEventHandler::Find()) registry->Invoke(key);
    }
    template <class E>
    requires std::is_enum_v<E>
    static void Invoke(E key) { Invoke(::Engine::EnumName(key)); }
    /// Calls the handlers of exactly T under `key` with `value`.
    template <class T> static void Invoke(std::string_view key, std::type_identity_t<T> value)
    {
        if (CheckKey(key))
            if (auto* registry = Handlers::Static::GenericEventHandler::Find<T>()) registry->Invoke(key, value);
    }
    template <class T, class E>
    requires std::is_enum_v<E>
    static void Invoke(E key, std::type_identity_t<T> value) { Invoke<T>(::Engine::EnumName(key), std::move(value)); }
    /// Calls the functions returning T under `key`; their results are dropped.
    template <class T> static void Invoke(std::string_view key)
    {
        if (CheckKey(key))
            if (auto* registry = Handlers::Static::FuncEventHandler::Find<T>()) registry->Invoke(key);
    }
    /// Calls the array handlers of `key`; each receives this same array.
    static void InvokeArray(std::string_view key, ObjectArgs& args)
    {
        if (CheckKey(key))
            if (auto* registry = Handlers::Static::ObjectArgsHandler::Find()) registry->Invoke(key, args);
    }
    template <class E>
    requires std::is_enum_v<E>
    static void Invoke(E key, ObjectArgs& args) { InvokeArray(::Engine::EnumName(key), args); }

    /// Clears every registry of this hub (tests only).
    static void Reset()
    {
        Handlers::Static::SingleEventHandler::Reset();
        Handlers::Static::ObjectArgsHandler::Reset();
        Handlers::Static::GenericEventHandler::Reset();
        Handlers::Static::FuncEventHandler::Reset();
    }

private:
    static bool CheckKey(std::string_view key)
    {
        if (!key.empty()) return true;
        ::Engine::Log::Error("EventManager: the event key is empty.");
        return false;
    }

    template <class Holder, class H> static DisposeContainer Subscribe(std::string_view key, H handler)
    {
        if (!CheckKey(key)) return {};
        Holder::Get().Add(key, handler);
        return DisposeContainer([key = std::string(key), handler = std::move(handler)] {
            if (auto* registry = Holder::Find()) registry->Remove(key, handler);
        });
    }
    template <class Holder, class T, class H> static DisposeContainer SubscribeTyped(std::string_view key, H handler)
    {
        if (!CheckKey(key)) return {};
        Holder::template Get<T>().Add(key, handler);
        return DisposeContainer([key = std::string(key), handler = std::move(handler)] {
            if (auto* registry = Holder::template Find<T>()) registry->Remove(key, handler);
        });
    }
};

} // namespace EventSystem::Runtime::Core::Managers
