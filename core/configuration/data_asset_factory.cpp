#include "core/configuration/data_asset_factory.h"

#include "engine/resources/resources.h"

namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils {

::Engine::Object* DataAssetFactory<void>::GetInstance(const std::string& path)
{
    return ::Engine::Resources::Load(path);
}

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils
