/*
 * Stores and fetches a record's members in one JSON object. The adders write through operator[],
 * so adding a name again replaces its value. The typed getters go through GetValue, which reports
 * an absent name before any kind is checked.
 */
#include "core/serialization/serialization_info.h"

#include <climits>

namespace Keelhart::Modules::Utils::Serialization {

SerializationInfo::SerializationInfo(Json stored) : members(std::move(stored))
{
    if (!members.is_object()) throw SerializationError("expected a record, found " + std::string(members.type_name()));
}

void SerializationInfo::AddValue(std::string_view name, float value)
{
    members[std::string(name)] = FloatToJson(value);
}

void SerializationInfo::AddValue(std::string_view name, int value)
{
    members[std::string(name)] = value;
}

void SerializationInfo::AddValue(std::string_view name, Json value)
{
    members[std::string(name)] = std::move(value);
}

const Json& SerializationInfo::GetValue(std::string_view name) const
{
    auto found = members.find(name);
    if (found == members.end()) throw SerializationError("the member '" + std::string(name) + "' is missing");
    // The reference points into this record, so it must not be kept beyond the record or across
    // later additions.
    return *found;
}

float SerializationInfo::GetSingle(std::string_view name) const
{
    const Json& value = GetValue(name);
    // Integers pass too: a stored 5 reads as 5.0f.
    if (!value.is_number()) throw SerializationError("the member '" + std::string(name) + "' is not a number");
    return value.get<float>();
}

int SerializationInfo::GetInt32(std::string_view name) const
{
    const Json& value = GetValue(name);
    if (value.is_number_integer()) {
        // An unsigned value above LLONG_MAX would wrap when read as signed: 18446744073709551615
        // would become -1 and pass the range test. Clamping it to LLONG_MAX makes the test refuse
        // it.
        long long number = value.is_number_unsigned() && value.get<unsigned long long>() > LLONG_MAX
                               ? LLONG_MAX
                               : value.get<long long>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    throw SerializationError("the member '" + std::string(name) + "' is not a 32-bit integer");
}

} // namespace Keelhart::Modules::Utils::Serialization
