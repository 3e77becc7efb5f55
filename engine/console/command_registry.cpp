/*
 * Turns a typed line into a call of a registered command and its result into text. Execute hands
 * the line to Run, which splits it with Tokenize, runs commands in braces by calling itself,
 * parses the other arguments for each overload and invokes the one that scores highest.
 * FormatValue then writes the result. Everything rests on two tables, `parsers` by type and
 * `commands` by name, so a type's parser must be added before a line passes plain text to it.
 * Errors travel as exceptions up to Execute.
 */
#include "engine/console/command_registry.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/world.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Engine::Console {

namespace {

// Bounds the recursion of Run: the typed line has depth 0, so braces may go 16 deep and the 17th
// level is refused.
constexpr int MaxNesting = 16;

/// A nested command whose chosen form returns nothing.
class NoValueError : public CommandError {
public:
    using CommandError::CommandError;
};

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

CommandRegistry& CommandRegistry::Main()
{
    static CommandRegistry registry;
    return registry;
}

// Registers the basic parsers and the built-in commands, so a fresh registry can already explain
// itself.
CommandRegistry::CommandRegistry()
{
    AddParser<int>("int", [](std::string_view text) {
        int32_t value = 0;
        if (!Text::TryParseInt(text, value)) throw CommandError("'" + std::string(text) + "' is not an int");
        return value;
    });
    AddParser<float>(
        "float",
        [](std::string_view text) {
            float value = 0;
            if (!Text::TryParseFloat(text, value)) throw CommandError("'" + std::string(text) + "' is not a float");
            return value;
        },
        5);
    AddParser<bool>("bool", [](std::string_view text) {
        bool value = false;
        if (!Text::TryParseBool(text, value))
            throw CommandError("'" + std::string(text) + "' is not a bool (true or false)");
        return value;
    });
    // Any text parses as a string, hence the lowest score of these: for 1.5, a form taking a float
    // scores 5 and beats one taking a string with 0.
    AddParser<std::string>(
        "string", [](std::string_view text) { return std::string(text); }, 0);

    // The built-in commands capture `this`, so the registry has to stay at its address for as long
    // as they can run.
    Add("help", std::function<std::string()>([this] { return Help({}); }), {}, "how to use the console");
    Add("help", std::function<std::string(std::string)>([this](std::string name) { return Help(name); }), {"command"},
        "the overloads of a command");
    Add("commands", std::function<std::string()>([this] { return ListCommands({}); }), {}, "every command");
    Add("commands",
        std::function<std::string(std::string)>([this](std::string filter) { return ListCommands(filter); }),
        {"filter"}, "the commands whose name contains the filter");
}

// A second parser for the same type replaces the first, along with its shown name and priority.
void CommandRegistry::AddParserOf(std::type_index type, std::string typeName, int priority,
                                  std::function<Value(std::string_view)> parse)
{
    parsers[type] = TypeParser{std::move(typeName), priority, std::move(parse)};
}

void CommandRegistry::AddComponentParser(std::type_index type, std::string typeName, bool (*matches)(Object*))
{
    // The parser needs the name for its error text, and the next line moves `typeName` away.
    std::string shown = typeName;
    AddParserOf(type, std::move(typeName), 10, [matches, shown](std::string_view text) -> Value {
        // The active object of that name with such a component; the oldest one when names repeat.
        Component* found = nullptr;
        // Without a current world nothing is found, which ends in the same error as an unknown
        // name.
        if (World* world = World::CurrentOrNull()) {
            const Scene* dormant = &world->GetDormantScene();
            for (const auto& object : world->GetAllObjects()) {
                // Objects in the dormant scene are passed over even when they are active.
                if (!object->IsActiveInHierarchy() || object->GetName() != text || object->GetScene() == dormant)
                    continue;
                // The lower instance id wins: if one object's component has id 42 and a namesake's
                // has 17, the one with 17 is kept.
                for (Component* component : object->GetComponents<Component>())
                    if (matches(component) &&
                        (found == nullptr || component->GetInstanceId() < found->GetInstanceId())) {
                        found = component;
                        break;
                    }
            }
        }
        if (found == nullptr) throw CommandError("no active object named '" + std::string(text) + "' has a " + shown);
        // Stored as Object*, since any_cast needs the exact type and GetValueTypeName and
        // FormatValue look for that pointer type.
        return Value(static_cast<Object*>(found));
    });
}

// A type without a parser shows as "?", so Describe also works for results that can't be typed in.
std::string CommandRegistry::GetTypeName(std::type_index type) const
{
    auto it = parsers.find(type);
    return it != parsers.end() ? it->second.name : "?";
}

// For an object the name comes from the object itself and not from the pointer type, so refusals
// can name the actual component.
std::string CommandRegistry::GetValueTypeName(const Value& value) const
{
    if (auto* object = std::any_cast<Object*>(&value))
        return *object != nullptr ? std::string((*object)->GetTypeName()) : "null";
    return GetTypeName(value.type());
}

// The returned reference holds only until another overload of this name is added, as the list may
// then move its elements.
CommandOverload& CommandRegistry::AddOverload(CommandOverload overload)
{
    // Registering the same form again replaces it, so registration may run twice.
    std::vector<CommandOverload>& list = commands[overload.name];
    for (CommandOverload& existing : list) {
        // Two forms are the same when type argument (ignoring case), parameter count and parameter
        // types agree. Names, description and result type don't count: a form with an int `count`
        // replaces one with an int `amount`.
        bool same = Lower(existing.typeArgument) == Lower(overload.typeArgument) &&
                    existing.parameters.size() == overload.parameters.size();
        for (size_t i = 0; same && i < existing.parameters.size(); ++i)
            same = existing.parameters[i].type == overload.parameters[i].type;
        if (same) {
            // Replacing in place keeps the form's position, which decides ties in Run.
            existing = std::move(overload);
            return existing;
        }
    }
    list.push_back(std::move(overload));
    return list.back();
}

CommandClass CommandRegistry::Class(std::string prefix)
{
    return CommandClass(*this, std::move(prefix));
}

// An unknown name gives an empty list. The pointers lead into the registry's own storage, so don't
// keep them across a later registration.
std::vector<const CommandOverload*> CommandRegistry::Find(std::string_view name) const
{
    std::vector<const CommandOverload*> result;
    if (auto it = commands.find(name); it != commands.end())
        for (const CommandOverload& overload : it->second)
            result.push_back(&overload);
    return result;
}

std::vector<std::string> CommandRegistry::GetCommandNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, overloads] : commands)
        names.push_back(name);
    return names;
}

// Builds one line, leaving out the parts that are empty, as in: add (amount: int) -> int: adds
// coins.
std::string CommandRegistry::Describe(const CommandOverload& overload) const
{
    std::string text = overload.name;
    if (!overload.typeArgument.empty()) text += "<" + overload.typeArgument + ">";
    if (!overload.parameters.empty()) {
        text += " (";
        for (size_t i = 0; i < overload.parameters.size(); ++i) {
            if (i > 0) text += ", ";
            text += overload.parameters[i].name + ": " + GetTypeName(overload.parameters[i].type);
        }
        text += ")";
    }
    if (overload.resultType != typeid(void)) text += " -> " + GetTypeName(overload.resultType);
    if (!overload.description.empty()) text += ": " + overload.description;
    return text;
}

// Tries one exact type after another, because any_cast doesn't convert: an int64 would not be
// found as an int. An empty value gives empty text, and a type not tried here shows only its name
// in brackets.
std::string CommandRegistry::FormatValue(const Value& value) const
{
    if (!value.has_value()) return {};
    if (auto* v = std::any_cast<int>(&value)) return Text::ToString(static_cast<int32_t>(*v));
    if (auto* v = std::any_cast<int64_t>(&value)) return Text::ToString(*v);
    if (auto* v = std::any_cast<float>(&value)) return Text::ToString(*v);
    if (auto* v = std::any_cast<double>(&value)) return Text::ToString(*v);
    if (auto* v = std::any_cast<bool>(&value)) return Text::ToString(*v);
    if (auto* v = std::any_cast<std::string>(&value)) return *v;
    if (auto* v = std::any_cast<Object*>(&value)) {
        if (*v == nullptr) return "null";
        return (*v)->GetName() + " (" + std::string((*v)->GetTypeName()) + ")";
    }
    return "(" + GetValueTypeName(value) + ")";
}

// Splits at white space outside quotes and braces. Quotes may start in the middle of a token and
// are dropped, so "x y"z becomes the single token x yz, and a bare pair of quotes gives an empty
// argument. A braced part becomes one token marked nested, without its outer braces.
std::vector<CommandRegistry::Token> CommandRegistry::Tokenize(std::string_view line)
{
    std::vector<Token> tokens;
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && IsSpace(line[i]))
            ++i;
        if (i >= n) break;
        Token token;
        if (line[i] == '{') {
            // A nested command up to its matching brace; quotes inside are kept for its own parse.
            size_t start = ++i;
            int depth = 1;
            // Braces inside quotes don't count towards the depth, so a quoted } can't end the
            // command early. A backslash skips the next character, which keeps an escaped quote
            // from ending the quoted part.
            bool quoted = false;
            for (; i < n; ++i) {
                char c = line[i];
                if (quoted) {
                    if (c == '\\' && i + 1 < n)
                        ++i;
                    else if (c == '"')
                        quoted = false;
                } else if (c == '"') {
                    quoted = true;
                } else if (c == '{') {
                    ++depth;
                } else if (c == '}' && --depth == 0) {
                    break;
                }
            }
            // The loop stops on the matching brace; reaching the end of the line means there was
            // none.
            if (i >= n) throw CommandError("unclosed '{' in: " + std::string(line));
            token.text = std::string(line.substr(start, i - start));
            token.nested = true;
            ++i;
            if (i < n && !IsSpace(line[i])) throw CommandError("expected a space after '}' in: " + std::string(line));
            tokens.push_back(std::move(token));
            continue;
        }
        bool quoted = false;
        for (; i < n; ++i) {
            char c = line[i];
            if (quoted) {
                // Only an escaped quote or backslash loses its backslash; before any other
                // character it stays, so a quoted a\b arrives unchanged.
                if (c == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\'))
                    token.text.push_back(line[++i]);
                else if (c == '"')
                    quoted = false;
                else
                    token.text.push_back(c);
            } else if (c == '"') {
                quoted = true;
            } else if (IsSpace(c)) {
                break;
            } else {
                token.text.push_back(c);
            }
        }
        if (quoted) throw CommandError("unclosed quote in: " + std::string(line));
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Starts Run at depth 0 without demanding a value, so commands that return nothing are fine here.
// Tokenizer, parser and command exceptions derived from std::exception all become the result's
// text.
CommandResult CommandRegistry::Execute(std::string_view line)
{
    CommandResult result;
    try {
        Value value = Run(line, result.hasValue, 0, false);
        if (result.hasValue) result.text = FormatValue(value);
    } catch (const std::exception& error) {
        result.ok = false;
        // Needed when formatting fails: Run has already reported a value by then.
        result.hasValue = false;
        result.text = error.what();
    }
    return result;
}

// Executes one line at one nesting level. It resolves the name, runs the nested commands, narrows
// the overloads by type argument and argument count, scores those left and invokes the best.
// `hasValue` turns true only after a command with a result has returned, so it stays false on
// every throw. `needsValue` is set for nested lines, whose result becomes an argument.
Value CommandRegistry::Run(std::string_view line, bool& hasValue, int depth, bool needsValue)
{
    hasValue = false;
    if (depth > MaxNesting) throw CommandError("commands are nested too deeply");
    std::vector<Token> tokens = Tokenize(line);
    // A blank line is not an error; it just gives no value.
    if (tokens.empty()) return {};
    if (tokens[0].nested) throw CommandError("a line starts with a command name, not with '{'");

    std::string name = tokens[0].text;
    std::string typeArgument;
    // For set followed by float in angle brackets, `open` is 3 and the size 10, so 5 characters
    // from index 4 give float and the name shrinks to set.
    if (size_t open = name.find('<'); open != std::string::npos && name.back() == '>') {
        typeArgument = name.substr(open + 1, name.size() - open - 2);
        name.resize(open);
    }
    auto found = commands.find(name);
    if (found == commands.end()) throw CommandError("unknown command '" + name + "' (type 'commands' for the list)");
    const std::vector<CommandOverload>& overloads = found->second;
    auto listOverloads = [&] {
        std::string text;
        for (const CommandOverload& overload : overloads)
            text += "\n  " + Describe(overload);
        return text;
    };

    // Nested commands run once, before any overload is tried.
    const size_t count = tokens.size() - 1;
    // One slot per argument; those of plain text arguments stay empty and are parsed later, per
    // overload.
    std::vector<Value> nested(count);
    for (size_t i = 0; i < count; ++i) {
        if (!tokens[i + 1].nested) continue;
        bool innerHasValue = false;
        try {
            nested[i] = Run(tokens[i + 1].text, innerHasValue, depth + 1, true);
        } catch (const NoValueError&) {
            // Thrown as a plain CommandError so that only the directly enclosing command reports
            // it. If c returns nothing in a {b {c}}, the message names c and b, and the level of a
            // lets it pass.
            throw CommandError("'" + tokens[i + 1].text + "' gives no value to pass to " + name);
        }
    }

    std::vector<const CommandOverload*> candidates;
    // Tells a wrong type argument from a wrong argument count, which get different messages below.
    bool typeMatches = false;
    for (const CommandOverload& overload : overloads) {
        if (Lower(overload.typeArgument) != Lower(typeArgument)) continue;
        typeMatches = true;
        if (overload.parameters.size() == count) candidates.push_back(&overload);
    }
    if (!typeMatches) {
        // No match for an empty type argument means that every overload of this name has one.
        if (typeArgument.empty())
            throw CommandError(name + " needs a type, as in " + name + "<int>:" + listOverloads());
        throw CommandError(name + " has no form for <" + typeArgument + ">:" + listOverloads());
    }
    if (candidates.empty())
        throw CommandError(name + " does not take " + std::to_string(count) +
                           (count == 1 ? " argument:" : " arguments:") + listOverloads());

    const CommandOverload* best = nullptr;
    std::vector<Value> bestArguments;
    // The lowest int lets any accepted overload win, including one without arguments, whose score
    // is 0.
    int bestScore = std::numeric_limits<int>::min();
    std::vector<std::string> refusals;
    for (const CommandOverload* overload : candidates) {
        std::vector<Value> arguments(count);
        int score = 0;
        std::string refusal;
        for (size_t i = 0; i < count && refusal.empty(); ++i) {
            const Parameter& parameter = overload->parameters[i];
            if (tokens[i + 1].nested) {
                // A nested value already has a type, so it is checked and not parsed. Its 10
                // points go to each candidate that accepts it, so plain arguments decide between
                // them.
                if (!parameter.accepts(nested[i])) {
                    refusal = "argument '" + parameter.name + "': {" + tokens[i + 1].text + "} gives a " +
                              GetValueTypeName(nested[i]) + ", not a " + GetTypeName(parameter.type);
                    break;
                }
                arguments[i] = nested[i];
                score += 10;
                continue;
            }
            auto parser = parsers.find(parameter.type);
            if (parser == parsers.end()) {
                refusal = "argument '" + parameter.name + "': no parser for its type";
                break;
            }
            // A parser that throws rules out this overload only; the next candidate parses the
            // same text with its own types.
            try {
                arguments[i] = parser->second.parse(tokens[i + 1].text);
                score += parser->second.priority;
            } catch (const std::exception& error) {
                refusal = "argument '" + parameter.name + "': " + error.what();
            }
        }
        if (!refusal.empty()) {
            refusals.push_back(Describe(*overload) + ": " + refusal);
            continue;
        }
        // Strictly greater, so on equal scores the overload earlier in the list stays chosen.
        if (score > bestScore) {
            best = overload;
            bestScore = score;
            bestArguments = std::move(arguments);
        }
    }
    if (best == nullptr) {
        // A lone refusal already names its overload and argument, so it needs no heading.
        if (refusals.size() == 1) throw CommandError(refusals.front());
        std::string text = "no form of " + name + " takes these arguments:";
        for (const std::string& refusal : refusals)
            text += "\n  " + refusal;
        throw CommandError(text);
    }
    // Refused before it runs, so a failing line has no side effects.
    if (needsValue && best->resultType == typeid(void)) throw NoValueError(name);
    // An exception from the command itself leaves through here, with `hasValue` still false.
    Value value = best->invoke(bestArguments);
    hasValue = best->resultType != typeid(void);
    return value;
}

// An empty name gives the general guide; any other must be a registered name without a type
// argument, and gets one line per overload.
std::string CommandRegistry::Help(const std::string& name) const
{
    if (name.empty())
        return "Type a command and its arguments, separated by spaces: meta.currency.add 0 100\n"
               "Quote an argument that holds spaces (\"Level 1\"); put a command in braces to pass its result "
               "({player.damageable}); run a generic command with its type (cfg.members.set<float> ...).\n"
               "'commands' lists every command, 'commands <text>' those whose name holds the text, "
               "'help <command>' shows one.";
    auto found = commands.find(name);
    if (found == commands.end()) throw CommandError("unknown command '" + name + "'");
    std::string text;
    for (const CommandOverload& overload : found->second) {
        if (!text.empty()) text += "\n";
        text += Describe(overload);
    }
    return text;
}

// Matches the filter anywhere in a command's name, ignoring case, and not in its description. A
// match lists all overloads of that command; an empty filter lists everything.
std::string CommandRegistry::ListCommands(const std::string& filter) const
{
    std::string wanted = Lower(filter);
    std::string text;
    int shown = 0;
    for (const auto& [name, overloads] : commands) {
        if (!wanted.empty() && Lower(name).find(wanted) == std::string::npos) continue;
        for (const CommandOverload& overload : overloads) {
            if (!text.empty()) text += "\n";
            text += Describe(overload);
            ++shown;
        }
    }
    if (shown == 0) return "no command name holds '" + filter + "'";
    return text;
}

} // namespace Engine::Console
