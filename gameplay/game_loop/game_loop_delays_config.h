// game_loop_delays_config.h: how long the game waits after a run ends before the results or lose
// popup opens (Configs/GameLoopDelaysConfig; seconds of scaled game time).
#pragma once

#include "core/configuration/object_config.h"

namespace Keelhart::Core::Runtime::Game {

class GameLoopDelaysConfig final : public Modules::Configuration::Runtime::SO::ObjectConfig<GameLoopDelaysConfig> {
    ENG_OBJECT(GameLoopDelaysConfig, Modules::Configuration::Runtime::SO::ObjectConfig<GameLoopDelaysConfig>)
public:
    float AfterWin = 3.0f;
    float AfterLose = 3.0f;
    static void Bind(::Engine::TypeBuilder<GameLoopDelaysConfig>& type);
};

} // namespace Keelhart::Core::Runtime::Game
