// register_meta_types.h: the meta-game layer's classes in the type registry.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tidewall {

/// Registers the meta-game layer's enums and classes, in declaration order.
void RegisterMetaTypes(Engine::TypeRegistry& registry);

} // namespace Tidewall
