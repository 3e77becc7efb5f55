// save_manager.h: the static save facade every persisted value of the game goes through.
//
//   SaveManager::Save("LevelIndex", 3);
//   int level = SaveManager::Load("LevelIndex", 0);
// - The back end is SaveConfig's, taken on the first use and kept for the process (a missing
//   SaveConfig asset fails that first use with the loader's error); tests install their own with
//   SetService.
// - Load returns the caller's default for a missing key and for a stored value that cannot be read
//   (logged as an error naming the key).
// - Counts the game adds to go through LoadCounter and SaveCounter, so that no count read from a
//   save can overflow.
// - Main thread only.
#pragma once

#include "services/save/save_service.h"

#include <concepts>
#include <memory>

namespace Keelhart::Modules::Saving::Runtime {

class SaveManager {
public:
    template <class T> static bool Save(std::string_view key, const T& value) { return Service().Save(key, value); }
    static bool Save(std::string_view key, const char* value) { return Service().Save(key, std::string(value)); }
    /// Calls `factory` once, now, and stores its result.
    template <class F>
    requires std::invocable<F>
    static bool Save(std::string_view key, F&& factory) { return Service().Save(key, std::forward<F>(factory)()); }
    template <class T> static T Load(std::string_view key, T defaultValue)
    {
        return Service().Load(key, std::move(defaultValue));
    }
    static std::string Load(std::string_view key, const char* defaultValue)
    {
        return Service().Load(key, std::string(defaultValue));
    }
    /// A count the game adds one to: Load, except that a stored int maximum (one more would overflow)
    /// is refused with a warning naming the key and gives `defaultValue`.
    static int LoadCounter(std::string_view key, int defaultValue);
    /// Save of a count; the int maximum is refused (CheckCount) and nothing is stored.
    static bool SaveCounter(std::string_view key, int value) { return CheckCount(key, value) && Save(key, value); }
    /// False, with a warning naming the key, for the int maximum: a count never reaches it.
    static bool CheckCount(std::string_view key, int value);
    static bool HasKey(std::string_view key) { return Service().HasKey(key); }
    static void DeleteKey(std::string_view key) { Service().DeleteKey(key); }
    static void DeleteAll() { Service().DeleteAll(); }
    /// The text form of the stored value: decimal int, shortest float, the text; empty when missing.
    static std::string LoadRaw(std::string_view key) { return Service().LoadRaw(key).ToText(); }
    static bool SaveRaw(std::string_view key, const Interfaces::UntypedValue& value)
    {
        return Service().SaveRaw(key, value);
    }
    static std::vector<std::string> GetAllKeys() { return Service().GetAllKeys(); }

    /// The back end, taken from SaveConfig on first use.
    static Interfaces::IRawSaveService& Service();
    /// Takes the back end now; false with `error` naming SaveConfig's file when the asset is missing
    /// or its back end cannot save.
    static bool Initialize(std::string& error);
    /// Replaces the back end (tests); null goes back to SaveConfig's on the next use.
    static void SetService(std::shared_ptr<Interfaces::IRawSaveService> service);
};

} // namespace Keelhart::Modules::Saving::Runtime
