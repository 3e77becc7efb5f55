// serialization_info.h: the named members of one serialized record, in write order.
//
// - Members are JSON values under their names; getters throw SerializationError when a member is
//   missing or of another kind, naming the member.
// - SerializationInfoExtension stores a list as name + "_Count" and one member per element,
//   name + "_[" + i + "]".
#pragma once

#include "core/serialization/untyped_value.h"

#include <vector>

namespace Keelhart::Modules::Utils::Serialization {

class SerializationInfo {
public:
    SerializationInfo() : members(Json::object()) {}
    /// Wraps stored members; throws when `stored` is not an object.
    explicit SerializationInfo(Json stored);

    void AddValue(std::string_view name, float value);
    void AddValue(std::string_view name, int value);
    void AddValue(std::string_view name, Json value);
    float GetSingle(std::string_view name) const;
    int GetInt32(std::string_view name) const;
    const Json& GetValue(std::string_view name) const;
    bool HasMember(std::string_view name) const { return members.contains(name); }
    size_t MemberCount() const { return members.size(); }

    const Json& Members() const { return members; }
    Json TakeMembers() { return std::move(members); }

private:
    Json members;
};

namespace SerializationInfoExtension {

/// Adds dataName + "_Count", then each element under dataName + "_[" + i + "]". `toJson` turns one
/// element into its stored form.
template <class T, class ToJson>
void AddListValue(SerializationInfo& info, std::string_view dataName, const std::vector<T>& data, ToJson toJson)
{
    std::string name(dataName);
    info.AddValue(name + "_Count", static_cast<int>(data.size()));
    for (size_t i = 0; i < data.size(); ++i)
        info.AddValue(name + "_[" + std::to_string(i) + "]", Json(toJson(data[i])));
}

/// Reads the list AddListValue wrote; the count is checked against the members present.
template <class T, class FromJson>
std::vector<T> GetListValue(const SerializationInfo& info, std::string_view dataName, FromJson fromJson)
{
    std::string name(dataName);
    int count = info.GetInt32(name + "_Count");
    if (count < 0 || static_cast<size_t>(count) > info.MemberCount())
        throw SerializationError("'" + name + "_Count' is " + std::to_string(count) + ", more than the record holds");
    std::vector<T> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        list.push_back(fromJson(info.GetValue(name + "_[" + std::to_string(i) + "]")));
    return list;
}

} // namespace SerializationInfoExtension

} // namespace Keelhart::Modules::Utils::Serialization
