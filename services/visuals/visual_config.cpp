/*
 * Registers the configuration's variant list and its start variant with the engine's type builder,
 * under literal names that stay the same when a C++ member is renamed.
 */
#include "services/visuals/visual_config.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "services/save/save_manager.h"
#include "services/visuals/sky_parameters.h"
#include "services/visuals/visual_data.h"
#include "services/visuals/visual_manager.h"
#include "services/visuals/visual_variant.h"

#include <stdexcept>

namespace Keelhart::Modules::Visual::Runtime {

void VisualConfig::Bind(::Engine::TypeBuilder<VisualConfig>& type)
{
    type.Field("_allVisualVatiantsInGame", &VisualConfig::_allVisualVatiantsInGame);
    type.Field("_selectedFromStart", &VisualConfig::_selectedFromStart);
}

} // namespace Keelhart::Modules::Visual::Runtime
