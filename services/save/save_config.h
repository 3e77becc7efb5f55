// save_config.h: which back end the save facade uses and which serializer file saves are written with.
//
// Defaults: the preference back end and the JSON serializer.
#pragma once

#include "core/serialization/serializer.h"
#include "services/save/save_service.h"

#include <memory>

namespace Keelhart::Modules::Saving::Runtime::Configuration {

class ISaveConfiguration {
public:
    virtual ~ISaveConfiguration() = default;
    virtual std::shared_ptr<Interfaces::IRawSaveService> GetBackend() const = 0;
    virtual std::shared_ptr<Utils::Serialization::Serializers::ISerializer> GetSerializer() const = 0;
};

class SaveConfig final : public ISaveConfiguration {
public:
    SaveConfig();

    std::shared_ptr<Interfaces::IRawSaveService> Backend;
    std::shared_ptr<Utils::Serialization::Serializers::ISerializer> Serializer;

    std::shared_ptr<Interfaces::IRawSaveService> GetBackend() const override { return Backend; }
    std::shared_ptr<Utils::Serialization::Serializers::ISerializer> GetSerializer() const override
    {
        return Serializer;
    }

    /// The game's save configuration.
    static SaveConfig& Instance();
};

} // namespace Keelhart::Modules::Saving::Runtime::Configuration
