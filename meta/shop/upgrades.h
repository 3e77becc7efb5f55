// upgrades.h: upgrade chains. A chain is a row of rewards with a position; setting the position
// raises Upgraded with the reward there.
//
//   auto container = shopItem.GetContainer<DamageUpgrade>();          // typed view of the chain
//   container->Upgraded.Add(Delegate<DamageUpgrade*>(this, &Tower::OnUpgraded));
//   container->SetCurrentUpgradeIndex(container->CurrentUpgradeIndex() + 1);
//
// - Position rule (BoundUpgradeIndex), chain length L: looped, the position repeats over L - 1
//   (step 0 is only the start; steps 1 .. L - 1 are bought in turn, then the position is 0 again),
//   and a chain of one step stays at 0; not looped, it is clamped to 0 .. L - 1. An empty chain
//   has position 0 and reports nothing.
// - Holders: ShopItem (saved position, shop_item.h), MonoUpgrades (component, mono_upgrades.h),
//   Upgrades<T> (plain, in memory) and UpgradeContainer<T> (a typed view of another holder).
// - GetContainer<T>() makes a new UpgradeContainer<T> over the holder; on an Upgrades<T> it throws
//   std::logic_error ("not implemented"). A container over rewards of another kind throws
//   std::bad_cast when it is made; a raise with a reward of another kind throws too.
// - A container follows its holder's Upgraded for as long as it lives. A holder that is an engine
//   object may go first: the container then throws MissingReferenceError when used.
// Sections: UpgradeReward, CurrencyUpgradeReward, UpgradableProduct, BoundUpgradeIndex,
//           IUpgradeHolder, UpgradeContainer<T>, Upgrades<T>
#pragma once

#include "engine/event.h"
#include "engine/object.h"
#include "services/economy/products.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Keelhart::Meta::Runtime::Upgrades {

/// A chain step's reward. Taking it does nothing: a chain acts through Upgraded and through the
/// kinds derived from it.
class UpgradeReward : public Economic::Rewards::Interfaces::IReward {
public:
    void TakeReward() override {}
};

/// A chain step that pays a currency when it is taken (daily rewards, shop upgrades that pay out).
class CurrencyUpgradeReward : public UpgradeReward {
public:
    ::Engine::Ref<Economic::Currencies::Currency> Currency;
    int Count = 0;

    /// Adds Count (saturating); an unset or destroyed currency throws MissingReferenceError.
    void TakeReward() override;

    static void Bind(::Engine::TypeBuilder<CurrencyUpgradeReward>& type);
};

/// One step of a chain: an upgrade reward and any price.
class UpgradableProduct : public Economic::Products::ProductBase<UpgradeReward, Economic::Prices::Interfaces::IPrice> {
};

/// The chain position rule for `value` on a chain of `length` steps (see the header comment).
int BoundUpgradeIndex(int value, int length, bool isLooped);

template <class T> class UpgradeContainer;

class IUpgradeHolder {
public:
    virtual ~IUpgradeHolder() = default;

    /// The chain's rewards in order; valid while the holder lives.
    virtual const std::vector<UpgradeReward*>& GetUpgrades() = 0;
    virtual bool GetIsLoopedUpgrades() const = 0;
    virtual void SetIsLoopedUpgrades(bool value) = 0;
    virtual int CurrentUpgradeIndex() = 0;
    virtual void SetCurrentUpgradeIndex(int value) = 0;
    /// The reward at the position; null for an empty chain.
    virtual UpgradeReward* CurrentUpgrade() = 0;
    virtual ::Engine::Event<UpgradeReward*>& GetUpgraded() = 0;

    /// A new typed view over this holder (std::logic_error when the holder makes none).
    template <class T> std::unique_ptr<UpgradeContainer<T>> GetContainer();

protected:
    /// The holder a container is made over: itself, none (Upgrades<T>) or the viewed holder.
    virtual IUpgradeHolder* ContainerHolder() { return this; }
    template <class T> friend class UpgradeContainer;
};

template <class T> class UpgradeContainer : public IUpgradeHolder {
    static_assert(std::is_base_of_v<UpgradeReward, T>, "T must be an upgrade reward");

public:
    explicit UpgradeContainer(IUpgradeHolder& holder)
        : _holder(&holder), _anchor(dynamic_cast<::Engine::Object*>(&holder))
    {
        _hasAnchor = static_cast<bool>(_anchor);
        for (UpgradeReward* reward : holder.GetUpgrades())
            Upgrades.push_back(Cast(reward));
        _subscription =
            holder.GetUpgraded().Subscribe(::Engine::Delegate<UpgradeReward*>(this, &UpgradeContainer::Forward));
    }
    UpgradeContainer(const UpgradeContainer&) = delete;
    UpgradeContainer& operator=(const UpgradeContainer&) = delete;

    /// The holder's rewards as T, taken when the container was made.
    std::vector<T*> Upgrades;
    /// Raised with the holder's reward as T whenever the holder's position is set.
    ::Engine::Event<T*> Upgraded;

    /// The holder's current reward when it is a T; null otherwise.
    T* CurrentUpgradeTyped() { return dynamic_cast<T*>(Holder().CurrentUpgrade()); }

    const std::vector<UpgradeReward*>& GetUpgrades() override { return Holder().GetUpgrades(); }
    /// The container's own flag; the holder keeps its own.
    bool GetIsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool value) override { _isLoopedUpgrades = value; }
    int CurrentUpgradeIndex() override { return Holder().CurrentUpgradeIndex(); }
    void SetCurrentUpgradeIndex(int value) override { Holder().SetCurrentUpgradeIndex(value); }
    UpgradeReward* CurrentUpgrade() override { return Holder().CurrentUpgrade(); }
    ::Engine::Event<UpgradeReward*>& GetUpgraded() override { return Holder().GetUpgraded(); }

protected:
    IUpgradeHolder* ContainerHolder() override { return Holder().ContainerHolder(); }

private:
    IUpgradeHolder& Holder()
    {
        if (_hasAnchor && !_anchor) throw ::Engine::MissingReferenceError("The upgrade holder has been destroyed.");
        return *_holder;
    }
    static T* Cast(UpgradeReward* reward)
    {
        T* typed = dynamic_cast<T*>(reward);
        if (typed == nullptr && reward != nullptr) throw std::bad_cast();
        return typed;
    }
    void Forward(UpgradeReward* reward)
    {
        T* typed = Cast(reward);
        if (!Upgraded.IsEmpty()) Upgraded.Invoke(typed);
    }

    IUpgradeHolder* _holder;
    ::Engine::Ref<::Engine::Object> _anchor;
    bool _hasAnchor = false;
    bool _isLoopedUpgrades = false;
    ::Engine::Subscription<UpgradeReward*> _subscription;
};

template <class T> std::unique_ptr<UpgradeContainer<T>> IUpgradeHolder::GetContainer()
{
    IUpgradeHolder* holder = ContainerHolder();
    if (holder == nullptr) throw std::logic_error("GetContainer is not implemented for this upgrade holder.");
    return std::make_unique<UpgradeContainer<T>>(*holder);
}

/// A chain kept in memory: the position starts where the constructor puts it, as passed.
template <class T> class Upgrades : public IUpgradeHolder {
    static_assert(std::is_base_of_v<UpgradeReward, T>, "T must be an upgrade reward");

public:
    Upgrades(std::vector<std::shared_ptr<T>> upgrades, int currentUpgrade, bool isLoopedUpgrades)
        : Array(std::move(upgrades)), IsLoopedUpgrades(isLoopedUpgrades), _currentUpgradeIndex(currentUpgrade)
    {
        for (const auto& reward : Array)
            _rewards.push_back(reward.get());
    }

    std::vector<std::shared_ptr<T>> Array;
    bool IsLoopedUpgrades = false;
    /// Raised with the reward at the new position whenever it is set.
    ::Engine::Event<T*> Upgraded;

    T* CurrentUpgradeTyped() const
    {
        if (_currentUpgradeIndex < 0 || _currentUpgradeIndex >= static_cast<int>(Array.size())) return nullptr;
        return Array[static_cast<size_t>(_currentUpgradeIndex)].get();
    }

    const std::vector<UpgradeReward*>& GetUpgrades() override { return _rewards; }
    bool GetIsLoopedUpgrades() const override { return IsLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool value) override { IsLoopedUpgrades = value; }
    int CurrentUpgradeIndex() override { return _currentUpgradeIndex; }
    void SetCurrentUpgradeIndex(int value) override
    {
        _currentUpgradeIndex = BoundUpgradeIndex(value, static_cast<int>(Array.size()), IsLoopedUpgrades);
        T* current = CurrentUpgradeTyped();
        if (!Upgraded.IsEmpty()) Upgraded.Invoke(current);
        if (!_upgraded.IsEmpty()) _upgraded.Invoke(current);
    }
    /// Null while the position (as constructed) is outside the array.
    UpgradeReward* CurrentUpgrade() override { return CurrentUpgradeTyped(); }
    ::Engine::Event<UpgradeReward*>& GetUpgraded() override { return _upgraded; }

protected:
    IUpgradeHolder* ContainerHolder() override { return nullptr; }

private:
    int _currentUpgradeIndex = 0;
    std::vector<UpgradeReward*> _rewards;
    ::Engine::Event<UpgradeReward*> _upgraded;
};

} // namespace Keelhart::Meta::Runtime::Upgrades
