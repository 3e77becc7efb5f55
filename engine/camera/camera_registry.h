// camera_registry.h: the enabled cameras and virtual cameras of a world, in enabling order.
// Installed by the first camera that enables; internal to engine/camera.
#pragma once

#include "engine/engine_system.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class VirtualCamera;
class World;

struct CameraRegistry final : EngineSystem {
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> virtualCameras;
    uint64_t activations = 0; // counts enables, so the latest of equal priorities wins
};

CameraRegistry& EnsureCameraRegistry(World& world);

} // namespace Engine
