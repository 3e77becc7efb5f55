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
#pragma once

#include "engine/object.h"

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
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
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void Add(Handler handler)
    {
        if (!handler) return;
        Writable().push_back(std::move(handler));
    }

    /// Removes the most recently added handler equal to `handler`; nothing when none is.
    void Remove(const Handler& handler)
    {
        if (!handlers) return;
        for (size_t i = handlers->size(); i-- > 0;) {
            if ((*handlers)[i] == handler) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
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
        for (const Handler& handler : *snapshot)
            handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool IsEmpty() const { return !handlers || handlers->empty(); }
    size_t Count() const { return handlers ? handlers->size() : 0; }
    void Clear() { handlers.reset(); }

private:
    using List = std::vector<Handler>;

    List& Writable()
    {
        if (!handlers)
            handlers = std::make_shared<List>();
        else if (handlers.use_count() > 1) // a raise holds the current list
            handlers = std::make_shared<List>(*handlers);
        return *handlers;
    }

    std::shared_ptr<List> handlers;
};

} // namespace Engine
