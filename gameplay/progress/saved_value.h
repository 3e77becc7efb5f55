// saved_value.h: one persisted value with a process-wide cached copy.
//
// - Get() loads the value through SaveManager on its first call (the caller's default when the key
//   is missing or unreadable) and serves the cached copy from then on.
// - Set() puts the value in the cache and saves it at once. It leaves the loaded flag as it is, so
//   a write before any read is read back from the store, which already holds it.
// - Forget() drops the cached copy, as a new process would start.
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

private:
    std::string_view key;
    T defaultValue;
    T cached{};
    bool loaded = false;
};

} // namespace Keelhart::Tidewall::Runtime::Data
