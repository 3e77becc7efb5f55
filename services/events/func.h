// func.h: a function without arguments returning R, with the identity rules of Engine::Delegate:
// two Funcs are equal when they call the same function on the same target.
#pragma once

#include "engine/event.h"

#include <functional>
#include <type_traits>

namespace EventSystem::Runtime::Core::Events::Static {

// Wraps a free function, a member function on an object or another callable in one std::function,
// and keeps beside it the target, key and flag that equality compares, since std::function objects
// can't be compared with each other. A default Func tests false, and calling it throws
// std::bad_function_call.
template <class R> class Func {
public:
    Func() = default;
    Func(R (*function)()) : key(::Engine::Detail::KeyOf(function)), call(function) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Func(T* object, Method method)
        : target(object), key(::Engine::Detail::KeyOf(method))
    {
        if constexpr (std::is_base_of_v<::Engine::Object, T>)
            call = [ref = ::Engine::Ref<T>(object), method]() -> R { return ((*ref).*method)(); };
        else
            call = [object, method]() -> R { return (object->*method)(); };
    }

    // Func is shut out so that copying a non-const Func picks the copy constructor instead of
    // wrapping it.
    template <class F>
    requires(std::is_invocable_r_v<R, F&> && !std::is_same_v<std::decay_t<F>, Func> &&
             !std::is_pointer_v<std::decay_t<F>>) Func(F&& callable)
        : call(std::forward<F>(callable)), lambdaKey(true)
    {
        uint64_t id = ::Engine::Detail::NextDelegateId();
        std::memcpy(key.data(), &id, sizeof id);
    }

    R operator()() const { return call(); }
    explicit operator bool() const { return static_cast<bool>(call); }
    bool operator==(const Func& other) const
    {
        // The flag keeps a callable's id from matching a function key with the same bytes.
        return target == other.target && key == other.key && lambdaKey == other.lambdaKey;
    }

private:
    const void* target = nullptr;
    ::Engine::Detail::FunctionKey key{};
    std::function<R()> call;
    bool lambdaKey = false;
};

} // namespace EventSystem::Runtime::Core::Events::Static
