// command_registry.h: the developer console's commands, their typed arguments and the line parser.
//
//   CommandClass levels = registry.Class("main.levels.");
//   levels.Add("load", &LoadLevel, {"index"});                 // main.levels.load 3
//   levels.Add("load", &LoadLevelByName, {"name"});            // main.levels.load "Level 1"
//   levels.AddProperty("index", &GetIndex, &SetIndex);         // main.levels.index / main.levels.index 2
//   registry.AddParser<Currency*>("Currency", &ParseCurrency); // custom typed argument
//   CommandResult result = registry.Execute("meta.currency.add 0 100");
//
// Lines:
// - A line is a command name and its arguments, separated by white space. "double quotes" keep
//   white space in one argument (\" and \\ escape inside them); {a nested command} is run first
//   and its result is the argument; name<type> picks the instance of a generic command.
// - Overloads share a name and differ in argument count or type. Every overload with the given
//   count is tried; of those whose arguments all parse, the one with the highest total parser
//   priority wins (text has 0, so "3" picks an int overload over a text one), ties by
//   registration order.
// Arguments:
// - Built in: int, float, bool (true / false, any case) and string. Parsers never depend on the
//   process locale. A parameter that points to a Component finds it in the loaded scenes by the
//   name of its object. Other types need a parser (AddParser); a parser throws CommandError to
//   refuse a text.
// - Properties are commands: no argument reads the value, one argument writes it.
// Results and failures:
// - A command's returned value is printed (numbers invariant, booleans True / False, objects by
//   name, null as "null"). An exception from a parser or a command ends the line with its message
//   as the error; nothing else runs.
// - "help" and "commands" are built in: the usage, one command's overloads, or the whole list.
// Main thread only.
// Sections: CommandError, Parameter, CommandOverload, CommandResult, CommandRegistry, CommandClass
#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <any>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::Console {

/// A refused argument or a failed command; the console reports the message.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed argument or a command's result.
using Value = std::any;

struct Parameter {
    std::string name;
    std::type_index type = typeid(void);
    /// Whether a nested command's result can be passed here.
    std::function<bool(const Value&)> accepts;
};

struct CommandOverload {
    std::string name;
    /// The type argument of a generic command's instance ("int" for name<int>); empty otherwise.
    std::string typeArgument;
    std::vector<Parameter> parameters;
    std::type_index resultType = typeid(void);
    std::string description;
    /// Arguments are converted to the parameter types; returns an empty Value for void.
    std::function<Value(std::span<Value>)> invoke;
};

struct CommandResult {
    bool ok = true;
    /// The command returned a value (printed in `text`).
    bool hasValue = false;
    /// The printed value, the error message, or empty.
    std::string text;
};

class CommandClass;

class CommandRegistry {
public:
    /// The registry the front ends execute against; the game registers into it at start.
    static CommandRegistry& Main();

    /// Built-in parsers and the "help" and "commands" commands.
    CommandRegistry();
    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

    /// A parser for arguments of type T, shown as `typeName` in help. Throws CommandError to refuse.
    template <class T> void AddParser(std::string typeName, std::function<T(std::string_view)> parse, int priority = 10)
    {
        AddParserOf(typeid(T), std::move(typeName), priority,
                    [parse = std::move(parse)](std::string_view text) { return Store<T>(parse(text)); });
    }
    bool HasParser(std::type_index type) const { return parsers.contains(type); }
    /// The type's name in help ("int", "Currency"); "?" when it has no parser.
    std::string GetTypeName(std::type_index type) const;
    /// The type name of a value; an object's own class for object values.
    std::string GetValueTypeName(const Value& value) const;

    /// A command from a function; `parameterNames` name the arguments in help.
    template <class R, class... A>
    CommandOverload& Add(std::string name, std::function<R(A...)> function,
                         std::vector<std::string> parameterNames = {}, std::string description = {})
    {
        return AddOverload(
            MakeOverload(std::move(name), {}, std::move(function), std::move(parameterNames), std::move(description)));
    }
    template <class R, class... A>
    CommandOverload& Add(std::string name, R (*function)(A...), std::vector<std::string> parameterNames = {},
                         std::string description = {})
    {
        return Add(std::move(name), std::function<R(A...)>(function), std::move(parameterNames),
                   std::move(description));
    }
    /// One instance of a generic command, run as name<typeArgument>.
    template <class R, class... A>
    CommandOverload& AddGeneric(std::string name, std::string typeArgument, R (*function)(A...),
                                std::vector<std::string> parameterNames = {}, std::string description = {})
    {
        return AddOverload(MakeOverload(std::move(name), std::move(typeArgument), std::function<R(A...)>(function),
                                        std::move(parameterNames), std::move(description)));
    }
    /// Reading with no argument, writing with one.
    template <class T> void AddProperty(std::string name, T (*get)(), void (*set)(T), std::string description = {})
    {
        Add(name, get, {}, description);
        Add(std::move(name), set, {"value"}, std::move(description));
    }
    /// Registration under a class prefix ("meta.currency.").
    CommandClass Class(std::string prefix);

    /// Parses and runs one line.
    CommandResult Execute(std::string_view line);

    /// The overloads of a name, in registration order.
    std::vector<const CommandOverload*> Find(std::string_view name) const;
    /// Every command name, sorted.
    std::vector<std::string> GetCommandNames() const;
    /// "meta.currency.add (currency: Currency, count: int)".
    std::string Describe(const CommandOverload& overload) const;
    /// A value as the console prints it.
    std::string FormatValue(const Value& value) const;

private:
    struct TypeParser {
        std::string name;
        int priority = 10;
        std::function<Value(std::string_view)> parse;
    };
    struct Token {
        std::string text;
        bool nested = false; // {a command}
    };

    // Object pointers travel as Object* so nested results reach any compatible parameter.
    template <class T> static Value Store(T value)
    {
        if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
            return Value(static_cast<Object*>(const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(value)));
        else
            return Value(std::move(value));
    }
    template <class A> static A Take(Value& value)
    {
        using D = std::decay_t<A>;
        if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
            Object* object = std::any_cast<Object*>(value);
            return object == nullptr ? nullptr : dynamic_cast<D>(object);
        } else {
            return std::any_cast<D&>(value);
        }
    }
    template <class A> static bool Accepts(const Value& value)
    {
        using D = std::decay_t<A>;
        if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
            Object* const* object = std::any_cast<Object*>(&value);
            return object != nullptr && (*object == nullptr || dynamic_cast<D>(*object) != nullptr);
        } else {
            return value.type() == typeid(D);
        }
    }

    template <class A> Parameter MakeParameter(std::string name)
    {
        using D = std::decay_t<A>;
        if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>) {
            if (!HasParser(typeid(D)))
                AddComponentParser(typeid(D), std::string(std::remove_pointer_t<D>::StaticTypeName()),
                                   [](Object* object) { return dynamic_cast<D>(object) != nullptr; });
        }
        return Parameter{std::move(name), typeid(D), &Accepts<A>};
    }

    template <class R, class... A>
    CommandOverload MakeOverload(std::string name, std::string typeArgument, std::function<R(A...)> function,
                                 std::vector<std::string> parameterNames, std::string description)
    {
        CommandOverload overload;
        overload.name = std::move(name);
        overload.typeArgument = std::move(typeArgument);
        overload.description = std::move(description);
        overload.resultType = typeid(R);
        size_t index = 0;
        auto parameterName = [&]() {
            std::string given = index < parameterNames.size() ? parameterNames[index] : "arg" + std::to_string(index);
            ++index;
            return given;
        };
        (overload.parameters.push_back(MakeParameter<A>(parameterName())), ...);
        static_cast<void>(parameterName);
        overload.invoke = [function = std::move(function)](std::span<Value> arguments) -> Value {
            return Call(function, arguments, std::index_sequence_for<A...>());
        };
        return overload;
    }
    template <class R, class... A, size_t... I>
    static Value Call(const std::function<R(A...)>& function, std::span<Value> arguments, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>) {
            function(Take<A>(arguments[I])...);
            return {};
        } else {
            return Store<R>(function(Take<A>(arguments[I])...));
        }
    }

    void AddParserOf(std::type_index type, std::string typeName, int priority,
                     std::function<Value(std::string_view)> parse);
    void AddComponentParser(std::type_index type, std::string typeName, bool (*matches)(Object*));
    CommandOverload& AddOverload(CommandOverload overload);
    /// `needsValue`: a nested command, refused before it runs when its form returns nothing.
    Value Run(std::string_view line, bool& hasValue, int depth, bool needsValue);
    static std::vector<Token> Tokenize(std::string_view line);
    std::string Help(const std::string& name) const;
    std::string ListCommands(const std::string& filter) const;

    std::unordered_map<std::type_index, TypeParser> parsers;
    std::map<std::string, std::vector<CommandOverload>, std::less<>> commands;
};

/// Registers commands under one prefix.
class CommandClass {
public:
    CommandClass(CommandRegistry& owner, std::string namePrefix) : registry(owner), prefix(std::move(namePrefix)) {}

    template <class R, class... A>
    CommandClass& Add(const std::string& name, R (*function)(A...), std::vector<std::string> parameterNames = {},
                      std::string description = {})
    {
        registry.Add(prefix + name, function, std::move(parameterNames), std::move(description));
        return *this;
    }
    template <class R, class... A>
    CommandClass& AddGeneric(const std::string& name, std::string typeArgument, R (*function)(A...),
                             std::vector<std::string> parameterNames = {}, std::string description = {})
    {
        registry.AddGeneric(prefix + name, std::move(typeArgument), function, std::move(parameterNames),
                            std::move(description));
        return *this;
    }
    template <class T>
    CommandClass& AddProperty(const std::string& name, T (*get)(), void (*set)(T), std::string description = {})
    {
        registry.AddProperty(prefix + name, get, set, std::move(description));
        return *this;
    }

private:
    CommandRegistry& registry;
    std::string prefix;
};

} // namespace Engine::Console
