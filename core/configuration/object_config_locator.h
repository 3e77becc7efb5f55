// object_config_locator.h: every configuration asset, for the developer console.
#pragma once

#include "core/configuration/object_config.h"

#include <vector>

namespace Keelhart::Modules::Configuration::Runtime::Utils {

class ObjectConfigLocator {
public:
    /// One asset per concrete configuration class, in registration order (abstract bases left out).
    /// A missing asset ends the call with the factory's exception.
    static std::vector<::Engine::Ref<SO::ObjectConfig<>>>
    GetAllConfigs(const ::Engine::TypeRegistry& registry = ::Engine::TypeRegistry::Main());

    /// T's one asset for T and for each concrete class derived from T.
    template <class T>
    static std::vector<::Engine::Ref<T>>
    GetAllConfigs(const ::Engine::TypeRegistry& registry = ::Engine::TypeRegistry::Main())
    {
        std::vector<::Engine::Ref<T>> result;
        const ::Engine::TypeInfo* target = registry.Find<T>();
        if (target == nullptr) return result;
        for (const ::Engine::TypeInfo* type : registry.GetTypes())
            if (!type->IsAbstract() && type->IsA(*target)) result.push_back(SO::ObjectConfig<T>::Instance());
        return result;
    }
};

} // namespace Keelhart::Modules::Configuration::Runtime::Utils
