// untyped_value.h: a value on its way to or from a serializer, with the name of its type.
//
// - `value` is the value as a JSON tree: scalars for int, float, bool and text; objects for engine
//   values (their surrogate members) and records (their serialized fields, in declaration order).
// - `typeName` names the type ("int", "float", "bool", "string", "Vector3", a record's dotted full
//   name); it is empty when the stored form carries no type (JSON text).
// - Errors inside the serializers are SerializationError; the public calls catch and report them.
// Number text here never depends on the process locale.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Keelhart::Modules::Utils::Serialization {

using Json = nlohmann::ordered_json;

class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct UntypedValue {
    std::string typeName;
    Json value;

    /// The general text form: text as is, numbers as Engine::Text::ToString writes them ("-1", "1.5",
    /// "1E+20"), "True"/"False", empty for null, compact JSON for anything else.
    std::string ToText() const;
};

/// The JSON number for a float: the double nearest its shortest text, so JSON shows "0.1" for 0.1f.
Json FloatToJson(float value);

} // namespace Keelhart::Modules::Utils::Serialization
