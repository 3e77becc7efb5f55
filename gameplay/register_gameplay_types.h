// register_gameplay_types.h: the gameplay layer's classes and enums in the type registry.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tidewall {

/// Registers the gameplay layer's enums and classes, in declaration order.
void RegisterGameplayTypes(Engine::TypeRegistry& registry);

} // namespace Tidewall
