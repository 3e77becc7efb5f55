/*
 * Checks small language helpers (random picks, lists, text, numbers, guards, colours and dates) by
 * running each on tiny inputs with results worked out by hand. The tests share a fixture that
 * replaces the integer random source with a queue of scripted draws before each test and resets it
 * afterwards, so picks and shuffles are predictable. Helpers that take a generator as an argument
 * get Sequence01 instead, which replays fractions. Expected failures mostly go through ErrorOf,
 * which turns a thrown exception into its message, so the exact wording of errors is part of what
 * is pinned here.
 */
#include "core/extensions/collections.h"
#include "core/extensions/date_time_extensions.h"
#include "core/extensions/exceptions.h"
#include "core/extensions/numbers.h"
#include "core/extensions/strings.h"
#include "core/extensions/syntax.h"
#include "core/extensions/vectors.h"
#include "engine/types/type_registry.h"

#include <deque>
#include <string>
#include <vector>

#include "support/engine_test.h"
#include "support/time_zone.h"

using namespace Keelhart::Modules::Extensions;
using namespace Keelhart::Modules::Extensions::StandardTypes;
using namespace Keelhart::Modules::Extensions::Exceptions;

namespace {

/// Scripts the integer draws and counts them.
class ScriptedRandom : public ::testing::Test {
protected:
    // Consumed from the front. Once it runs out, a draw answers with the lower bound it was asked
    // for.
    std::deque<int> draws;
    // Counts every integer draw, including those answered without a script. A test that wants to
    // count from a certain point sets it back to 0 itself.
    int drawn = 0;
    void SetUp() override
    {
        // The callback captures the fixture, so it must not stay installed after the fixture is
        // gone; TearDown takes it out again. The upper bound is ignored and scripted values are
        // passed on unchecked, so a test has to script values that fit the range.
        SetRandomSource({[this](int min, int) {
                             ++drawn;
                             int v = draws.empty() ? min : draws.front();
                             if (!draws.empty()) draws.pop_front();
                             return v;
                         },
                         {}});
    }
    void TearDown() override { ResetRandomSource(); }
};

class LanguageExtensionsTest : public ScriptedRandom {};

// Returns the message of the exception, or "no error" when the call returns normally, so a missing
// throw shows up as a readable mismatch. Only types derived from std::exception are caught.
template <class F> std::string ErrorOf(F&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// Must be unknown to the type registry until SecondsTriangleAndGuards registers it, since that
// test checks the message both before and after.
enum class Weapon { Gun = 0, Laser = 1 };

// A generator that replays fractions in order. Each call to either method uses up one value and
// there is no check for an empty queue, so a test must supply at least as many values as the
// helper draws.
struct Sequence01 {
    std::deque<double> values;
    double NextDouble()
    {
        double v = values.front();
        values.pop_front();
        return v;
    }
    // Scales a fraction to an index below max by cutting off the decimals: with max 3, 0.5 gives
    // 1.5 and so 1, and 0.99 gives 2.97 and so 2.
    int Next(int max) { return static_cast<int>(NextDouble() * max); }
};

} // namespace

TEST_F(LanguageExtensionsTest, RandomPicksAndShufflesDrawOnlyWhenThereIsAChoice)
{
    std::vector<int> empty, one{7}, two{1, 2}, three{4, 5, 6};
    // An empty collection yields the element type's default, 0 for int, and must not touch the
    // random source. A null collection is an error instead.
    EXPECT_EQ(ListExtensions::RandomElement(empty), 0);
    EXPECT_EQ(EnumerableExtensions::RandomElement(&empty), 0);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(ErrorOf([] { EnumerableExtensions::RandomElement<int>(nullptr); }), "Collection is Null!");
    // The draw is used directly as the index, so 2 picks the third element.
    draws = {2};
    EXPECT_EQ(ListExtensions::RandomElement(three), 6);

    drawn = 0;
    ArrayExtensions::Shuffle(one);
    EXPECT_EQ(drawn, 0);
    // Two elements need a single draw: the last position swaps with index 0.
    draws = {0};
    ArrayExtensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    // The walk goes from the back. Draw 2 swaps index 2 with itself and leaves {4, 5, 6}; draw 0
    // then swaps index 1 with index 0, giving {5, 4, 6}.
    draws = {2, 0};
    ArrayExtensions::Shuffle(three);
    EXPECT_EQ(three, (std::vector<int>{5, 4, 6})) << "n - 1 may swap with itself";
}

TEST_F(LanguageExtensionsTest, ListsWrapAroundAndCollectionsAnswer)
{
    std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(ListExtensions::Next(list, std::string("c")), "a");
    // An element that is not in the list is followed by the first one, just as if its index were
    // -1.
    EXPECT_EQ(ListExtensions::Next(list, std::string("x")), "a");
    EXPECT_EQ(ListExtensions::Previous(list, std::string("a")), "c");
    EXPECT_EQ(ListExtensions::Previous(list, std::string("b")), "a");
    // Asking for more elements than the list holds empties it rather than failing.
    ListExtensions::RemoveLast(list, 5);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ListExtensions::GenerateIndexList(3), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(CollectionExtensions::IsOneOf(2, std::vector<int>{1, 2}));
    std::map<std::string, int> counts{{"x", 3}};
    // A missing key gives the value type's default, or the fallback when one is passed.
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(counts, std::string("y")), 0);
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(counts, std::string("y"), 9), 9);
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty<int>(nullptr));
}

TEST_F(LanguageExtensionsTest, TextAndBuilderHelpers)
{
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty("  "));
    // Blanks count as empty by default; passing false limits the test to text of length zero.
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty("  ", false));
    EXPECT_EQ(StringExtensions::Or(" ", "x"), "x");
    // Matches do not overlap: the one at index 0 uses up two letters, and the single "a" left over
    // is no match.
    EXPECT_EQ(StringExtensions::CountInstancesOf("aaa", "aa"), 1);
    // The last argument is where the search starts. From index 2 the dash at index 1 is out of
    // reach, so the one at index 3 is replaced.
    EXPECT_EQ(StringExtensions::ReplaceFirst("a-b-c", "-", "+", 2), "a-b+c");
    EXPECT_EQ(StringExtensions::ReplaceAny("a,b;c", ",;", ' '), "a b c");

    std::string abab = "abab", aaa = "aaa";
    EXPECT_EQ(StringBuilderExtensions::CountInstancesOf(abab, "ab"), 2);
    EXPECT_EQ(StringBuilderExtensions::CountInstancesOf(aaa, "aa"), 1);
    EXPECT_EQ(StringBuilderExtensions::IndexOf(abab, "BA", 0, true), 1);
    std::string builder = "xxhixx";
    StringBuilderExtensions::Trim(builder, 'x');
    EXPECT_EQ(builder, "hi");
    int end = 0;
    // The pieces go in one after another from index 1, and the out value is the index just past
    // the last of them: 1 + 1 + 2 = 4.
    StringBuilderExtensions::InsertChain(builder, 1, {"e", "ll"}, end);
    EXPECT_EQ(builder, "helli");
    EXPECT_EQ(end, 4);
    int at = 0;
    // When nothing matches, the position comes back as -1 and the text keeps its five characters,
    // which is why removing 9 below is too many.
    StringBuilderExtensions::ReplaceFirst(builder, "zz", "y", 0, at);
    EXPECT_EQ(at, -1);
    EXPECT_EQ(ErrorOf([&] { StringBuilderExtensions::RemoveCharactersAtEnd(builder, 9); }),
              "characterCount is greater than the length of the builder");
    EXPECT_EQ(ErrorOf([&] { StringBuilderExtensions::RemoveCharactersAtStart(builder, -1); }),
              "characterCount cannot be less than 0");
    // An empty prefix is not a match here, unlike with the standard library's starts_with.
    EXPECT_FALSE(StringBuilderExtensions::StartsWith(std::string(), ""));
    EXPECT_TRUE(StringBuilderExtensions::IsExclusively("---", '-'));
    // The zero-width space is where the two predicates differ: only the wider one accepts it.
    EXPECT_TRUE(CharExtensions::IsWhitespaceOrNonBreakingSpace(0x200B));
    EXPECT_FALSE(CharExtensions::IsWhitespace(0x200B));

    // The text helpers' white space is IsWhitespace's, read from UTF-8.
    const std::string nbsp = "\u00A0", enQuad = "\u2000", hairSpace = "\u200A", zeroWidth = "\u200B";
    // U+2000 and U+200A are the two ends of a run of space characters, and U+200B comes right
    // after it. Each takes several bytes in UTF-8, so a helper that looks at single bytes would
    // miss them.
    for (const std::string& space : {nbsp, enQuad, hairSpace}) {
        EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(space + " " + space)) << space;
        EXPECT_EQ(StringExtensions::NullIfWhiteSpace(space + "x" + space), space + "x" + space) << space;
        // White space counts as empty here too, so there is no value to return.
        EXPECT_FALSE(StringExtensions::NullIfEmpty(space));
        std::string text = "a" + space + "b";
        EXPECT_EQ(StringBuilderExtensions::IndexOfWhitespace(text), 1) << space;
        EXPECT_TRUE(StringBuilderExtensions::IsEmptyOrWhitespace(space + "\t" + space)) << space;
    }
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(zeroWidth));
    std::string zeroWidthText = "a" + zeroWidth + "b";
    // In UTF-8 this character differs from the hair space only in its last byte (8B against 8A),
    // so the whole sequence has to be decoded to tell them apart.
    EXPECT_EQ(StringBuilderExtensions::IndexOfWhitespace(zeroWidthText), -1);
    // 0x85 and 0xA0 are white space as code points, but as lone bytes they are only UTF-8
    // continuation bytes and must not be read as characters.
    std::string lone = "a\x85\xA0";
    EXPECT_EQ(StringBuilderExtensions::IndexOfWhitespace(lone), -1) << "stray bytes are not spaces";
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(std::string_view("\xA0")));

    struct Case {
        int start, end;
        const char* error;
    };
    // The rows also fix the order of the checks. {-1, -5} breaks several rules but reports the
    // start, {0, -1} reports the negative end before comparing it with the start, and {5, 6}
    // reports the start although both lie outside the five letters.
    for (Case c : {Case{-1, -5, "startIndex must not be less than 0"}, Case{0, -1, "endIndex must not be less than 0"},
                   Case{3, 2, "endIndex must not be less than startIndex"},
                   Case{5, 6, "startIndex is outside the range of the string!"},
                   Case{1, 5, "endIndex is outside the range of the string!"}})
        EXPECT_NE(ErrorOf([&] { StringExtensions::Snip("hello", c.start, c.end); }).find(c.error), std::string::npos)
            << c.start << ", " << c.end;
    // The end index is inclusive: 1 to 3 takes three letters.
    EXPECT_EQ(StringExtensions::Snip("hello", 1, 3), "ell");
}

TEST_F(LanguageExtensionsTest, NumbersWrapRoundAndPower)
{
    // The arguments are value, max, min, with both ends included. From 1 to 5 there are five
    // values, so 7 wraps to 7 - 5 = 2 and 0 wraps to 0 + 5 = 5.
    EXPECT_EQ(NumberExtensions::CapRange(7, 5, 1), 2);
    EXPECT_EQ(NumberExtensions::CapRange(0, 5, 1), 5);
    EXPECT_EQ(NumberExtensions::CapRange(4, 4, 4), 4);
    EXPECT_EQ(ErrorOf([] { NumberExtensions::CapRange(1, 1, 2); }), "max must be greater than or equal to min");
    EXPECT_FLOAT_EQ(NumberExtensions::CapRange(-1.0f, 4.0f), 3.0f);
    // One subtraction gives 4, which is no longer above max, so the result is max itself and not
    // 0.
    EXPECT_FLOAT_EQ(NumberExtensions::CapRange(8.0f, 4.0f), 4.0f) << "subtracts only while above max";
    EXPECT_EQ(ErrorOf([] { NumberExtensions::CapRange(1.0f, 0.0f); }), "max must be positive");
    EXPECT_EQ(NumberExtensions::ToThePowerOf(2, 0), 1);
    EXPECT_EQ(NumberExtensions::ToThePowerOf(3, 3), 27);
    // 2 to the 32nd does not fit in 32 bits, and only the low bits, all zero, remain.
    EXPECT_EQ(NumberExtensions::ToThePowerOf(2, 32), 0) << "wraps";
    EXPECT_EQ(ErrorOf([] { NumberExtensions::ToThePowerOf(2, -1); }), "must be at least 0 (Parameter 'exponent')");
    // The overloads disagree on zero: float answers 1, double answers 0.
    EXPECT_EQ(NumberExtensions::Sign(0.0f), 1.0f);
    EXPECT_EQ(NumberExtensions::Sign(0.0), 0.0);
    EXPECT_EQ(NumberExtensions::RoundToInt(2.5f), 2);
    // The value is divided by the step, rounded and multiplied back. 7.5 / 5 = 1.5 rounds to 2 and
    // gives 10; 12.5 / 5 = 2.5 also rounds to 2.
    EXPECT_FLOAT_EQ(RoundingExtensions::RoundTo(7.5f, 5.0f), 10.0f);
    EXPECT_FLOAT_EQ(RoundingExtensions::RoundTo(12.5f, 5.0f), 10.0f) << "halves to even";
    EXPECT_FLOAT_EQ(RoundingExtensions::RoundUpTo(11.0f, 5.0f), 15.0f);

    // Rounding works on the angle: 44 degrees becomes 45. A quaternion stores the sine and cosine
    // of half the angle, hence 22.5 below.
    Engine::Quaternion yaw44 = Engine::Quat::AngleAxis(44.0f, Engine::Vec3::Up);
    Engine::Quaternion rounded = RoundingExtensions::RoundTo(yaw44, 45.0f);
    EXPECT_NEAR(rounded.y, std::sin(22.5f * Engine::Mathf::Deg2Rad), 1e-5f);
    EXPECT_NEAR(rounded.w, std::cos(22.5f * Engine::Mathf::Deg2Rad), 1e-5f);

    // Takes the short way round the circle: from 350 to 10 is +20 degrees, and half of that gives
    // 360. The result is not brought back to 0.
    EXPECT_FLOAT_EQ(InterpolationExtensions::Clerp(350, 10, 0.5f), 360.0f);
    // The range may run downwards: (2.5 - 10) / (0 - 10) = 0.75. For 20 the quotient is -1, which
    // is clamped to 0.
    EXPECT_FLOAT_EQ(InterpolationExtensions::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(InterpolationExtensions::InverseLerp(10, 0, 20), 0.0f);
    // Maps 25 from the range 10 to 20 onto 0 to 100; being past the end, it stops at 100.
    EXPECT_FLOAT_EQ(InterpolationExtensions::SuperLerp(0, 100, 10, 20, 25), 100.0f);
    EXPECT_FLOAT_EQ(InterpolationExtensions::Lerp(1, 3, 2), 3.0f);
    EXPECT_NEAR(InterpolationExtensions::Berp(0, 1, 1), 1.0f, 1e-6f);
    EXPECT_TRUE(FloatExtensions::Approximately(1.0f, 1.0000001f));
    // In float, 1.1 - 1.0 comes out slightly above 0.1f, so the pair falls outside the tolerance.
    EXPECT_FALSE(FloatExtensions::Approximately(1.0f, 1.1f, 0.1f));
}

TEST_F(LanguageExtensionsTest, SecondsTriangleAndGuards)
{
    // A part that is zero is left out, so 120 seconds names no seconds and 0 gives an empty text.
    // Singular and plural are chosen for each part.
    EXPECT_EQ(IntExtensions::ConvertSeconds(61), "1 minute 1 second");
    EXPECT_EQ(IntExtensions::ConvertSeconds(120), "2 minutes");
    EXPECT_EQ(IntExtensions::ConvertSeconds(125), "2 minutes 5 seconds");
    EXPECT_EQ(IntExtensions::ConvertSeconds(0), "");

    Engine::Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    // Corners and edges count as inside: {2, 0} lies on the edge from a to b. {3, 3} is outside
    // because its coordinates add up to more than 4.
    for (Engine::Vector2 p : {a, b, c, Engine::Vector2{2, 0}, Engine::Vector2{1, 1}})
        EXPECT_TRUE(GeometryUtils::IsPointInTriangle(p, a, b, c)) << p.x << "," << p.y;
    EXPECT_FALSE(GeometryUtils::IsPointInTriangle({3, 3}, a, b, c));

    EXPECT_EQ(ErrorOf([] { ExceptionHelper::ThrowIfArgumentNull(true, "target"); }),
              "Value cannot be null. (Parameter 'target')");
    EXPECT_EQ(ErrorOf([] { ThrowExtensions::ThrowIfArgumentOutOfRange(5, "count", 0, 4); }),
              "Specified argument was out of the range of valid values. (Parameter 'count')");
    std::string blank = "  ";
    EXPECT_THROW(ThrowExtensions::ThrowIfNullOrWhiteSpace(&blank), EmptyException);
    EXPECT_THROW(ThrowExtensions::ThrowIfNullOrEmpty(nullptr), NullReferenceError);
    // This has to come before the registration below; afterwards the same expression gives the
    // name instead of the number.
    EXPECT_EQ(UnsupportedEnumValueException<Weapon>(Weapon::Laser).what(),
              std::string("Value 1 of enum Weapon is not supported."))
        << "not registered: the number";
    Engine::TypeRegistry::Main().Enum<Weapon>("Tests.Weapon").Value("Gun", Weapon::Gun).Value("Laser", Weapon::Laser);
    EXPECT_EQ(UnsupportedEnumValueException<Weapon>(Weapon::Laser).what(),
              std::string("Value Laser of enum Weapon is not supported."));
    // A value with no registered name falls back to its number even though the enum is known.
    EXPECT_EQ(UnsupportedEnumValueException<Weapon>(static_cast<Weapon>(7)).what(),
              std::string("Value 7 of enum Weapon is not supported."));
    int value = 3;
    // Try turns an exception from the callback into the fallback, while With, given a null
    // pointer, returns the fallback without a value to call on.
    EXPECT_EQ(Syntax::SyntaxExtensions::Try(
                  &value, [](int&) -> int { throw std::runtime_error("x"); }, -1),
              -1);
    EXPECT_EQ(Syntax::SyntaxExtensions::With(
                  &value, [](int& v) { return v * 2; }, -1),
              6);
    EXPECT_EQ(Syntax::SyntaxExtensions::With(
                  static_cast<int*>(nullptr), [](int& v) { return v; }, -1),
              -1);
}

TEST_F(LanguageExtensionsTest, RandomDrawsOverAGenerator)
{
    Sequence01 random{{0.0, 0.75}};
    // A first draw of 0 must still give a finite result, although the logarithm of 0 itself is
    // infinite.
    EXPECT_NEAR(RandomExtension::NextGaussian(random, 1.0, 2.0), 1.0 - 2.0 * 0.0, 1e-9) << "u1 = 0 gives mu";
    Sequence01 letters{{0.0, 0.5, 0.99}};
    EXPECT_EQ(RandomExtension::NextString(letters, 3, "abc"), "abc");
    // All three fractions are used up by now, so the blank charset has to be refused before
    // anything is drawn. The same holds for the reversed bounds below.
    EXPECT_EQ(ErrorOf([&] { RandomExtension::NextString(letters, 1, " "); }), "charset");
    EXPECT_EQ(ErrorOf([&] { RandomExtension::NextDouble(letters, 2.0, 1.0); }),
              "'minValue' cannot be greater than 'maxValue' (Parameter 'minValue')");
    // Whole seconds only: 2.999 is cut to 2, not rounded to 3.
    EXPECT_EQ(StopwatchExtension::ElapsedSeconds(std::chrono::milliseconds(2999)), 2);
}

TEST_F(LanguageExtensionsTest, ColourSpacesRoundTrip)
{
    using namespace EngineStructs;
    struct Case {
        Engine::Color color;
        float hue;
    };
    // Magenta is the wrapping case: measured from red, its hue comes out as -60, which must become
    // 300.
    for (Case c : {Case{{1, 0, 0}, 0}, Case{{0, 1, 0}, 120}, Case{{0, 0, 1}, 240}, Case{{1, 0, 1}, 300}}) {
        HSV hsv = HSV::FromColor(c.color);
        EXPECT_NEAR(hsv.GetHue(), c.hue, 1e-3f);
        Engine::Color back = hsv.GetColor();
        EXPECT_NEAR(back.r, c.color.r, 1e-5f);
        EXPECT_NEAR(back.g, c.color.g, 1e-5f);
        EXPECT_NEAR(back.b, c.color.b, 1e-5f);
        Engine::Color viaHsl = HSL::FromColor(c.color).ToColor();
        EXPECT_NEAR(viaHsl.r, c.color.r, 1e-5f);
        EXPECT_NEAR(viaHsl.b, c.color.b, 1e-5f);
    }
    HSV grey = HSV::FromColor({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(grey.GetSaturation(), 0.0f);
    EXPECT_EQ(grey.GetValue(), 0.5f);
    // Setting the hue clamps it to 360 instead of wrapping it to 40.
    grey.SetHue(400);
    EXPECT_EQ(grey.GetHue(), 360.0f);
}

TEST_F(LanguageExtensionsTest, DatesAsUtcTextAndComparisons)
{
    using Engine::DateTime;
    using Engine::DateTimeKind;
    // POSIX zone strings count hours west of Greenwich as positive, so the minus sign means east.
    FixedTimeZone zone("TST-3"); // UTC+3
    const DateTime wallClock(2026, 12, 29, 15, 4, 5, 123);
    struct Case {
        DateTimeKind kind;
        const char* text;
    };
    // An unspecified kind is treated as local time, so both lose three hours (15 - 3 = 12), while
    // a UTC time is printed as it stands.
    for (Case c : {Case{DateTimeKind::Local, "2026-12-29T12:04:05.123Z"},
                   Case{DateTimeKind::Unspecified, "2026-12-29T12:04:05.123Z"},
                   Case{DateTimeKind::Utc, "2026-12-29T15:04:05.123Z"}})
        EXPECT_EQ(DateTimeExtensions::ToUtcFormatString(DateTime::SpecifyKind(wallClock, c.kind)), c.text)
            << static_cast<int>(c.kind);

    const DateTime sqlMin = DateTimeExtensions::SqlDateTimeMinUtc();
    EXPECT_EQ(sqlMin.Ticks(), DateTime(1753, 1, 1).Ticks());
    EXPECT_EQ(sqlMin.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ToUtcFormatString(sqlMin), "1753-01-01T00:00:00.000Z");
    // A 2026 date goes in and the minimum comes out: the time of the argument is not carried over.
    const DateTime sql = DateTimeExtensions::ToSqlDateTimeMinUtc(wallClock);
    EXPECT_EQ(sql.Ticks(), sqlMin.Ticks());
    EXPECT_EQ(sql.Kind(), DateTimeKind::Utc);
    // Only the label changes. The ticks stay equal, with no three-hour shift as in the formatting
    // above.
    const DateTime marked = DateTimeExtensions::AsUtcKind(wallClock);
    EXPECT_EQ(marked.Ticks(), wallClock.Ticks());
    EXPECT_EQ(marked.Kind(), DateTimeKind::Utc);

    // One tick is the smallest difference a DateTime can hold, so the comparisons may not round.
    const DateTime later = wallClock.AddTicks(1);
    struct Comparison {
        DateTime a, b;
        bool earlier, laterThan, same;
    };
    // The last row pairs equal ticks of different kinds: comparisons look at the ticks alone.
    for (const Comparison& c :
         {Comparison{wallClock, later, true, false, false}, Comparison{later, wallClock, false, true, false},
          Comparison{wallClock, marked, false, false, true}}) {
        EXPECT_EQ(DateTimeExtensions::IsEarlierThan(c.a, c.b), c.earlier);
        EXPECT_EQ(DateTimeExtensions::IsLaterThan(c.a, c.b), c.laterThan);
        EXPECT_EQ(DateTimeExtensions::IsTheSameAs(c.a, c.b), c.same);
    }
}
