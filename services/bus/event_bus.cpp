/*
 * Delivers events to the handlers listed under a type key, either on the publishing thread or on
 * two shared worker threads. Subscribing files a handler under its type with a fresh token, and
 * that token later finds it again for removal. Both publishing paths end in PublishTo, which
 * copies the type's list under the lock and calls the handlers from the copy. The asynchronous
 * path wraps that walk in a queued task and reports the outcome through promises.
 */
#include "services/bus/event_bus.h"

#include "core/extensions/exceptions.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

namespace EventSystem::Runtime::Bus {

namespace {

// Not recursive, so code holding it must not call a bus method that takes it.
std::mutex& SubscriptionsLock()
{
    static std::mutex lock;
    return lock;
}

// The bus's own worker threads; joined when the process ends, after the queued work has run.
class Workers {
public:
    Workers()
    {
        SubscriptionsLock(); // made first, so it outlives the threads that publish at exit
        for (int i = 0; i < 2; ++i)
            threads.emplace_back([this] { Run(); });
    }
    ~Workers()
    {
        {
            std::lock_guard guard(lock);
            // Set under the lock so that a worker which has just found the queue empty cannot go
            // to sleep between this write and the notification and miss it.
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void Post(std::function<void()> task)
    {
        {
            std::lock_guard guard(lock);
            tasks.push_back(std::move(task));
        }
        wake.notify_one();
    }

    // The threads start with the first asynchronous publication; a process that only publishes
    // synchronously never creates them.
    static Workers& Shared()
    {
        static Workers workers;
        return workers;
    }

private:
    void Run()
    {
        while (true) {
            std::function<void()> task;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return stopping || !tasks.empty(); });
                // An empty queue after the wait means stopping is set. With tasks still queued the
                // worker keeps taking them, so shutdown drains the queue first.
                if (tasks.empty()) return;
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            task(); // tasks catch everything themselves
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    bool stopping = false;
};

} // namespace

namespace Detail {
void ThrowMissing(const char* parameter)
{
    throw Keelhart::Modules::Extensions::Exceptions::ArgumentMissingError(parameter);
}
} // namespace Detail

Guid Guid::NewGuid()
{
    thread_local std::mt19937_64 random{std::random_device{}()};
    return {random(), random()};
}

std::string Guid::ToString() const
{
    char text[40];
    // A high of 0x0123456789abcdef and a low of 0x0011223344556677 give
    // 01234567-89ab-cdef-0011-223344556677: 36 characters and the terminator, within the 40 bytes.
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xffff),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return text;
}

std::shared_ptr<IEvent> Interfaces::IEventBus::CheckEvent(std::shared_ptr<IEvent> eventItem)
{
    if (!eventItem) Detail::ThrowMissing("eventItem");
    return eventItem;
}

EventBus::EventBus(std::shared_ptr<const Configuration::IEventBusConfiguration> configuration)
{
    // Never left null, because PublishTo reads it unchecked.
    state->_eventBusConfiguration =
        configuration ? std::move(configuration) : Configuration::EventBusConfiguration::Default();
}

SubscriptionResult
EventBus::SubscribeUntyped(std::type_index type,
                           std::function<std::shared_ptr<Interfaces::ISubscription>(SubscriptionToken)> make)
{
    // Built before the lock is taken, so an exception here leaves the lists untouched.
    std::shared_ptr<Interfaces::ISubscription> subscription = make(SubscriptionToken{Guid::NewGuid(), type});
    // Reads the token before the subscription pointer is moved into the list.
    SubscriptionResult result{subscription->GetSubscriptionToken(), {}};
    std::lock_guard guard(SubscriptionsLock());
    state->_subscriptions[type].push_back(std::move(subscription));
    return result;
}

void EventBus::Unsubscribe(const std::shared_ptr<const SubscriptionToken>& token)
{
    if (!token) Detail::ThrowMissing("token");
    std::lock_guard guard(SubscriptionsLock());
    auto found = state->_subscriptions.find(token->EventItemType);
    if (found == state->_subscriptions.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Tokens match by Guid value, so a copy of the token removes the subscription too.
        if ((*it)->GetSubscriptionToken()->Token == token->Token) {
            list.erase(it);
            return;
        }
    }
}

size_t EventBus::GetSubscriptionCount(std::type_index type) const
{
    std::lock_guard guard(SubscriptionsLock());
    auto found = state->_subscriptions.find(type);
    return found == state->_subscriptions.end() ? 0 : found->second.size();
}

void EventBus::PublishUntyped(std::type_index type, const std::shared_ptr<IEvent>& eventItem)
{
    PublishTo(*state, type, eventItem);
}

void EventBus::PublishTo(const State& state, std::type_index type, const std::shared_ptr<IEvent>& eventItem)
{
    // The copy shares ownership of the subscriptions, so one that a handler removes mid-walk stays
    // alive and is still called this time.
    std::vector<std::shared_ptr<Interfaces::ISubscription>> copy;
    {
        std::lock_guard guard(SubscriptionsLock());
        auto found = state._subscriptions.find(type);
        if (found != state._subscriptions.end()) copy = found->second;
    }
    const bool rethrow = state._eventBusConfiguration->GetThrowSubscriberException();
    for (const auto& subscription : copy) {
        try {
            subscription->Publish(*eventItem);
        } catch (...) {
            // With three handlers and the second throwing, the third runs if rethrow is false and
            // is skipped if it is true.
            if (rethrow) throw;
        }
    }
}

std::future<bool> EventBus::PublishAsyncUntyped(std::type_index type, std::shared_ptr<IEvent> eventItem,
                                                AsyncCallback callback)
{
    // Held by shared_ptr because std::function needs a copyable callable and a promise can only be
    // moved.
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> result = done->get_future();
    // The callback gets its own view of the result, so the caller keeps the returned future.
    auto forCallback = std::make_shared<std::promise<bool>>();
    Workers::Shared().Post(
        [state = state, type, eventItem = std::move(eventItem), done, forCallback, callback = std::move(callback)] {
            try {
                PublishTo(*state, type, eventItem);
                // True means the walk finished, even with no subscribers or with handler
                // exceptions dropped. It is set before the callback runs, so a waiter on the
                // returned future may continue before the callback has.
                done->set_value(true);
                forCallback->set_value(true);
            } catch (...) {
                done->set_exception(std::current_exception());
                forCallback->set_exception(std::current_exception());
            }
            if (callback) {
                try {
                    callback(forCallback->get_future().share());
                } catch (...) {
                    // Nobody can receive it here; a throwing callback must not end the process.
                }
            }
        });
    return result;
}

} // namespace EventSystem::Runtime::Bus

namespace EventSystem::Runtime::Bus::Configuration {

const std::shared_ptr<const EventBusConfiguration>& EventBusConfiguration::Default()
{
    static const std::shared_ptr<const EventBusConfiguration> configuration =
        std::make_shared<const EventBusConfiguration>(false);
    return configuration;
}

} // namespace EventSystem::Runtime::Bus::Configuration

namespace EventSystem::Runtime::Bus::Engine {

GlobalEventBus& GlobalEventBus::Instance()
{
    static GlobalEventBus instance; // created once, even when threads race on the first use
    return instance;
}

} // namespace EventSystem::Runtime::Bus::Engine

namespace EventSystem::Runtime::Bus {

SubscriptionResult EventBusExtensions::Subscribe(Interfaces::IEventBus& bus, const std::string& /*key*/,
                                                 std::function<void()> action)
{
    return bus.Subscribe<CustomEvent>([action = std::move(action)](CustomEvent&) {
        // The wrapping lambda is never empty, so Subscribe accepts an empty action and the
        // subscription then does nothing. The ObjectEvent overload passes its action straight on,
        // and an empty one throws.
        if (action) action();
    });
}

SubscriptionResult EventBusExtensions::Subscribe(Interfaces::IEventBus& bus, const std::string& /*key*/,
                                                 std::function<void(ObjectEvent&)> action)
{
    return bus.Subscribe<ObjectEvent>(std::move(action));
}

} // namespace EventSystem::Runtime::Bus
