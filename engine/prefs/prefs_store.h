// prefs_store.h: the preference store: small values (int, float, text) under string keys.
//
// - Each key holds one value of one kind. A missing key gives the caller's default; a key of another
//   kind gives the default and a warning naming the key.
// - Ints are kept as 64-bit (as the file stores them); an int read of a value outside the int range
//   gives the default and an error naming the key, never its low bits.
// - Setting a key of another kind replaces the value and its kind.
// - Back ends: SqlitePrefsStore (the game's, on disk, written through on every set) and
//   MemoryPrefsStore (tests). The static facade Prefs (prefs.h) serves the current one.
// Sections: PrefKind, PrefValue, PrefsStore
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

enum class PrefKind { Int, Float, Text };

/// One stored value; the alternative is its kind (int, float, text, in PrefKind order).
using PrefValue = std::variant<std::int64_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& value)
{
    return static_cast<PrefKind>(value.index());
}

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    /// The value under `key`, or nothing when the key is missing.
    virtual std::optional<PrefValue> Read(std::string_view key) const = 0;
    /// Stores `value` under `key`. False (and an error in the log) when the back end could not keep
    /// it on disk; the value is still served for the rest of the session.
    virtual bool Write(std::string_view key, PrefValue value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    /// Removes the key; false when the back end failed (a missing key is no failure).
    virtual bool DeleteKey(std::string_view key) = 0;
    /// Removes every key.
    virtual bool DeleteAll() = 0;
    /// Makes everything written so far durable in the back end's own file. Sets are written through
    /// already, so nothing is lost without it.
    virtual bool Save() = 0;

    bool SetInt(std::string_view key, int value) { return Write(key, value); }
    bool SetFloat(std::string_view key, float value) { return Write(key, value); }
    bool SetString(std::string_view key, std::string value) { return Write(key, std::move(value)); }
    /// The int under `key`; nothing when missing, of another kind (a warning) or outside the int
    /// range (an error).
    std::optional<int> FindInt(std::string_view key) const;
    /// The float under `key`; nothing when missing or of another kind (a warning).
    std::optional<float> FindFloat(std::string_view key) const;
    /// The text under `key`; nothing when missing or of another kind (a warning).
    std::optional<std::string> FindString(std::string_view key) const;
    /// FindInt, or `defaultValue`.
    int GetInt(std::string_view key, int defaultValue = 0) const { return FindInt(key).value_or(defaultValue); }
    /// FindFloat, or `defaultValue`.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const
    {
        return FindFloat(key).value_or(defaultValue);
    }
    /// FindString, or `defaultValue`.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// The kind of the value under `key`, or nothing when missing.
    std::optional<PrefKind> GetKind(std::string_view key) const;
};

} // namespace Engine
