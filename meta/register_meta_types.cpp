#include "meta/register_meta_types.h"

#include "engine/types/type_registry.h"

namespace Tidewall {

void RegisterMetaTypes(Engine::TypeRegistry& registry)
{
    static_cast<void>(registry);
}

} // namespace Tidewall
