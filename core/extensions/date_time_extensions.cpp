/*
 * Produces UTC text and UTC-marked values; SpecifyKind relabels the ticks as they are, while
 * ToUniversalTime converts them.
 */
#include "core/extensions/date_time_extensions.h"

namespace Keelhart::Modules::Extensions::StandardTypes {

using Engine::DateTime;
using Engine::DateTimeKind;

DateTime DateTimeExtensions::SqlDateTimeMinUtc()
{
    return DateTime::SpecifyKind(DateTime(1753, 1, 1), DateTimeKind::Utc);
}

std::string DateTimeExtensions::ToUtcFormatString(DateTime date)
{
    // The conversion must come first, because the format ends in a quoted 'Z' that is printed
    // whatever the kind.
    return date.ToUniversalTime().ToString(UtcDateFormat);
}

DateTime DateTimeExtensions::ToSqlDateTimeMinUtc(DateTime)
{
    return SqlDateTimeMinUtc();
}

DateTime DateTimeExtensions::AsUtcKind(DateTime date)
{
    return DateTime::SpecifyKind(date, DateTimeKind::Utc);
}

} // namespace Keelhart::Modules::Extensions::StandardTypes
