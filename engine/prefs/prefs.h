// prefs.h: the static preference facade over the current store.
//
// - The first use opens the game's store, "prefs.sqlite" in the persistent data folder. When that
//   cannot be opened the error is logged and an in-memory store serves the session.
// - Tests install a MemoryPrefsStore with SetStore (the EngineTest fixture does) and never touch
//   the player's file.
// - Main thread only.
#pragma once

#include "engine/prefs/prefs_store.h"

#include <filesystem>
#include <memory>

namespace Engine {

class Prefs {
public:
    /// The current store, opening the default one on first use.
    static PrefsStore& Store();
    /// Replaces the current store; null goes back to the default store on the next use.
    static void SetStore(std::unique_ptr<PrefsStore> store);
    /// Where the default store lives.
    static std::filesystem::path DefaultFile();

    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static bool SetString(std::string_view key, std::string value) { return Store().SetString(key, std::move(value)); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f)
    {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {})
    {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
    static bool DeleteAll() { return Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

} // namespace Engine
