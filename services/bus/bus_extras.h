// bus_extras.h: the bus library's exception kinds, handler priorities and its proxy component.
//
// Nothing in the game raises these exceptions or reads the priorities; BehaviourProxy holds no
// subscription yet, so reading it throws std::logic_error ("The method or operation is not
// implemented.").
#pragma once

#include "engine/component.h"
#include "engine/types/enum_table.h"
#include "services/bus/event_bus.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace EventSystem::Runtime::Bus::Enums {

ENG_ENUM(HandlerPriority, uint8_t, Lowest = 1, Low = 2, Medium = 3, High = 4, Highest = 5)

} // namespace EventSystem::Runtime::Bus::Enums

namespace EventSystem::Runtime::Bus::Interfaces {

class IProxy {
public:
    virtual ~IProxy() = default;
    virtual SubscriptionToken GetSubscription() const = 0;
};

} // namespace EventSystem::Runtime::Bus::Interfaces

namespace EventSystem::Runtime::Bus::Exceptions {

class AlreadyRegisteredException : public std::runtime_error {
public:
    AlreadyRegisteredException() : std::runtime_error("The event proxy was already registered.") {}
    explicit AlreadyRegisteredException(const std::string& message) : std::runtime_error(message) {}
    /// "Event proxy: <proxy> was already registered on this event bus".
    AlreadyRegisteredException(const std::string& eventProxy, Interfaces::IEventBus* eventBus)
        : std::runtime_error("Event proxy: " + eventProxy + " was already registered on this event bus"),
          EventProxy(eventProxy), EventBus(eventBus)
    {
    }
    std::string EventProxy;
    Interfaces::IEventBus* EventBus = nullptr;
};

class TypeNotRegisteredException : public std::runtime_error {
public:
    TypeNotRegisteredException() : std::runtime_error("The type is not registered.") {}
    explicit TypeNotRegisteredException(const std::string& message) : std::runtime_error(message) {}
    TypeNotRegisteredException(const std::string& message, std::type_index type)
        : std::runtime_error(message), NonRegisteredType(type)
    {
    }
    std::type_index NonRegisteredType = typeid(void);
};

} // namespace EventSystem::Runtime::Bus::Exceptions

namespace EventSystem::Runtime::Bus::Engine {

class BehaviourProxy final : public ::Engine::Behaviour, public Interfaces::IProxy {
    ENG_OBJECT(BehaviourProxy, ::Engine::Behaviour)
public:
    SubscriptionToken GetSubscription() const override
    {
        throw std::logic_error("The method or operation is not implemented.");
    }
};

} // namespace EventSystem::Runtime::Bus::Engine
