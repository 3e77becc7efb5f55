// memory_prefs_store.h: a preference store that lives in memory only (tests, fallback).
#pragma once

#include "engine/prefs/prefs_store.h"

#include <map>

namespace Engine {

class MemoryPrefsStore final : public PrefsStore {
public:
    std::optional<PrefValue> Read(std::string_view key) const override;
    bool Write(std::string_view key, PrefValue value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    bool Save() override { return true; }

private:
    std::map<std::string, PrefValue, std::less<>> values;
};

} // namespace Engine
