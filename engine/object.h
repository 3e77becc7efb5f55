// object.h: the base of everything the engine owns, and weak handles to it.
//
// - Every Object has a process-unique instance id and a name.
// - Ref<T> is a weak handle: it reads as absent once the object is destroyed. Dereferencing an
//   absent Ref throws MissingReferenceError, which the engine catches and logs like any exception.
// - An object counts as alive from construction until the engine destroys it (for scene objects
//   and components, at the end of the frame in which Destroy was called).
// Sections: Object, MissingReferenceError, Ref
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class Object;

namespace Detail {
/// Shared between an object and every Ref to it; cleared when the object dies.
struct ObjectAnchor {
    Object* target = nullptr;
};
} // namespace Detail

/// An engine class's identity: type tests compare these instead of casting. One per class
/// declared with ENG_OBJECT, linked to its base's.
struct ObjectType {
    const ObjectType* base = nullptr;
    int depth = 0; // Object is 0

    /// This class is `other` or derives from it.
    bool IsA(const ObjectType& other) const
    {
        const ObjectType* type = this;
        for (int d = depth; d > other.depth; --d)
            type = type->base;
        return type == &other;
    }
};

namespace Detail {
/// The identity of T (an ENG_OBJECT class), linked to that of its nearest base with an identity
/// (a base class without ENG_OBJECT has its own base's).
template <class T>
inline constexpr ObjectType TypeOf{&TypeOf<typename T::Base::EngSelf>, TypeOf<typename T::Base::EngSelf>.depth + 1};
template <> inline constexpr ObjectType TypeOf<Object>{nullptr, 0};
} // namespace Detail

class Object {
public:
    using EngSelf = Object;

    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceId() const { return instanceId; }
    virtual const std::string& GetName() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }

    /// Short class name used in messages ("SceneObject", "WaveConfig").
    virtual std::string_view GetTypeName() const { return "Object"; }
    /// The identity of the most derived class declared with ENG_OBJECT.
    virtual const ObjectType& GetObjectType() const { return Detail::TypeOf<Object>; }

    /// False once the engine has destroyed the object.
    bool IsAlive() const { return anchor && anchor->target != nullptr; }
    const std::shared_ptr<Detail::ObjectAnchor>& GetAnchor() const { return anchor; }

    /// Alive test that accepts null.
    static bool IsAlive(const Object* object) { return object != nullptr && object->IsAlive(); }

protected:
    /// Marks the object dead for every Ref. Called by the engine just before the object is freed.
    void ReleaseAnchor();
    friend class World;

private:
    std::shared_ptr<Detail::ObjectAnchor> anchor;
    int64_t instanceId;
    std::string name;
};

/// Raised when code reaches through a reference whose object is missing or destroyed.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Weak handle to an Object (or any class derived from it).
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object != nullptr) {
            anchor = static_cast<const Object*>(object)->GetAnchor();
            pointer = object;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : anchor(other.GetAnchor()), pointer(other.GetUnchecked())
    {
    }

    /// The object, or null when it is missing or destroyed.
    T* Get() const { return anchor && anchor->target != nullptr ? pointer : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    /// Throws MissingReferenceError when absent.
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }

    void Reset()
    {
        anchor.reset();
        pointer = nullptr;
    }

    /// Dynamic cast to another type in the hierarchy; absent when the object is not a U.
    template <class U> Ref<U> As() const
    {
        T* object = Get();
        return Ref<U>(object ? dynamic_cast<U*>(object) : nullptr);
    }

    // Equality is identity of the referenced object; two absent refs are equal.
    template <class U> bool operator==(const Ref<U>& other) const
    {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    const std::shared_ptr<Detail::ObjectAnchor>& GetAnchor() const { return anchor; }
    /// The stored pointer whether or not the object is alive; for identity only.
    T* GetUnchecked() const { return pointer; }

private:
    T* Checked() const
    {
        T* object = Get();
        if (object == nullptr)
            throw MissingReferenceError(pointer == nullptr
                                            ? "The reference is not set."
                                            : "The object of the reference has been destroyed but is still accessed.");
        return object;
    }

    std::shared_ptr<Detail::ObjectAnchor> anchor;
    T* pointer = nullptr;
};

/// True when T is an Object class that declares its own identity with ENG_OBJECT.
template <class T>
concept HasObjectType = std::is_base_of_v<Object, T> && requires
{
    typename T::EngSelf;
} && std::is_same_v<typename T::EngSelf, std::remove_cv_t<T>>;

/// `object` as a T, or null: by identity for ENG_OBJECT classes, by dynamic_cast for the rest
/// (interfaces, classes without their own identity).
template <class T, class From> T* ObjectCast(From* object)
{
    if (object == nullptr) return nullptr;
    if constexpr (HasObjectType<T> && std::is_base_of_v<From, T>) {
        return object->GetObjectType().IsA(Detail::TypeOf<std::remove_cv_t<T>>) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

/// Alive test for a raw pointer to anything derived from Object.
template <class T> bool IsAlive(const T* object)
{
    return object != nullptr && static_cast<const Object*>(object)->IsAlive();
}
template <class T> bool IsAlive(const Ref<T>& ref)
{
    return ref.IsAlive();
}

} // namespace Engine

// Declares the class's name and base for the engine; the type registry refuses (at compile time)
// an Object class that lacks it, since it would pass for its base.
#define ENG_OBJECT(Type, BaseType)                                                                                     \
public:                                                                                                                \
    using Base = BaseType;                                                                                             \
    using EngSelf = Type;                                                                                              \
    const ::Engine::ObjectType& GetObjectType() const override                                                         \
    {                                                                                                                  \
        static_assert(std::is_base_of_v<BaseType, Type>, "ENG_OBJECT: " #Type " does not derive from " #BaseType);     \
        return ::Engine::Detail::TypeOf<Type>;                                                                         \
    }                                                                                                                  \
    static constexpr std::string_view StaticTypeName()                                                                 \
    {                                                                                                                  \
        return #Type;                                                                                                  \
    }                                                                                                                  \
    std::string_view GetTypeName() const override                                                                      \
    {                                                                                                                  \
        return #Type;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
private:
