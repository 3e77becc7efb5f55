// preferences_save_service.h: saves in the preference store, with an index of the keys written.
//
// - int, float and text values use the store's own kinds; every other value is stored as its
//   compact JSON text. Loads go by the requested type: a key of another kind gives the default.
// - The key index lives beside the values (these texts are part of the save format):
//     "ss.keysCount"   int    slots ever handed out
//     "ss.{n}"         text   the key in slot n (from 0)
//     "ss i." + key    int    the slot of that key; -1 once the key was deleted
//   A key is indexed on its first save: count + 1 is written, then the slot, then the slot's key.
//   Saving a deleted key again gives it back its old slot. A key whose slot entry is missing (a
//   save cut short between the writes) takes a new slot on its next save, so it is listed again.
//   A count that cannot grow (negative, or the int maximum) is refused with a warning: the value is
//   saved, the key is not listed.
// - Loads of another kind than the stored one give the default with a warning naming the key.
// - The store is Engine::Prefs' current one, read at every call.
#pragma once

#include "services/save/save_service.h"

namespace Keelhart::Modules::Saving::Runtime::Services {

class PreferencesSaveService final : public Interfaces::IRawSaveService {
public:
    static constexpr std::string_view NumbersCounterKey = "ss.keysCount";

    bool HasKey(std::string_view key) override;
    /// Deletes the value and marks its index entry -1 (the slot stays).
    void DeleteKey(std::string_view key) override;
    /// Deletes every preference, not only the saves (the index too).
    void DeleteAll() override;
    /// The indexed keys still present, in slot order.
    std::vector<std::string> GetAllKeys() override;

    /// The stored int, float or text (an empty text when missing).
    UntypedValue LoadRaw(std::string_view key) override;
    /// Stores the value's text form as an int when it reads as one, else as a float when it reads as
    /// one, else as text.
    bool SaveRaw(std::string_view key, const UntypedValue& value) override;

    bool SaveValue(std::string_view key, const UntypedValue& value) override;
    std::optional<Json> LoadValue(std::string_view key, std::string_view typeName) override;

private:
    static void Index(std::string_view key);
};

} // namespace Keelhart::Modules::Saving::Runtime::Services
