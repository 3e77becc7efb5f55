// listener_set.h: the listener set of an asset event (both event frameworks use it).
//
// - A set: adding a listener that is already in it keeps one entry; removing an absent one does
//   nothing. Entries keep the order they were added in (the game promises no order).
// - A raise walks a snapshot: a listener added or removed during the raise takes effect from the
//   next raise, so a response that disables its own listener is safe. The list is copy-on-write,
//   so a raise allocates nothing unless the set changes while it runs.
// - A listener that is an engine object is held through a Ref and skipped once destroyed, so a
//   destroyed component is never called even if it did not unregister.
// - An exception in a listener ends the walk and reaches the raiser.
#pragma once

#include "engine/object.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Utils::SO::Events {

template <class L> class ListenerSet {
public:
    /// Adds `listener` unless it is already in the set.
    void Add(L& listener)
    {
        if (Contains(listener)) return;
        std::vector<Entry>& list = Writable();
        // A destroyed listener's address may come back as a new object's.
        std::erase_if(list, [](const Entry& e) { return !e.IsLive(); });
        Entry entry{&listener, {}, false};
        if (auto* object = dynamic_cast<::Engine::Object*>(&listener)) {
            entry.object = ::Engine::Ref<::Engine::Object>(object);
            entry.isObject = true;
        }
        list.push_back(std::move(entry));
    }

    void Remove(L& listener)
    {
        if (!Contains(listener)) return;
        std::erase_if(Writable(), [&](const Entry& e) { return e.listener == &listener || !e.IsLive(); });
    }

    bool Contains(const L& listener) const
    {
        return entries && std::any_of(entries->begin(), entries->end(),
                                      [&](const Entry& e) { return e.listener == &listener && e.IsLive(); });
    }
    /// Listeners in the set, destroyed ones not counted.
    size_t Count() const
    {
        return entries ? static_cast<size_t>(
                             std::count_if(entries->begin(), entries->end(), [](const Entry& e) { return e.IsLive(); }))
                       : 0;
    }

    /// Calls `call(listener)` for every listener in the set when the walk starts (see above).
    template <class F> void ForEach(F&& call) const
    {
        std::shared_ptr<const std::vector<Entry>> snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot)
            if (entry.IsLive()) call(*entry.listener);
    }

private:
    struct Entry {
        L* listener;
        ::Engine::Ref<::Engine::Object> object; // set when the listener is an engine object
        bool isObject;
        bool IsLive() const { return !isObject || object.IsAlive(); }
    };

    std::vector<Entry>& Writable()
    {
        if (!entries)
            entries = std::make_shared<std::vector<Entry>>();
        else if (entries.use_count() > 1) // a raise holds the current list
            entries = std::make_shared<std::vector<Entry>>(*entries);
        return *entries;
    }

    std::shared_ptr<std::vector<Entry>> entries;
};

} // namespace Utils::SO::Events
