// ui_event_system.h: per-type string keys on the dynamic event manager for the old window system.
//
//   UIEventSystem::AddEvent<int>("Score", handler);     // key "UIVM_SWITCHER_<type name of int>_Score"
//   UIEventSystem::InvokeEvent<int>("Score", 5);
// - The type's name is part of the key, so the same key with another T never meets. An enum key is
//   first turned into its member name. Type names are the registry's full names; other types use
//   the compiler's name.
// - Single values reach the one-value handlers, arrays the array handlers. RemoveEvent takes out the
//   most recently added equal handler (Engine::Delegate equality).
#pragma once

#include "engine/types/type_registry.h"
#include "services/events/dynamic_event_manager.h"

#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Wraps each typed callback in an action the manager can store, and keeps static lists, per T,
// that pair callback with wrapper. AddEvent fills a list, and RemoveEvent searches it to get from
// the caller's callback back to the wrapper the manager was given.
class UIEventSystem {
public:
    static constexpr const char* UIEventKey = "UIVM_SWITCHER_";
    using DisposeContainer = ::EventSystem::Runtime::Core::Dispose::DisposeContainer;
    using Manager = ::EventSystem::Runtime::Core::Managers::DynamicEventManager;

    // Adding, removing and invoking all build their keys here; a key put together differently on
    // one side would not match.
    template <class T> static std::string Key(const std::string& key)
    {
        return std::string(UIEventKey) + TypeName<T>() + "_" + key;
    }
    // Only the member's name enters the key, not its enum type, so equally named members of two
    // enums share one key for the same T.
    template <class T, class E>
    requires std::is_enum_v<E>
    static std::string Key(E key) { return Key<T>(::Engine::EnumName(key)); }

    template <class T> static DisposeContainer AddEvent(const std::string& key, ::Engine::Delegate<T> callback)
    {
        auto wrapped = Manager::ValueAction([callback](const std::any& value) {
            // any_cast matches the exact type and does no conversion: an any holding an int yields
            // null for T = long, and the callback is not called.
            if (const T* typed = std::any_cast<T>(&value)) callback(*typed);
        });
        // The same wrapper goes into the list and to the manager, as Manager::Remove is later
        // called with the stored one.
        Entries<T>().push_back({Key<T>(key), callback, wrapped});
        return Manager::Add(Key<T>(key), wrapped);
    }
    template <class T>
    static DisposeContainer AddEvent(const std::string& key, ::Engine::Delegate<const std::vector<T>&> callback)
    {
        // Elements that are not exactly a T are left out, so the vector may be shorter than args.
        // The callback still runs when nothing is left, and the vector it gets lives only for that
        // call.
        auto wrapped = Manager::ArrayAction([callback](::EventSystem::Runtime::Core::Events::ObjectArgs& args) {
            std::vector<T> values;
            for (const std::any& arg : args)
                if (const T* typed = std::any_cast<T>(&arg)) values.push_back(*typed);
            callback(values);
        });
        ArrayEntries<T>().push_back({Key<T>(key), callback, wrapped});
        return Manager::Add(Key<T>(key), wrapped);
    }
    template <class T> static void RemoveEvent(const std::string& key, const ::Engine::Delegate<T>& callback)
    {
        RemoveFrom(Entries<T>(), Key<T>(key), callback);
    }
    template <class T>
    static void RemoveEvent(const std::string& key, const ::Engine::Delegate<const std::vector<T>&>& callback)
    {
        RemoveFrom(ArrayEntries<T>(), Key<T>(key), callback);
    }

    template <class T> static void InvokeEvent(const std::string& key, const std::vector<T>& values)
    {
        ::EventSystem::Runtime::Core::Events::ObjectArgs args(values.begin(), values.end());
        Manager::InvokeArray(Key<T>(key), args);
    }
    template <class T> static void InvokeEvent(const std::string& key, const T& value)
    {
        // T is named explicitly by the caller, so the any holds exactly the type that the
        // wrapper's any_cast asks for.
        Manager::Invoke(Key<T>(key), std::any(value));
    }
    // Meets handlers added under the member's name as a string. This enum form takes single values
    // only.
    template <class T, class E>
    requires std::is_enum_v<E>
    static void InvokeEvent(E key, const T& value) { InvokeEvent<T>(::Engine::EnumName(key), value); }

private:
    template <class C, class W> struct Entry {
        std::string key;
        C callback;
        W wrapped;
    };
    template <class T> using ValueEntry = Entry<::Engine::Delegate<T>, Manager::ValueAction>;
    template <class T> using ArrayEntry = Entry<::Engine::Delegate<const std::vector<T>&>, Manager::ArrayAction>;

    template <class T> static std::vector<ValueEntry<T>>& Entries()
    {
        // Created on first use and shared by all callers using the same T, with entries for
        // different keys side by side.
        static std::vector<ValueEntry<T>> entries;
        return entries;
    }
    template <class T> static std::vector<ArrayEntry<T>>& ArrayEntries()
    {
        static std::vector<ArrayEntry<T>> entries;
        return entries;
    }
    template <class L, class C> static void RemoveFrom(L& entries, const std::string& key, const C& callback)
    {
        // Walks from the back so the newest match goes first: for equal entries at 0 and 2, index
        // 2 is removed and 0 stays. Testing before decrementing keeps the unsigned index from
        // wrapping and skips an empty list. Without a match nothing changes.
        for (size_t i = entries.size(); i-- > 0;) {
            if (entries[i].key == key && entries[i].callback == callback) {
                // Must come before the erase, which destroys the entry holding the wrapper.
                Manager::Remove(key, entries[i].wrapped);
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    template <class T> static std::string TypeName()
    {
        // Enums have their own registry lookup. The name must be the same for every call on a key:
        // if T were registered between AddEvent and InvokeEvent, the name could change from the
        // typeid fallback to the full name and the two keys would differ.
        if constexpr (std::is_enum_v<T>) {
            if (const ::Engine::EnumInfo* info = ::Engine::TypeRegistry::Main().FindEnum<T>())
                return info->GetFullName();
        } else if (const ::Engine::TypeInfo* info = ::Engine::TypeRegistry::Main().Find<T>()) {
            return info->GetFullName();
        }
        return typeid(T).name();
    }
};
