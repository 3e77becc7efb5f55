/*
 * Keeps values in the preference store and, beside them, a numbered list of keys that GetAllKeys
 * walks. Typed saves write the value and then call Index; raw saves write only the value. Deleting
 * a key hides its slot without freeing it, so slot numbers stay fixed until DeleteAll. Nothing is
 * cached here: all state sits in the store.
 */
#include "services/save/preferences_save_service.h"

#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/serialization/serializer.h"
#include "engine/text.h"

#include <cmath>
#include <limits>

namespace Keelhart::Modules::Saving::Runtime::Services {
namespace {

using Utils::Serialization::Json;
using Utils::Serialization::UntypedValue;

using Engine::Prefs;

// The prefix keeps index entries apart from slots: the key "0" is indexed as "ss i.0", while slot
// 0 is "ss.0".
std::string IndexKey(std::string_view key)
{
    return "ss i." + std::string(key);
}
std::string SlotKey(int slot)
{
    return "ss." + std::to_string(slot);
}

} // namespace

bool PreferencesSaveService::SaveValue(std::string_view key, const UntypedValue& value)
{
    const Json& json = value.value;
    bool stored;
    // Type name and JSON kind must both match; otherwise the value falls through to JSON text, as
    // a bool does: true is stored as "true".
    if (value.typeName == "int" && json.is_number_integer()) {
        stored = Prefs::SetInt(key, json.get<int>());
    } else if (value.typeName == "float" && json.is_number()) {
        stored = Prefs::SetFloat(key, json.get<float>());
    } else if (value.typeName == "string" && json.is_string()) {
        stored = Prefs::SetString(key, json.get<std::string>());
    } else {
        std::string text;
        try {
            text = json.dump();
        } catch (const std::exception& error) {
            Engine::Log::Error("Save: the value of '" + std::string(key) + "' cannot be stored: " + error.what());
            return false;
        }
        stored = Prefs::SetString(key, std::move(text));
    }
    Index(key);
    return stored;
}

// Traced for a new key "hp" with a count of 2: the count becomes 3, "ss i.hp" becomes 2 and "ss.2"
// becomes "hp". The next save finds slot 2 naming "hp" and changes nothing.
void PreferencesSaveService::Index(std::string_view key)
{
    std::string indexKey = IndexKey(key);
    int count = Prefs::GetInt(NumbersCounterKey, 0);
    if (Prefs::HasKey(indexKey)) {
        int slot = Prefs::GetInt(indexKey, -1);
        if (slot >= 0 && slot < count && Prefs::GetString(SlotKey(slot)) == key) return;
        // Runs only for a negative slot, as DeleteKey leaves it, and searches for the slot that
        // still names the key; without this, each delete and save would use up another slot.
        for (int old = 0; slot < 0 && old < count; ++old) {
            if (Prefs::GetString(SlotKey(old)) == key) {
                Prefs::SetInt(indexKey, old);
                return;
            }
        }
        // Otherwise the slot's entry was never written (a save cut short): the key takes a new slot.
    }
    if (count < 0 || count == std::numeric_limits<int>::max()) {
        Engine::Log::Warning("Save: '" + std::string(NumbersCounterKey) + "' holds " + std::to_string(count) +
                             ", which cannot count one more key; '" + std::string(key) + "' is saved but not listed");
        return;
    }
    // The count goes first so that a save cut short merely wastes a slot; written last, the same
    // number could be handed to a second key.
    Prefs::SetInt(NumbersCounterKey, count + 1);
    Prefs::SetInt(indexKey, count);
    Prefs::SetString(SlotKey(count), std::string(key));
}

std::optional<Json> PreferencesSaveService::LoadValue(std::string_view key, std::string_view typeName)
{
    Engine::PrefsStore& store = Prefs::Store();
    if (typeName == "int") {
        std::optional<int> value = store.FindInt(key);
        return value ? std::optional<Json>(*value) : std::nullopt;
    }
    if (typeName == "float") {
        std::optional<float> value = store.FindFloat(key);
        return value ? std::optional<Json>(static_cast<double>(*value)) : std::nullopt;
    }
    std::optional<std::string> text = store.FindString(key);
    if (typeName == "string") return text ? std::optional<Json>(std::move(*text)) : std::nullopt;
    // Empty text is not JSON; it counts as missing, with no error logged.
    if (!text || text->empty()) return std::nullopt;
    Engine::Serializer::ParseFailure failure;
    std::optional<Json> parsed = Engine::Serializer::TryParse(*text, failure);
    if (!parsed) ReportUnreadable(key, "JSON data, " + failure.Describe());
    return parsed;
}

bool PreferencesSaveService::HasKey(std::string_view key)
{
    return Prefs::HasKey(key);
}

void PreferencesSaveService::DeleteKey(std::string_view key)
{
    Prefs::DeleteKey(key);
    Prefs::SetInt(IndexKey(key), -1);
}

void PreferencesSaveService::DeleteAll()
{
    Prefs::DeleteAll();
}

std::vector<std::string> PreferencesSaveService::GetAllKeys()
{
    std::vector<std::string> keys;
    for (int slot = 0; slot < Prefs::GetInt(NumbersCounterKey, 0); ++slot) {
        std::string key = Prefs::GetString(SlotKey(slot));
        // A slot without text was never completed, and an index of -1 marks a deleted key. A
        // missing index entry reads as 0, so that key is still listed.
        if (!key.empty() && Prefs::GetInt(IndexKey(key), 0) >= 0) keys.push_back(std::move(key));
    }
    return keys;
}

UntypedValue PreferencesSaveService::LoadRaw(std::string_view key)
{
    std::optional<Engine::PrefValue> stored = Prefs::Store().Read(key);
    if (!stored) return {"string", std::string()};
    if (const auto* value = std::get_if<std::int64_t>(&*stored)) return {"int", *value};
    if (const float* value = std::get_if<float>(&*stored)) return {"float", static_cast<double>(*value)};
    return {"string", std::get<std::string>(*stored)};
}

bool PreferencesSaveService::SaveRaw(std::string_view key, const UntypedValue& value)
{
    std::string text = value.ToText();
    int whole = 0;
    float number = 0.0f;
    // Int is tried first because "12" would also read as a float; "1.5" goes on to the float, and
    // a number that is not finite stays text.
    if (Engine::Text::TryParseInt(text, whole)) return Prefs::SetInt(key, whole);
    if (Engine::Text::TryParseFloat(text, number) && std::isfinite(number)) return Prefs::SetFloat(key, number);
    return Prefs::SetString(key, std::move(text));
}

} // namespace Keelhart::Modules::Saving::Runtime::Services
