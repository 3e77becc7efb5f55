#include "engine/date_time.h"

#include "engine/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr int64_t DaysTo10000 = 3'652'059; // days from 0001-01-01 to 10000-01-01
constexpr int64_t MaxTicks = DaysTo10000 * TicksPerDay - 1;
constexpr int64_t UnixEpochTicks = 719'162 * TicksPerDay; // 1970-01-01
constexpr int MaxFractionDigits = 7;
constexpr std::array<int64_t, 8> PowersOfTen = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

// Days from 0001-01-01 to the given date. Counting years from March puts the leap day last.
int64_t DaysFromCivil(int year, int month, int day)
{
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = y / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t monthFromMarch = (month + 9) % 12;
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 306; // 0000-03-01 is 306 days before 0001-01-01
}

struct CivilDate {
    int year = 1, month = 1, day = 1;
};

CivilDate CivilFromDays(int64_t days)
{
    const int64_t z = days + 306;
    const int64_t era = z / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int millisecond)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    return DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
           second * TicksPerSecond;
}

// `value` units of `ticksPerUnit`, to the nearest tick: truncating would turn 2.4 hours, which is
// just below 2.4 in binary, into 2:23:59.9999999. The whole and fractional parts are converted
// apart, so large values keep their sub-unit precision.
int64_t TicksFromUnits(double value, int64_t ticksPerUnit)
{
    if (std::isnan(value)) throw std::invalid_argument("time value is NaN");
    const double whole = std::trunc(value);
    const double limit = static_cast<double>(std::numeric_limits<int64_t>::max()) / static_cast<double>(ticksPerUnit);
    if (std::fabs(whole) >= limit) throw std::overflow_error("time value is too large for 64-bit ticks");
    int64_t ticks = 0;
    if (__builtin_add_overflow(static_cast<int64_t>(whole) * ticksPerUnit,
                               std::llround((value - whole) * static_cast<double>(ticksPerUnit)), &ticks))
        throw std::overflow_error("time value is too large for 64-bit ticks");
    return ticks;
}

TimeSpan SpanFromDoubleTicks(double ticks)
{
    if (std::isnan(ticks)) throw std::invalid_argument("time span is NaN");
    // 2^63 is the first double past the range.
    if (ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0)
        throw std::overflow_error("time span is too long for 64-bit ticks");
    return TimeSpan(static_cast<int64_t>(ticks));
}

void AppendNumber(std::string& out, uint64_t value, int minDigits)
{
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    for (int length = static_cast<int>(end - buffer); length < minDigits; ++length)
        out += '0';
    out.append(buffer, end);
}

// `digits` leading digits of a fraction of a second (0..9'999'999); with `trim`, trailing zeros
// dropped, and nothing at all when they are all zero.
void AppendFraction(std::string& out, int64_t fraction, int digits, bool trim)
{
    int64_t value = fraction / PowersOfTen[static_cast<size_t>(MaxFractionDigits - digits)];
    if (trim) {
        while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
        }
        if (digits == 0) return;
    }
    AppendNumber(out, static_cast<uint64_t>(value), digits);
}

[[noreturn]] void ThrowBadFormat(std::string_view format, std::string_view what)
{
    throw Text::FormatError("time format \"" + std::string(format) + "\": " + std::string(what));
}

size_t RepeatCount(std::string_view format, size_t at)
{
    size_t end = at + 1;
    while (end < format.size() && format[end] == format[at])
        ++end;
    return end - at;
}

// Length of the UTF-8 character starting at `at`, so an escaped letter is copied whole.
size_t CharacterLength(std::string_view text, size_t at)
{
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - at;
}

// Copies the literal after an opening quote at `at`; inside it, '\' escapes one character.
// Returns the length consumed, both quotes included.
size_t AppendQuoted(std::string& out, std::string_view format, size_t at)
{
    const char quote = format[at];
    size_t i = at + 1;
    while (i < format.size() && format[i] != quote) {
        if (format[i] == '\\') {
            if (++i >= format.size()) ThrowBadFormat(format, "'\\' at the end");
        }
        size_t length = CharacterLength(format, i);
        out.append(format.substr(i, length));
        i += length;
    }
    if (i >= format.size()) ThrowBadFormat(format, "a quoted literal is not closed");
    return i + 1 - at;
}

// '%' makes the next character a format of its own ("%h"); '\' copies it. Returns the length
// consumed, or 0 when `at` is neither.
template <class FormatOne>
size_t AppendPercentOrEscape(std::string& out, std::string_view format, size_t at, FormatOne formatOne)
{
    if (format[at] == '%') {
        if (at + 1 >= format.size() || format[at + 1] == '%')
            ThrowBadFormat(format, "'%' must be followed by one specifier");
        formatOne(format.substr(at + 1, 1));
        return 2;
    }
    if (format[at] == '\\') {
        if (at + 1 >= format.size()) ThrowBadFormat(format, "'\\' at the end");
        size_t length = CharacterLength(format, at + 1);
        out.append(format.substr(at + 1, length));
        return 1 + length;
    }
    return 0;
}

void FormatSpanCustom(std::string& out, int64_t ticks, std::string_view format)
{
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t days = magnitude / TicksPerDay;
    const int64_t time = static_cast<int64_t>(magnitude % TicksPerDay);
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        const size_t count = RepeatCount(format, i);
        const int digits = static_cast<int>(count);
        auto field = [&](int64_t value, size_t maxCount) {
            if (count > maxCount) ThrowBadFormat(format, std::string(count, ch) + " has too many letters");
            AppendNumber(out, static_cast<uint64_t>(value), digits);
            i += count;
        };
        switch (ch) {
        case 'd':
            field(static_cast<int64_t>(days), 8);
            break;
        case 'h':
            field(time / TicksPerHour % 24, 2);
            break;
        case 'm':
            field(time / TicksPerMinute % 60, 2);
            break;
        case 's':
            field(time / TicksPerSecond % 60, 2);
            break;
        case 'f':
        case 'F':
            if (digits > MaxFractionDigits) ThrowBadFormat(format, "at most 7 fraction digits");
            AppendFraction(out, time % TicksPerSecond, digits, ch == 'F');
            i += count;
            break;
        case '\'':
        case '"':
            i += AppendQuoted(out, format, i);
            break;
        case '%':
        case '\\':
            i +=
                AppendPercentOrEscape(out, format, i, [&](std::string_view one) { FormatSpanCustom(out, ticks, one); });
            break;
        default:
            ThrowBadFormat(format, "a literal must be quoted or escaped with '\\'");
        }
    }
}

void FormatDateCustom(std::string& out, int64_t ticks, std::string_view format)
{
    const CivilDate date = CivilFromDays(ticks / TicksPerDay);
    const int64_t time = ticks % TicksPerDay;
    const int hour = static_cast<int>(time / TicksPerHour);
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        const size_t count = RepeatCount(format, i);
        const int digits = static_cast<int>(std::min<size_t>(count, 2));
        switch (ch) {
        case 'y':
            // One or two letters: the year in its century; more: the full year, zero padded.
            if (count <= 2)
                AppendNumber(out, static_cast<uint64_t>(date.year % 100), static_cast<int>(count));
            else
                AppendNumber(out, static_cast<uint64_t>(date.year), static_cast<int>(count));
            break;
        case 'M':
            if (count <= 2)
                AppendNumber(out, static_cast<uint64_t>(date.month), digits);
            else
                out +=
                    MonthNames[static_cast<size_t>(date.month - 1)].substr(0, count == 3 ? 3 : std::string_view::npos);
            break;
        case 'd':
            if (count <= 2) {
                AppendNumber(out, static_cast<uint64_t>(date.day), digits);
            } else {
                const auto weekDay = static_cast<size_t>((ticks / TicksPerDay + 1) % 7);
                out += DayNames[weekDay].substr(0, count == 3 ? 3 : std::string_view::npos);
            }
            break;
        case 'H':
            AppendNumber(out, static_cast<uint64_t>(hour), digits);
            break;
        case 'h':
            AppendNumber(out, static_cast<uint64_t>(hour % 12 == 0 ? 12 : hour % 12), digits);
            break;
        case 'm':
            AppendNumber(out, static_cast<uint64_t>(time / TicksPerMinute % 60), digits);
            break;
        case 's':
            AppendNumber(out, static_cast<uint64_t>(time / TicksPerSecond % 60), digits);
            break;
        case 'f':
        case 'F': {
            if (count > MaxFractionDigits) ThrowBadFormat(format, "at most 7 fraction digits");
            const size_t before = out.size();
            AppendFraction(out, time % TicksPerSecond, static_cast<int>(count), ch == 'F');
            // An all-zero F fraction also takes its decimal point away.
            if (out.size() == before && !out.empty() && out.back() == '.') out.pop_back();
            break;
        }
        case 't':
            out += std::string_view(hour < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2);
            break;
        case 'g':
            out += "A.D.";
            break;
        case 'K':
            break; // the time-zone kind: instants here carry none
        case 'z':
            ThrowBadFormat(format, "time-zone offsets are not available");
        case '\'':
        case '"':
            i += AppendQuoted(out, format, i);
            continue;
        case '%':
        case '\\':
            i +=
                AppendPercentOrEscape(out, format, i, [&](std::string_view one) { FormatDateCustom(out, ticks, one); });
            continue;
        default:
            out += ch;
            i += 1;
            continue;
        }
        i += count;
    }
}

// The invariant culture's standard date and time patterns.
std::string_view StandardDatePattern(char letter)
{
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

// A cursor over text being parsed.
struct Reader {
    std::string_view text;
    size_t at = 0;

    bool Done() const { return at == text.size(); }
    bool Peek(char c) const { return at < text.size() && text[at] == c; }
    bool Take(char c)
    {
        if (!Peek(c)) return false;
        ++at;
        return true;
    }
    // Exactly `count` digits.
    bool Number(int count, int& value)
    {
        if (at + static_cast<size_t>(count) > text.size()) return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            char c = text[at + static_cast<size_t>(i)];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        at += static_cast<size_t>(count);
        return true;
    }
    // One to seven fraction digits after a '.', as ticks.
    bool Fraction(int64_t& ticks)
    {
        int digits = 0;
        ticks = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < MaxFractionDigits) {
            ticks = ticks * 10 + (text[at++] - '0');
            ++digits;
        }
        ticks *= PowersOfTen[static_cast<size_t>(MaxFractionDigits - digits)];
        return digits > 0;
    }
};

struct ParsedFields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
};

bool ReadTime(Reader& in, ParsedFields& f, bool allowFraction)
{
    if (!in.Number(2, f.hour) || !in.Take(':') || !in.Number(2, f.minute) || !in.Take(':') || !in.Number(2, f.second))
        return false;
    if (allowFraction && in.Take('.')) return in.Fraction(f.fraction);
    return true;
}

// "Z", "+hh:mm" or "-hh:mm"; the written wall-clock time is kept.
bool SkipOffset(Reader& in)
{
    if (in.Take('Z')) return true;
    if (!in.Take('+') && !in.Take('-')) return true;
    int hours = 0, minutes = 0;
    return in.Number(2, hours) && in.Take(':') && in.Number(2, minutes) && hours <= 14 && minutes < 60;
}

bool ParseFields(std::string_view text, ParsedFields& f)
{
    Reader in{text};
    if (text.size() > 2 && text[2] == '/') {
        if (!in.Number(2, f.month) || !in.Take('/') || !in.Number(2, f.day) || !in.Take('/') || !in.Number(4, f.year))
            return false;
        if (in.Take(' ') && !ReadTime(in, f, false)) return false;
        return in.Done();
    }
    if (!in.Number(4, f.year) || !in.Take('-') || !in.Number(2, f.month) || !in.Take('-') || !in.Number(2, f.day))
        return false;
    if (in.Take('T')) {
        if (!ReadTime(in, f, true) || !SkipOffset(in)) return false;
    } else if (in.Take(' ')) {
        if (!ReadTime(in, f, true)) return false;
    }
    return in.Done();
}

struct TestClock {
    std::mutex mutex;
    std::function<int64_t()> now;
};

TestClock& Clock()
{
    static TestClock clock;
    return clock;
}

std::function<int64_t()> CurrentTestClock()
{
    TestClock& clock = Clock();
    std::lock_guard lock(clock.mutex);
    return clock.now;
}

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;

} // namespace

// ---- TimeSpan

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
{
    const std::pair<int, int64_t> parts[] = {{days, TicksPerDay},
                                             {hours, TicksPerHour},
                                             {minutes, TicksPerMinute},
                                             {seconds, TicksPerSecond},
                                             {milliseconds, TicksPerMillisecond}};
    for (auto [count, ticksPerUnit] : parts) {
        int64_t part = 0;
        if (__builtin_mul_overflow(count, ticksPerUnit, &part) || __builtin_add_overflow(tickCount, part, &tickCount))
            throw std::overflow_error("time span is too long for 64-bit ticks");
    }
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return TimeSpan(TicksFromUnits(milliseconds, TicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return TimeSpan(TicksFromUnits(seconds, TicksPerSecond));
}
TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return TimeSpan(TicksFromUnits(minutes, TicksPerMinute));
}
TimeSpan TimeSpan::FromHours(double hours)
{
    return TimeSpan(TicksFromUnits(hours, TicksPerHour));
}
TimeSpan TimeSpan::FromDays(double days)
{
    return TimeSpan(TicksFromUnits(days, TicksPerDay));
}

TimeSpan TimeSpan::Duration() const
{
    return tickCount < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    int64_t sum = 0;
    if (__builtin_add_overflow(tickCount, other.tickCount, &sum))
        throw std::overflow_error("time span is too long for 64-bit ticks");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    int64_t difference = 0;
    if (__builtin_sub_overflow(tickCount, other.tickCount, &difference))
        throw std::overflow_error("time span is too long for 64-bit ticks");
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const
{
    return TimeSpan() - *this;
}

// Products and quotients round to the nearest tick (halves to even).
TimeSpan TimeSpan::operator*(double factor) const
{
    return SpanFromDoubleTicks(std::nearbyint(tickCount * factor));
}
TimeSpan TimeSpan::operator/(double divisor) const
{
    return SpanFromDoubleTicks(std::nearbyint(tickCount / divisor));
}

std::string TimeSpan::ToString() const
{
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const
{
    std::string out;
    if (format.empty()) format = "c";
    if (format.size() > 1) {
        FormatSpanCustom(out, tickCount, format);
        return out;
    }
    const uint64_t magnitude = tickCount < 0 ? 0 - static_cast<uint64_t>(tickCount) : static_cast<uint64_t>(tickCount);
    const uint64_t days = magnitude / TicksPerDay;
    const int64_t time = static_cast<int64_t>(magnitude % TicksPerDay);
    const int64_t fraction = time % TicksPerSecond;
    if (tickCount < 0) out += '-';
    switch (format[0]) {
    case 'c':
    case 't':
    case 'T':
        if (days != 0) {
            AppendNumber(out, days, 1);
            out += '.';
        }
        FormatSpanCustom(out, tickCount, "hh\\:mm\\:ss");
        if (fraction != 0) {
            out += '.';
            AppendFraction(out, fraction, MaxFractionDigits, false);
        }
        break;
    case 'g':
        if (days != 0) {
            AppendNumber(out, days, 1);
            out += ':';
        }
        FormatSpanCustom(out, tickCount, "%h\\:mm\\:ss");
        if (fraction != 0) {
            out += '.';
            AppendFraction(out, fraction, MaxFractionDigits, true);
        }
        break;
    case 'G':
        AppendNumber(out, days, 1);
        FormatSpanCustom(out, tickCount, "\\:hh\\:mm\\:ss\\.fffffff");
        break;
    default:
        ThrowBadFormat(format, "not a standard span format (write \"%x\" for a lone specifier)");
    }
    return out;
}

// ---- DateTime

DateTime::DateTime(int64_t ticks, DateTimeKind valueKind) : tickCount(ticks), kind(valueKind)
{
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("DateTime ticks " + std::to_string(ticks) + " are outside 0001-01-01..9999-12-31");
}

DateTime::DateTime(int year, int month, int day) : DateTime(year, month, day, 0, 0, 0) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (!IsValidDate(year, month, day))
        throw std::out_of_range(Text::Format("DateTime: {0}-{1:00}-{2:00} is not a date", year, month, day));
    if (!IsValidTime(hour, minute, second, millisecond))
        throw std::out_of_range(
            Text::Format("DateTime: {0:00}:{1:00}:{2:00}.{3:000} is not a time", hour, minute, second, millisecond));
    tickCount = TicksOf(year, month, day, hour, minute, second) + millisecond * TicksPerMillisecond;
}

DateTime DateTime::Now()
{
    if (auto testClock = CurrentTestClock()) return DateTime(testClock(), DateTimeKind::Local);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(UnixEpochTicks + std::chrono::duration_cast<TickDuration>(sinceEpoch).count(), DateTimeKind::Utc)
        .ToLocalTime();
}

DateTime DateTime::UtcNow()
{
    if (auto testClock = CurrentTestClock()) return DateTime(testClock(), DateTimeKind::Utc);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(UnixEpochTicks + std::chrono::duration_cast<TickDuration>(sinceEpoch).count(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind == DateTimeKind::Local) return *this;
    const int64_t sinceEpoch = tickCount - UnixEpochTicks;
    const int64_t seconds = sinceEpoch / TicksPerSecond - (sinceEpoch % TicksPerSecond < 0 ? 1 : 0);
    const std::time_t unixSeconds = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&unixSeconds, &local) == nullptr) return DateTime(tickCount, DateTimeKind::Local);
    // A leap second (tm_sec 60) is folded into the second before it.
    const int64_t year = static_cast<int64_t>(local.tm_year) + 1900;
    if (year < 1) return DateTime(0, DateTimeKind::Local);
    if (year > 9999) return DateTime(MaxTicks, DateTimeKind::Local);
    const int64_t wallClock = TicksOf(static_cast<int>(year), local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, std::min(local.tm_sec, 59));
    const int64_t result = wallClock + (sinceEpoch - seconds * TicksPerSecond);
    return DateTime(std::clamp<int64_t>(result, 0, MaxTicks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind == DateTimeKind::Utc) return *this;
    std::tm local{};
    local.tm_year = Year() - 1900;
    local.tm_mon = Month() - 1;
    local.tm_mday = Day();
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    local.tm_isdst = -1; // let the zone rules decide
    const std::time_t unixSeconds = std::mktime(&local);
    const int64_t fraction = tickCount % TicksPerSecond;
    // Years 1..9999 are within ±4e11 s of the epoch, so the ticks fit 64 bits.
    const int64_t result = static_cast<int64_t>(unixSeconds) * TicksPerSecond + UnixEpochTicks + fraction;
    return DateTime(std::clamp<int64_t>(result, 0, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::Today()
{
    return Now().Date();
}

void DateTime::SetClockForTests(std::function<int64_t()> nowTicksLocal)
{
    TestClock& clock = Clock();
    std::lock_guard lock(clock.mutex);
    clock.now = std::move(nowTicksLocal);
}

void DateTime::ClearClockForTests()
{
    SetClockForTests(nullptr);
}

DateTime DateTime::MaxValue()
{
    return DateTime(MaxTicks);
}

bool DateTime::IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        throw std::out_of_range("DateTime: month " + std::to_string(month) + " is outside 1..12");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::TryParse(std::string_view text, DateTime& result)
{
    result = DateTime();
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    ParsedFields f;
    if (!ParseFields(text, f) || !IsValidDate(f.year, f.month, f.day) || !IsValidTime(f.hour, f.minute, f.second, 0))
        return false;
    result = DateTime(TicksOf(f.year, f.month, f.day, f.hour, f.minute, f.second) + f.fraction);
    return true;
}

int DateTime::Year() const
{
    return CivilFromDays(tickCount / TicksPerDay).year;
}
int DateTime::Month() const
{
    return CivilFromDays(tickCount / TicksPerDay).month;
}
int DateTime::Day() const
{
    return CivilFromDays(tickCount / TicksPerDay).day;
}

// 0001-01-01 was a Monday.
Engine::DayOfWeek DateTime::DayOfWeek() const
{
    return static_cast<Engine::DayOfWeek>((tickCount / TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const
{
    const int64_t days = tickCount / TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const
{
    int64_t sum = 0;
    if (__builtin_add_overflow(tickCount, ticks, &sum) || sum < 0 || sum > MaxTicks)
        throw std::out_of_range("DateTime: the result is outside 0001-01-01..9999-12-31");
    return DateTime(sum, kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const
{
    return AddTicks(TicksFromUnits(milliseconds, TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const
{
    return AddTicks(TicksFromUnits(seconds, TicksPerSecond));
}
DateTime DateTime::AddMinutes(double minutes) const
{
    return AddTicks(TicksFromUnits(minutes, TicksPerMinute));
}
DateTime DateTime::AddHours(double hours) const
{
    return AddTicks(TicksFromUnits(hours, TicksPerHour));
}
DateTime DateTime::AddDays(double days) const
{
    return AddTicks(TicksFromUnits(days, TicksPerDay));
}

DateTime DateTime::operator-(TimeSpan span) const
{
    if (span.Ticks() == std::numeric_limits<int64_t>::min())
        throw std::out_of_range("DateTime: the result is outside 0001-01-01..9999-12-31");
    return AddTicks(-span.Ticks());
}

std::string DateTime::ToString() const
{
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const
{
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        std::string_view pattern = StandardDatePattern(format[0]);
        if (pattern.empty()) ThrowBadFormat(format, "not a standard date format (write \"%x\" for a lone specifier)");
        format = pattern;
    }
    std::string out;
    FormatDateCustom(out, tickCount, format);
    return out;
}

} // namespace Engine
