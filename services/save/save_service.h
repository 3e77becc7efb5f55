// save_service.h: the contract of a save back end: typed values under string keys.
//
// - Save<T> stores int, float, bool, text, engine values and records; Load<T> returns the stored
//   value, or `defaultValue` when nothing usable is stored. A stored value that cannot be read back
//   as a T (damaged, truncated, another type) is logged as an error naming the key, and the default
//   is returned: never a half-filled value.
// - Back ends implement the untyped calls: SaveValue/LoadValue carry a value with its type name.
// Sections: ISaveService, IRawSaveService
#pragma once

#include "core/serialization/value_codec.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keelhart::Modules::Saving::Runtime::Interfaces {

using Utils::Serialization::Json;
using Utils::Serialization::UntypedValue;

class ISaveService {
public:
    using Json = Utils::Serialization::Json;
    using UntypedValue = Utils::Serialization::UntypedValue;

    virtual ~ISaveService() = default;

    /// Stores `value` under `key`; false (logged) when it could not be stored.
    template <class T> bool Save(std::string_view key, const T& value)
    {
        std::optional<UntypedValue> boxed = BoxFor(key, [&] { return Utils::Serialization::Box(value); });
        return boxed && SaveValue(key, *boxed);
    }

    /// The value under `key`, or `defaultValue` when missing or unreadable (unreadable is logged).
    template <class T> T Load(std::string_view key, T defaultValue)
    {
        using Codec = Utils::Serialization::ValueCodec<T>;
        try {
            std::optional<Json> stored = LoadValue(key, Codec::TypeName());
            if (!stored) return defaultValue;
            return Codec::FromJson(*stored, key);
        } catch (const std::exception& error) {
            ReportUnreadable(key, error.what());
            return defaultValue;
        }
    }

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes everything the back end holds.
    virtual void DeleteAll() = 0;
    /// The keys the back end lists, in its own order.
    virtual std::vector<std::string> GetAllKeys() = 0;

    /// Stores a value that carries its type name.
    virtual bool SaveValue(std::string_view key, const UntypedValue& value) = 0;
    /// The stored form of the value under `key` for a `typeName` read, or nothing when missing or
    /// unreadable (logged).
    virtual std::optional<Json> LoadValue(std::string_view key, std::string_view typeName) = 0;

protected:
    static void ReportUnreadable(std::string_view key, std::string_view reason);
    static std::optional<UntypedValue> BoxFor(std::string_view key, const std::function<UntypedValue()>& box);
};

class IRawSaveService : public ISaveService {
public:
    /// The stored value as the back end keeps it (an empty text when missing).
    virtual UntypedValue LoadRaw(std::string_view key) = 0;
    /// Stores a value of any type; the key index, if any, is not touched.
    virtual bool SaveRaw(std::string_view key, const UntypedValue& value) = 0;
    /// Why this back end cannot save anything as configured; empty when it can (checked at start).
    virtual std::string GetUnusableReason() { return {}; }
};

} // namespace Keelhart::Modules::Saving::Runtime::Interfaces
