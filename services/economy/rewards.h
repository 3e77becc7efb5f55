// rewards.h: what a product, a quest or the end of a run grants. Plain records filled in by authors.
//
// - CurrencyReward: adds Count to the currency (saturating at the int limits). In data its currency
//   field is "\u0421urrency": the first letter is the Cyrillic capital Es, as authored assets spell it.
// - CustomEventReward: raises the plain event _eventKey on the EventManager.
// - VoidEventReward / IntEventReward: invoke their asset event (IntEvent sends its stored value).
// - ChestReward: takes each reward of Rewards in order.
// Sections: IReward, CurrencyReward, CustomEventReward, VoidEventReward, IntEventReward, ChestReward
#pragma once

#include "services/asset_events/game_event.h"
#include "services/economy/currency.h"

#include <memory>
#include <string>
#include <vector>

namespace Keelhart::Meta::Runtime::Economic::Rewards::Interfaces {

class IReward {
public:
    virtual ~IReward() = default;
    virtual void TakeReward() = 0;
};

} // namespace Keelhart::Meta::Runtime::Economic::Rewards::Interfaces

namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes {

using Interfaces::IReward;

class CurrencyReward : public IReward {
public:
    CurrencyReward() = default;
    CurrencyReward(::Engine::Ref<Currencies::Currency> currency, int count)
        : Currency(std::move(currency)), Count(count)
    {
    }

    /// Data field "\u0421urrency" (Cyrillic first letter).
    ::Engine::Ref<Currencies::Currency> Currency;
    int Count = 0;

    /// An unset or destroyed currency throws MissingReferenceError.
    void TakeReward() override;

    static void Bind(::Engine::TypeBuilder<CurrencyReward>& type);
};

class CustomEventReward : public IReward {
public:
    CustomEventReward() = default;
    explicit CustomEventReward(std::string eventKey) : _eventKey(std::move(eventKey)) {}

    void TakeReward() override;
    static void Bind(::Engine::TypeBuilder<CustomEventReward>& type);

private:
    std::string _eventKey;
};

/// An unset or destroyed event throws MissingReferenceError (both event rewards).
class VoidEventReward : public IReward {
public:
    VoidEventReward() = default;
    explicit VoidEventReward(::Engine::Ref<::Utils::SO::Events::VoidEvent> event) : _event(std::move(event)) {}

    void TakeReward() override { _event->Invoke(); }
    static void Bind(::Engine::TypeBuilder<VoidEventReward>& type);

private:
    ::Engine::Ref<::Utils::SO::Events::VoidEvent> _event;
};

class IntEventReward : public IReward {
public:
    IntEventReward() = default;
    explicit IntEventReward(::Engine::Ref<::Utils::SO::Events::IntEvent> event) : _event(std::move(event)) {}

    void TakeReward() override { _event->Invoke(); }
    static void Bind(::Engine::TypeBuilder<IntEventReward>& type);

private:
    ::Engine::Ref<::Utils::SO::Events::IntEvent> _event;
};

} // namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes

namespace Core::Meta::Economic::Rewards {

class ChestReward : public ::Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward {
public:
    std::vector<std::unique_ptr<IReward>> Rewards;

    void TakeReward() override;
    static void Bind(::Engine::TypeBuilder<ChestReward>& type);
};

} // namespace Core::Meta::Economic::Rewards
