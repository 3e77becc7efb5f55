// register_core_types.h: the core library's classes, registered in declaration order.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tidewall {

void RegisterCoreTypes(Engine::TypeRegistry& registry);

} // namespace Tidewall
