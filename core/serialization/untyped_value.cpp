#include "core/serialization/untyped_value.h"

#include <charconv>
#include <cmath>

namespace Keelhart::Modules::Utils::Serialization {

std::string UntypedValue::ToText() const
{
    switch (value.type()) {
    case Json::value_t::string:
        return value.get<std::string>();
    case Json::value_t::boolean:
        return value.get<bool>() ? "True" : "False";
    case Json::value_t::null:
        return {};
    case Json::value_t::number_float: {
        double number = value.get<double>();
        float single = static_cast<float>(number);
        if (static_cast<double>(single) == number) return FormatFloat(single);
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, result.ptr);
    }
    default:
        return value.dump();
    }
}

std::string FormatFloat(float value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool TryParseInt(std::string_view text, int& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool TryParseFloat(std::string_view text, float& value)
{
    float parsed = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

Json FloatToJson(float value)
{
    if (!std::isfinite(value)) throw SerializationError("JSON has no form for the float " + FormatFloat(value));
    std::string text = FormatFloat(value);
    double number = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace Keelhart::Modules::Utils::Serialization
