// event_records.h: passive event records (no registry role; nothing creates them yet).
#pragma once

#include "services/events/event_registries.h"

#include <functional>

namespace EventSystem::Runtime::Core::Events::Base {

/// Holds an array callback.
class ObjectEvent : public IEvent {
public:
    explicit ObjectEvent(std::function<void(ObjectArgs&)> action) : Action(std::move(action)) {}
    const std::function<void(ObjectArgs&)> Action;
};

/// Holds a payload.
template <class T> class PayloadEvent : public IEvent {
public:
    explicit PayloadEvent(T payload) : Payload(std::move(payload)) {}
    T Payload;
};

/// An event a handler can cancel.
class CancelableEventBase : public IEvent {
public:
    bool Canceled = false;
    void Cancel() { Canceled = true; }

protected:
    CancelableEventBase() = default;
};

} // namespace EventSystem::Runtime::Core::Events::Base
