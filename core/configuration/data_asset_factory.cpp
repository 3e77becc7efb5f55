/*
 * Holds the parts of the loader that do not depend on the asset type.
 */
#include "core/configuration/data_asset_factory.h"

#include "engine/application.h"
#include "engine/resources/resources.h"

namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils {

::Engine::Object* DataAssetFactory<void>::GetInstance(const std::string& path)
{
    return ::Engine::Resources::Load(path);
}

std::string DataAssetFactory<void>::NotLoadedMessage(const ::Engine::TypeInfo& type, const std::string& path)
{
    // Built for the message alone, without touching the disk: the path Configs/TrajectoryConfig
    // reads as Resources/Configs/TrajectoryConfig.json under the data folder.
    std::filesystem::path file = ::Engine::Application::DataPath() / "Resources" / (path + ".json");
    return "Name " + type.GetFullName() + " is taken! (looked for the asset " + path + " at " + file.string() + ")";
}

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils
