// register_services_types.h: the service modules' classes, registered in declaration order.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tidewall {

void RegisterServicesTypes(Engine::TypeRegistry& registry);

} // namespace Tidewall
