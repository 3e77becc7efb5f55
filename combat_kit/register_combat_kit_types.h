// register_combat_kit_types.h: the combat kit's classes and enums, in declaration order.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tidewall {

void RegisterCombatKitTypes(Engine::TypeRegistry& registry);

} // namespace Tidewall
