/*
 * Reads ints, floats, bools and texts out of JSON with strict kind and range checks, and decides
 * which stored type names are acceptable. A mismatch throws SerializationError instead of
 * converting, so a wrong value cannot slip through as a default.
 */
#include "core/serialization/value_codec.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Keelhart::Modules::Utils::Serialization {
namespace {

std::string Found(const Json& json)
{
    return std::string(json.type_name());
}

} // namespace

int ValueCodec<int>::FromJson(const Json& json, std::string_view)
{
    if (json.is_number_integer()) {
        // The unsigned case is compared as unsigned: 18446744073709551615 read as a long long
        // would turn into -1 and pass the signed check. 3000000000 is refused by either path, and
        // 2.0 never gets here because it is a float in JSON.
        if (json.is_number_unsigned() ? json.get<unsigned long long>() <= INT_MAX
                                      : json.get<long long>() >= INT_MIN && json.get<long long>() <= INT_MAX)
            return json.get<int>();
        throw SerializationError("the integer " + json.dump() + " does not fit an int");
    }
    throw SerializationError("expected an integer, found " + Found(json));
}

float ValueCodec<float>::FromJson(const Json& json, std::string_view)
{
    if (!json.is_number()) throw SerializationError("expected a number, found " + Found(json));
    double number = json.get<double>();
    // Written as a negated <= so that NaN, which fails any comparison, is refused along with
    // numbers such as 1e39.
    if (!(std::fabs(number) <= static_cast<double>(FLT_MAX)))
        throw SerializationError("the number " + json.dump() + " does not fit a float");
    return static_cast<float>(number);
}

bool ValueCodec<bool>::FromJson(const Json& json, std::string_view)
{
    if (!json.is_boolean()) throw SerializationError("expected a boolean, found " + Found(json));
    return json.get<bool>();
}

std::string ValueCodec<std::string>::FromJson(const Json& json, std::string_view)
{
    if (!json.is_string()) throw SerializationError("expected a text, found " + Found(json));
    return json.get<std::string>();
}

bool IsKnownTypeName(std::string_view name)
{
    // These names must match what the TypeName functions of the codecs return, since they are
    // accepted without asking the registry.
    static constexpr std::array<std::string_view, 11> names = {"int",     "float",      "bool",    "string",
                                                               "Color",   "Quaternion", "Vector2", "Vector2Int",
                                                               "Vector3", "Vector3Int", "Vector4"};
    for (std::string_view known : names)
        if (known == name) return true;
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Main();
    return !name.empty() && (registry.FindByName(name) != nullptr || registry.FindEnumByName(name) != nullptr);
}

} // namespace Keelhart::Modules::Utils::Serialization
