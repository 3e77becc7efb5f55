// event_handlers.h: the static holders of the registries, created on first subscription.
//
// Payload registries are kept per exact type argument: GenericEvent<Base> and GenericEvent<Derived>
// (or <int> and <long>) are unrelated. Raising or removing never creates a registry.
// Reset() empties a holder; the game never calls it (the registries live for the process), tests do.
#pragma once

#include "services/events/event_registries.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace EventSystem::Runtime::Core::Handlers {

namespace Detail {
/// One address per exact type, so cv-qualified or derived types get their own registry.
template <class T> struct TypeKey {
    static constexpr char id = 0;
};

template <class R> class Holder {
public:
    static R* Find() { return _registry.get(); }
    static R& Get()
    {
        if (!_registry) _registry = std::make_unique<R>();
        return *_registry;
    }
    static void Reset() { _registry.reset(); }

private:
    static inline std::unique_ptr<R> _registry;
};

template <template <class> class R, class Tag> class TypedHolder {
public:
    template <class T> static R<T>* Find()
    {
        auto it = Events.find(&TypeKey<T>::id);
        return it == Events.end() ? nullptr : static_cast<R<T>*>(it->second.get());
    }
    template <class T> static R<T>& Get()
    {
        if (R<T>* found = Find<T>()) return *found;
        auto registry = std::make_unique<R<T>>();
        R<T>& ref = *registry;
        Events.emplace(&TypeKey<T>::id, std::move(registry));
        return ref;
    }
    static void Reset() { Events.clear(); }

    /// Payload type → its registry.
    static inline std::unordered_map<const void*, std::unique_ptr<::EventSystem::Runtime::Core::Events::Base::IEvent>>
        Events;
};
} // namespace Detail

namespace Static {
using SingleEventHandler = Detail::Holder<Events::Static::SingleEvent>;
using ObjectArgsHandler = Detail::Holder<Events::Static::ObjectArgsEvent>;
struct GenericTag;
struct FuncTag;
using GenericEventHandler = Detail::TypedHolder<Events::Static::GenericEvent, GenericTag>;
using FuncEventHandler = Detail::TypedHolder<Events::Static::FuncEvent, FuncTag>;
} // namespace Static

namespace Dynamic {
using DynamicArgHandler = Detail::Holder<Events::Dynamic::DynamicArgEvent>;
using DynamicArgsHandler = Detail::Holder<Events::Dynamic::DynamicArgsEvent>;
} // namespace Dynamic

} // namespace EventSystem::Runtime::Core::Handlers
