/*
 * Finds a world's camera registry or adds it on first use, so later calls share it.
 */
#include "engine/camera/camera_registry.h"

#include "engine/world.h"

namespace Engine {

CameraRegistry& EnsureCameraRegistry(World& world)
{
    if (auto* registry = world.GetSystem<CameraRegistry>()) return *registry;
    return world.AddSystem(std::make_unique<CameraRegistry>());
}

} // namespace Engine
