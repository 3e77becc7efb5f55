// event_registries.h: the keyed handler lists behind the event managers.
//
// Each registry maps a key text to an ordered list of handlers. Lists are created by the first
// subscription to their key and never leave the map.
// - Add appends (duplicates allowed); Remove takes out the first equal handler, silently nothing
//   when there is none.
// - Invoke walks the key's own list from first to last; empty entries are skipped. A list that
//   changes during its own raise (a handler adds to or removes from the raised key) ends the raise
//   with InvalidOperationError as soon as control returns to the walk; the change stays made. A
//   change is detected by the list's version count, so the walk never reads a moved vector.
// - A handler's exception ends the raise and reaches the raiser.
// Sections: IEvent, InvalidOperationError, HandlerList, the registries
#pragma once

#include "engine/event.h"
#include "services/events/func.h"

#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace EventSystem::Runtime::Core::Events {

namespace Base {
/// Marker of every registry and event record.
class IEvent {
public:
    virtual ~IEvent() = default;
};
} // namespace Base

/// A list changed during its own raise.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The loosely typed argument array of array handlers.
using ObjectArgs = std::vector<std::any>;

namespace Detail {

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <class H> class HandlerList {
public:
    void Add(H handler)
    {
        entries.push_back(std::make_shared<const H>(std::move(handler)));
        ++version;
    }
    void Remove(const H& handler)
    {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (**it == handler) {
                entries.erase(it);
                ++version;
                return;
            }
    }
    size_t Count() const { return entries.size(); }

    /// Calls `call(handler)` for each non-empty entry, in order (see the header comment).
    template <class Call> void Raise(Call&& call)
    {
        const uint64_t started = version;
        for (size_t i = 0; i < entries.size(); ++i) {
            // Hold the entry: the handler may remove itself.
            std::shared_ptr<const H> handler = entries[i];
            if (*handler) call(*handler);
            if (version != started)
                throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
        }
    }

private:
    std::vector<std::shared_ptr<const H>> entries;
    uint64_t version = 0;
};

template <class H> class KeyedRegistry {
public:
    void Add(std::string_view key, H handler) { ListOf(key).Add(std::move(handler)); }
    void Remove(std::string_view key, const H& handler)
    {
        if (HandlerList<H>* list = Find(key)) list->Remove(handler);
    }
    template <class Call> void Raise(std::string_view key, Call&& call)
    {
        if (HandlerList<H>* list = Find(key)) list->Raise(std::forward<Call>(call));
    }
    /// Handlers under `key` (0 when it has no list).
    size_t Count(std::string_view key)
    {
        HandlerList<H>* list = Find(key);
        return list ? list->Count() : 0;
    }
    bool HasList(std::string_view key) { return Find(key) != nullptr; }

private:
    HandlerList<H>* Find(std::string_view key)
    {
        auto it = lists.find(key);
        return it == lists.end() ? nullptr : &it->second;
    }
    HandlerList<H>& ListOf(std::string_view key)
    {
        if (HandlerList<H>* list = Find(key)) return *list;
        return lists.emplace(std::string(key), HandlerList<H>()).first->second;
    }

    // Node-based: a list stays where it is while other keys are added during a raise.
    std::unordered_map<std::string, HandlerList<H>, KeyHash, std::equal_to<>> lists;
};

/// Handlers taking an array of loosely typed values; every handler receives the same array
/// instance. The tag keeps the static hub's registry and the dynamic hub's apart.
template <class Tag> class ArgsEvent final : public Base::IEvent {
public:
    using Handler = ::Engine::Delegate<ObjectArgs&>;
    void Add(std::string_view key, Handler handler) { _actions.Add(key, std::move(handler)); }
    void Remove(std::string_view key, const Handler& handler) { _actions.Remove(key, handler); }
    void Invoke(std::string_view key, ObjectArgs& args)
    {
        _actions.Raise(key, [&args](const Handler& handler) { handler(args); });
    }
    size_t Count(std::string_view key) { return _actions.Count(key); }

private:
    KeyedRegistry<Handler> _actions;
};

} // namespace Detail

namespace Static {

class SingleEvent final : public Base::IEvent {
public:
    using Handler = ::Engine::Delegate<>;
    void Add(std::string_view key, Handler handler) { _events.Add(key, std::move(handler)); }
    void Remove(std::string_view key, const Handler& handler) { _events.Remove(key, handler); }
    void Invoke(std::string_view key)
    {
        _events.Raise(key, [](const Handler& handler) { handler(); });
    }
    size_t Count(std::string_view key) { return _events.Count(key); }
    bool HasList(std::string_view key) { return _events.HasList(key); }

private:
    Detail::KeyedRegistry<Handler> _events;
};

template <class T> class GenericEvent final : public Base::IEvent {
public:
    using Handler = ::Engine::Delegate<T>;
    void Add(std::string_view key, Handler handler) { _events.Add(key, std::move(handler)); }
    void Remove(std::string_view key, const Handler& handler) { _events.Remove(key, handler); }
    void Invoke(std::string_view key, const T& value)
    {
        _events.Raise(key, [&value](const Handler& handler) { handler(value); });
    }
    size_t Count(std::string_view key) { return _events.Count(key); }

private:
    Detail::KeyedRegistry<Handler> _events;
};

template <class T> class FuncEvent final : public Base::IEvent {
public:
    using Handler = Func<T>;
    void Add(std::string_view key, Handler handler) { _delegates.Add(key, std::move(handler)); }
    void Remove(std::string_view key, const Handler& handler) { _delegates.Remove(key, handler); }
    /// Calls each function; the results are dropped.
    void Invoke(std::string_view key)
    {
        _delegates.Raise(key, [](const Handler& handler) { static_cast<void>(handler()); });
    }
    size_t Count(std::string_view key) { return _delegates.Count(key); }

private:
    Detail::KeyedRegistry<Handler> _delegates;
};

struct ObjectArgsTag;
/// Every handler receives the same array instance.
using ObjectArgsEvent = Detail::ArgsEvent<ObjectArgsTag>;

} // namespace Static

namespace Dynamic {

class DynamicArgEvent final : public Base::IEvent {
public:
    using Handler = ::Engine::Delegate<const std::any&>;
    void Add(std::string_view key, Handler handler) { _events.Add(key, std::move(handler)); }
    void Remove(std::string_view key, const Handler& handler) { _events.Remove(key, handler); }
    /// Passes the value unchanged, as one value (an array too).
    void Invoke(std::string_view key, const std::any& value)
    {
        _events.Raise(key, [&value](const Handler& handler) { handler(value); });
    }
    size_t Count(std::string_view key) { return _events.Count(key); }

private:
    Detail::KeyedRegistry<Handler> _events;
};

struct DynamicArgsTag;
using DynamicArgsEvent = Detail::ArgsEvent<DynamicArgsTag>;

} // namespace Dynamic
} // namespace EventSystem::Runtime::Core::Events
