// creative.h: tools for recording advertising videos, switched on in Configs/CreativeConfig.
//
// - With EnableCrosshair the draggable crosshair is the towers' only target: the run adds it to the
//   targets when play starts and adds no enemy. Off (the default), the crosshair and its handler
//   stay inactive.
// - The crosshair follows the pointer over the ground inside _bounds, keeping the grabbed point
//   under the finger and its body's height.
#pragma once

#include "core/configuration/object_config.h"
#include "engine/bounds.h"
#include "engine/component.h"
#include "engine/physics/physics_types.h"
#include "gameplay/targeting/targets_container.h"

#include <array>

namespace Engine {
class Camera;
class Rigidbody;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Configurations {

class CreativeConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<CreativeConfig> {
    ENG_OBJECT(CreativeConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<CreativeConfig>)
public:
    bool EnableHand = false;
    bool EnableCrosshair = false;
    bool EnableSwitchVisual = false;
    bool DisableAdsInRewards = false;

    /// EnableCrosshair of the loaded configuration; off without one.
    static bool CrosshairEnabled();
    static void Bind(::Engine::TypeBuilder<CreativeConfig>& type);
};

} // namespace Keelhart::Tidewall::Runtime::Configurations

namespace Keelhart::Tidewall::Runtime::Creative {

class CrosshairHandler final : public ::Engine::Behaviour, public AIFieldOfView::ITargetAi {
    ENG_OBJECT(CrosshairHandler, ::Engine::Behaviour)
public:
    ::Engine::Rigidbody* GetRigidBody() const override { return _crosshair.Get(); }
    static void Bind(::Engine::TypeBuilder<CrosshairHandler>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    ::Engine::Ref<::Engine::Rigidbody> _crosshair;
    ::Engine::Bounds _bounds;
    std::array<::Engine::RaycastHit, 50> _raycastHits{};
    ::Engine::Ref<::Engine::Camera> _mainCamera;
    bool _inProgress = false;
    float _yPosition = 0.0f;
    float _offsetX = 0.0f;
    float _offsetZ = 0.0f;
};

} // namespace Keelhart::Tidewall::Runtime::Creative
