// dispose.h: releasing event subscriptions.
//
//   EventManager::Add(MainEnumEvent::Restart, Delegate<>(this, &GameLogic::Restart)).AddTo(_disposal);
//   ... _disposal.Dispose();   // when the component is disabled or destroyed
//
// - DisposeContainer undoes one subscription. Copies share it: invoking any copy releases it once,
//   and later invokes do nothing (even when the same handler was subscribed again meanwhile).
// - EventDisposal collects containers and releases them first to last on Dispose(); a container
//   added while it disposes is released in the same call. Its destructor disposes too.
#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace EventSystem::Runtime::Core::Dispose {

class EventDisposal;

class DisposeContainer {
public:
    DisposeContainer() = default;
    explicit DisposeContainer(std::function<void()> disposeAction)
        : _disposeAction(std::make_shared<std::function<void()>>(std::move(disposeAction)))
    {
    }

    /// Releases the subscription the first time; nothing afterwards.
    void Invoke();
    /// Adds this container to `disposal` and returns it.
    DisposeContainer& AddTo(EventDisposal& disposal);
    /// True while the subscription has not been released.
    bool IsPending() const { return _disposeAction && *_disposeAction; }

private:
    std::shared_ptr<std::function<void()>> _disposeAction;
};

class EventDisposal {
public:
    EventDisposal() = default;
    ~EventDisposal() { Dispose(); }
    EventDisposal(const EventDisposal&) = delete;
    EventDisposal& operator=(const EventDisposal&) = delete;

    void Add(DisposeContainer container) { _disposeActions.push_back(std::move(container)); }
    /// Releases every collected subscription, first to last; the disposal can collect again afterwards.
    void Dispose();
    size_t GetCount() const { return _disposeActions.size(); }

private:
    std::deque<DisposeContainer> _disposeActions;
};

struct EventDisposalExtension {
    /// Adds `container` to `disposal` and returns the same container.
    static DisposeContainer AddTo(DisposeContainer container, EventDisposal& disposal)
    {
        disposal.Add(container);
        return container;
    }
};

inline void DisposeContainer::Invoke()
{
    if (_disposeAction && *_disposeAction) {
        (*_disposeAction)();
        *_disposeAction = nullptr;
    }
}

inline DisposeContainer& DisposeContainer::AddTo(EventDisposal& disposal)
{
    disposal.Add(*this);
    return *this;
}

inline void EventDisposal::Dispose()
{
    while (!_disposeActions.empty()) {
        DisposeContainer container = std::move(_disposeActions.front());
        _disposeActions.pop_front();
        container.Invoke();
    }
}

} // namespace EventSystem::Runtime::Core::Dispose
