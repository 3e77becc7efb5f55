// register_ui_types.h: the user-interface layer's classes in the type registry.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tidewall {

/// Registers the user-interface layer's enums and classes, in declaration order.
void RegisterUiTypes(Engine::TypeRegistry& registry);

} // namespace Tidewall
