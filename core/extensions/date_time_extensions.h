// date_time_extensions.h: UTC text and comparisons of wall-clock instants.
//
//   DateTimeExtensions::ToUtcFormatString(DateTime::Now());   // "2026-12-29T15:04:05.123Z"
//
// - ToUtcFormatString converts to UTC first (a Local or Unspecified value by the device's zone).
// - SqlDateTimeMinUtc is 1753-01-01 00:00:00.000 marked as UTC.
// - The comparisons look at the ticks, whatever the kinds.
#pragma once

#include "engine/date_time.h"

#include <string>

namespace Keelhart::Modules::Extensions::StandardTypes {

struct DateTimeExtensions {
    static constexpr const char* UtcDateFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fff'Z'";
    static Engine::DateTime SqlDateTimeMinUtc();

    static std::string ToUtcFormatString(Engine::DateTime date);
    /// SqlDateTimeMinUtc, whatever the argument.
    static Engine::DateTime ToSqlDateTimeMinUtc(Engine::DateTime date);
    /// The same ticks marked as UTC.
    static Engine::DateTime AsUtcKind(Engine::DateTime date);

    static bool IsEarlierThan(Engine::DateTime date, Engine::DateTime other) { return date < other; }
    static bool IsLaterThan(Engine::DateTime date, Engine::DateTime other) { return date > other; }
    static bool IsTheSameAs(Engine::DateTime date, Engine::DateTime other) { return date == other; }
};

} // namespace Keelhart::Modules::Extensions::StandardTypes
