/*
 * Builds a level as a single template instance and remembers it for clean-up.
 */
#include "gameplay/levels/level_generator.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "engine/world.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/levels_config.h"
#include "services/analytics/variable_tracker.h"
#include "services/save/save_manager.h"
#include "services/visuals/visual_manager.h"

#include <stdexcept>

namespace Keelhart::Core::Runtime::Levels::Generation::Template {

void SimpleLevelGenerator::StartGeneration(Data::TemplateLevelData& data)
{
    _level = ::Engine::Ref<::Engine::SceneObject>(data.Template->Instantiate());
}

// Must run before the next StartGeneration, which overwrites _level and would leave the old object
// without a handle; LevelManager::Generate keeps that order.
void SimpleLevelGenerator::OnCleanUp()
{
    ::Engine::Destroy(_level);
}

} // namespace Keelhart::Core::Runtime::Levels::Generation::Template
