// levels_config.h: the level lists (Configs/LevelsConfig): tutorials, played once each in order,
// then the main levels, played in a loop. No defaults in code.
#pragma once

#include "core/configuration/object_config.h"
#include "gameplay/levels/level_data.h"

#include <vector>

namespace Keelhart::Core::Runtime::Levels::Configuration {

class LevelsConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<LevelsConfig> {
    ENG_OBJECT(LevelsConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<LevelsConfig>)
public:
    std::vector<::Engine::Ref<Data::LevelDataBase>> Tutorial;
    std::vector<::Engine::Ref<Data::LevelDataBase>> Main;
    static void Bind(::Engine::TypeBuilder<LevelsConfig>& type);
};

} // namespace Keelhart::Core::Runtime::Levels::Configuration
