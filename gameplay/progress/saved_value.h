// saved_value.h: one persisted value with a process-wide cached copy.
//
// - Get() loads the value through SaveManager on its first call (the caller's default when the key
//   is missing or unreadable) and serves the cached copy from then on.
// - Set() puts the value in the cache and saves it at once. It leaves the loaded flag as it is, so
//   a write before any read is read back from the store, which already holds it.
// - Forget() drops the cached copy, as a new process would start.
// - A count (SavedCount) goes through SaveManager::LoadCounter and SaveCounter: a stored int
//   maximum is refused on reading, and a write of it is refused, so one more never overflows.
#pragma once

#include "services/save/save_manager.h"

#include <string_view>

namespace Keelhart::Tidewall::Runtime::Data {

template <class T> class SavedValue {
public:
    SavedValue(std::string_view storeKey, T fallback) : key(storeKey), defaultValue(std::move(fallback)) {}

    const T& Get()
    {
        if (!loaded) {
            cached = Modules::Saving::Runtime::SaveManager::Load(key, defaultValue);
            loaded = true;
        }
        return cached;
    }
    void Set(T value)
    {
        cached = std::move(value);
        Modules::Saving::Runtime::SaveManager::Save(key, cached);
    }
    void Forget()
    {
        cached = T{};
        loaded = false;
    }

protected:
    std::string_view key;
    T defaultValue;
    T cached{};
    bool loaded = false;
};

class SavedCount final : public SavedValue<int> {
public:
    using SavedValue<int>::SavedValue;

    int Get()
    {
        if (!loaded) {
            cached = Modules::Saving::Runtime::SaveManager::LoadCounter(key, defaultValue);
            loaded = true;
        }
        return cached;
    }
    void Set(int value)
    {
        if (Modules::Saving::Runtime::SaveManager::SaveCounter(key, value)) cached = value;
    }
};

} // namespace Keelhart::Tidewall::Runtime::Data
