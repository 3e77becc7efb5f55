/*
 * Registers the Tutorial and Main level lists with the type registry; each string is the name a
 * list is known by outside C++, so renaming a member leaves it alone while changing a string does
 * not.
 */
#include "gameplay/levels/levels_config.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "engine/world.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/levels/level_manager.h"
#include "services/analytics/variable_tracker.h"
#include "services/save/save_manager.h"
#include "services/visuals/visual_manager.h"

#include <stdexcept>

namespace Keelhart::Core::Runtime::Levels::Configuration {

void LevelsConfig::Bind(::Engine::TypeBuilder<LevelsConfig>& type)
{
    type.Field("Tutorial", &LevelsConfig::Tutorial);
    type.Field("Main", &LevelsConfig::Main);
}

} // namespace Keelhart::Core::Runtime::Levels::Configuration
