/*
 * Resolves a configuration type to its loaded asset. ObjectConfig<void>::GetConfig hands the type
 * to one shared factory, which joins its directory and the class name into a path and passes both
 * to DataAssetFactory. GetInstance reads a path through Resources, and NotLoadedMessage words the
 * failure. GetAllConfigs takes the same route for each concrete subclass in a registry.
 */
#include "core/configuration/object_config.h"

#include "core/configuration/object_config_factory.h"
#include "core/configuration/object_config_locator.h"
#include "engine/application.h"
#include "engine/resources/resources.h"

namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils {

::Engine::Object* DataAssetFactory<void>::GetInstance(const std::string& path)
{
    return ::Engine::Resources::Load(path);
}

std::string DataAssetFactory<void>::NotLoadedMessage(const ::Engine::TypeInfo& type, const std::string& path)
{
    // Used for the message alone, nothing is opened here: "Configs/WaveConfig" becomes <data
    // path>/Resources/Configs/WaveConfig.json.
    std::filesystem::path file = ::Engine::Application::DataPath() / "Resources" / (path + ".json");
    return "Name " + type.GetFullName() + " is taken! (looked for the asset " + path + " at " + file.string() + ")";
}

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils

namespace Keelhart::Modules::Configuration::Runtime {

namespace SO {

Factory::IConfigFactory& ObjectConfig<void>::GetFactory()
{
    // A function-local static is built on the first call, so static initialisers elsewhere can use
    // it whatever their order.
    static Factory::ObjectConfigFactory factory;
    return factory;
}

::Engine::Ref<ObjectConfig<>> ObjectConfig<void>::GetConfig(const ::Engine::TypeInfo& type)
{
    return GetFactory().CreateAndLoad(type);
}

} // namespace SO

namespace Factory {

::Engine::Ref<SO::ObjectConfig<>> ObjectConfigFactory::CreateAndLoad(const ::Engine::TypeInfo& type)
{
    return DataAssetFactory<SO::ObjectConfig<>>::CreateAndLoad(type, std::string(Directory) + type.GetName());
}

} // namespace Factory

namespace Utils {

std::vector<::Engine::Ref<SO::ObjectConfig<>>>
ObjectConfigLocator::GetAllConfigs(const ::Engine::TypeRegistry& registry)
{
    std::vector<::Engine::Ref<SO::ObjectConfig<>>> result;
    const ::Engine::TypeInfo* base = registry.Find<SO::ObjectConfig<>>();
    // A registry that lacks the base class gives an empty list, not an error.
    if (base == nullptr) return result;
    for (const ::Engine::TypeInfo* type : registry.GetTypes())
        if (!type->IsAbstract() && type->IsSubclassOf(*base)) result.push_back(SO::ObjectConfig<>::GetConfig(*type));
    return result;
}

} // namespace Utils
} // namespace Keelhart::Modules::Configuration::Runtime
