// object_config_factory.h: loads configuration assets from "Configs/" + class name.
#pragma once

#include "core/configuration/data_asset_factory.h"
#include "core/configuration/object_config.h"

#include <string>

namespace Keelhart::Modules::Configuration::Runtime::Factory {

class IConfigFactory {
public:
    virtual ~IConfigFactory() = default;
    virtual ::Engine::Ref<SO::ObjectConfig<>> CreateAndLoad(const ::Engine::TypeInfo& type) = 0;
};

class ObjectConfigFactory final
    : public Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils::DataAssetFactory<SO::ObjectConfig<>>,
      public IConfigFactory {
public:
    static constexpr const char* Directory = "Configs/";

    /// The asset at Directory + the class name (cached; throws when missing).
    ::Engine::Ref<SO::ObjectConfig<>> CreateAndLoad(const ::Engine::TypeInfo& type) override;
};

} // namespace Keelhart::Modules::Configuration::Runtime::Factory
