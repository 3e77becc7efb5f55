// date_time.h: wall-clock instants and spans of time.
//
// - TimeSpan and DateTime count 64-bit ticks of 100 ns. A DateTime counts from 0001-01-01 00:00
//   in the proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999. It is device-local
//   time, as the game stores it. Its Kind says which clock it was read from (Now: Local, UtcNow:
//   Utc, anything built: Unspecified); comparisons look at the ticks only and arithmetic keeps the
//   kind. ToUniversalTime and ToLocalTime convert by the device's time zone (Unspecified counts as
//   local for the first, as UTC for the second).
// - Only Now(), Today() and UtcNow() read the system clock and the time zone. A test clock
//   (SetClockForTests) replaces all three, so no test depends on the real time.
// - Fractional amounts (FromSeconds(1.5), AddDays(0.1)) are rounded to the nearest tick.
// - Out-of-range dates and instants throw std::out_of_range; a span that overflows throws
//   std::overflow_error; a malformed format string throws Text::FormatError.
// - Text is invariant and locale-free:
//     DateTime::ToString()     "MM/dd/yyyy HH:mm:ss"
//     DateTime::ToString("o")  "yyyy-MM-ddTHH:mm:ss.fffffff" (round trip; read back by TryParse)
//     TimeSpan::ToString()     "[-][d.]hh:mm:ss[.fffffff]"
//   Custom formats use the usual specifiers. For DateTime: yyyy yy MM MMM MMMM dd ddd dddd HH hh mm
//   ss f..fffffff F..FFFFFFF tt, ':' '/' and other characters as they are. For TimeSpan: d..dddddddd
//   h hh m mm s ss f..fffffff F..FFFFFFF, and every literal quoted or escaped: hh\:mm\:ss. A span's
//   custom format shows its magnitude, without a sign.
// Sections: tick constants, TimeSpan, DayOfWeek, DateTime
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int64_t TicksPerMillisecond = 10'000;
inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr int64_t TicksPerDay = 24 * TicksPerHour;

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : tickCount(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    /// Throws std::invalid_argument for NaN, std::overflow_error past the tick range.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t Ticks() const { return tickCount; }
    /// Components, each with the sign of the span: -1.5 s has Seconds() -1 and Milliseconds() -500.
    int Days() const { return static_cast<int>(tickCount / TicksPerDay); }
    int Hours() const { return static_cast<int>(tickCount / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(tickCount / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(tickCount / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(tickCount / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(tickCount) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(tickCount) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(tickCount) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(tickCount) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(tickCount) / TicksPerMillisecond; }
    /// The magnitude. Throws std::overflow_error for the most negative span.
    TimeSpan Duration() const;

    /// "[-][d.]hh:mm:ss[.fffffff]": days and the fraction only when not zero.
    std::string ToString() const;
    /// "c", "t", "T" as ToString(); "g" "[-][d:]h:mm:ss[.FFFFFFF]"; "G" "[-]d:hh:mm:ss.fffffff"; or
    /// a custom format such as hh\:mm\:ss (a lone specifier needs '%': "%h").
    std::string ToString(std::string_view format) const;

    /// Arithmetic throws std::overflow_error past the tick range.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(TimeSpan other) const { return static_cast<double>(tickCount) / other.tickCount; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t tickCount = 0;
};

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    /// 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    /// Throws std::out_of_range outside [0, MaxValue().Ticks()].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throws std::out_of_range for a date or time that does not exist (2023-02-29, 24:00).
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);

    /// The device's local time (or the test clock).
    static DateTime Now();
    /// Now in UTC; the test clock's value unchanged when one is set.
    static DateTime UtcNow();
    /// Midnight of Now().
    static DateTime Today();
    /// Makes Now, UtcNow and Today return `nowTicksLocal()` until ClearClockForTests.
    static void SetClockForTests(std::function<int64_t()> nowTicksLocal);
    static void ClearClockForTests();

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    static bool IsLeapYear(int year);
    /// Throws std::out_of_range for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    /// Reads "yyyy-MM-ddTHH:mm:ss[.fffffff]" (the "o" form; a trailing Z or ±hh:mm is accepted and
    /// the written wall-clock time kept), "yyyy-MM-dd[ HH:mm:ss[.fffffff]]" and
    /// "MM/dd/yyyy[ HH:mm:ss]", with optional surrounding spaces. False (and MinValue) otherwise.
    static bool TryParse(std::string_view text, DateTime& result);

    constexpr int64_t Ticks() const { return tickCount; }
    constexpr DateTimeKind Kind() const { return kind; }
    /// The same ticks marked as `kind`.
    static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind)
    {
        value.kind = kind;
        return value;
    }
    /// The instant in UTC (a Utc value unchanged); clamped to MinValue and MaxValue.
    DateTime ToUniversalTime() const;
    /// The instant in the device's local time (a Local value unchanged); clamped likewise.
    DateTime ToLocalTime() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(tickCount / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(tickCount / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(tickCount / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(tickCount / TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    /// 1 for January 1st.
    int DayOfYear() const;
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(tickCount - tickCount % TicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(tickCount % TicksPerDay); }

    /// Each throws std::out_of_range when the result leaves the calendar.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// A standard format (d D f F g G m o s t T u y, as the invariant culture defines them) or a
    /// custom one such as "dd.MM.yyyy HH:mm".
    std::string ToString(std::string_view format) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(tickCount - other.tickCount); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return tickCount == other.tickCount; }
    constexpr auto operator<=>(const DateTime& other) const { return tickCount <=> other.tickCount; }

private:
    int64_t tickCount = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace Engine
