/*
 * Keeps preferences in an ordered map that disappears with the object, so every write and delete
 * reports success.
 */
#include "engine/prefs/memory_prefs_store.h"

namespace Engine {

std::optional<PrefValue> MemoryPrefsStore::Read(std::string_view key) const
{
    // The map's transparent std::less<> lets a string_view be looked up without building a
    // std::string.
    auto found = values.find(key);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

bool MemoryPrefsStore::Write(std::string_view key, PrefValue value)
{
    // An existing entry is assigned in place, which also changes its kind; a key string is
    // allocated only for a new entry.
    auto found = values.find(key);
    if (found != values.end())
        found->second = std::move(value);
    else
        values.emplace(std::string(key), std::move(value));
    return true;
}

bool MemoryPrefsStore::HasKey(std::string_view key) const
{
    return values.find(key) != values.end();
}

bool MemoryPrefsStore::DeleteKey(std::string_view key)
{
    auto found = values.find(key);
    if (found != values.end()) values.erase(found);
    return true;
}

bool MemoryPrefsStore::DeleteAll()
{
    values.clear();
    return true;
}

} // namespace Engine
