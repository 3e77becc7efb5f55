/*
 * Turns numbers, bools and strings into text through composite format strings and number formats,
 * and parses text back into numbers and bools. Format finds each item and passes numeric arguments
 * to ToString; most number formats then go through a DecimalNumber, which is rounded and written
 * by a standard or custom formatter. Plain decimal and hex integers skip that step. Bad formats
 * throw FormatError, while failed parses return false and leave the result at zero or false. No
 * mutable state is kept between calls, so they can come in any order.
 */
#include "engine/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace Engine::Text {
namespace {

// Invariant-culture symbols. Its infinity symbols are the words, not "∞".
constexpr char DecimalSeparator = '.';
constexpr char GroupSeparator = ',';
constexpr std::string_view CurrencySymbol = "\xC2\xA4";     // ¤
constexpr std::string_view PerMilleSymbol = "\xE2\x80\xB0"; // ‰
constexpr std::string_view NaNSymbol = "NaN";
constexpr std::string_view PositiveInfinitySymbol = "Infinity";
constexpr std::string_view NegativeInfinitySymbol = "-Infinity";
constexpr int DefaultDecimals = 2;         // F, N, P and C without a precision
constexpr int DefaultExponentDecimals = 6; // E without a precision
// The largest precision ParseSpecifier lets through; adding 1 or a number's scale to it still fits
// in an int.
constexpr int MaxPrecision = 999'999'999;
// Default text switches to an exponent past this many integer digits (or the value's own digit
// count, when larger).
constexpr int DoubleRoundTripDigits = 17;
constexpr int FloatRoundTripDigits = 9;

// A number as decimal digits: value = 0.d1d2d3... × 10^scale.
struct DecimalNumber {
    std::string digits; // no leading or trailing zeros; empty for zero
    // 1200 is digits "12" with scale 4, and 0.05 is digits "5" with scale -1. A positive scale is
    // the number of integer digits; a negative one counts the zeros after the point.
    int scale = 0;
    bool negative = false;
    bool floating = false; // floating point keeps its sign when it rounds to zero
};

// The scale stays as it is, because trailing zeros don't move the point.
void StripTrailingZeros(std::string& digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

DecimalNumber FromMagnitude(uint64_t magnitude, bool negative)
{
    DecimalNumber number;
    if (magnitude == 0) return number;
    // A uint64_t has at most 20 decimal digits, so to_chars can't run out of room.
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    number.digits.assign(buffer, end);
    // Taken before the zeros are stripped: 1200 has scale 4 although only "12" is kept.
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    StripTrailingZeros(number.digits);
    return number;
}

// Starts from the shortest digits that read back as the same T, and later rounding sees only those
// digits: 2.675 with F2 gives 2.68, though the double itself lies slightly below 2.675.
template <class T> DecimalNumber FromFloating(T value)
{
    DecimalNumber number;
    number.floating = true;
    // signbit also catches -0.0, which a comparison with zero would miss.
    number.negative = std::signbit(value);
    if (value == 0) return number;
    // Shortest round-trip digits, as d.ddde±x.
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') number.digits += c;
    const char* exponentText = text.data() + e + 1;
    // from_chars rejects a leading '+' but accepts '-'.
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    // The text has one digit before its point and DecimalNumber has none, hence the +1: 5e-02
    // becomes 0.5 × 10^-1.
    number.scale = exponent + 1;
    StripTrailingZeros(number.digits);
    return number;
}

// Keeps the first `position` digits, rounding the rest half away from zero.
void RoundDigits(DecimalNumber& number, int position)
{
    std::string& digits = number.digits;
    const int size = static_cast<int>(digits.size());
    // For fixed notation position is scale plus decimals, so it can be negative. Then kept differs
    // from position and everything is dropped without rounding up: 0.004 with F1 has position -1
    // and becomes zero.
    int kept = std::clamp(position, 0, size);
    if (kept == position && kept < size && digits[kept] >= '5') {
        // A carry turns nines into trailing zeros, which are dropped at once.
        while (kept > 0 && digits[kept - 1] == '9')
            --kept;
        if (kept > 0) {
            ++digits[kept - 1];
        } else {
            // No digit is left to take the carry, so it becomes a new leading 1: 9.96 with one
            // decimal turns into "1" with scale 2, that is 10.0.
            ++number.scale;
            digits[0] = '1';
            kept = 1;
        }
    } else {
        while (kept > 0 && digits[kept - 1] == '0')
            --kept;
    }
    digits.resize(static_cast<size_t>(kept));
    // Zero gets scale 0 so that AppendFixed writes a single "0" before the point. The P format
    // relies on this, having added 2 to the scale.
    if (kept == 0) {
        if (!number.floating) number.negative = false;
        number.scale = 0;
    }
}

// A minDigits below the length, including the -1 of a missing precision, adds no zeros; digits are
// never cut.
void AppendPadded(std::string& out, uint64_t value, int minDigits)
{
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    int length = static_cast<int>(end - buffer);
    if (length < minDigits) out.append(static_cast<size_t>(minDigits - length), '0');
    out.append(buffer, end);
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign)
{
    out += letter;
    if (exponent < 0)
        out += '-';
    else if (positiveSign)
        out += '+';
    // Widened first, since abs of the smallest int would overflow.
    AppendPadded(out, static_cast<uint64_t>(std::abs(static_cast<int64_t>(exponent))), minDigits);
}

// Reads the digits of a number front to back, then zeros.
class DigitReader {
public:
    explicit DigitReader(const std::string& source) : digits(source) {}
    bool HasMore() const { return next < digits.size(); }
    char Next() { return next < digits.size() ? digits[next++] : '0'; }

private:
    // A reference, so the number's digits must outlive the reader and stay unchanged while it is
    // used.
    const std::string& digits;
    size_t next = 0;
};

// ddd,ddd.fff with `decimals` fraction digits.
void AppendFixed(std::string& out, const DecimalNumber& number, int decimals, bool grouped)
{
    DigitReader reader(number.digits);
    if (number.scale > 0) {
        for (int left = number.scale; left > 0; --left) {
            out += reader.Next();
            // left - 1 integer digits still follow, so 1234 gets its comma after the first digit,
            // with left at 4.
            if (grouped && left > 1 && (left - 1) % 3 == 0) out += GroupSeparator;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += DecimalSeparator;
        // Zeros between the point and the first digit, capped at the decimals asked for: 0.05 with
        // F3 writes one zero, then 5, then a padding 0.
        int zeros = std::min(std::max(-number.scale, 0), decimals);
        out.append(static_cast<size_t>(zeros), '0');
        for (int i = zeros; i < decimals; ++i)
            out += reader.Next();
    }
}

// d.ddd followed by an exponent of at least three digits: the E format.
void AppendScientific(std::string& out, const DecimalNumber& number, int significantDigits, char letter)
{
    DigitReader reader(number.digits);
    out += reader.Next();
    // The count includes the leading digit, so E0 passes 1 and prints no point.
    if (significantDigits != 1) out += DecimalSeparator;
    while (--significantDigits > 0)
        out += reader.Next();
    // Zero has scale 0, and scale - 1 would print an exponent of -1.
    AppendExponent(out, number.digits.empty() ? 0 : number.scale - 1, letter, 3, true);
}

// Fixed notation unless the exponent is out of [-5, maxDigits), then d.dddE+xx: the G format.
void AppendGeneral(std::string& out, const DecimalNumber& number, int maxDigits, char letter)
{
    int position = number.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4 and becomes 1E-05. With G3,
    // 1234 has scale 4 and becomes 1.23E+03.
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    DigitReader reader(number.digits);
    if (position > 0) {
        for (; position > 0; --position)
            out += reader.Next();
    } else {
        out += '0';
    }
    // Whole numbers end here without a point.
    if (reader.HasMore() || position < 0) {
        out += DecimalSeparator;
        for (; position < 0; ++position)
            out += '0';
        while (reader.HasMore())
            out += reader.Next();
    }
    if (scientific) AppendExponent(out, number.scale - 1, letter, 2, true);
}

char ToUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letter 0 leads to FormatCustom. A precision of -1 means none was written, which differs from the
// explicit 0 in F0.
struct Specifier {
    char letter = 0; // 0 for a custom format
    int precision = -1;
};

// A standard format is one ASCII letter followed only by digits; anything else is custom.
Specifier ParseSpecifier(std::string_view format)
{
    // An empty format would count as custom, so callers replace it with G before calling.
    if (format.empty() || !IsAsciiLetter(format[0])) return {};
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (!IsDigit(format[i])) return {};
        if (precision < 0) precision = 0;
        // Checked before multiplying, so the value can't overflow or pass the maximum: 99,999,999
        // may take one more digit, 100,000,000 may not.
        if (precision > MaxPrecision / 10)
            throw FormatError("number format \"" + std::string(format) + "\": precision is too large");
        precision = precision * 10 + (format[i] - '0');
    }
    return {format[0], precision};
}

// Being [[noreturn]], it can end a switch case without a break or return.
[[noreturn]] void ThrowBadSpecifier(std::string_view format, std::string_view what)
{
    throw FormatError("number format \"" + std::string(format) + "\" is not valid for " + std::string(what));
}

// C, F, N, E, G and P, shared by integers and floating point. `roundTripDigits` is 0 for integers.
std::string FormatStandard(DecimalNumber number, Specifier spec, int roundTripDigits, std::string_view format,
                           std::string_view what)
{
    std::string out;
    const char letter = spec.letter;
    int precision = spec.precision;
    switch (ToUpperAscii(letter)) {
    case 'C': {
        precision = precision < 0 ? DefaultDecimals : precision;
        // Scale plus decimals is the number of digits to keep: 1234.567 has scale 4, so C2 keeps 6
        // and gives 1,234.57.
        RoundDigits(number, number.scale + precision);
        if (number.negative) out += '(';
        out += CurrencySymbol;
        AppendFixed(out, number, precision, true);
        if (number.negative) out += ')';
        return out;
    }
    case 'F':
    case 'N': {
        precision = precision < 0 ? DefaultDecimals : precision;
        RoundDigits(number, number.scale + precision);
        if (number.negative) out += '-';
        AppendFixed(out, number, precision, ToUpperAscii(letter) == 'N');
        return out;
    }
    case 'E': {
        // From here on precision also counts the digit before the point.
        precision = (precision < 0 ? DefaultExponentDecimals : precision) + 1;
        RoundDigits(number, precision);
        if (number.negative) out += '-';
        AppendScientific(out, number, precision, letter == 'e' ? 'e' : 'E');
        return out;
    }
    case 'G': {
        int maxDigits = precision;
        // Without a precision, or with G0, no digit is lost. The limit is at least
        // roundTripDigits, so the double 1E+16 prints in full and 1E+17 takes an exponent.
        if (maxDigits < 1) maxDigits = std::max(static_cast<int>(number.digits.size()), roundTripDigits);
        RoundDigits(number, maxDigits);
        if (number.negative) out += '-';
        AppendGeneral(out, number, maxDigits, letter == 'g' ? 'e' : 'E');
        return out;
    }
    case 'P': {
        precision = precision < 0 ? DefaultDecimals : precision;
        // Multiplies by 100 by moving the point, which adds no floating-point error: 0.1234 with
        // P1 prints "12.3 %".
        number.scale += 2;
        RoundDigits(number, number.scale + precision);
        if (number.negative) out += '-';
        AppendFixed(out, number, precision, true);
        out += " %";
        return out;
    }
    default:
        ThrowBadSpecifier(format, what);
    }
}

// Start of section `which` (0 positive, 1 negative, 2 zero) of a custom format; 0 when that
// section is missing or empty, so the positive section serves.
size_t FindSection(std::string_view format, int which)
{
    if (which == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        char ch = format[src++];
        switch (ch) {
        // Semicolons in quotes or after a backslash are literals. ScanSection and FormatCustom
        // skip them the same way, and all three must agree on where a section ends.
        case '\'':
        case '"':
            while (src < format.size() && format[src++] != ch) {
            }
            break;
        case '\\':
            if (src < format.size()) ++src;
            break;
        case ';':
            // In "0;;-" a negative number finds its section empty and gets 0, while zero gets
            // offset 3.
            if (--which != 0) break;
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        default:
            break;
        }
    }
    return 0;
}

bool IsPerMille(std::string_view format, size_t at)
{
    // substr stops at the end of the text, so a cut-off sequence compares unequal instead of being
    // read past.
    return format.substr(at, PerMilleSymbol.size()) == PerMilleSymbol;
}

// The layout of one section of a custom format, from a first pass over it.
struct CustomLayout {
    int digitCount = 0;      // 0 and # placeholders
    int decimalPos = -1;     // placeholders before the decimal point
    int firstZero = INT_MAX; // placeholder index of the first 0
    int lastZero = 0;        // placeholder count up to the last 0
    int scaleAdjust = 0;     // powers of ten from %, ‰ and scaling commas
    bool scientific = false;
    bool grouped = false;
};

// Only counts, because FormatCustom must know the number of placeholders before it can place the
// first digit. Both walks have to skip the same quotes, escapes and exponent zeros, or digits
// would land on the wrong placeholders.
CustomLayout ScanSection(std::string_view format, size_t src)
{
    CustomLayout layout;
    int commaPos = -1;
    int commaCount = 0;
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == ';') break;
        switch (ch) {
        case '#':
            ++layout.digitCount;
            break;
        case '0':
            if (layout.firstZero == INT_MAX) layout.firstZero = layout.digitCount;
            ++layout.digitCount;
            layout.lastZero = layout.digitCount;
            break;
        case '.':
            // Only the first point counts; later ones are dropped in the output too.
            if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
            break;
        case ',':
            // Commas count only between integer placeholders; a run of them right before the
            // decimal point (or the end) divides by 1000 each instead of grouping.
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                if (commaPos >= 0) {
                    // The same placeholder count as the previous comma means the run continues.
                    if (commaPos == layout.digitCount) {
                        ++commaCount;
                        break;
                    }
                    // Placeholders followed the earlier run, so it was grouping: in "#,##0,." the
                    // first comma groups and the second divides by 1000.
                    layout.grouped = true;
                }
                commaPos = layout.digitCount;
                commaCount = 1;
            }
            break;
        case '%':
            layout.scaleAdjust += 2;
            break;
        case '\'':
        case '"':
            while (src < format.size() && format[src++] != ch) {
            }
            break;
        case '\\':
            if (src < format.size()) ++src;
            break;
        case 'E':
        case 'e':
            if ((src < format.size() && format[src] == '0') ||
                (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                // Skips the exponent's zeros, which would otherwise count as digit placeholders.
                while (++src < format.size() && format[src] == '0') {
                }
                layout.scientific = true;
            }
            break;
        default:
            if (IsPerMille(format, src - 1)) {
                layout.scaleAdjust += 3;
                // The first byte of the symbol is already consumed.
                src += PerMilleSymbol.size() - 1;
            }
            break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (commaPos >= 0) {
        // The last run touches the point, so it scales: "0,," adjusts by -6 and prints 1234567 as
        // 1.
        if (commaPos == layout.decimalPos)
            layout.scaleAdjust -= commaCount * 3;
        else
            layout.grouped = true;
    }
    return layout;
}

// Picks a section by sign, rounds to what its placeholders can show, then walks the section and
// puts digits in place of 0 and #. 1234.5 in "#,##0.00" gives "1,234.50".
std::string FormatCustom(DecimalNumber number, std::string_view format)
{
    size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    CustomLayout layout;
    // Runs at most twice, since a number without digits leaves at the first test. -0.001 in
    // "0.0;(0.0)" starts in the second section, rounds to zero and is printed by the first as
    // "0.0".
    while (true) {
        layout = ScanSection(format, section);
        if (number.digits.empty()) {
            number.scale = 0;
            break;
        }
        number.scale += layout.scaleAdjust;
        // Scientific formats keep one digit per placeholder; others keep all integer digits plus
        // one per fraction placeholder.
        RoundDigits(number,
                    layout.scientific ? layout.digitCount : number.scale + layout.digitCount - layout.decimalPos);
        if (!number.digits.empty()) break;
        // Rounded to zero: the zero section (or the positive one) prints it.
        size_t zeroSection = FindSection(format, 2);
        if (zeroSection == section) break;
        section = zeroSection;
    }

    const int decimalPos = layout.decimalPos;
    // Below these placeholder positions (counted from the decimal point) zeros are forced.
    const int firstZero = layout.firstZero < decimalPos ? decimalPos - layout.firstZero : 0;
    // Fraction positions run 0, -1, -2 and so on. "#,##0.00" has firstZero 1 and lastZero -2, so
    // the units digit and both decimals are always written.
    const int lastZero = layout.lastZero > decimalPos ? decimalPos - layout.lastZero : 0;
    // digitPos counts down to the decimal point: 1 is the units digit. `adjust` is how many more
    // integer digits the number has than the format has placeholders (negative: fewer).
    int digitPos = layout.scientific ? decimalPos : std::max(number.scale, decimalPos);
    // In "#,##0", 1234567 has scale 7 against 4 placeholders, so adjust is 3; for 12 it is -2 and
    // the first two placeholders print nothing.
    int adjust = layout.scientific ? 0 : number.scale - decimalPos;
    // The integer digits that will be printed, forced zeros included, so that no separator comes
    // before the first one: 12 counts as 4 digits in "0,000" and gives "0,012", but as 2 in
    // "#,##0" and gives "12".
    const int groupedDigits = std::max(firstZero, digitPos + std::min(adjust, 0));
    auto separatorAfter = [&](int position) {
        return layout.grouped && position > 1 && (position - 1) % 3 == 0 && position - 1 < groupedDigits;
    };

    std::string out;
    // A separate negative section supplies its own sign, and zero prints none, even for -0.0.
    if (number.negative && section == 0 && !number.digits.empty()) out += '-';
    DigitReader reader(number.digits);
    bool scientific = layout.scientific;
    bool decimalWritten = false;
    size_t src = section;
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == ';') break;
        // Integer digits beyond the placeholders go out before the first one.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // A '.' triggers this too, for formats without integer placeholders: 12.5 in ".0"
            // writes 12 before the point.
            for (; adjust > 0; --adjust, --digitPos) {
                out += reader.Next();
                if (separatorAfter(digitPos)) out += GroupSeparator;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char digit = 0;
            if (adjust < 0) {
                ++adjust;
                // The number has no digit this far left. A zero is written from the first 0
                // placeholder on, and at every fraction position: 0.05 in "#.##" gives ".05".
                digit = digitPos <= firstZero ? '0' : 0;
            } else {
                // Once the digits run out, zeros are added only up to the last 0 placeholder: 5 in
                // "0.0#" gives "5.0".
                digit = reader.HasMore() ? reader.Next() : digitPos > lastZero ? '0' : 0;
            }
            if (digit != 0) {
                out += digit;
                if (separatorAfter(digitPos)) out += GroupSeparator;
            }
            --digitPos;
            break;
        }
        case '.':
            if (digitPos != 0 || decimalWritten) break;
            // The point is left out when nothing would follow it: 5 in "0.##" prints "5".
            if (lastZero < 0 || (decimalPos < layout.digitCount && reader.HasMore())) {
                out += DecimalSeparator;
                decimalWritten = true;
            }
            break;
        case '%':
            out += '%';
            break;
        case ',':
            break;
        case '\'':
        case '"':
            // Without a closing quote the rest of the format is literal.
            while (src < format.size() && format[src] != ch)
                out += format[src++];
            if (src < format.size()) ++src;
            break;
        case '\\':
            if (src < format.size()) out += format[src++];
            break;
        case 'E':
        case 'e': {
            // With no exponent to write, or after the first one, the letter, sign and zeros are
            // plain text. Taking the zeros here keeps them from being used as placeholders.
            if (!scientific) {
                out += ch;
                if (src < format.size() && (format[src] == '+' || format[src] == '-')) out += format[src++];
                while (src < format.size() && format[src] == '0')
                    out += format[src++];
                break;
            }
            bool positiveSign = false;
            int minDigits = 0;
            if (src < format.size() && format[src] == '0')
                ++minDigits;
            else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0')
                positiveSign = true;
            else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
                out += ch;
                break;
            }
            while (++src < format.size() && format[src] == '0')
                ++minDigits;
            // Subtracts the integer digits already shown: 1234 in "0.00E+00" has scale 4 and one
            // integer placeholder, so it prints "1.23E+03".
            AppendExponent(out, number.digits.empty() ? 0 : number.scale - decimalPos, ch, std::min(minDigits, 10),
                           positiveSign);
            scientific = false;
            break;
        }
        default:
            if (IsPerMille(format, src - 1)) {
                out += PerMilleSymbol;
                src += PerMilleSymbol.size() - 1;
            } else {
                out += ch;
            }
            break;
        }
    }
    return out;
}

struct IntegerValue {
    uint64_t magnitude = 0;
    bool negative = false;
    uint64_t bits = 0; // two's complement at the type's width, for X
};

template <class T> IntegerValue ToIntegerValue(T value)
{
    IntegerValue result;
    // Converted at the type's own width, so X prints the int32_t -1 as FFFFFFFF and not as sixteen
    // Fs.
    result.bits = static_cast<std::make_unsigned_t<T>>(value);
    if constexpr (std::is_signed_v<T>) {
        result.negative = value < 0;
        // Through uint64_t, so the most negative value keeps its magnitude.
        const uint64_t wide = static_cast<uint64_t>(static_cast<int64_t>(value));
        result.magnitude = result.negative ? 0 - wide : wide;
    } else {
        result.magnitude = value;
    }
    return result;
}

// D, R and plain G print the magnitude directly, X prints the bits and so has no minus sign, and
// the rest goes through DecimalNumber. For D and X the precision is a minimum width: -42 with D5
// is "-00042" and 255 with X4 is "00FF".
std::string FormatInteger(IntegerValue value, std::string_view format)
{
    Specifier spec = format.empty() ? Specifier{'G', -1} : ParseSpecifier(format);
    if (spec.letter == 0) return FormatCustom(FromMagnitude(value.magnitude, value.negative), format);
    const char upper = ToUpperAscii(spec.letter);
    // R is plain decimal for integers; G without a precision too.
    if (upper == 'D' || upper == 'R' || (upper == 'G' && spec.precision < 1)) {
        std::string out = value.negative ? "-" : "";
        AppendPadded(out, value.magnitude, upper == 'D' ? spec.precision : 1);
        return out;
    }
    if (upper == 'X') {
        char buffer[24];
        char* end = std::to_chars(buffer, buffer + sizeof buffer, value.bits, 16).ptr;
        std::string out;
        int length = static_cast<int>(end - buffer);
        if (length < spec.precision) out.append(static_cast<size_t>(spec.precision - length), '0');
        // to_chars writes lowercase hex, so only X needs converting.
        for (char* c = buffer; c != end; ++c)
            out += spec.letter == 'X' ? ToUpperAscii(*c) : *c;
        return out;
    }
    return FormatStandard(FromMagnitude(value.magnitude, value.negative), spec, 0, format, "an integer");
}

// NaN and the infinities have no digits and return before the format is examined, so even a bad
// format doesn't throw for them.
template <class T> std::string FormatFloating(T value, std::string_view format, int roundTripDigits)
{
    if (std::isnan(value)) return std::string(NaNSymbol);
    if (std::isinf(value)) return std::string(value < 0 ? NegativeInfinitySymbol : PositiveInfinitySymbol);
    Specifier spec = format.empty() ? Specifier{'G', -1} : ParseSpecifier(format);
    if (spec.letter == 0) return FormatCustom(FromFloating(value), format);
    switch (ToUpperAscii(spec.letter)) {
    case 'D':
    case 'X':
        ThrowBadSpecifier(format, "a floating-point number");
    case 'R':
        // R drops its precision, so R5 prints the same as R; the letter's case is kept for the
        // exponent.
        spec = {spec.letter == 'r' ? 'g' : 'G', -1};
        break;
    default:
        break;
    }
    return FormatStandard(FromFloating(value), spec, roundTripDigits, format, "a floating-point number");
}

// Strings and bools ignore the item's format; for numbers a bad one throws FormatError.
std::string FormatValue(const FormatArg& arg, std::string_view format)
{
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, bool>)
                return ToString(value);
            else
                return ToString(value, format);
        },
        arg.value);
}

// Skips UTF-8 continuation bytes, whose top bits are 10: "¤5" has three bytes but counts as two.
size_t CountCodePoints(std::string_view text)
{
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

[[noreturn]] void ThrowBadItem(std::string_view format, size_t at, std::string_view what)
{
    throw FormatError("format string \"" + std::string(format) + "\" at " + std::to_string(at) + ": " +
                      std::string(what));
}

bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view text)
{
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view text, std::string_view word)
{
    // The sizes are compared first, since std::equal reads as many characters from word as text
    // has.
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(),
                                                    [](char a, char b) { return ToUpperAscii(a) == ToUpperAscii(b); });
}

// Splits off one leading sign.
bool TakeSign(std::string_view& text)
{
    // False means a plus or no sign. Only one sign is taken, so "--5" leaves "-5", which both
    // parsers reject.
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
    bool negative = text[0] == '-';
    text.remove_prefix(1);
    return negative;
}

// Reads the magnitude as uint64_t and then checks it against the range of T. After trimming and
// one sign the whole text must be digits; on failure result is 0.
template <class T> bool ParseInteger(std::string_view text, T& result)
{
    result = 0;
    text = TrimWhite(text);
    const bool negative = TakeSign(text);
    if (text.empty() || !IsDigit(text[0])) return false;
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // The negative side reaches one further: 2147483648 fits an int32_t only with a minus.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    // Through the magnitude minus one, so the most negative value never overflows.
    result = negative ? static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1) : static_cast<T>(magnitude);
    return true;
}

// Checks the syntax by hand, then lets from_chars convert the text without its sign. Values out of
// range still succeed, as infinity or zero; a failure leaves result at 0.
template <class T> bool ParseFloating(std::string_view text, T& result)
{
    result = 0;
    text = TrimWhite(text);
    const bool negative = TakeSign(text);
    if (EqualsIgnoreCase(text, PositiveInfinitySymbol)) {
        result = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(text, NaNSymbol)) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    // Check the syntax here: from_chars also takes "inf", "nan" and hex forms.
    size_t i = 0;
    int integerDigits = 0; // from the first non-zero digit
    int leadingZeros = 0;  // fraction zeros before the first non-zero digit
    bool nonZero = false;
    int mantissaDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) {
        nonZero = nonZero || text[i] != '0';
        integerDigits += nonZero ? 1 : 0;
    }
    if (i < text.size() && text[i] == DecimalSeparator) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) {
            leadingZeros += !nonZero && text[i] == '0' ? 1 : 0;
            nonZero = nonZero || text[i] != '0';
        }
    }
    // "5." and ".5" pass, while "." and "e5" have no mantissa digit and fail.
    if (mantissaDigits == 0) return false;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i >= text.size() || !IsDigit(text[i])) return false;
        // Clamped so that a long exponent can't overflow. This copy only helps choose between
        // infinity and zero; from_chars reads the original text.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000);
        exponent = negativeExponent ? -exponent : exponent;
    }
    // Anything left over fails, so group separators as in "1,234" are not accepted.
    if (i != text.size()) return false;
    T value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Past the type's range: too large becomes infinity, too small zero.
        const int64_t magnitude = (integerDigits > 0 ? integerDigits : -leadingZeros) + exponent;
        // For a double, 1e400 has one integer digit and magnitude 401, so it becomes infinity;
        // 0.001e-400 has magnitude -2 - 400 and becomes 0.
        value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    // Applied last, so "-0" gives negative zero.
    result = negative ? -value : value;
    return true;
}

} // namespace

// Copies text up to the next brace, then reads an item: index, optional width, optional format.
// Malformed items and missing arguments throw, while arguments that no item names are ignored. A
// positive width aligns right, a negative one left, and longer text is never cut.
std::string Format(std::string_view format, std::span<const FormatArg> args)
{
    std::string out;
    size_t pos = 0;
    while (pos < format.size()) {
        size_t brace = format.find_first_of("{}", pos);
        // Without another brace, npos - pos is still at least the remaining length, so the rest is
        // copied.
        out.append(format.substr(pos, brace - pos));
        if (brace == std::string_view::npos) break;
        pos = brace + 1;
        const bool open = format[brace] == '{';
        // Doubled braces are taken before any item is read, so "{{0}}" prints "{0}".
        if (pos < format.size() && format[pos] == format[brace]) {
            out += format[brace];
            ++pos;
            continue;
        }
        if (!open) ThrowBadItem(format, brace, "unmatched '}' (write \"}}\" for a brace)");

        auto readNumber = [&](std::string_view what) {
            if (pos >= format.size() || !IsDigit(format[pos])) ThrowBadItem(format, pos, what);
            int number = 0;
            for (; pos < format.size() && IsDigit(format[pos]); ++pos) {
                number = number * 10 + (format[pos] - '0');
                // Stops well before the next multiplication could overflow an int.
                if (number >= 1'000'000) ThrowBadItem(format, pos, "number is too large");
            }
            return number;
        };
        auto skipSpaces = [&] {
            while (pos < format.size() && format[pos] == ' ')
                ++pos;
        };

        // Spaces are allowed after the index but not before it, so "{ 0}" throws.
        const int index = readNumber("expected an argument index after '{' (write \"{{\" for a brace)");
        skipSpaces();
        int width = 0;
        bool leftAlign = false;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            skipSpaces();
            if (pos < format.size() && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            width = readNumber("expected an alignment width after ','");
            skipSpaces();
        }
        std::string_view itemFormat;
        if (pos < format.size() && format[pos] == ':') {
            size_t start = ++pos;
            // The first '}' ends the item, so a number format can't contain a brace, even in
            // quotes.
            while (pos < format.size() && format[pos] != '}') {
                if (format[pos] == '{') ThrowBadItem(format, pos, "'{' inside a format item");
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        if (pos >= format.size() || format[pos] != '}')
            ThrowBadItem(format, brace, "format item is not closed with '}'");
        ++pos;
        if (static_cast<size_t>(index) >= args.size())
            ThrowBadItem(format, brace,
                         "argument " + std::to_string(index) + " is missing (" + std::to_string(args.size()) +
                             " given)");

        std::string text = FormatValue(args[static_cast<size_t>(index)], itemFormat);
        size_t length = CountCodePoints(text);
        // Compared before subtracting, because the unsigned difference would wrap for text longer
        // than the width.
        size_t padding = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += text;
        if (leftAlign) out.append(padding, ' ');
    }
    return out;
}

std::string ToString(int32_t value, std::string_view numberFormat)
{
    return FormatInteger(ToIntegerValue(value), numberFormat);
}
std::string ToString(int64_t value, std::string_view numberFormat)
{
    return FormatInteger(ToIntegerValue(value), numberFormat);
}
std::string ToString(uint32_t value, std::string_view numberFormat)
{
    return FormatInteger(ToIntegerValue(value), numberFormat);
}
std::string ToString(uint64_t value, std::string_view numberFormat)
{
    return FormatInteger(ToIntegerValue(value), numberFormat);
}
// The value stays a float throughout, so 0.1f prints as "0.1"; widened to double it would print as
// 0.10000000149011612.
std::string ToString(float value, std::string_view numberFormat)
{
    return FormatFloating(value, numberFormat, FloatRoundTripDigits);
}
std::string ToString(double value, std::string_view numberFormat)
{
    return FormatFloating(value, numberFormat, DoubleRoundTripDigits);
}
std::string ToString(bool value)
{
    return value ? "True" : "False";
}

// A failed parse overwrites result with 0, so a default stored there beforehand is lost;
// ParseIntOr takes a fallback instead.
bool TryParseInt(std::string_view text, int32_t& result)
{
    return ParseInteger(text, result);
}
bool TryParseInt64(std::string_view text, int64_t& result)
{
    return ParseInteger(text, result);
}
bool TryParseFloat(std::string_view text, float& result)
{
    return ParseFloating(text, result);
}
bool TryParseDouble(std::string_view text, double& result)
{
    return ParseFloating(text, result);
}

// result is false both for "false" and for text that is neither word; only the return value tells
// them apart.
bool TryParseBool(std::string_view text, bool& result)
{
    text = TrimWhite(text);
    result = EqualsIgnoreCase(text, "true");
    return result || EqualsIgnoreCase(text, "false");
}

int32_t ParseIntOr(std::string_view text, int32_t fallback)
{
    int32_t value = 0;
    return TryParseInt(text, value) ? value : fallback;
}

// Only malformed text gives the fallback: "1e60" succeeds as infinity and "NaN" as NaN.
float ParseFloatOr(std::string_view text, float fallback)
{
    float value = 0;
    return TryParseFloat(text, value) ? value : fallback;
}

} // namespace Engine::Text
