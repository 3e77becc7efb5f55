#include "core/register_core_types.h"

#include "core/configuration/object_config.h"
#include "engine/types/type_registry.h"

namespace Tidewall {

void RegisterCoreTypes(Engine::TypeRegistry& registry)
{
    using namespace Keelhart::Modules::Configuration::Runtime;
    registry.Register<SO::ObjectConfig<>>("Keelhart.Modules.Configuration.Runtime.SO.ObjectConfig");
}

} // namespace Tidewall
