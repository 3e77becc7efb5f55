// app_configs.h: the application-wide configuration assets (Configs/ApplicationConfig, Configs/LoadingConfig).
#pragma once

#include "core/configuration/object_config.h"

#include <string>

namespace Keelhart::Core::Runtime::App {

using Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig;

// Passes itself to ObjectConfig as the template argument, which lets the shared base work with the
// concrete type.
class ApplicationConfig final : public ObjectConfig<ApplicationConfig> {
    ENG_OBJECT(ApplicationConfig, ObjectConfig<ApplicationConfig>)
public:
    // Stays at 60 unless the configuration asset supplies another value.
    int TargetFrameRate = 60;
    static void Bind(::Engine::TypeBuilder<ApplicationConfig>& type);
};

// Unlike the frame rate, the scene name has no preset here, so it has to come from the asset.
class LoadingConfig final : public ObjectConfig<LoadingConfig> {
    ENG_OBJECT(LoadingConfig, ObjectConfig<LoadingConfig>)
public:
    /// The scene the loading screen loads.
    std::string GameSceneName;
    static void Bind(::Engine::TypeBuilder<LoadingConfig>& type);
};

} // namespace Keelhart::Core::Runtime::App
