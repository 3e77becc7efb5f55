/*
 * Maps a type to its asset path, so WaveConfig loads from "Configs/WaveConfig", and leaves the
 * loading to DataAssetFactory.
 */
#include "core/configuration/object_config_factory.h"

namespace Keelhart::Modules::Configuration::Runtime::Factory {

::Engine::Ref<SO::ObjectConfig<>> ObjectConfigFactory::CreateAndLoad(const ::Engine::TypeInfo& type)
{
    return DataAssetFactory<SO::ObjectConfig<>>::CreateAndLoad(type, std::string(Directory) + type.GetName());
}

} // namespace Keelhart::Modules::Configuration::Runtime::Factory
