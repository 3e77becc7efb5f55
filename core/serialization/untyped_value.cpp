/*
 * Turns a JSON value into display text, and a float into a JSON number. Both lean on Engine::Text
 * for number text, and neither keeps any state.
 */
#include "core/serialization/untyped_value.h"

#include "engine/serialization/serializer.h"
#include "engine/text.h"

#include <cmath>

namespace Keelhart::Modules::Utils::Serialization {

std::string UntypedValue::ToText() const
{
    switch (value.type()) {
    case Json::value_t::string:
        return value.get<std::string>();
    case Json::value_t::boolean:
        return Engine::Text::ToString(value.get<bool>());
    case Json::value_t::null:
        return {};
    case Json::value_t::number_integer:
        return Engine::Text::ToString(value.get<int64_t>());
    case Json::value_t::number_unsigned:
        return Engine::Text::ToString(value.get<uint64_t>());
    case Json::value_t::number_float: {
        double number = value.get<double>();
        float single = static_cast<float>(number);
        // A number that survives the trip through float is written with float digits:
        // 0.10000000149011612, which is 0.1f widened, gives the short float text, while 0.1 itself
        // changes on the trip and is written as a double.
        return static_cast<double>(single) == number ? Engine::Text::ToString(single) : Engine::Text::ToString(number);
    }
    default:
        return value.dump();
    }
}

Json FloatToJson(float value)
{
    // The JSON library would dump NaN or an infinity as null and lose the value, so it is refused
    // here.
    if (!std::isfinite(value))
        throw SerializationError("JSON has no form for the float " + Engine::Text::ToString(value));
    return Engine::Serializer::ToJson(value);
}

} // namespace Keelhart::Modules::Utils::Serialization
