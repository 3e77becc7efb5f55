// bound_event.h: callbacks that designers bind in data (buttons, triggers, animation hooks).
//
// A BoundCall is (target object, method name, optional argument). The method is looked up in the
// type registry among the target class's bindable methods (TypeBuilder::Method) when the event is
// raised. In JSON a BoundEvent is a list of calls:
//   [{"target": {"$ref": 4}, "method": "Play", "argument": 2},
//    {"target": {"$ref": 9}, "method": "SetActive", "dynamic": true}]
// - "argument" is a bool, number, text, enum name, or a reference for methods taking an object.
// - "dynamic": true passes the raised value instead (BoundEvent<A> only).
// - Raising runs the bound calls in order, then the listeners added in code (AddListener, Add, +=,
//   Subscribe: the listener rules of Event). A missing target or
//   method, or an exception in a call, is logged and the next call runs.
// Sections: BoundCall, BoundEvent, codec
#pragma once

#include "engine/event.h"
#include "engine/serialization/field_codec.h"

#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

struct BoundCall {
    Ref<Object> target;
    std::string method;
    Json argument;              ///< null when the method takes none or the argument is an object
    Ref<Object> objectArgument; ///< for methods taking an object reference
    bool dynamic = false;       ///< pass the raised value instead of `argument`
};

namespace Detail {
/// Runs one call; `value` points at the raised value of `type` (null for a plain raise).
void InvokeBoundCall(const BoundCall& call, const void* value, std::type_index type);
Json WriteBoundCalls(const std::vector<BoundCall>& calls, WriteContext& context);
void ReadBoundCalls(std::vector<BoundCall>& calls, const Json& json, ReadContext& context);
} // namespace Detail

template <class... Args> class BoundEvent {
    static_assert(sizeof...(Args) <= 1, "a bound event passes at most one value");

public:
    std::vector<BoundCall> calls;

    void AddListener(Delegate<Args...> listener) { listeners.Add(std::move(listener)); }
    // The same listeners under Event's names, so a bound event can stand where an Event was.
    void Add(Delegate<Args...> listener) { listeners.Add(std::move(listener)); }
    void Remove(const Delegate<Args...>& listener) { listeners.Remove(listener); }
    BoundEvent& operator+=(Delegate<Args...> listener)
    {
        listeners.Add(std::move(listener));
        return *this;
    }
    BoundEvent& operator-=(const Delegate<Args...>& listener)
    {
        listeners.Remove(listener);
        return *this;
    }
    [[nodiscard]] Subscription<Args...> Subscribe(Delegate<Args...> listener)
    {
        return listeners.Subscribe(std::move(listener));
    }
    void RemoveListener(const Delegate<Args...>& listener) { listeners.Remove(listener); }
    void RemoveAllListeners() { listeners.Clear(); }
    size_t GetListenerCount() const { return listeners.Count(); }

    void Invoke(Args... args) const
    {
        if constexpr (sizeof...(Args) == 0) {
            for (const BoundCall& call : std::vector<BoundCall>(calls))
                Detail::InvokeBoundCall(call, nullptr, typeid(void));
        } else {
            auto invokeAll = [this](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                for (const BoundCall& call : std::vector<BoundCall>(calls))
                    Detail::InvokeBoundCall(call, &value, typeid(V));
            };
            (invokeAll(args), ...);
        }
        listeners.Invoke(args...);
    }

private:
    Event<Args...> listeners;
};

template <class... Args> struct FieldCodec<BoundEvent<Args...>> {
    static constexpr FieldKind Kind = FieldKind::Callback;
    static Json Write(const BoundEvent<Args...>& event, WriteContext& context)
    {
        return Detail::WriteBoundCalls(event.calls, context);
    }
    static void Read(BoundEvent<Args...>& event, const Json& json, ReadContext& context)
    {
        Detail::ReadBoundCalls(event.calls, json, context);
    }
};

} // namespace Engine
