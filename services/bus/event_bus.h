// event_bus.h: publish/subscribe keyed by the event's type, safe from any thread.
//
//   EventBus bus;
//   SubscriptionResult sub = bus.Subscribe<TowerBuilt>([](TowerBuilt& e) { ... });
//   bus.Publish(std::make_shared<TowerBuilt>(...));          // on this thread
//   bus.PublishAsync(std::make_shared<TowerBuilt>(...));     // on a bus worker thread
//   bus.Unsubscribe(sub.Token);
//
// - Delivery is by the type argument of the publishing call, never by the run-time type: an event
//   published as its base reaches the base's subscribers only.
// - One process-wide lock guards every bus's lists; it is held only while a list is copied or
//   changed, never while a handler runs, so handlers may subscribe, unsubscribe and publish (the
//   change counts from the next publication).
// - A handler's exception is dropped and the walk goes on, unless the configuration's
//   ThrowSubscriberException is set: then it reaches the publisher and the rest are skipped.
// - PublishAsync runs on the bus's worker threads and returns a future that never blocks when
//   dropped. Whatever the worker throws is caught and stored in the future (and handed to the
//   callback), so a failing handler never ends the process. Handlers reached that way must not
//   touch engine objects.
// - GlobalEventBus::Instance() is created once, on first use, safely from any thread.
// Sections: configuration, tokens, subscriptions, IEventBus, EventBus, GlobalEventBus, extensions
#pragma once

#include "services/events/dispose.h"
#include "services/events/event_records.h"
#include "services/events/event_registries.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace EventSystem::Runtime::Bus {

using Core::Events::Base::IEvent;
using Core::Events::Base::ObjectEvent;

/// An event with a text key, for handlers that only need to hear that something happened.
class CustomEvent : public IEvent {
public:
    explicit CustomEvent(std::string key) : Key(std::move(key)) {}
    const std::string Key;
};

} // namespace EventSystem::Runtime::Bus

namespace EventSystem::Runtime::Bus::Configuration {

class IEventBusConfiguration {
public:
    virtual ~IEventBusConfiguration() = default;
    virtual bool GetThrowSubscriberException() const = 0;
};

class EventBusConfiguration final : public IEventBusConfiguration {
public:
    explicit EventBusConfiguration(bool throwSubscriberException = false)
        : ThrowSubscriberException(throwSubscriberException)
    {
    }
    bool GetThrowSubscriberException() const override { return ThrowSubscriberException; }
    bool ThrowSubscriberException;
    /// Exceptions of handlers are dropped.
    static const std::shared_ptr<const EventBusConfiguration>& Default();
};

} // namespace EventSystem::Runtime::Bus::Configuration

namespace EventSystem::Runtime::Bus {

/// 128 random bits, fresh for every token.
struct Guid {
    uint64_t high = 0;
    uint64_t low = 0;
    static Guid NewGuid();
    std::string ToString() const;
    bool operator==(const Guid&) const = default;
};

struct SubscriptionToken {
    Guid Token;
    std::type_index EventItemType = typeid(void);
};

struct SubscriptionResult {
    std::shared_ptr<const SubscriptionToken> Token;
    Core::Dispose::DisposeContainer Container; // left empty by Subscribe
};

} // namespace EventSystem::Runtime::Bus

namespace EventSystem::Runtime::Bus::Interfaces {

class ISubscription {
public:
    virtual ~ISubscription() = default;
    virtual const std::shared_ptr<const SubscriptionToken>& GetSubscriptionToken() const = 0;
    /// Throws std::invalid_argument "Event Item is not the correct type." for an event of another type.
    virtual void Publish(IEvent& eventBase) const = 0;
};

class IEventBus {
public:
    using AsyncCallback = std::function<void(std::shared_future<bool>)>;

    virtual ~IEventBus() = default;

    template <std::derived_from<IEvent> T> SubscriptionResult Subscribe(std::function<void(T&)> action);
    template <std::derived_from<IEvent> T> void Publish(const std::shared_ptr<T>& eventItem)
    {
        PublishUntyped(typeid(T), CheckEvent(eventItem));
    }
    template <std::derived_from<IEvent> T> std::future<bool> PublishAsync(const std::shared_ptr<T>& eventItem)
    {
        return PublishAsyncUntyped(typeid(T), CheckEvent(eventItem), nullptr);
    }
    template <std::derived_from<IEvent> T>
    std::future<bool> PublishAsync(const std::shared_ptr<T>& eventItem, AsyncCallback callback)
    {
        return PublishAsyncUntyped(typeid(T), CheckEvent(eventItem), std::move(callback));
    }

    /// Throws the argument-missing error naming "token" for a null token; an unknown one changes nothing.
    virtual void Unsubscribe(const std::shared_ptr<const SubscriptionToken>& token) = 0;

protected:
    virtual SubscriptionResult SubscribeUntyped(std::type_index type,
                                                std::function<std::shared_ptr<ISubscription>(SubscriptionToken)>) = 0;
    virtual void PublishUntyped(std::type_index type, const std::shared_ptr<IEvent>& eventItem) = 0;
    virtual std::future<bool> PublishAsyncUntyped(std::type_index type, std::shared_ptr<IEvent> eventItem,
                                                  AsyncCallback callback) = 0;

private:
    static std::shared_ptr<IEvent> CheckEvent(std::shared_ptr<IEvent> eventItem);
};

} // namespace EventSystem::Runtime::Bus::Interfaces

namespace EventSystem::Runtime::Bus {

template <class T> class Subscription final : public Interfaces::ISubscription {
public:
    /// Throws the argument-missing error naming "action" or "token".
    Subscription(std::function<void(T&)> action, std::shared_ptr<const SubscriptionToken> token);
    const std::shared_ptr<const SubscriptionToken>& GetSubscriptionToken() const override { return _token; }
    void Publish(IEvent& eventBase) const override
    {
        T* typed = dynamic_cast<T*>(&eventBase);
        if (typed == nullptr) throw std::invalid_argument("Event Item is not the correct type.");
        _action(*typed);
    }

private:
    std::function<void(T&)> _action;
    std::shared_ptr<const SubscriptionToken> _token;
};

namespace Detail {
[[noreturn]] void ThrowMissing(const char* parameter);
} // namespace Detail

template <class T>
Subscription<T>::Subscription(std::function<void(T&)> action, std::shared_ptr<const SubscriptionToken> token)
    : _action(std::move(action)), _token(std::move(token))
{
    if (!_action) Detail::ThrowMissing("action");
    if (!_token) Detail::ThrowMissing("token");
}

template <std::derived_from<IEvent> T>
SubscriptionResult Interfaces::IEventBus::Subscribe(std::function<void(T&)> action)
{
    if (!action) Detail::ThrowMissing("action");
    return SubscribeUntyped(typeid(T), [&action](SubscriptionToken token) {
        return std::make_shared<Subscription<T>>(std::move(action),
                                                 std::make_shared<const SubscriptionToken>(std::move(token)));
    });
}

class EventBus : public Interfaces::IEventBus {
public:
    /// A null configuration means EventBusConfiguration::Default().
    explicit EventBus(std::shared_ptr<const Configuration::IEventBusConfiguration> configuration = nullptr);

    void Unsubscribe(const std::shared_ptr<const SubscriptionToken>& token) override;

    /// Subscriptions held for `type` (tests and tools).
    size_t GetSubscriptionCount(std::type_index type) const;

protected:
    SubscriptionResult
    SubscribeUntyped(std::type_index type,
                     std::function<std::shared_ptr<Interfaces::ISubscription>(SubscriptionToken)> make) override;
    void PublishUntyped(std::type_index type, const std::shared_ptr<IEvent>& eventItem) override;
    std::future<bool> PublishAsyncUntyped(std::type_index type, std::shared_ptr<IEvent> eventItem,
                                          AsyncCallback callback) override;

private:
    // Shared with queued asynchronous publications, so they never outlive what they read.
    struct State {
        std::shared_ptr<const Configuration::IEventBusConfiguration> _eventBusConfiguration;
        std::unordered_map<std::type_index, std::vector<std::shared_ptr<Interfaces::ISubscription>>> _subscriptions;
    };
    static void PublishTo(const State& state, std::type_index type, const std::shared_ptr<IEvent>& eventItem);

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace EventSystem::Runtime::Bus

namespace EventSystem::Runtime::Bus::Engine {

class GlobalEventBus final : public EventBus {
public:
    static GlobalEventBus& Instance();
    template <std::derived_from<IEvent> T> static void Publish(const std::shared_ptr<T>& eventBase)
    {
        static_cast<Interfaces::IEventBus&>(Instance()).Publish(eventBase);
    }
};

} // namespace EventSystem::Runtime::Bus::Engine

namespace EventSystem::Runtime::Bus {

struct EventBusExtensions {
    /// Every CustomEvent reaches `action`, whatever its key.
    static SubscriptionResult Subscribe(Interfaces::IEventBus& bus, const std::string& key,
                                        std::function<void()> action);
    static SubscriptionResult Subscribe(Interfaces::IEventBus& bus, const std::string& key,
                                        std::function<void(ObjectEvent&)> action);
    template <class T> static void Each(const std::vector<T>* elements, const std::function<void(const T&)>& action)
    {
        if (elements == nullptr) return;
        for (const T& element : *elements)
            action(element);
    }
};

} // namespace EventSystem::Runtime::Bus

namespace EventSystem::Runtime::Bus::Extensions {

/// The bus operations under the type IEvent itself: only IEvent's subscribers hear them.
struct EventBusExtensions {
    static void Publish(const std::shared_ptr<IEvent>& eventBase, Interfaces::IEventBus& eventBus)
    {
        eventBus.Publish(eventBase);
    }
    static std::future<bool> PublishAsync(const std::shared_ptr<IEvent>& eventBase, Interfaces::IEventBus& eventBus)
    {
        return eventBus.PublishAsync(eventBase);
    }
    static std::future<bool> PublishAsync(const std::shared_ptr<IEvent>& eventBase, Interfaces::IEventBus& eventBus,
                                          Interfaces::IEventBus::AsyncCallback asyncCallback)
    {
        return eventBus.PublishAsync(eventBase, std::move(asyncCallback));
    }
    static void Unsubscribe(const std::shared_ptr<const SubscriptionToken>& token, Interfaces::IEventBus& eventBus)
    {
        eventBus.Unsubscribe(token);
    }
};

} // namespace EventSystem::Runtime::Bus::Extensions
