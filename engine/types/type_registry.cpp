/*
 * Stores and looks up the descriptions of classes and enums that the templates in the header fill
 * in. Slot hands out one entry per C++ type, and the lookups then find it by type or by name.
 * Questions about inheritance, fields, methods and casts are answered by recursion through the
 * base links. Those links are plain pointers between entries, so entries stay at a fixed address
 * and are refilled, not replaced.
 */
#include "engine/types/type_registry.h"

#include "engine/log.h"
#include "engine/types/register_engine_types.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

// Fills the registry on first use, before any caller gets the reference. RegisterEngineTypes must
// work on the instance it is given: calling Main from inside it would re-enter the initialization
// of a static.
TypeRegistry& TypeRegistry::Main()
{
    static TypeRegistry& registry = []() -> TypeRegistry& {
        static TypeRegistry instance;
        RegisterEngineTypes(instance);
        return instance;
    }();
    return registry;
}

// Keeps index, so a rebuilt class holds its position. Pointers to its old fields and methods
// become invalid.
void TypeInfo::Clear()
{
    bases.clear();
    fields.clear();
    methods.clear();
    attributes.clear();
    create = nullptr;
    destroy = nullptr;
    asObject = nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const
{
    if (this == &other) return true;
    for (const BaseLink& base : bases)
        if (base.type->IsA(other)) return true;
    return false;
}

// Collects recursively, bases first. The pointers refer to the entries' own vectors and last only
// until a class is rebuilt or gains a field.
std::vector<const FieldInfo*> TypeInfo::GetFields() const
{
    std::vector<const FieldInfo*> result;
    for (const BaseLink& base : bases) {
        auto inherited = base.type->GetFields();
        result.insert(result.end(), inherited.begin(), inherited.end());
    }
    for (const FieldInfo& field : fields)
        result.push_back(&field);
    return result;
}

// Own fields win over inherited ones of the same name, then the bases are searched depth first.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    for (const FieldInfo& field : fields)
        if (field.name == fieldName) return &field;
    for (const BaseLink& base : bases)
        if (const FieldInfo* found = base.type->FindField(fieldName)) return found;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const
{
    for (const MethodInfo& method : methods)
        if (method.name == methodName) return &method;
    for (const BaseLink& base : bases)
        if (const MethodInfo* found = base.type->FindMethod(methodName)) return found;
    return nullptr;
}

// Goes up one link at a time and lets each upcast adjust the address, because with multiple
// inheritance a base may not start where the object does.
void* TypeInfo::CastTo(void* self, const TypeInfo& target) const
{
    if (self == nullptr) return nullptr;
    if (this == &target) return self;
    for (const BaseLink& base : bases)
        if (void* cast = base.type->CastTo(base.upcast(self), target)) return cast;
    return nullptr;
}

std::unique_ptr<Object> TypeInfo::CreateObject() const
{
    // Both are checked before creating, so no instance is made that could not be returned.
    if (create == nullptr || asObject == nullptr) return nullptr;
    return std::unique_ptr<Object>(asObject(create()));
}

std::string EnumInfo::GetMemberName(int64_t value) const
{
    for (const Member& member : members)
        if (member.value == value) return member.name;
    return std::to_string(value);
}

bool EnumInfo::IsDeclared(int64_t value) const
{
    for (const Member& member : members)
        if (member.value == value) return true;
    return false;
}

// Tries member names first, then a decimal number, which need not be a declared value. On failure
// out is untouched.
bool EnumInfo::Parse(std::string_view text, int64_t& out) const
{
    for (const Member& member : members)
        if (member.name == text) {
            out = member.value;
            return true;
        }
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" gives 12, "12x" is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = number;
    return true;
}

TypeInfo& TypeRegistry::Slot(std::type_index type, std::string fullName)
{
    TypeInfo* info = nullptr;
    if (auto it = byType.find(type); it != byType.end()) {
        info = it->second;
        info->Clear();
    } else {
        // A deque does not move its elements when it grows, so the pointers held in order, byType
        // and the base links stay valid.
        info = &types.emplace_back();
        info->index = static_cast<int>(order.size());
        order.push_back(info);
        byType[type] = info;
    }
    info->cppType = type;
    info->fullName = std::move(fullName);
    // "Engine.Rect" has its dot at 6, so the short name is "Rect"; without a separator it is the
    // full name.
    size_t dot = info->fullName.find_last_of(".+");
    info->name = dot == std::string::npos ? info->fullName : info->fullName.substr(dot + 1);
    return *info;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

// A full name wins at once, even after a short match. Two classes sharing a short name give null
// instead of a guess.
const TypeInfo* TypeRegistry::FindByName(std::string_view name) const
{
    const TypeInfo* shortMatch = nullptr;
    int shortMatches = 0;
    for (const TypeInfo* info : order) {
        if (info->fullName == name) return info;
        if (info->name == name) {
            shortMatch = info;
            ++shortMatches;
        }
    }
    return shortMatches == 1 ? shortMatch : nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const
{
    auto it = enumsByType.find(type);
    return it == enumsByType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnumByName(std::string_view name) const
{
    for (const EnumInfo& info : enums)
        if (info.fullName == name || info.name == name) return &info;
    return nullptr;
}

namespace Detail {

std::string CppTypeName(std::type_index type)
{
    int status = 0;
    // The demangled text is allocated with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void ReportUnregisteredBase(const TypeInfo& type, std::type_index base)
{
    Log::Error("The class " + type.GetFullName() + " names the base " + CppTypeName(base) +
               ", which is not registered: register the base first.");
}

} // namespace Detail

std::string TypeRegistry::EnumNameOf(std::type_index type, int64_t value) const
{
    if (const EnumInfo* info = FindEnum(type)) return info->GetMemberName(value);
    // Remembers the reported types so that a value read every frame logs only one error per enum.
    if (std::find(reportedEnums.begin(), reportedEnums.end(), type) == reportedEnums.end()) {
        reportedEnums.push_back(type);
        Log::Error("The enum " + Detail::CppTypeName(type) + " is not registered; its values read as numbers.");
    }
    return std::to_string(value);
}

} // namespace Engine
