// text.h: composite formatting, and numbers as text that never depend on the process locale.
//
// Authored data holds format strings written for the invariant culture, so they behave as it does:
// - Format("{0} of {1:N0}", a, b): an item is {index[,alignment][:format]}; "{{" and "}}" print a
//   brace. A positive alignment pads on the left, a negative one on the right (counted in code
//   points). A malformed item or a missing argument throws FormatError.
// - Numbers take a standard format (a letter and an optional precision: D6, F1, N0, P, E3, G, X8,
//   R, C) or a custom one built from 0 # . , % ‰ E+0 \x 'text' "text" and sections pos;neg;zero.
//   Booleans and text ignore the format.
// - Rounding is half away from zero on the number's decimal value: "0" of 2.5 is "3", "0.#" of
//   2.25 is "2.3". The decimal value of a float or double is its shortest round-trip text, so 0.1f
//   is exactly 0.1 and a precision past those digits pads with zeros.
// - Standard formats keep the sign of a negative float that rounds to zero ("F1" of -0.01 is
//   "-0.0", default text of -0.0 is "-0"); custom formats drop it ("0.0" of -0.01 is "0.0").
// - Default text: integers in decimal; floating point as shortest round-trip text, switching to an
//   exponent ("1E+20", "1E-05") below 0.0001 and from 1E+17 (float: 1E+09) up; "NaN", "Infinity",
//   "-Infinity"; booleans "True" and "False".
// - Parsing accepts surrounding white space and one leading sign; never group separators, and '.'
//   is the only decimal point. On failure the result is set to zero (false for booleans).
// Sections: FormatArg, Format, ToString, parsing
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Engine::Text {

/// A malformed composite format string, a missing argument or an unknown number format.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of Format. Built implicitly from numbers, booleans and text.
struct FormatArg {
    using Value = std::variant<int32_t, int64_t, uint32_t, uint64_t, float, double, bool, std::string>;
    Value value;

    FormatArg(int32_t number) : value(number) {}
    FormatArg(int64_t number) : value(number) {}
    FormatArg(uint32_t number) : value(number) {}
    FormatArg(uint64_t number) : value(number) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(bool flag) : value(flag) {}
    FormatArg(char character) : value(std::string(1, character)) {} ///< prints as the character
    FormatArg(const char* text) : value(std::string(text ? text : "")) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}

    /// Other integer types (short, long long, unsigned char...) widen to the matching 32 or 64 bits.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T number)
    {
        if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= 4)
                value = static_cast<int32_t>(number);
            else
                value = static_cast<int64_t>(number);
        } else {
            if constexpr (sizeof(T) <= 4)
                value = static_cast<uint32_t>(number);
            else
                value = static_cast<uint64_t>(number);
        }
    }
};

/// Replaces each {index[,alignment][:format]} item of `format` by its argument. Throws FormatError.
std::string Format(std::string_view format, std::span<const FormatArg> args);

/// Format(format, a, b, ...) with any arguments a FormatArg can be built from.
template <class... A>
requires(std::constructible_from<FormatArg, const A&>&&...) std::string
    Format(std::string_view format, const A&... args)
{
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

/// A number as text with a standard or custom number format; an empty format is the default text.
/// Throws FormatError for an unknown standard format (and for D or X on floating point).
std::string ToString(int32_t value, std::string_view numberFormat = {});
std::string ToString(int64_t value, std::string_view numberFormat = {});
std::string ToString(uint32_t value, std::string_view numberFormat = {});
std::string ToString(uint64_t value, std::string_view numberFormat = {});
std::string ToString(float value, std::string_view numberFormat = {});
std::string ToString(double value, std::string_view numberFormat = {});
/// "True" or "False".
std::string ToString(bool value);

/// Decimal integer: [white][+|-]digits[white]. False on anything else or when out of range.
bool TryParseInt(std::string_view text, int32_t& result);
bool TryParseInt64(std::string_view text, int64_t& result);
/// [white][+|-](digits[.digits] | .digits)[(e|E)[+|-]digits][white], or Infinity / NaN with an
/// optional sign (any letter case). Values past the type's range become infinity or zero.
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
/// "true" or "false" in any letter case, with optional surrounding white space.
bool TryParseBool(std::string_view text, bool& result);

/// The parsed value, or `fallback` when the text is not a valid number.
int32_t ParseIntOr(std::string_view text, int32_t fallback);
float ParseFloatOr(std::string_view text, float fallback);

} // namespace Engine::Text
