// object_config_console_commands.h: console commands that read and change configuration assets ("cfg.").
//
//   cfg.printall                                   "{0} : {1}": index and lower-cased asset name
//   cfg.members.printall levelmovingconfig         "{0} : {1} {2}": index, field, field type
//   cfg.members.get LEVELMOVINGCONFIG levelspeed   logs and gives the value
//   cfg.members.set.int levelmovingconfig _levelSpeed 3
//   cfg.members.set<float> 7 _levelSpeed 2.5
//
// - A configuration argument is an index into ObjectConfigLocator::GetAllConfigs() or an asset
//   name in any letter case. A member is an index into the serialisable fields or a name.
// - "get" compares normalised names (RegexField: lower case, no underscores, or the name inside
//   angle brackets); "set" compares the full field name in any letter case, underscores included.
// - Changes reach the loaded asset only; nothing is written back to its file.
// - An index outside a list, an unknown asset or member and a value the field cannot take are
//   errors the console reports.
// Sections: ObjectConfigConsoleCommands, ConfigParser
#pragma once

#include "core/configuration/object_config.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct FieldInfo;
namespace Console {
class CommandRegistry;
}
} // namespace Engine

namespace Keelhart::Commands::Configuration {

using ObjectConfig = ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<>;

class ObjectConfigConsoleCommands {
public:
    static constexpr const char* Prefix = "cfg.";
    /// The reflection filter for instance fields, public and not (the serialisable fields are the
    /// registered ones, so it only names what is looked at).
    static constexpr int FieldsFlags = 52;

    class ConfigParser {
    public:
        static ObjectConfig* Parse(std::string_view value);
    };

    static std::string RegexField(std::string_view input);
    /// The type's registered fields, bases first (load-only aliases left out).
    static std::vector<const ::Engine::FieldInfo*> GetSerializableFields(const ::Engine::TypeInfo& type);

    static void PrintAllConfigs();
    static void PrintConfigMembers(ObjectConfig* config);
    static std::string PrintMemberValue(ObjectConfig* config, std::string member);
    static void SetBoolMemberValue(ObjectConfig* config, std::string member, int value);
    static void SetBoolMemberValue(ObjectConfig* config, std::string member, bool value);
    template <class T> static void SetMemberValue(ObjectConfig* config, std::string member, T value);

    static void Register(::Engine::Console::CommandRegistry& registry);
};

} // namespace Keelhart::Commands::Configuration
