// dynamic_event_manager.h: a second, smaller hub whose handlers take loosely typed values (the old
// window system uses it). Its registries are separate from EventManager's: one key text in both
// hubs names two unrelated events. List rules: event_registries.h.
//
// A lambda taking `const std::any&` also accepts an array, so name the handler type:
//   DynamicEventManager::Add("Open", DynamicEventManager::ValueAction([](const std::any& v) { ... }));
#pragma once

#include "engine/log.h"
#include "services/events/dispose.h"
#include "services/events/event_handlers.h"

#include <any>
#include <string>
#include <string_view>

namespace EventSystem::Runtime::Core::Managers {

class DynamicEventManager {
public:
    using ValueAction = ::Engine::Delegate<const std::any&>;
    using ArrayAction = ::Engine::Delegate<Events::ObjectArgs&>;

    static Dispose::DisposeContainer Add(std::string_view key, ValueAction action)
    {
        return Subscribe<Handlers::Dynamic::DynamicArgHandler>(key, std::move(action));
    }
    static Dispose::DisposeContainer Add(std::string_view key, ArrayAction action)
    {
        return Subscribe<Handlers::Dynamic::DynamicArgsHandler>(key, std::move(action));
    }
    static void Remove(std::string_view key, const ValueAction& action)
    {
        if (auto* registry = Handlers::Dynamic::DynamicArgHandler::Find()) registry->Remove(key, action);
    }
    static void Remove(std::string_view key, const ArrayAction& action)
    {
        if (auto* registry = Handlers::Dynamic::DynamicArgsHandler::Find()) registry->Remove(key, action);
    }
    /// Calls the one-value handlers of `key` with `value` unchanged.
    static void Invoke(std::string_view key, const std::any& value)
    {
        if (auto* registry = Handlers::Dynamic::DynamicArgHandler::Find()) registry->Invoke(key, value);
    }
    static void InvokeArray(std::string_view key, Events::ObjectArgs& args)
    {
        if (auto* registry = Handlers::Dynamic::DynamicArgsHandler::Find()) registry->Invoke(key, args);
    }

    /// Clears both registries (tests only).
    static void Reset()
    {
        Handlers::Dynamic::DynamicArgHandler::Reset();
        Handlers::Dynamic::DynamicArgsHandler::Reset();
    }

private:
    template <class Holder, class H> static Dispose::DisposeContainer Subscribe(std::string_view key, H handler)
    {
        if (key.empty()) {
            ::Engine::Log::Error("DynamicEventManager: the event key is empty.");
            return {};
        }
        Holder::Get().Add(key, handler);
        return Dispose::DisposeContainer([key = std::string(key), handler = std::move(handler)] {
            if (auto* registry = Holder::Find()) registry->Remove(key, handler);
        });
    }
};

} // namespace EventSystem::Runtime::Core::Managers
