// register_core_types.h: the core library's classes in the type registry.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tidewall {

/// Registers the core library's classes, in declaration order.
void RegisterCoreTypes(Engine::TypeRegistry& registry);

} // namespace Tidewall
