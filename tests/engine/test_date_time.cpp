/*
 * Pins down how DateTime and TimeSpan count, round, print and parse, with a tick of 100 ns
 * (10'000'000 to the second) as the shared unit. Many tests loop over a table of cases and compare
 * against literal tick counts or text, so a change in rounding or layout shows up as one named
 * row. The clock behind Now() is static state that a test can replace, which is why the fixture
 * resets it around each test. Time zone and locale are set by scoped objects, so readings that
 * depend on them must be taken while those objects live.
 */
#include "engine/date_time.h"
#include "engine/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <random>
#include <stdexcept>

#include "support/german_locale.h"
#include "support/time_zone.h"

using namespace Engine;

namespace {

// The last tick of 9999-12-31. Years 1 to 9999 hold 3'652'059 days of 864'000'000'000 ticks, and
// counting starts at 0, so the last one is that product less 1.
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

// Every test starts and ends on the real clock.
class DateTimeTest : public ::testing::Test {
protected:
    // A replaced clock may hold references to a test's locals, as the one in
    // TestClockDrivesNowTodayAndUtcNow does, so it must not stay installed once that test has
    // ended.
    void SetUp() override { DateTime::ClearClockForTests(); }
    void TearDown() override { DateTime::ClearClockForTests(); }
};

} // namespace

TEST_F(DateTimeTest, MillenniumHasItsKnownTickCount)
{
    // 730'119 days lie between 0001-01-01 and this date; times 864'000'000'000 that gives the
    // expected count.
    const DateTime millennium(2000, 1, 1);
    EXPECT_EQ(millennium.Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(millennium.ToString(), "01/01/2000 00:00:00");
    // A default-constructed value is tick 0, midnight of 0001-01-01, and not some separate "unset"
    // state.
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().Ticks(), MaxTicks);
}

TEST_F(DateTimeTest, KnownDatesMatchTheirTicks)
{
    // Reference ticks, weekdays and day numbers from the system's own calendar tool.
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t ticks;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // Rows sit where calendar arithmetic tends to slip. 1600-12-31 is day 366 and closes a
    // 400-year cycle. The two 1900 rows differ by exactly one day, 864'000'000'000 ticks, because
    // 1900 has no 29 February.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1600, 12, 31, 0, 0, 0, 504'910'368'000'000'000, DayOfWeek::Sunday, 366},
        {1900, 2, 28, 0, 0, 0, 599'316'192'000'000'000, DayOfWeek::Wednesday, 59},
        {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000, DayOfWeek::Thursday, 60},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 0, 0, 0, 630'873'792'000'000'000, DayOfWeek::Tuesday, 60},
        {2023, 12, 31, 0, 0, 0, 638'395'776'000'000'000, DayOfWeek::Sunday, 365},
        {2024, 2, 29, 0, 0, 0, 638'447'616'000'000'000, DayOfWeek::Thursday, 60},
        {2038, 1, 19, 3, 14, 7, 642'830'804'470'000'000, DayOfWeek::Tuesday, 19},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::Format("{0:0000}-{1:00}-{2:00}", c.year, c.month, c.day));
        // Each direction is checked against the literals on its own: fields to ticks here, ticks
        // to fields below. Comparing only a round trip would let two matching errors cancel out.
        const DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(built.Ticks(), c.ticks);
        const DateTime read(c.ticks);
        EXPECT_EQ(read.Year(), c.year);
        EXPECT_EQ(read.Month(), c.month);
        EXPECT_EQ(read.Day(), c.day);
        EXPECT_EQ(read.Hour(), c.hour);
        EXPECT_EQ(read.Minute(), c.minute);
        EXPECT_EQ(read.Second(), c.second);
        EXPECT_EQ(read.DayOfWeek(), c.weekday);
        EXPECT_EQ(read.DayOfYear(), c.dayOfYear);
        // Date() drops the time of day, which matters for the 2038 and 9999 rows, the ones that
        // don't start at midnight.
        EXPECT_EQ(read.Date(), DateTime(c.year, c.month, c.day));
    }
}

TEST_F(DateTimeTest, EveryDayOfTheCalendarRoundTrips)
{
    // Walk all days of years 1..9999 by hand and compare with the day-number arithmetic.
    int year = 1, month = 1, day = 1, dayOfYear = 1;
    // Kept as a number so it can wrap with % 7 below; the comparison relies on DayOfWeek using the
    // values 0 to 6 in calendar order.
    int weekday = static_cast<int>(DayOfWeek::Monday);
    // 9999 * 365 days plus 2'424 leap days (2'499 multiples of 4, less 99 centuries, plus 24
    // multiples of 400) makes 3'652'059.
    for (int64_t days = 0; days < 3'652'059; ++days) {
        const DateTime date(days * TicksPerDay);
        // ASSERT stops at the first wrong day and prints its number; with EXPECT, one slip in the
        // arithmetic could report millions of failures.
        ASSERT_EQ(date.Year(), year) << days;
        ASSERT_EQ(date.Month(), month) << days;
        ASSERT_EQ(date.Day(), day) << days;
        ASSERT_EQ(date.DayOfYear(), dayOfYear) << days;
        ASSERT_EQ(static_cast<int>(date.DayOfWeek()), weekday) << days;
        ASSERT_EQ(DateTime(year, month, day).Ticks(), date.Ticks()) << days;
        weekday = (weekday + 1) % 7;
        ++dayOfYear;
        // Month lengths come from DateTime itself, so this walk leans on DaysInMonth; the
        // LeapYears test checks February's lengths against literals.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
                // Has to come after the increment above, which has already counted 1 January as
                // day 366 or 367.
                dayOfYear = 1;
            }
        }
    }
    // The step after 9999-12-31 rolls into the next year. A walk with a day too many in some month
    // would still stand in 9999.
    EXPECT_EQ(year, 10000);
}

TEST_F(DateTimeTest, LeapYears)
{
    // Covers each branch of the Gregorian rule: 2024 divides by 4, 1700, 1900 and 2100 divide by
    // 100 but not by 400, and 1600, 2000 and 2400 divide by 400.
    const std::pair<int, bool> years[] = {{1, false},   {4, true},     {1600, true}, {1700, false}, {1900, false},
                                          {2000, true}, {2023, false}, {2024, true}, {2100, false}, {2400, true}};
    for (auto [year, leap] : years) {
        EXPECT_EQ(DateTime::IsLeapYear(year), leap) << year;
        EXPECT_EQ(DateTime::DaysInMonth(year, 2), leap ? 29 : 28) << year;
        // In a leap year 29 February exists and 1 March follows it; otherwise the constructor must
        // refuse the day rather than roll it over to 1 March.
        if (leap)
            EXPECT_EQ(DateTime(year, 2, 29).AddDays(1), DateTime(year, 3, 1)) << year;
        else
            EXPECT_THROW(DateTime(year, 2, 29), std::out_of_range) << year;
    }
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
}

TEST_F(DateTimeTest, RejectsDatesAndTimesThatDoNotExist)
{
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    // Each row breaks a single field, so the exception can't come from another one. Upper limits
    // are exclusive: hour 24, minute 60, second 60 and millisecond 1000 are refused, not carried
    // over. 31 April shows that the day limit depends on the month.
    const Case cases[] = {{0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2023, 0, 1, 0, 0, 0, 0},
                          {2023, 13, 1, 0, 0, 0, 0}, {2023, 1, 0, 0, 0, 0, 0},  {2023, 1, 32, 0, 0, 0, 0},
                          {2023, 4, 31, 0, 0, 0, 0}, {2023, 1, 1, 24, 0, 0, 0}, {2023, 1, 1, -1, 0, 0, 0},
                          {2023, 1, 1, 0, 60, 0, 0}, {2023, 1, 1, 0, 0, 60, 0}, {2023, 1, 1, 0, 0, 0, 1000}};
    for (const Case& c : cases)
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), std::out_of_range)
            << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':' << c.second;
    // One tick beyond either end of the range, reached first through the constructor and then
    // through arithmetic.
    EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // The smallest int64 has no positive counterpart, so this subtraction can't be done by
    // negating the span and adding it. The result is still reported as a date out of range, not as
    // the overflow_error that negating such a span gives.
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(std::numeric_limits<int64_t>::min()), std::out_of_range);
    // NaN compares false with both limits and could slip through a plain range test, so it has an
    // exception type of its own.
    EXPECT_THROW(DateTime(2000, 1, 1).AddDays(std::nan("")), std::invalid_argument);
}

TEST_F(DateTimeTest, ArithmeticAcrossDaysAndMonths)
{
    const DateTime start(2024, 2, 28, 23, 30, 0);
    EXPECT_EQ(start.AddMinutes(45), DateTime(2024, 2, 29, 0, 15, 0));
    // 1.5 days are 36 hours: 24 lead to 29 February 23:30, the other 12 to 1 March 11:30.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 3, 1, 11, 30, 0));
    EXPECT_EQ(start.AddHours(-24), DateTime(2024, 2, 27, 23, 30, 0));
    EXPECT_EQ(start.AddSeconds(0.25).Millisecond(), 250);
    // A millisecond is 10'000 ticks, so the half millisecond must survive as 5'000 ticks instead
    // of being rounded to whole milliseconds.
    EXPECT_EQ(start.AddMilliseconds(1.5) - start, TimeSpan(15'000));
    EXPECT_EQ(start.AddDays(0.1) - start, TimeSpan::FromHours(2.4));
    // Fractions of a tick round to the nearest one.
    EXPECT_EQ(start.AddSeconds(1.9e-7), start.AddTicks(2));
    // Rounding is symmetric around zero: -1.9 ticks becomes -2, where cutting off the fraction
    // would give -1.
    EXPECT_EQ(start.AddSeconds(-1.9e-7), start.AddTicks(-2));
    // 0.4 of a tick rounds to nothing, so the instant doesn't move.
    EXPECT_EQ(start.AddSeconds(0.4e-7), start);

    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime(2023, 3, 1) - DateTime(2023, 2, 1), TimeSpan::FromDays(28));
    EXPECT_EQ((start + TimeSpan(1, 0, 0)) - start, TimeSpan::FromHours(1));
    EXPECT_EQ(start - TimeSpan(0, 30, 0), DateTime(2024, 2, 28, 23, 0, 0));
    DateTime moving = start;
    // 23:30 plus 30 minutes lands exactly on midnight, so the date advances and the time of day is
    // zero.
    moving += TimeSpan::FromMinutes(30);
    EXPECT_EQ(moving, DateTime(2024, 2, 29));
    EXPECT_LT(start, moving);
    EXPECT_EQ(moving.TimeOfDay(), TimeSpan());
    EXPECT_EQ(start.TimeOfDay(), TimeSpan(23, 30, 0));
}

TEST_F(DateTimeTest, SpanFactoriesTotalsAndComponents)
{
    struct Case {
        TimeSpan span;
        int64_t ticks;
    };
    // Three constructor arguments mean hours, minutes, seconds: 1:02:03 is 3'723 s. Five start
    // with days and end with milliseconds, and each part keeps its own sign: -1 day plus 1 ms is
    // -864'000'000'000 + 10'000. Values such as 0.1 or 2.4 have no exact binary form, yet must
    // land on whole tick counts.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.5), 15'000'000},     {TimeSpan::FromMilliseconds(0.5), 5'000},
        {TimeSpan::FromMinutes(-1.25), -750'000'000}, {TimeSpan::FromHours(0.1), 3'600'000'000},
        {TimeSpan::FromDays(1), 864'000'000'000},     {TimeSpan::FromTicks(7), 7},
        {TimeSpan::FromSeconds(1.9e-7), 2},           {TimeSpan::FromSeconds(-1.9e-7), -2},
        {TimeSpan::FromHours(2.4), 86'400'000'000},   {TimeSpan::FromSeconds(0.3), 3'000'000},
        {TimeSpan(1, 2, 3), 37'230'000'000},          {TimeSpan(-1, 0, 0, 0, 1), -863'999'990'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.Ticks(), c.ticks);

    // Components are what remains after the larger units are taken out, while the totals express
    // the whole span: 86'400 + 7'200 + 180 + 4.5 = 93'784.5 seconds.
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93'784.5);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93'784'500.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93'784.5 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93'784.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 93'784.5 / 86'400);
    // Components of a negative span are cut toward zero and all carry the sign. Rounding down
    // instead would give -2 days here.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -500);
    EXPECT_EQ(negative.Duration(), span);
}

TEST_F(DateTimeTest, SpanArithmeticAndOverflow)
{
    const TimeSpan ten = TimeSpan::FromSeconds(10);
    EXPECT_EQ(ten * 1.5, TimeSpan::FromSeconds(15));
    // Dividing by a number gives a shorter span, dividing by a span gives a plain ratio.
    EXPECT_EQ(ten / 4, TimeSpan::FromSeconds(2.5));
    EXPECT_DOUBLE_EQ(ten / TimeSpan::FromSeconds(4), 2.5);
    EXPECT_EQ(ten - TimeSpan::FromSeconds(12), TimeSpan::FromSeconds(-2));
    TimeSpan total;
    total += ten;
    total -= TimeSpan::FromSeconds(3);
    EXPECT_EQ(total, TimeSpan::FromSeconds(7));
    EXPECT_GT(ten, total);

    // Results beyond the int64 range must throw, not wrap. Negating min fails as well, because its
    // magnitude is one more than max.
    const TimeSpan max(std::numeric_limits<int64_t>::max());
    const TimeSpan min(std::numeric_limits<int64_t>::min());
    EXPECT_THROW(max + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(min - TimeSpan(1), std::overflow_error);
    EXPECT_THROW(-min, std::overflow_error);
    EXPECT_THROW(max * 2.0, std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    // Four arguments start with days. 2'147'483'647 days come to about 1.9e21 ticks, far above the
    // int64 limit of about 9.2e18, so the constructor has to notice this while multiplying.
    EXPECT_THROW(TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0), std::overflow_error);
}

TEST_F(DateTimeTest, SpanText)
{
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    const TimeSpan long1(1, 2, 3, 4, 500);
    const TimeSpan long3(3, 4, 5, 6, 789);
    // In the first rows the day part and the seven-digit fraction show only when they are
    // non-zero; "G" prints both regardless, and "g" trims the fraction's trailing zeros. The row
    // for the int64 minimum can't be printed by negating the span first. FF drops trailing zeros
    // too, but an escaped point stays, hence "2." for two whole seconds.
    const Case cases[] = {
        {TimeSpan(), "", "00:00:00"},
        {TimeSpan(1), "", "00:00:00.0000001"},
        {TimeSpan(-1), "", "-00:00:00.0000001"},
        {TimeSpan::FromSeconds(1.5), "c", "00:00:01.5000000"},
        {long1, "", "1.02:03:04.5000000"},
        {TimeSpan(0, 23, 59, 59), "", "23:59:59"},
        {-TimeSpan(3, 0, 0, 0), "", "-3.00:00:00"},
        {TimeSpan(std::numeric_limits<int64_t>::min()), "", "-10675199.02:48:05.4775808"},
        {TimeSpan(std::numeric_limits<int64_t>::max()), "", "10675199.02:48:05.4775807"},
        {long1, "g", "1:2:03:04.5"},
        {TimeSpan::FromMinutes(-90), "g", "-1:30:00"},
        {long1, "G", "1:02:03:04.5000000"},
        {TimeSpan(0, 0, 1), "G", "0:00:00:01.0000000"},
        {TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {TimeSpan(1, 2, 3), "h\\:m\\:s", "1:2:3"},
        {TimeSpan(0, 0, 5), "%s", "5"},
        {TimeSpan(0, 0, 5), "ss", "05"},
        {long3, "d\\.hh\\:mm\\:ss\\.fff", "3.04:05:06.789"},
        {long3, "dddd' days'", "0003 days"},
        {long3, "mm'm 'ss\"s\"", "05m 06s"},
        {long3, "'\\'q\\' 'h", "'q' 4"},
        {TimeSpan::FromMilliseconds(1500), "s\\.FF", "1.5"},
        {TimeSpan::FromSeconds(2), "s\\.FF", "2."},
        // Custom formats show the magnitude.
        {TimeSpan::FromMilliseconds(-1500), "ss\\.f", "01.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.ToString(c.format), c.expected) << "format \"" << c.format << '"';

    // Custom span formats take no bare separators, so "hh:mm" fails where "hh\\:mm" works. Also
    // refused are letter runs that are too long (a tick leaves only seven fraction digits), a % or
    // backslash with nothing to apply to, an unclosed quote and unknown letters.
    const char* bad[] = {"hh:mm", "hhh", "mmm", "sss", "ffffffff", "ddddddddd", "%", "%%", "h\\", "'open", "x", "q"};
    for (const char* format : bad)
        EXPECT_THROW(long1.ToString(format), Text::FormatError) << format;
}

TEST_F(DateTimeTest, InstantText)
{
    // Day 29 can't be mistaken for a month, 13 tells 24-hour from 12-hour output, and the
    // one-digit minute and second expose missing zero padding.
    const DateTime moment(2024, 2, 29, 13, 5, 9, 123);
    EXPECT_EQ(moment.ToString(), "02/29/2024 13:05:09");
    // A single letter picks a standard form, so a lone custom specifier needs a % in front: "y"
    // prints "2024 February", "%y" prints "24". "u" appends a Z without converting the time.
    const std::pair<const char*, const char*> cases[] = {
        {"o", "2024-02-29T13:05:09.1230000"},
        {"s", "2024-02-29T13:05:09"},
        {"d", "02/29/2024"},
        {"D", "Thursday, 29 February 2024"},
        {"f", "Thursday, 29 February 2024 13:05"},
        {"g", "02/29/2024 13:05"},
        {"t", "13:05"},
        {"T", "13:05:09"},
        {"M", "February 29"},
        {"y", "2024 February"},
        {"u", "2024-02-29 13:05:09Z"},
        {"dd.MM.yyyy HH:mm", "29.02.2024 13:05"},
        {"d/M/yy h:mm tt", "29/2/24 1:05 PM"},
        {"ddd, MMM d", "Thu, Feb 29"},
        {"HH:mm:ss.fff", "13:05:09.123"},
        {"ss.FFFF", "09.123"},
        {"yyyyy", "02024"},
        {"'Day' d", "Day 29"},
        {"\\d\\a\\y %d", "day 29"},
        {"%y", "24"},
        {"%t", "P"},
    };
    for (auto [format, expected] : cases)
        EXPECT_EQ(moment.ToString(format), expected) << "format \"" << format << '"';

    // Hour 0 prints as 12 on the 12-hour clock, and year 5 shows the padding of each y width. The
    // point before FFF vanishes along with a zero fraction, unlike the escaped point in a span
    // format.
    const DateTime midnight(5, 1, 1);
    EXPECT_EQ(midnight.ToString("HH:mm:ss.FFF"), "00:00:00");
    EXPECT_EQ(midnight.ToString("h tt"), "12 AM");
    EXPECT_EQ(midnight.ToString("yyyy yy y"), "0005 05 5");

    const char* bad[] = {"ffffffff", "HH z", "z", "'open", "%", "HH\\", "Q", "r"};
    for (const char* format : bad)
        EXPECT_THROW(moment.ToString(format), Text::FormatError) << format;
}

TEST_F(DateTimeTest, ParsesTheRoundTripAndPlainForms)
{
    const DateTime moment(2024, 2, 29, 13, 5, 9, 123);
    const DateTime whole(2024, 2, 29, 13, 5, 9);
    // A Z or an offset is accepted but doesn't shift the time: 13:05:09+03:00 still reads as
    // 13:05:09. One to seven fraction digits are taken, so .5 means 500 ms, and blanks around the
    // text are skipped.
    const std::pair<const char*, DateTime> accepted[] = {
        {"2024-02-29T13:05:09.1230000", moment}, {"2024-02-29T13:05:09.123", moment},
        {"2024-02-29T13:05:09", whole},          {"2024-02-29T13:05:09.5Z", whole.AddMilliseconds(500)},
        {"2024-02-29T13:05:09+03:00", whole},    {"2024-02-29T13:05:09.1230000-05:30", moment},
        {"2024-02-29 13:05:09", whole},          {"2024-02-29 13:05:09.123", moment},
        {"2024-02-29", DateTime(2024, 2, 29)},   {"02/29/2024 13:05:09", whole},
        {"02/29/2024", DateTime(2024, 2, 29)},   {"  2024-02-29  ", DateTime(2024, 2, 29)},
    };
    for (auto [text, expected] : accepted) {
        DateTime parsed;
        EXPECT_TRUE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, expected) << text;
    }
    // Z and offsets belong to the T form only, so the output of "u" doesn't read back. Seconds are
    // required once there is a time, fields need their full width, and an eighth fraction digit is
    // refused rather than rounded.
    const char* rejected[] = {"",
                              "2023-02-29",
                              "2024-13-01",
                              "2024-02-29T24:00:00",
                              "2024-2-29",
                              "2024-02-29T13:05",
                              "2024-02-29T13:05:09.",
                              "2024-02-29T13:05:09.12345678",
                              "2024-02-29T13:05:09+3",
                              "2024-02-29 13:05:09Z",
                              "29.02.2024",
                              "2024-02-29x",
                              "0000-01-01"};
    for (const char* text : rejected) {
        // Starts with a real date so that the reset is visible: a failed parse overwrites the
        // result with tick 0, and callers can't keep a fallback value in it.
        DateTime parsed = moment;
        EXPECT_FALSE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, DateTime()) << text;
    }
}

TEST_F(DateTimeTest, PrintedInstantsReadBack)
{
    // The fixed seed gives the same 2000 instants on each run, so a failure can be repeated.
    std::mt19937_64 random(77);
    for (int i = 0; i < 2000; ++i) {
        // The modulus is MaxTicks + 1, so the last valid tick can be drawn too. Working unsigned
        // keeps the remainder from going negative.
        const DateTime moment(static_cast<int64_t>(random() % static_cast<uint64_t>(MaxTicks + 1)));
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(moment.ToString("o"), parsed)) << moment.ToString("o");
        EXPECT_EQ(parsed, moment) << moment.ToString("o");
        ASSERT_TRUE(DateTime::TryParse(moment.ToString(), parsed)) << moment.ToString();
        // The default text stops at whole seconds, so the fraction is cut off, not rounded: an
        // instant at 9.9 s reads back as 9 s.
        EXPECT_EQ(parsed, DateTime(moment.Ticks() - moment.Ticks() % TicksPerSecond)) << moment.ToString();
    }
}

TEST_F(DateTimeTest, TestClockDrivesNowTodayAndUtcNow)
{
    int64_t fake = DateTime(1999, 12, 31, 23, 59, 30).Ticks();
    // Captured by reference, so changing the variable moves the clock without installing it again.
    DateTime::SetClockForTests([&fake] { return fake; });
    EXPECT_EQ(DateTime::Now(), DateTime(1999, 12, 31, 23, 59, 30));
    // Under a test clock both calls return the same ticks; no zone offset is applied.
    EXPECT_EQ(DateTime::UtcNow(), DateTime::Now());
    EXPECT_EQ(DateTime::Today(), DateTime(1999, 12, 31));
    // One minute from 23:59:30 crosses into the new year, and Today() has to follow.
    fake += TicksPerMinute;
    EXPECT_EQ(DateTime::Now(), DateTime(2000, 1, 1, 0, 0, 30));
    EXPECT_EQ(DateTime::Today(), DateTime(2000, 1, 1));

    DateTime::ClearClockForTests();
    // The replaced clock stood in the year 2000, so a later year proves that the real one is back.
    EXPECT_GT(DateTime::Now().Year(), 2000);
    EXPECT_EQ(DateTime::Today().TimeOfDay(), TimeSpan());
    // Local time differs from UTC by a zone offset, never more than 14 hours.
    EXPECT_LE((DateTime::Now() - DateTime::UtcNow()).Duration(), TimeSpan(14, 1, 0));
}

TEST_F(DateTimeTest, TextIgnoresTheProcessLocale)
{
    const DateTime moment(2024, 2, 29, 13, 5, 9, 123);
    const TimeSpan span(1, 2, 3, 4, 500);
    // Joins printing and parsing into one string, to be taken once before and once under the
    // German locale, where a decimal comma or local month names could leak in.
    auto sample = [&] {
        DateTime parsed;
        bool ok = DateTime::TryParse("2024-02-29T13:05:09.1230000", parsed);
        return moment.ToString() + "|" + moment.ToString("o") + "|" + moment.ToString("D") + "|" + span.ToString() +
               "|" + span.ToString("g") + "|" + (ok ? parsed.ToString("o") : "failed");
    };
    const std::string expected = sample();

    // Declared outside the block so that the comparison runs after the locale object's scope has
    // ended.
    std::string underLocale;
    {
        GermanLocale german;
        if (!german.IsActive()) GTEST_SKIP() << GermanLocale::MissingMessage;
        underLocale = sample();
    }
    EXPECT_EQ(underLocale, expected);
}

TEST_F(DateTimeTest, KindsMarkTheClockAndConvertByTheTimeZone)
{
    // POSIX zone strings count hours west of Greenwich as positive, which is why a zone ahead of
    // UTC has a minus sign.
    FixedTimeZone zone("TST-3"); // UTC+3, no daylight saving
    // Noon here is 09:00 UTC. The 250 ms check that a conversion carries the fraction of a second
    // along.
    const DateTime noon(2026, 6, 1, 12, 0, 0, 250);
    EXPECT_EQ(noon.Kind(), DateTimeKind::Unspecified);
    const DateTime local = DateTime::SpecifyKind(noon, DateTimeKind::Local);
    const DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, DateTime(2026, 6, 1, 9, 0, 0, 250));
    EXPECT_EQ(noon.ToUniversalTime(), utc) << "unspecified counts as local";
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToLocalTime(), local);
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    // Three hours before tick 0 can't be represented; the conversion stops at the minimum, whereas
    // AddSeconds(-1) on the same value throws.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue()) << "clamped";

    // Because equality ignores the kind, the checks above need separate lines for Kind().
    EXPECT_EQ(local, noon) << "comparisons look at the ticks";
    EXPECT_EQ(local.AddHours(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ((local - TimeSpan::FromDays(1)).Date().Kind(), DateTimeKind::Local);

    DateTime::SetClockForTests([] { return DateTime(2026, 1, 2).Ticks(); });
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    DateTime::ClearClockForTests();
    // UTC is read first, so the converted local time can't be earlier. The one-hour margin is
    // narrower than the 3-hour offset, so a shift left out or applied twice would fail one of the
    // two checks.
    const DateTime before = DateTime::UtcNow();
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_GE(now.ToUniversalTime(), before) << "the real local clock is UTC + 3 h";
    EXPECT_LT(now.ToUniversalTime(), before + TimeSpan::FromHours(1));
}
