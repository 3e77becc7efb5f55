// event.h: multicast callbacks.
//
// - Delegate<Args...> is one callable with an identity: two delegates are equal when they call the
//   same function on the same target. Bind member functions as (object, &Class::Method); a delegate
//   made from a lambda equals only its own copies.
// - A delegate bound to an engine Object checks that the object is alive before calling and throws
//   MissingReferenceError otherwise, so a destroyed target is never called into.
// - Event<Args...>: Add appends; Remove takes out the most recently added equal delegate; Invoke
//   walks a snapshot in subscription order (handlers added or removed during a raise take effect
//   from the next raise); an exception stops the rest and reaches the raiser.
// - Invoke allocates nothing: the handler list is copy-on-write and only copied when it changes
//   during a raise. Delegates of free functions and of (object, method) pairs allocate nothing
//   either, made or copied; only other callables are held in a std::function.
// - Subscription (from Event::Subscribe) removes its handler when it goes or is Reset; it knows
//   when its event has gone first (it follows a moved event) and then does nothing.
// - Remove costs about the same wherever the handler sits: a long list keeps an index by delegate
//   and leaves holes that are closed once they outnumber the handlers.
#pragma once

#include "engine/object.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace Detail {
using FunctionKey = std::array<unsigned char, 2 * sizeof(void*)>;
inline uint64_t NextDelegateId()
{
    static std::atomic<uint64_t> next{1};
    return next++;
}
template <class F> FunctionKey KeyOf(F function)
{
    static_assert(sizeof(F) <= sizeof(FunctionKey));
    FunctionKey key{};
    std::memcpy(key.data(), &function, sizeof(F));
    return key;
}
} // namespace Detail

template <class... Args> class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    /// A free function; equal to every delegate of the same function.
    Delegate(void (*function)(Args...)) : key(Detail::KeyOf(function)), thunk(&CallFree) {}

    /// A member function bound to its object; equal when object and method match.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* object, Method method)
        : target(object), key(Detail::KeyOf(method)), thunk(&CallMember<T, Method>)
    {
        if constexpr (std::is_base_of_v<Object, T>) objectRef = Ref<const Object>(object);
    }

    /// Any callable; equal only to copies of this delegate.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate>) Delegate(F&& callable)
        : call(std::forward<F>(callable))
    {
        uint64_t id = Detail::NextDelegateId();
        std::memcpy(key.data(), &id, sizeof id);
        lambdaKey = true;
    }

    /// A callable that counts as bound to `owner`: equal to another made with the same owner and id.
    template <class F> static Delegate Keyed(const void* owner, uint64_t id, F&& callable)
    {
        Delegate d;
        d.call = std::forward<F>(callable);
        d.target = owner;
        std::memcpy(d.key.data(), &id, sizeof id);
        d.lambdaKey = true;
        return d;
    }

    void operator()(Args... args) const
    {
        if (thunk != nullptr)
            thunk(*this, std::forward<Args>(args)...);
        else
            call(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return thunk != nullptr || static_cast<bool>(call); }
    bool operator==(const Delegate& other) const
    {
        return target == other.target && key == other.key && lambdaKey == other.lambdaKey;
    }
    const void* GetTarget() const { return target; }
    /// Equal delegates hash alike.
    size_t Hash() const
    {
        uint64_t h = 1469598103934665603ull ^ reinterpret_cast<uintptr_t>(target);
        for (unsigned char byte : key)
            h = (h ^ byte) * 1099511628211ull;
        return static_cast<size_t>(h ^ (lambdaKey ? 0x9E3779B97F4A7C15ull : 0));
    }

private:
    // Functions and methods are called through a thunk that reads them back from `key`, so making
    // and copying such a delegate allocates nothing; other callables go through `call`.
    using Thunk = void (*)(const Delegate&, Args...);
    static void CallFree(const Delegate& self, Args... args)
    {
        void (*function)(Args...);
        std::memcpy(&function, self.key.data(), sizeof function);
        function(std::forward<Args>(args)...);
    }
    template <class T, class Method> static void CallMember(const Delegate& self, Args... args)
    {
        if constexpr (std::is_base_of_v<Object, T>) (void)*self.objectRef; // throws once the object is destroyed
        Method method;
        std::memcpy(&method, self.key.data(), sizeof method);
        T* object = static_cast<T*>(const_cast<void*>(self.target));
        (object->*method)(std::forward<Args>(args)...);
    }

    const void* target = nullptr;
    Detail::FunctionKey key{};
    bool lambdaKey = false;
    Thunk thunk = nullptr;
    Ref<const Object> objectRef; // set for methods of engine objects
    Function call;
};

template <class... Args> class Subscription;

template <class... Args> class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(const Event& other) : handlers(other.handlers ? std::make_shared<List>(*other.handlers) : nullptr) {}
    Event& operator=(const Event& other)
    {
        if (this != &other) handlers = other.handlers ? std::make_shared<List>(*other.handlers) : nullptr;
        return *this;
    }
    Event(Event&& other) noexcept : handlers(std::move(other.handlers)), self(std::move(other.self))
    {
        if (self) *self = this;
    }
    Event& operator=(Event&& other) noexcept
    {
        if (this != &other) {
            handlers = std::move(other.handlers);
            self = std::move(other.self);
            if (self) *self = this;
        }
        return *this;
    }

    /// Adds `handler` for as long as the returned subscription lives.
    [[nodiscard]] Subscription<Args...> Subscribe(Handler handler);

    void Add(Handler handler)
    {
        if (!handler) return;
        List& list = Writable();
        if (list.indexed) list.index[handler.Hash()].push_back(list.items.size());
        list.items.push_back(std::move(handler));
        ++list.live;
        if (!list.indexed && list.items.size() > IndexFrom) list.BuildIndex();
    }

    /// Removes the most recently added handler equal to `handler`; nothing when none is.
    void Remove(const Handler& handler)
    {
        if (!handlers || !handler) return;
        size_t position = handlers->Find(handler);
        if (position == NotFound) return;
        List& list = Writable(); // same layout as the list searched
        list.items[position] = Handler();
        --list.live;
        if (list.indexed) {
            auto bucket = list.index.find(handler.Hash());
            auto& positions = bucket->second;
            positions.erase(std::find(positions.begin(), positions.end(), position));
            if (positions.empty()) list.index.erase(bucket);
        }
        if (list.items.size() > IndexFrom && list.live < list.items.size() / 2) list.Compact();
    }

    Event& operator+=(Handler handler)
    {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler)
    {
        Remove(handler);
        return *this;
    }

    /// Calls every handler present when the raise starts, in subscription order.
    void Invoke(Args... args) const
    {
        std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : snapshot->items)
            if (handler) handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool IsEmpty() const { return !handlers || handlers->live == 0; }
    size_t Count() const { return handlers ? handlers->live : 0; }
    void Clear() { handlers.reset(); }

private:
    static constexpr size_t IndexFrom = 32;
    static constexpr size_t NotFound = static_cast<size_t>(-1);

    // Removed handlers are left empty (holes) until Compact.
    struct List {
        std::vector<Handler> items;
        size_t live = 0;
        bool indexed = false;
        std::unordered_map<size_t, std::vector<size_t>> index; // hash → positions, ascending

        size_t Find(const Handler& handler) const
        {
            if (!indexed) {
                for (size_t i = items.size(); i-- > 0;)
                    if (items[i] && items[i] == handler) return i;
                return NotFound;
            }
            auto bucket = index.find(handler.Hash());
            if (bucket == index.end()) return NotFound;
            for (auto it = bucket->second.rbegin(); it != bucket->second.rend(); ++it)
                if (items[*it] == handler) return *it;
            return NotFound;
        }
        void BuildIndex()
        {
            index.clear();
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i]) index[items[i].Hash()].push_back(i);
            indexed = true;
        }
        void Compact()
        {
            std::erase_if(items, [](const Handler& h) { return !h; });
            BuildIndex();
        }
    };

    List& Writable()
    {
        if (!handlers)
            handlers = std::make_shared<List>();
        else if (handlers.use_count() > 1) // a raise holds the current list
            handlers = std::make_shared<List>(*handlers);
        return *handlers;
    }

    friend class Subscription<Args...>;
    /// Subscriptions watch this: it expires with the event.
    const std::shared_ptr<Event*>& Token()
    {
        if (!self) self = std::make_shared<Event*>(this);
        return self;
    }

    std::shared_ptr<List> handlers;
    std::shared_ptr<Event*> self;
};

template <class... Args> class Subscription {
public:
    Subscription() = default;
    Subscription(Event<Args...>& event, Delegate<Args...> subscribed) : target(event.Token()), handler(subscribed)
    {
        event.Add(std::move(subscribed));
    }
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept : target(std::move(other.target)), handler(std::move(other.handler))
    {
        other.target.reset();
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            target = std::move(other.target);
            handler = std::move(other.handler);
            other.target.reset();
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    /// Removes the handler now (nothing when the event is gone or this was reset already).
    void Reset()
    {
        if (std::shared_ptr<Event<Args...>*> event = target.lock()) (*event)->Remove(handler);
        target.reset();
    }
    /// True while the handler is subscribed through this and the event lives.
    bool IsActive() const { return !target.expired(); }

private:
    std::weak_ptr<Event<Args...>*> target;
    Delegate<Args...> handler;
};

template <class... Args> Subscription<Args...> Event<Args...>::Subscribe(Handler handler)
{
    return Subscription<Args...>(*this, std::move(handler));
}

} // namespace Engine
