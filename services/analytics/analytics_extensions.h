// analytics_extensions.h: statistic keys named after a class member.
//
//   AnalyticsExtensions::GetMemberKey<PlayerStats>("WinsCount")   // "Keelhart.Tidewall.Runtime.PlayerStats.WinsCount"
#pragma once

#include "engine/types/type_registry.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Core::Meta::Analytics {

struct AnalyticsExtensions {
    /// T's full registered name + "." + the member name. T must be registered.
    template <class T> static std::string GetMemberKey(std::string_view nameOfVariable)
    {
        const ::Engine::TypeInfo* type = ::Engine::TypeRegistry::Main().Find<T>();
        if (type == nullptr)
            throw std::logic_error(std::string("GetMemberKey: the type ") + typeid(T).name() + " is not registered");
        return type->GetFullName() + "." + std::string(nameOfVariable);
    }
    template <class T> static std::string GetMemberKey(const T& /*variable*/, std::string_view nameOfVariable)
    {
        return GetMemberKey<T>(nameOfVariable);
    }
};

} // namespace Core::Meta::Analytics
