#include "engine/prefs/prefs_store.h"

namespace Engine {

int PrefsStore::GetInt(std::string_view key, int defaultValue) const
{
    auto value = Read(key);
    const int* found = value ? std::get_if<int>(&*value) : nullptr;
    return found ? *found : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const
{
    auto value = Read(key);
    const float* found = value ? std::get_if<float>(&*value) : nullptr;
    return found ? *found : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto value = Read(key);
    std::string* found = value ? std::get_if<std::string>(&*value) : nullptr;
    return found ? std::move(*found) : std::string(defaultValue);
}

std::optional<PrefKind> PrefsStore::GetKind(std::string_view key) const
{
    auto value = Read(key);
    return value ? std::optional(KindOf(*value)) : std::nullopt;
}

} // namespace Engine
