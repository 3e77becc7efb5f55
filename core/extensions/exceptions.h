// exceptions.h: the error kinds of the extension library and the guards that raise them.
//
// - Programming errors are exceptions with a message. Argument errors carry the parameter's
//   name; their text is "<message> (Parameter '<name>')", with a standard message when none is
//   given.
// - UnsupportedEnumValueException<E>(value) reads "Value {0} of enum {1} is not supported." with
//   the value's member name (its decimal text when the enum is not registered or the value not
//   declared) and the enum's name without its namespace.
// Sections: error kinds, ExceptionHelper, ThrowExtensions, DialogException
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Keelhart::Modules::Extensions::Exceptions {

class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& message = "Object reference not set to an instance of an object.")
        : std::runtime_error(message)
    {
    }
};

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string parameter)
        : std::invalid_argument(Compose(message, parameter)), parameterName(std::move(parameter))
    {
    }
    const std::string& GetParameterName() const { return parameterName; }

private:
    static std::string Compose(const std::string& message, const std::string& parameter)
    {
        return parameter.empty() ? message : message + " (Parameter '" + parameter + "')";
    }
    std::string parameterName;
};

/// A required argument was absent.
class ArgumentMissingError : public ArgumentError {
public:
    explicit ArgumentMissingError(std::string parameter, const std::string& message = "Value cannot be null.")
        : ArgumentError(message, std::move(parameter))
    {
    }
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(
        std::string parameter, const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentError(message, std::move(parameter))
    {
    }
};

class InvalidArgumentError : public ArgumentError {
public:
    explicit InvalidArgumentError(const std::string& message) : ArgumentError(message, {}) {}
};

class EmptyException : public std::runtime_error {
public:
    EmptyException() : std::runtime_error("The value is empty.") {}
    explicit EmptyException(const std::string& message) : std::runtime_error(message) {}
    EmptyException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message + " ---> " + inner.what())
    {
    }
};

class InitializationException : public std::runtime_error {
public:
    InitializationException() : std::runtime_error("Initialization failed.") {}
    explicit InitializationException(const std::string& message) : std::runtime_error(message) {}
    InitializationException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message + " ---> " + inner.what())
    {
    }
};

namespace Detail {
/// The unqualified name of a type, read from the compiler's function signature.
template <class T> std::string ShortTypeName()
{
    std::string_view signature = __PRETTY_FUNCTION__;
    size_t at = signature.find("T = ");
    if (at == std::string_view::npos) return "enum";
    std::string_view name = signature.substr(at + 4);
    name = name.substr(0, name.find_first_of(";]"));
    if (size_t colon = name.rfind("::"); colon != std::string_view::npos) name = name.substr(colon + 2);
    return std::string(name);
}
/// The declared member name of an enum value in the main type registry, else its decimal text.
std::string EnumValueText(std::type_index type, long long value);
} // namespace Detail

template <class TEnum> class UnsupportedEnumValueException : public std::runtime_error {
    static_assert(std::is_enum_v<TEnum>);

public:
    explicit UnsupportedEnumValueException(TEnum value)
        : std::runtime_error("Value " + Detail::EnumValueText(typeid(TEnum), static_cast<long long>(value)) +
                             " of enum " + Detail::ShortTypeName<TEnum>() + " is not supported.")
    {
    }
    explicit UnsupportedEnumValueException(const std::string& message) : std::runtime_error(message) {}
    UnsupportedEnumValueException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message + " ---> " + inner.what())
    {
    }
};

/// Guards on a condition computed by the caller.
struct ExceptionHelper {
    static void ThrowIfNull(bool throwEx, const std::string& exMessage);
    static void ThrowIfArgumentNull(bool throwEx, const std::string& exMessage);
    static void ThrowIfEmpty(bool throwEx, const std::string& exMessage);
    static void ThrowIfArgumentOutOfRange(bool throwEx, const std::string& exMessage);
};

/// Guards on a value; each returns the value it checked. "Absent" is a null pointer.
struct ThrowExtensions {
    template <class T> static T* ThrowIfNull(T* t, const std::string& exMessage = {})
    {
        ExceptionHelper::ThrowIfNull(t == nullptr, exMessage);
        return t;
    }
    template <class T> static T* ThrowIfArgumentNull(T* t, const std::string& exMessage = {})
    {
        ExceptionHelper::ThrowIfArgumentNull(t == nullptr, exMessage);
        return t;
    }
    template <class T> static const std::vector<T*>& ThrowIfAnyNull(const std::vector<T*>& objects)
    {
        for (T* o : objects)
            ThrowIfNull(o);
        return objects;
    }
    template <class T> static const std::vector<T*>& ThrowIfAnyArgumentNull(const std::vector<T*>& objects)
    {
        for (T* o : objects)
            ThrowIfArgumentNull(o);
        return objects;
    }
    static const std::string* ThrowIfNullOrEmpty(const std::string* s, const std::string& exMessage = {});
    static const std::string* ThrowIfNullOrEmptyArgument(const std::string* s, const std::string& exMessage = {});
    static const std::string* ThrowIfNullOrWhiteSpace(const std::string* s, const std::string& exMessage = {});
    static const std::string* ThrowIfNullOrWhiteSpaceArgument(const std::string* s, const std::string& exMessage = {});
    static const std::vector<const std::string*>& ThrowIfNullOrEmpty(const std::vector<const std::string*>& values);
    static const std::vector<const std::string*>&
    ThrowIfNullOrWhiteSpace(const std::vector<const std::string*>& values);
    static int ThrowIfArgumentOutOfRange(int x, const std::string& exMessage, int minRange = 0,
                                         int maxRange = std::numeric_limits<int>::max());
    static unsigned ThrowIfArgumentOutOfRange(unsigned x, const std::string& exMessage, unsigned minRange = 0,
                                              unsigned maxRange = std::numeric_limits<unsigned>::max());
};

/// Reports a developer-facing error in the log; raises nothing.
struct DialogException {
    static void ShowError(const std::string& message);
};

} // namespace Keelhart::Modules::Extensions::Exceptions
