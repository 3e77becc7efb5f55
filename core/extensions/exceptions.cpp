/*
 * Raises the library's errors from conditions and value checks. The ThrowExtensions guards work
 * out a condition and pass it to ExceptionHelper, which picks the exception class. They then
 * return the value they were given, so a guard can sit inside a larger expression.
 */
#include "core/extensions/exceptions.h"

#include "core/extensions/strings.h"
#include "engine/log.h"
#include "engine/types/type_registry.h"

#include <limits>

namespace Keelhart::Modules::Extensions::Exceptions {

std::string Detail::EnumValueText(std::type_index type, long long value)
{
    // Not TypeRegistry::EnumNameOf: an error message must not log an error of its own.
    const Engine::EnumInfo* info = Engine::TypeRegistry::Main().FindEnum(type);
    return info ? info->GetMemberName(value) : std::to_string(value);
}

// The message is an ordinary argument, so the caller pays for building it even when throwEx is
// false.
void ExceptionHelper::ThrowIfNull(bool throwEx, const std::string& exMessage)
{
    if (throwEx) throw NullReferenceError(exMessage);
}

void ExceptionHelper::ThrowIfArgumentNull(bool throwEx, const std::string& exMessage)
{
    if (throwEx) throw ArgumentMissingError(exMessage);
}

void ExceptionHelper::ThrowIfEmpty(bool throwEx, const std::string& exMessage)
{
    if (throwEx) throw EmptyException(exMessage);
}

void ExceptionHelper::ThrowIfArgumentOutOfRange(bool throwEx, const std::string& exMessage)
{
    if (throwEx) throw ArgumentOutOfRangeError(exMessage);
}

const std::string* ThrowExtensions::ThrowIfNullOrEmpty(const std::string* s, const std::string& exMessage)
{
    ExceptionHelper::ThrowIfNull(s == nullptr, exMessage);
    // Reached only with a non-null s, since the line above has thrown otherwise; swapping the two
    // would dereference a null pointer.
    ExceptionHelper::ThrowIfEmpty(s->empty(), exMessage);
    return s;
}

// Differs from ThrowIfNullOrEmpty in the null case alone, which raises ArgumentMissingError; an
// empty string still raises EmptyException.
const std::string* ThrowExtensions::ThrowIfNullOrEmptyArgument(const std::string* s, const std::string& exMessage)
{
    ExceptionHelper::ThrowIfArgumentNull(s == nullptr, exMessage);
    ExceptionHelper::ThrowIfEmpty(s->empty(), exMessage);
    return s;
}

const std::string* ThrowExtensions::ThrowIfNullOrWhiteSpace(const std::string* s, const std::string& exMessage)
{
    ExceptionHelper::ThrowIfNull(s == nullptr, exMessage);
    ExceptionHelper::ThrowIfEmpty(StandardTypes::StringExtensions::IsNullOrWhiteSpace(*s), exMessage);
    return s;
}

const std::string* ThrowExtensions::ThrowIfNullOrWhiteSpaceArgument(const std::string* s, const std::string& exMessage)
{
    ExceptionHelper::ThrowIfArgumentNull(s == nullptr, exMessage);
    ExceptionHelper::ThrowIfEmpty(StandardTypes::StringExtensions::IsNullOrWhiteSpace(*s), exMessage);
    return s;
}

const std::vector<const std::string*>&
ThrowExtensions::ThrowIfNullOrEmpty(const std::vector<const std::string*>& values)
{
    // Stops at the first bad entry and throws with an empty message, as no text is passed on. An
    // empty vector passes. The result refers to the caller's own vector, so it must not outlive
    // it.
    for (const std::string* s : values)
        ThrowIfNullOrEmpty(s);
    return values;
}

const std::vector<const std::string*>&
ThrowExtensions::ThrowIfNullOrWhiteSpace(const std::vector<const std::string*>& values)
{
    for (const std::string* s : values)
        ThrowIfNullOrWhiteSpace(s);
    return values;
}

int ThrowExtensions::ThrowIfArgumentOutOfRange(int x, const std::string& exMessage, int minRange, int maxRange)
{
    // Both bounds are inclusive: with the defaults, 0 passes and -1 throws.
    ExceptionHelper::ThrowIfArgumentOutOfRange(x < minRange || x > maxRange, exMessage);
    return x;
}

unsigned ThrowExtensions::ThrowIfArgumentOutOfRange(unsigned x, const std::string& exMessage, unsigned minRange,
                                                    unsigned maxRange)
{
    // With the default bounds no unsigned value can fail, so this check matters once a caller
    // narrows the range.
    ExceptionHelper::ThrowIfArgumentOutOfRange(x < minRange || x > maxRange, exMessage);
    return x;
}

void DialogException::ShowError(const std::string& message)
{
    Engine::Log::Error(message);
}

} // namespace Keelhart::Modules::Extensions::Exceptions
