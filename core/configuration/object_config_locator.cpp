/*
 * Walks a type registry and loads the asset of each concrete ObjectConfig<> subclass through the
 * shared factory.
 */
#include "core/configuration/object_config_locator.h"

namespace Keelhart::Modules::Configuration::Runtime::Utils {

std::vector<::Engine::Ref<SO::ObjectConfig<>>>
ObjectConfigLocator::GetAllConfigs(const ::Engine::TypeRegistry& registry)
{
    std::vector<::Engine::Ref<SO::ObjectConfig<>>> result;
    const ::Engine::TypeInfo* base = registry.Find<SO::ObjectConfig<>>();
    // Without the base type there is nothing to compare against, so no asset is loaded.
    if (base == nullptr) return result;
    for (const ::Engine::TypeInfo* type : registry.GetTypes())
        if (!type->IsAbstract() && type->IsSubclassOf(*base)) result.push_back(SO::ObjectConfig<>::GetConfig(*type));
    return result;
}

} // namespace Keelhart::Modules::Configuration::Runtime::Utils
