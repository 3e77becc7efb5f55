// saved_state.h: the state of scene objects as type-tagged values, so any serializer round-trips it.
//
// A captured state is an UntypedValue: the type name and the value's JSON. A StateDictionary maps
// names to such values, in insertion order; it is stored as
//   {"<name>": {"$type": "<type name>", "value": <JSON>}, ...}
// so an entity's components (by full type name) and a save node's entities (by id) nest freely.
//   type                    type name
//   int, float, records     as value_codec.h names them
//   std::vector<T>          T's name + "[]"
//   StateDictionary         "Keelhart.Modules.Saving.Runtime.Data.StateDictionary"
// FromState<T> throws InvalidCastError when the state holds another type.
// Sections: InvalidCastError, StateCodec, StateDictionary
#pragma once

#include "core/serialization/value_codec.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Keelhart::Modules::Saving::Runtime::Data {

using Utils::Serialization::Json;
using Utils::Serialization::UntypedValue;

/// A restored state is of another type than the one asked for.
class InvalidCastError : public std::runtime_error {
public:
    InvalidCastError(const std::string& stored, const std::string& wanted)
        : std::runtime_error("Unable to cast a state of type '" + stored + "' to '" + wanted + "'.")
    {
    }
};

template <class T> struct StateCodec {
    static std::string TypeName() { return Utils::Serialization::ValueCodec<T>::TypeName(); }
    static Json ToJson(const T& value) { return Utils::Serialization::ValueCodec<T>::ToJson(value); }
    static T FromJson(const Json& json) { return Utils::Serialization::ValueCodec<T>::FromJson(json, "saved state"); }
};

template <class T> struct StateCodec<std::vector<T>> {
    static std::string TypeName() { return StateCodec<T>::TypeName() + "[]"; }
    static Json ToJson(const std::vector<T>& values)
    {
        Json list = Json::array();
        for (const T& value : values)
            list.push_back(StateCodec<T>::ToJson(value));
        return list;
    }
    static std::vector<T> FromJson(const Json& json)
    {
        if (!json.is_array()) throw Utils::Serialization::SerializationError("a saved list is not a list");
        std::vector<T> values;
        for (const Json& item : json)
            values.push_back(StateCodec<T>::FromJson(item));
        return values;
    }
};

template <class T> UntypedValue ToState(const T& value)
{
    return {StateCodec<T>::TypeName(), StateCodec<T>::ToJson(value)};
}

template <class T> T FromState(const UntypedValue& state)
{
    const std::string wanted = StateCodec<T>::TypeName();
    if (state.typeName != wanted) throw InvalidCastError(state.typeName, wanted);
    return StateCodec<T>::FromJson(state.value);
}

class StateDictionary {
public:
    static constexpr const char* FullName = "Keelhart.Modules.Saving.Runtime.Data.StateDictionary";

    /// Sets or replaces the entry, keeping its first position.
    void Set(const std::string& key, UntypedValue value);
    const UntypedValue* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    size_t Count() const { return entries.size(); }
    const std::vector<std::pair<std::string, UntypedValue>>& GetEntries() const { return entries; }

    Json ToJson() const;
    /// Throws SerializationError for anything but the stored form above.
    static StateDictionary FromJson(const Json& json);

private:
    std::vector<std::pair<std::string, UntypedValue>> entries;
};

template <> struct StateCodec<StateDictionary> {
    static std::string TypeName() { return StateDictionary::FullName; }
    static Json ToJson(const StateDictionary& value) { return value.ToJson(); }
    static StateDictionary FromJson(const Json& json) { return StateDictionary::FromJson(json); }
};

} // namespace Keelhart::Modules::Saving::Runtime::Data

namespace Keelhart::Modules::Utils::Serialization {

/// Lets the save back ends store a dictionary as one value.
template <> struct ValueCodec<Saving::Runtime::Data::StateDictionary> {
    static std::string TypeName() { return Saving::Runtime::Data::StateDictionary::FullName; }
    static Json ToJson(const Saving::Runtime::Data::StateDictionary& value) { return value.ToJson(); }
    static Saving::Runtime::Data::StateDictionary FromJson(const Json& json, std::string_view = {})
    {
        return Saving::Runtime::Data::StateDictionary::FromJson(json);
    }
};

} // namespace Keelhart::Modules::Utils::Serialization
