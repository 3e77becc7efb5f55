/*
 * Builds the typed getters on the virtual Read, so back ends deal only in PrefValue. The Find
 * methods share one kind check and return nothing on a mismatch, which the Get methods turn into
 * the caller's default.
 */
#include "engine/prefs/prefs_store.h"

#include "engine/log.h"

#include <limits>

namespace Engine {
namespace {

const char* KindName(PrefKind kind)
{
    switch (kind) {
    case PrefKind::Int:
        return "an int";
    case PrefKind::Float:
        return "a float";
    default:
        return "a text";
    }
}

/// The value under `key` when it is of `kind`; a value of another kind is reported.
template <class V> std::optional<V> ReadAs(const PrefsStore& store, std::string_view key, PrefKind kind)
{
    std::optional<PrefValue> value = store.Read(key);
    if (!value) return std::nullopt;
    // V must be the alternative that `kind` names, since get_if tests the type while `kind` only
    // words the warning. A float read through FindInt logs "holds a float, not an int".
    if (V* found = std::get_if<V>(&*value)) return std::move(*found);
    Log::Warning("Preferences: '" + std::string(key) + "' holds " + KindName(KindOf(*value)) + ", not " +
                 KindName(kind) + "; the default is used");
    return std::nullopt;
}

} // namespace

std::optional<int> PrefsStore::FindInt(std::string_view key) const
{
    std::optional<std::int64_t> value = ReadAs<std::int64_t>(*this, key, PrefKind::Int);
    if (!value) return std::nullopt;
    // The comparison is done in 64 bits, before the cast: a stored 3000000000 is above 2147483647,
    // so it is reported instead of wrapping to a negative int.
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        Log::Error("Preferences: '" + std::string(key) + "' holds " + std::to_string(*value) +
                   ", outside the int range; the default is used");
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<float> PrefsStore::FindFloat(std::string_view key) const
{
    return ReadAs<float>(*this, key, PrefKind::Float);
}

std::optional<std::string> PrefsStore::FindString(std::string_view key) const
{
    return ReadAs<std::string>(*this, key, PrefKind::Text);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::optional<std::string> found = FindString(key);
    return found ? std::move(*found) : std::string(defaultValue);
}

std::optional<PrefKind> PrefsStore::GetKind(std::string_view key) const
{
    auto value = Read(key);
    // Reads the value directly, so asking for the kind never logs a mismatch.
    return value ? std::optional(KindOf(*value)) : std::nullopt;
}

} // namespace Engine
