// registration.h: the event toolkit's contracts between events, listeners and senders.
//
// The plain and the generic form of a contract share one name: IEventListener<> is the plain one
// (Subscribe, Unsubscribe), IEventListener<T> adds OnEventInvoked(T); the same for the listener
// containers and the senders.
#pragma once

#include "services/events/event_registries.h"

namespace EventSystem::Runtime::Core::Registration {

using Events::Base::IEvent;

template <class T = void> class IEventListener;

template <> class IEventListener<void> {
public:
    virtual ~IEventListener() = default;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};

template <class T> class IEventListener : public virtual IEventListener<void> {
public:
    virtual void OnEventInvoked(T item) = 0;
};

template <class T> class IRegisteredEvent : public virtual IEvent {
public:
    virtual void Invoke(T value) = 0;
    virtual void RegisterListener(IEventListener<T>& listener) = 0;
    virtual void UnregisterListener(IEventListener<T>& listener) = 0;
};

template <class T = void> class IEventListenerContainer;

template <> class IEventListenerContainer<void> : public virtual IEventListener<void> {
};

template <class T>
class IEventListenerContainer : public virtual IEventListenerContainer<void>, public IEventListener<T> {
};

template <class T = void> class IEventSender;

template <> class IEventSender<void> {
public:
    virtual ~IEventSender() = default;
    virtual void Send() = 0;
};

template <class T> class IEventSender {
public:
    virtual ~IEventSender() = default;
    virtual void Send(T eventBase) = 0;
};

} // namespace EventSystem::Runtime::Core::Registration
