// save_config.h: which back end the save facade uses and which serializer file saves are written with.
//
// - A configuration asset (ObjectConfig) at "Configs/SaveConfig"
//   (assets/Resources/Configs/SaveConfig.json). Its two fields are polymorphic records: {"Backend": {"$type":
//   "...FileSaveService", "_folderName": "Saves"}, "Serializer": {"$type": "...BinarySerializer"}}.
// - Code defaults, kept when the asset leaves a field out: the preference back end and the JSON
//   serializer.
#pragma once

#include "core/configuration/object_config.h"
#include "core/serialization/serializer.h"
#include "engine/types/type_registry.h"
#include "services/save/save_service.h"

#include <memory>

namespace Keelhart::Modules::Saving::Runtime::Configuration {

class ISaveConfiguration {
public:
    virtual ~ISaveConfiguration() = default;
    virtual std::shared_ptr<Interfaces::IRawSaveService> GetBackend() const = 0;
    virtual std::shared_ptr<Utils::Serialization::Serializers::ISerializer> GetSerializer() const = 0;
};

class SaveConfig final : public Modules::Configuration::Runtime::SO::ObjectConfig<SaveConfig>,
                         public ISaveConfiguration {
    ENG_OBJECT(SaveConfig, Modules::Configuration::Runtime::SO::ObjectConfig<SaveConfig>)
public:
    SaveConfig();

    std::shared_ptr<Interfaces::IRawSaveService> Backend;
    std::shared_ptr<Utils::Serialization::Serializers::ISerializer> Serializer;

    std::shared_ptr<Interfaces::IRawSaveService> GetBackend() const override { return Backend; }
    std::shared_ptr<Utils::Serialization::Serializers::ISerializer> GetSerializer() const override
    {
        return Serializer;
    }

    static void Bind(Engine::TypeBuilder<SaveConfig>& type);
};

} // namespace Keelhart::Modules::Saving::Runtime::Configuration
