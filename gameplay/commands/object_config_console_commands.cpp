/*
 * Lists configuration assets and reads or writes their fields through the type registry.
 * ConfigParser turns the first argument into an asset, FindMember turns the second into a field
 * description, and that field's own read or write function converts the value from or to JSON, so
 * no code for a particular configuration class is needed here. Indices shown by the listings can
 * be typed back, because the lookups build their lists with the same calls. Input that cannot be
 * resolved ends in a CommandError.
 */
#include "gameplay/commands/object_config_console_commands.h"

#include "core/configuration/object_config_locator.h"
#include "engine/animation/curve.h"
#include "engine/console/command_registry.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/serialization/serial_context.h"
#include "engine/text.h"
#include "engine/types/type_registry.h"

#include <cctype>

namespace Keelhart::Commands::Configuration {

using ::Engine::Console::CommandError;
using ::Keelhart::Modules::Configuration::Runtime::Utils::ObjectConfigLocator;

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The unsigned char cast is needed: where char is signed, bytes above 127 are negative, and
    // tolower is undefined for negative values other than EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const ::Engine::TypeInfo& TypeOf(const ObjectConfig& config)
{
    const ::Engine::TypeInfo* type = ::Engine::TypeRegistry::Main().FindOf(config);
    // Throwing here lets callers use the returned reference without a check of their own.
    if (type == nullptr) throw CommandError(config.GetName() + " is of an unregistered class");
    return *type;
}

ObjectConfig& Require(ObjectConfig* config)
{
    if (config == nullptr) throw CommandError("no configuration asset");
    return *config;
}

/// The field an index or a name picks; `normalise` compares RegexField forms, else lower case.
const ::Engine::FieldInfo& FindMember(const ObjectConfig& config, const std::string& member, bool normalise)
{
    // The vector is local but holds only pointers, so the field reference returned from it
    // outlives the vector. Indices count the filtered fields, not the full set of the type.
    auto fields = ObjectConfigConsoleCommands::GetSerializableFields(TypeOf(config));
    int index = 0;
    if (::Engine::Text::TryParseInt(member, index)) {
        if (index < 0 || index >= static_cast<int>(fields.size()))
            throw CommandError(config.GetName() + " has no member at index " + std::to_string(index) + " (it has " +
                               std::to_string(fields.size()) + ")");
        return *fields[static_cast<size_t>(index)];
    }
    // Reading normalises and writing does not: "enableDebugConsole" finds _enableDebugConsole when
    // getting the value, but setting it needs the underscore. Letter case is ignored in both. If
    // two fields reduce to the same text, the first one wins.
    std::string wanted = normalise ? ObjectConfigConsoleCommands::RegexField(member) : Lower(member);
    for (const ::Engine::FieldInfo* field : fields)
        if ((normalise ? ObjectConfigConsoleCommands::RegexField(field->name) : Lower(field->name)) == wanted)
            return *field;
    throw CommandError(config.GetName() + " has no member '" + member + "'");
}

void* FieldOwner(ObjectConfig& config, const ::Engine::FieldInfo& field)
{
    // A field may be declared in a base class that does not start at the object's own address.
    // dynamic_cast<void*> yields the start of the complete object, and CastTo moves from there to
    // the part belonging to the field's owner; passing &config directly could make the accessor
    // touch the wrong memory.
    return TypeOf(config).CastTo(dynamic_cast<void*>(&config), *field.owner);
}

/// A short name for a field's type.
std::string TypeName(const ::Engine::FieldInfo& field)
{
    const ::Engine::TypeRegistry& registry = ::Engine::TypeRegistry::Main();
    using ::Engine::FieldKind;
    std::type_index type = field.valueType;
    switch (field.kind) {
    case FieldKind::Bool:
        return "Boolean";
    case FieldKind::Int:
        // Only the two 64-bit types are told apart; any other integer width is shown as Int32.
        if (type == typeid(int64_t)) return "Int64";
        if (type == typeid(uint64_t)) return "UInt64";
        return "Int32";
    case FieldKind::Float:
        return type == typeid(double) ? "Double" : "Single";
    case FieldKind::Text:
        return "String";
    case FieldKind::Enum:
        if (const ::Engine::EnumInfo* info = registry.FindEnum(type)) return info->GetName();
        return "Enum";
    case FieldKind::Vector:
        if (type == typeid(::Engine::Vector2)) return "Vector2";
        if (type == typeid(::Engine::Vector4)) return "Vector4";
        if (type == typeid(::Engine::Quaternion)) return "Quaternion";
        // Vector3 doubles as the answer for a vector type not tested above.
        return "Vector3";
    case FieldKind::Color:
        return "Color";
    case FieldKind::List:
        return "List";
    case FieldKind::Record:
        if (type == typeid(::Engine::AnimationCurve)) return "AnimationCurve";
        if (const ::Engine::TypeInfo* info = registry.Find(type)) return info->GetName();
        return "Record";
    case FieldKind::Polymorphic:
        return "Object";
    case FieldKind::Reference:
        return "Reference";
    case FieldKind::Callback:
        return "Event";
    }
    // Reached only by a kind that has no case above; keeps the function from ending without a
    // value.
    return "Object";
}

/// A value as the log shows it: scalars plain, anything else as JSON.
std::string ValueText(const ::Engine::Json& value)
{
    // Strings are taken out first because dump() would put quotes around them and escape
    // characters.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return ::Engine::Text::ToString(value.get<bool>());
    if (value.is_number_integer()) return ::Engine::Text::ToString(value.get<int64_t>());
    if (value.is_number_unsigned()) return ::Engine::Text::ToString(value.get<uint64_t>());
    if (value.is_number_float()) return ::Engine::Text::ToString(value.get<double>());
    if (value.is_null()) return "null";
    return value.dump();
}

void SetMember(ObjectConfig* config, const std::string& member, const ::Engine::Json& value)
{
    // The null check has to come first, since the asset's name is used below for the context and
    // the error text.
    ObjectConfig& asset = Require(config);
    const ::Engine::FieldInfo& field = FindMember(asset, member, false);
    ::Engine::ReadContext context("console: " + asset.GetName());
    ::Engine::ReadContext::FieldScope scope(context, field.name);
    // A value of the wrong kind is counted in the context, so the count is checked after the call
    // to turn it into a command error. Only the asset in memory is written here; nothing in this
    // function saves it.
    field.read(FieldOwner(asset, field), value, context);
    if (context.errors > 0)
        throw CommandError(asset.GetName() + "." + field.name + " cannot take " + ValueText(value) +
                           "; it keeps its value");
}

::Engine::Json ToJson(int value)
{
    return value;
}
::Engine::Json ToJson(float value)
{
    // Widening to double is exact but keeps the float's rounding: 0.5f stays 0.5, while 0.1f
    // becomes about 0.100000001.
    return static_cast<double>(value);
}
::Engine::Json ToJson(bool value)
{
    return value;
}
::Engine::Json ToJson(const std::string& value)
{
    return value;
}

} // namespace

ObjectConfig* ObjectConfigConsoleCommands::ConfigParser::Parse(std::string_view value)
{
    auto configs = ObjectConfigLocator::GetAllConfigs();
    int index = 0;
    // Numbers are tried before names, so an asset named "3" cannot be picked by that name, only by
    // its index.
    if (::Engine::Text::TryParseInt(value, index)) {
        if (index < 0 || index >= static_cast<int>(configs.size()))
            throw CommandError("no configuration asset at index " + std::to_string(index) + " (there are " +
                               std::to_string(configs.size()) + ")");
        return configs[static_cast<size_t>(index)].Get();
    }
    std::string wanted = Lower(value);
    // Empty entries are skipped here but still count as positions for the index above. Among
    // assets whose names differ only in case the first wins; the others need their index.
    for (const auto& config : configs)
        if (config && Lower(config->GetName()) == wanted) return config.Get();
    throw CommandError("no configuration asset is named '" + std::string(value) + "' (cfg.printall lists them)");
}

// Reduces a field or type name to the short form used for listing and matching. Text with angle
// brackets gives what follows the first bracket up to the next: "<MaxSpeed>k__BackingField" splits
// into "", "maxspeed" and "k__backingfield" and gives "maxspeed". Text without brackets only loses
// its underscores, so "_maxSpeed" gives "maxspeed" too.
std::string ObjectConfigConsoleCommands::RegexField(std::string_view input)
{
    std::string lower = Lower(input);
    std::vector<std::string> parts;
    std::string part;
    for (char c : lower) {
        if (c == '<' || c == '>') {
            parts.push_back(std::move(part));
            // The string has just been moved from and its content is unspecified, so it is cleared
            // before characters are added again.
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    // The tail after the last bracket is pushed even when empty, so parts holds at least one
    // entry, and exactly one means there was no bracket.
    parts.push_back(std::move(part));
    if (parts.size() < 2) {
        std::erase(lower, '_');
        return lower;
    }
    // Underscores inside the brackets are kept: "<max_speed>" gives "max_speed".
    return parts[1];
}

std::vector<const ::Engine::FieldInfo*>
ObjectConfigConsoleCommands::GetSerializableFields(const ::Engine::TypeInfo& type)
{
    std::vector<const ::Engine::FieldInfo*> fields;
    // The order of GetFields is kept, since the position in this list is the index users type.
    // Leaving out fields not marked written also puts them out of reach of the get and set
    // commands.
    for (const ::Engine::FieldInfo* field : type.GetFields())
        if (field->written) fields.push_back(field);
    return fields;
}

void ObjectConfigConsoleCommands::PrintAllConfigs()
{
    auto configs = ObjectConfigLocator::GetAllConfigs();
    for (size_t i = 0; i < configs.size(); ++i)
        ::Engine::Log::Info(::Engine::Text::Format("{0} : {1}", static_cast<int>(i), Lower(configs[i]->GetName())));
}

void ObjectConfigConsoleCommands::PrintConfigMembers(ObjectConfig* config)
{
    // Require runs before TypeOf, which takes a reference and has no null case.
    auto fields = GetSerializableFields(TypeOf(Require(config)));
    ::Engine::Log::Info("fields: ");
    for (size_t i = 0; i < fields.size(); ++i)
        ::Engine::Log::Info(::Engine::Text::Format("{0} : {1} {2}", static_cast<int>(i), RegexField(fields[i]->name),
                                                   RegexField(TypeName(*fields[i]))));
}

std::string ObjectConfigConsoleCommands::PrintMemberValue(ObjectConfig* config, std::string member)
{
    ObjectConfig& asset = Require(config);
    const ::Engine::FieldInfo& field = FindMember(asset, member, true);
    ::Engine::WriteContext context("console: " + asset.GetName());
    // The value goes through the same JSON form that SetMember reads, so structured fields come
    // out as JSON text. It is both logged and returned, which gives the command a result.
    std::string text = ValueText(field.write(FieldOwner(asset, field), context));
    ::Engine::Log::Info(text);
    return text;
}

template <class T> void ObjectConfigConsoleCommands::SetMemberValue(ObjectConfig* config, std::string member, T value)
{
    SetMember(config, member, ToJson(value));
}

// The template body lives in this source file, so code elsewhere can link only against the
// instantiations listed here. A further value type needs a ToJson overload, a line here and an
// AddGeneric entry.
template void ObjectConfigConsoleCommands::SetMemberValue<int>(ObjectConfig*, std::string, int);
template void ObjectConfigConsoleCommands::SetMemberValue<float>(ObjectConfig*, std::string, float);
template void ObjectConfigConsoleCommands::SetMemberValue<bool>(ObjectConfig*, std::string, bool);
template void ObjectConfigConsoleCommands::SetMemberValue<std::string>(ObjectConfig*, std::string, std::string);

void ObjectConfigConsoleCommands::SetBoolMemberValue(ObjectConfig* config, std::string member, int value)
{
    // Sends a JSON number, where the bool overload sends true or false; the field's read function
    // decides whether it accepts that.
    SetMemberValue<int>(config, std::move(member), value);
}

void ObjectConfigConsoleCommands::SetBoolMemberValue(ObjectConfig* config, std::string member, bool value)
{
    SetMemberValue<bool>(config, std::move(member), value);
}

void ObjectConfigConsoleCommands::Register(::Engine::Console::CommandRegistry& registry)
{
    registry.AddParser<ObjectConfig*>("ObjectConfig", &ConfigParser::Parse);
    // The six set commands share these argument names.
    const std::vector<std::string> setNames = {"config", "member", "value"};
    registry.Class(Prefix)
        .Add("printall", &PrintAllConfigs)
        .Add("members.printall", &PrintConfigMembers, {"config"})
        .Add("members.get", &PrintMemberValue, {"config", "member"})
        .Add("members.set.int", static_cast<void (*)(ObjectConfig*, std::string, int)>(&SetBoolMemberValue), setNames)
        .Add("members.set.bool", static_cast<void (*)(ObjectConfig*, std::string, bool)>(&SetBoolMemberValue), setNames)
        .AddGeneric("members.set", "int", &SetMemberValue<int>, setNames)
        .AddGeneric("members.set", "float", &SetMemberValue<float>, setNames)
        .AddGeneric("members.set", "bool", &SetMemberValue<bool>, setNames)
        .AddGeneric("members.set", "string", &SetMemberValue<std::string>, setNames);
}

} // namespace Keelhart::Commands::Configuration
