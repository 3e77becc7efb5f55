/*
 * Pins down the exact strings and values that Engine::Text gives for formatting and parsing.
 * Number formats run as tables of value, format and expected text through one templated helper,
 * while composite items, escapes and errors go through Format directly. The parsing tables check
 * the success flag and the written value together, because a failed parse must also reset its
 * output. The closing tests join both halves: default text has to parse back to the same bits, and
 * a sample of both has to come out the same under a German locale.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <random>
#include <vector>

#include "support/german_locale.h"

using namespace Engine::Text;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// T is the type ToString receives, so it decides the hex width of a negative integer and whether
// the digits are those of a float or a double.
template <class T> struct FormatCase {
    T value;
    const char* format;
    std::string expected;
};

// Callers name T explicitly because it cannot be deduced from nested braces. The rows share one
// expectation, so the message carries the value and format that tell them apart.
template <class T> void ExpectFormats(const std::vector<FormatCase<T>>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << "value " << c.value << " with \"" << c.format << '"';
}

} // namespace

TEST(Text, FormatsAMessageWithNumbers)
{
    // 61.25 lies halfway between 61.2 and 61.3, so this also shows that a tie moves away from
    // zero; rounding to even would print 61.2.
    EXPECT_EQ(Format("{0} scored {1:N0} points in {2:0.#} s", "Ana", 12345, 61.25),
              "Ana scored 12,345 points in 61.3 s");
}

TEST(Text, CompositeItemsEscapesAndAlignment)
{
    // Braces pair up from the left: an escaped opening brace, the item {0}, then an escaped
    // closing brace.
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    // Doubled braces become single ones even when there are no arguments to insert.
    EXPECT_EQ(Format("{{0}} is literal"), "{0} is literal");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    // A positive width pads on the left and a negative one on the right. Width is a minimum, so
    // "abcdef" in a width of 2 is not cut.
    EXPECT_EQ(Format("[{0,5}] [{0,-5}] [{1,2}]", "ab", "abcdef"), "[   ab] [ab   ] [abcdef]");
    // The number is formatted first and padded afterwards: 2.25 becomes "2.3", three characters,
    // which leaves three spaces of the six. Spaces around the comma and before the colon are
    // accepted, but one before the index is an error, as MalformedItemsThrow shows.
    EXPECT_EQ(Format("[{0,6:F1}] [{0 , -6 :F1}]", 2.25), "[   2.3] [2.3   ]");
    // Width counts characters, not bytes.
    EXPECT_EQ(Format("[{0,3}] [{1,-4}]", "\xC2\xA4", "\xD0\xB4\xD0\xB0"), "[  \xC2\xA4] [\xD0\xB4\xD0\xB0  ]");
    // Booleans and text have no number format; an empty one is the default text.
    EXPECT_EQ(Format("{0:F2} {1:0.00} {2:} {3}", true, "abc", 1.5, false), "True abc 1.5 False");
}

TEST(Text, ArgumentsOfEveryKind)
{
    const std::string owned = "owned";
    // A char prints as a character but an unsigned char as a number, so 200 gives "200" and not a
    // single byte.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4} {5} {6}", static_cast<short>(-3), 5ull, -7ll, 'x', std::string_view("sv"),
                     owned, static_cast<unsigned char>(200)),
              "-3 5 -7 x sv owned 200");
    // These extremes break shortcuts: the uint64_t maximum does not fit a signed type, and the
    // signed minimums have no positive counterpart of the same width to negate into.
    EXPECT_EQ(Format("{0} {1} {2}", std::numeric_limits<uint64_t>::max(), std::numeric_limits<int64_t>::min(),
                     std::numeric_limits<int32_t>::min()),
              "18446744073709551615 -9223372036854775808 -2147483648");
    // Arguments can also come as a vector built at run time; the items may then use them in any
    // order, here last to first.
    const std::vector<FormatArg> args = {1, 2.5f, "three"};
    EXPECT_EQ(Format("{2}-{1}-{0}", args), "three-2.5-1");
}

TEST(Text, MalformedItemsThrow)
{
    // Rows cover unclosed items, stray closing braces, indices that are not plain digits, an empty
    // or non-numeric width, and an opening brace inside a number format. In "{0}}" the item is
    // complete and the second brace stands alone; in "{{0}" the first two form an escape, which
    // leaves the last one unmatched.
    const char* bad[] = {"{",    "}",    "a}b",   "{0",    "{0:F2", "{a}", "{ 0}",
                         "{-1}", "{0,}", "{0,x}", "{0:{}", "{0}}",  "{{0}"};
    for (const char* format : bad)
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    // One argument has only index 0, so index 1 is out of range and throws instead of printing
    // nothing.
    EXPECT_THROW(Format("{1}", 1), FormatError);
    EXPECT_THROW(Format("{0}"), FormatError);
    // EXPECT_THROW cannot look at the message, so this case catches the error itself. Two
    // arguments have indices 0 and 1, and the text must name the index that failed, 2.
    try {
        Format("Wave {2} of {1}", 1, 2);
        FAIL() << "expected a FormatError";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("argument 2"), std::string::npos) << error.what();
    }
}

TEST(Text, UnknownNumberFormatsThrow)
{
    // D and X are known letters but apply to integers only, so a double or float with them throws
    // just like an unknown letter does.
    EXPECT_THROW(ToString(1.5, "D"), FormatError);
    EXPECT_THROW(ToString(1.5f, "X2"), FormatError);
    EXPECT_THROW(ToString(5, "Z"), FormatError);
    EXPECT_THROW(ToString(int64_t{5}, "K2"), FormatError);
    EXPECT_THROW(Format("{0:Q}", 1), FormatError);
    // A letter followed by anything but digits is a custom format of literals.
    EXPECT_EQ(ToString(5, "F1x"), "F1x");
}

TEST(Text, StandardIntegerFormats)
{
    // Precision means different things by letter. D5 counts digits without the sign, so -42 gives
    // -00042; E2 counts decimals, so 12355 is 1.2355 and rounds to 1.24e+004; G3 counts
    // significant digits and switches to an exponent once the number has more than three, with two
    // exponent digits where E writes three. P multiplies by 100 first, and C wraps a negative
    // amount in parentheses instead of writing a minus.
    ExpectFormats<int64_t>({
        {42, "D", "42"},
        {-42, "D5", "-00042"},
        {0, "d3", "000"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "n2", "-1,234,567.00"},
        {1234, "F", "1234.00"},
        {1, "P", "100.00 %"},
        {12, "P0", "1,200 %"},
        {12345, "E2", "1.23E+004"},
        {12355, "e2", "1.24e+004"},
        {12345, "G", "12345"},
        {12345, "G3", "1.23E+04"},
        {12345, "G10", "12345"},
        {1234, "C",
         "\xC2\xA4"
         "1,234.00"},
        {-1234, "C0",
         "(\xC2\xA4"
         "1,234)"},
        {-42, "R", "-42"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
    });
    // Hex shows the two's complement at the value's own width.
    EXPECT_EQ(ToString(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(std::numeric_limits<int32_t>::min(), "x"), "80000000");
    // 4294967295 already has ten digits, so D12 adds two zeros.
    EXPECT_EQ(ToString(std::numeric_limits<uint32_t>::max(), "D12"), "004294967295");
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
}

TEST(Text, StandardFloatingPointFormats)
{
    // G3 picks its notation by exponent: 0.000123456 has exponent -4 and stays plain, while
    // 0.0000123456 has -5 and turns into 1.23E-05. P1 scales before it rounds, so -0.00125 becomes
    // -0.125 and then -0.1. Infinity and NaN ignore the format altogether.
    ExpectFormats<double>({
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "N1", "1,234.6"},
        {0.125, "P", "12.50 %"},
        {0.125, "p1", "12.5 %"},
        {-0.00125, "P1", "-0.1 %"},
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "e3", "1.235e+003"},
        {0.0, "E2", "0.00E+000"},
        {1234.5678, "G", "1234.5678"},
        {1234.5678, "G3", "1.23E+03"},
        {0.000123456, "G3", "0.000123"},
        {0.0000123456, "G3", "1.23E-05"},
        {1e20, "g", "1e+20"},
        {-1.5, "C",
         "(\xC2\xA4"
         "1.50)"},
        {1234.567, "C",
         "\xC2\xA4"
         "1,234.57"},
        {0.30000000000000004, "R", "0.30000000000000004"},
        {1e300, "F0", "1" + std::string(300, '0')},
        // Standard formats keep the sign of a negative value that rounds to zero.
        {-0.001, "F2", "-0.00"},
        {-0.4, "N0", "-0"},
        // The decimal value is the shortest round-trip text: past its digits come zeros.
        {0.1, "F20", "0.10000000000000000000"},
        {Inf, "F2", "Infinity"},
        {-Inf, "0.0", "-Infinity"},
        {std::nan(""), "N", "NaN"},
    });
    // A float must be read at its own precision. Widened to double first, 0.1f would show its
    // stored error and F10 would give 0.1000000015.
    ExpectFormats<float>({
        {0.1f, "F10", "0.1000000000"},
        {1.1f * 3.0f, "R", "3.3000002"},
        {1.1f * 3.0f, "F2", "3.30"},
        {16777216.0f, "N0", "16,777,216"},
    });
}

TEST(Text, RoundsHalvesAwayFromZeroOnTheDecimalValue)
{
    // Rounding looks at the shortest decimal digits, not at the binary value. 1.005 is stored
    // slightly below itself, so binary rounding would give 1.00, but its digits end in 5 and give
    // 1.01. A carry may add a digit, as 9.995 to 10.00 does, and 2.4999 is rounded once, not digit
    // by digit, so it stays 2.
    ExpectFormats<double>({
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {1.5, "F0", "2"},
        {-0.5, "F0", "-1"},
        {2.25, "0.#", "2.3"},
        {-2.25, "0.#", "-2.3"},
        {0.25, "F1", "0.3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.01"},
        {1.005, "0.00", "1.01"},
        {9.995, "F2", "10.00"},
        {0.95, "0.0", "1.0"},
        {999.5, "N0", "1,000"},
        {999999.5, "#,##0", "1,000,000"},
        {2.4999, "0", "2"},
        {0.05, "0.0", "0.1"},
        {0.04, "0.0", "0.0"},
    });
    // 2.675f and 0.45f are both stored just under their decimal text, so these rows fail if a
    // float is rounded by its binary value.
    ExpectFormats<float>({
        {2.675f, "F2", "2.68"},
        {0.45f, "0.0", "0.5"},
        {0.7f * 10.0f, "0", "7"},
    });
}

TEST(Text, CustomFormats)
{
    // A 0 forces a digit and a # drops an unneeded one, so zero under "#" gives empty text. Each
    // trailing comma divides by 1000: 1234567 with one comma is 1234.567 and prints 1,235. Percent
    // multiplies by 100 and per mille by 1000. "E-0" shows an exponent sign only when it is
    // negative. A semicolon inside quotes is literal and does not start a section, and the minus
    // goes before the whole pattern, ahead of a literal such as $.
    ExpectFormats<double>({
        {42, "000000", "000042"},
        {-42, "000000", "-000042"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234567, "0,0", "1,234,567"},
        {42, "000,000", "000,042"},
        {1234567, "#,##0,", "1,235"},
        {1234567890, "#,##0,,", "1,235"},
        {0.1234, "0.0%", "12.3%"},
        {0.001234, "0.0\xE2\x80\xB0", "1.2\xE2\x80\xB0"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012345, "0.0e0", "1.2e-4"},
        {12345, "0.###E-0", "1.235E4"},
        {-12345, "0.0E+0", "-1.2E+4"},
        {1e20, "0", "100000000000000000000"},
        {0, "#", ""},
        {0, "0.##", "0"},
        {3, "0.##", "3"},
        {3.1, "0.##", "3.1"},
        {1.5, "00.00", "01.50"},
        {0.5, ".00", ".50"},
        {0.5, "#.##", ".5"},
        {0.000001, "0.######", "0.000001"},
        {0.0000001, "0.######", "0"},
        {12.345, "\\#0.0", "#12.3"},
        {12.345, "'#'0.0", "#12.3"},
        {12.345, "\"x;\"0", "x;12"},
        {1234.5, "0 'pts'", "1235 pts"},
        {1234.5, "$#,##0.00", "$1,234.50"},
        {-1234.5, "$#,##0.00", "-$1,234.50"},
    });
}

TEST(Text, CustomFormatSections)
{
    // Sections are positive, negative and zero. The negative section replaces the minus, so -5
    // gives (5), but an empty one falls back to the first section and keeps the sign, giving -5.
    ExpectFormats<double>({
        {5, "#;(#);zero", "5"},
        {-5, "#;(#);zero", "(5)"},
        {0, "#;(#);zero", "zero"},
        {-5, "0;;zero", "-5"},
        // A value that rounds to zero takes the zero section, or the positive one without a sign.
        {-0.001, "0.0", "0.0"},
        {-0.04, "0.0;(0.0)", "0.0"},
        {-0.04, "0.0;(0.0);nil", "nil"},
        {0.04, "0.0;(0.0);nil", "nil"},
        {-0.0, "0.0", "0.0"},
    });
    // The minus here is the section's own literal; adding the value's sign as well would give
    // "--7".
    EXPECT_EQ(ToString(-7, "+0;-0;0"), "-7");
    EXPECT_EQ(ToString(7, "+0;-0;0"), "+7");
    EXPECT_EQ(ToString(0, "+0;-0;0"), "0");
}

TEST(Text, DefaultTextOfNumbersAndBooleans)
{
    // Default text uses the fewest digits that identify the value. For a double, 1e16 is still
    // written out and 1e17 takes an exponent; on the small side 0.0001 is plain and 1e-5 is not.
    // Negative zero keeps its sign, unlike in custom formats.
    ExpectFormats<double>({
        {2.25, "", "2.25"},
        {0.1, "", "0.1"},
        {-1.5, "", "-1.5"},
        {1e20, "", "1E+20"},
        {1e-5, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {1e16, "", "10000000000000000"},
        {1e17, "", "1E+17"},
        {123456789, "", "123456789"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "", "5E-324"},
        {-0.0, "", "-0"},
        {std::nan(""), "", "NaN"},
        {Inf, "", "Infinity"},
        {-Inf, "", "-Infinity"},
    });
    // Near 123456792 adjacent floats are 8 apart, so the digits 12345679 are enough and a zero
    // fills the last place. An exponent starts earlier than for double, already at 1e9.
    ExpectFormats<float>({
        {0.1f, "", "0.1"},
        {1.1f * 3.0f, "", "3.3000002"},
        {16777216.0f, "", "16777216"},
        {123456792.0f, "", "123456790"},
        {1e9f, "", "1E+09"},
        {std::numeric_limits<float>::infinity(), "", "Infinity"},
    });
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would pass a wider type.
    EXPECT_EQ(ToString(-2147483647 - 1), "-2147483648");
}

TEST(Text, ParsesIntegers)
{
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Outer whitespace, one sign and leading zeros are accepted; separators, fractions, hex
    // prefixes and inner spaces are not. One step past either limit fails rather than wrapping or
    // clamping.
    const Case cases[] = {
        {"42", true, 42},
        {" -17 ", true, -17},
        {"+8", true, 8},
        {"\t5\n", true, 5},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"", false, 0},
        {"  ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"1,5", false, 0},
        {"12abc", false, 0},
        {"1.0", false, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"+-1", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects 123, so a parse that fails without writing 0 to its output is caught.
        int32_t value = 123;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    int64_t wide = 0;
    EXPECT_TRUE(TryParseInt64("9223372036854775807", wide));
    EXPECT_EQ(wide, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(TryParseInt64(" -9223372036854775808", wide));
    EXPECT_EQ(wide, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(TryParseInt64("9223372036854775808", wide));
    // The fallback applies only when parsing fails; padded " 12 " is a valid number.
    EXPECT_EQ(ParseIntOr(" 12 ", 5), 12);
    EXPECT_EQ(ParseIntOr("twelve", 5), 5);
}

TEST(Text, ParsesFloatingPoint)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Unlike integers, values out of range succeed: 1e400 becomes infinity and 1e-400 becomes
    // zero. A digit is needed on at least one side of the point, and after an exponent letter.
    // "Infinity" matches in either case, but the short "inf" and hex floats, which strtod takes,
    // are refused.
    const Case cases[] = {
        {"1.5", true, 1.5},      {" -2.25 ", true, -2.25},
        {"+.5", true, 0.5},      {"5.", true, 5.0},
        {"1e3", true, 1000.0},   {"1E-3", true, 0.001},
        {"2.5e+2", true, 250.0}, {"-0", true, -0.0},
        {"Infinity", true, Inf}, {"-infinity", true, -Inf},
        {"1e400", true, Inf},    {"-1e400", true, -Inf},
        {"1e-400", true, 0.0},   {"4.9e-324", true, std::numeric_limits<double>::denorm_min()},
        {"", false, 0},          {".", false, 0},
        {"1,5", false, 0},       {"12abc", false, 0},
        {"e5", false, 0},        {"1e", false, 0},
        {"1e+", false, 0},       {"inf", false, 0},
        {"0x1p3", false, 0},     {"1.5.2", false, 0},
        {"--1", false, 0},       {"1 5", false, 0},
    };
    for (const Case& c : cases) {
        double value = 123;
        EXPECT_EQ(TryParseDouble(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        // -0.0 equals 0.0 under ==, so only the sign bit shows whether "-0" kept its sign.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << '"' << c.text << '"';
    }
    // NaN is unequal to itself and so cannot go through the table's EXPECT_EQ.
    double nan = 0;
    EXPECT_TRUE(TryParseDouble(" NaN ", nan));
    EXPECT_TRUE(std::isnan(nan));

    float single = 0;
    EXPECT_TRUE(TryParseFloat("0.1", single));
    EXPECT_EQ(single, 0.1f);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so it turns into infinity
    // and still counts as parsed.
    EXPECT_TRUE(TryParseFloat("1e39", single));
    EXPECT_EQ(single, std::numeric_limits<float>::infinity());
    // The variable still holds infinity here, so the 0 checked next proves that the failed parse
    // wrote it.
    EXPECT_FALSE(TryParseFloat("1,5", single));
    EXPECT_EQ(single, 0.0f);
    EXPECT_EQ(ParseFloatOr("2.5", 1.0f), 2.5f);
    // A comma is not a decimal point, so the result is the fallback and neither 2.5 nor 25.
    EXPECT_EQ(ParseFloatOr("2,5", 1.0f), 1.0f);
}

TEST(Text, ParsesBooleans)
{
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    // Case and outer spaces are ignored, but the whole word must match, and numbers or "yes" do
    // not count.
    const Case cases[] = {{"true", true, true}, {"True", true, true},    {" FALSE ", true, false},
                          {"tRuE", true, true}, {"yes", false, false},   {"1", false, false},
                          {"", false, false},   {"truex", false, false}, {"fals", false, false}};
    for (const Case& c : cases) {
        // Starting from the opposite of the expected value exposes a parse that leaves the output
        // untouched, on success and on failure alike.
        bool value = !c.value;
        EXPECT_EQ(TryParseBool(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(Text, DefaultTextReadsBackToTheSameBits)
{
    // The fixed seed repeats the same sequence on each run. Random bit patterns reach very large,
    // very small and negative values that evenly spread numbers would rarely hit.
    std::mt19937_64 bits(20240229);
    for (int i = 0; i < 5000; ++i) {
        const double value = std::bit_cast<double>(bits());
        const float single = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        // NaN has many bit patterns but a single text, so it cannot come back bit for bit.
        if (std::isfinite(value)) {
            double back = 0;
            ASSERT_TRUE(TryParseDouble(ToString(value), back)) << ToString(value);
            // Comparing bits instead of values also tells -0 from 0.
            EXPECT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(value)) << ToString(value);
        }
        if (std::isfinite(single)) {
            float back = 0;
            ASSERT_TRUE(TryParseFloat(ToString(single), back)) << ToString(single);
            EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(single)) << ToString(single);
        }
    }
}

TEST(Text, IgnoresTheProcessLocale)
{
    // The same work runs once per locale. If either parse fails, the seventh field shows -1
    // instead of 1234.5, so a parsing error appears in the compared string as well.
    auto sample = [] {
        double parsed = 0;
        float parsedSingle = 0;
        bool ok = TryParseDouble("1234.5", parsed) && TryParseFloat("-0.25", parsedSingle);
        return Format("{0} {1:N2} {2:0.0#} {3:P1} {4} {5:E2} {6} {7}", 1234.5, 1234567.891, 2.25, 0.125, 0.1f, -1e-7,
                      ok ? parsed : -1.0, parsedSingle);
    };
    const std::string expected = sample();
    // The baseline is checked against a literal first; otherwise two equally wrong strings would
    // pass the final comparison.
    ASSERT_EQ(expected, "1234.5 1,234,567.89 2.25 12.5 % 0.1 -1.00E-007 1234.5 -0.25");

    std::string underLocale;
    {
        // The object lives only in this block, so the comparison below runs after its destructor.
        GermanLocale german;
        // Without an active German locale the second sample would prove nothing, so the test is
        // reported as skipped, not passed.
        if (!german.IsActive()) GTEST_SKIP() << GermanLocale::MissingMessage;
        underLocale = sample();
    }
    EXPECT_EQ(underLocale, expected);
}
