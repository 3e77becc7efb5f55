/*
 * Lets a recording session drag a crosshair over the ground with the pointer, if the creative
 * configuration enables it. The handler reads that switch once, at creation, and sets both objects
 * active or inactive. From then on each frame either starts a drag when a press hits the
 * crosshair, ends it on release, or moves the body. The offsets stored at the press carry over to
 * the later frames, so the grabbed point stays under the pointer.
 */
#include "gameplay/creative/creative.h"

#include "core/configuration/config_attributes.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/types/type_registry.h"

#include <algorithm>
#include <span>

namespace Keelhart::Tidewall::Runtime::Configurations {

bool CreativeConfig::CrosshairEnabled()
{
    const auto& config = Instance();
    return config && config->EnableCrosshair;
}

void CreativeConfig::Bind(::Engine::TypeBuilder<CreativeConfig>& type)
{
    type.Field("EnableHand", &CreativeConfig::EnableHand)
        .Tooltip("Enable Hand")
        .Field("EnableCrosshair", &CreativeConfig::EnableCrosshair)
        .Tooltip("Enable crosshair")
        .Field("EnableSwitchVisual", &CreativeConfig::EnableSwitchVisual)
        .Tooltip("Use keyboards arrows Left and Right to switch visual")
        .Field("DisableAdsInRewards", &CreativeConfig::DisableAdsInRewards)
        .Tooltip("Disable Rewards ads");
}

} // namespace Keelhart::Tidewall::Runtime::Configurations

namespace Keelhart::Tidewall::Runtime::Creative {

void CrosshairHandler::OnCreated()
{
    _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
    if (_crosshair) _yPosition = _crosshair->GetTransform().GetPosition().y;
    bool isOn = Configurations::CreativeConfig::CrosshairEnabled();
    if (_crosshair) _crosshair->GetSceneObject().SetActive(isOn);
    GetSceneObject().SetActive(isOn);
}

void CrosshairHandler::OnFrame()
{
    using ::Engine::Input;
    if (!_crosshair || !_mainCamera) return;
    ::Engine::Transform& crosshair = _crosshair->GetTransform();
    ::Engine::Vector3 pointer = Input::GetMousePosition();
    if (Input::GetMouseButtonDown(0)) {
        ::Engine::Ray ray = _mainCamera->ScreenPointToRay(::Engine::Vector3(pointer.x, pointer.y, 0.0f));
        int count = ::Engine::Physics::RaycastAll(ray, std::span(_raycastHits));
        for (int i = 0; i < count; ++i) {
            // Other colliders under the pointer are skipped, so the crosshair can be grabbed
            // through whatever lies in front of it.
            if (_raycastHits[i].transform.Get() != &crosshair) continue;
            _inProgress = true;
            // The two offsets have opposite signs. With the crosshair at x 2, z 4 and the hit at x
            // 2.5, z 4.5, _offsetX is 0.5 and _offsetZ is -0.5; the code below therefore subtracts
            // the first and adds the second to get back to the centre.
            _offsetX = _raycastHits[i].point.x - crosshair.GetPosition().x;
            _offsetZ = crosshair.GetPosition().z - _raycastHits[i].point.z;
        }
    }
    if (!_inProgress) return;
    // The release frame ends the drag without moving the crosshair.
    if (Input::GetMouseButtonUp(0)) {
        _inProgress = false;
        return;
    }
    ::Engine::Vector3 grabbed = crosshair.GetPosition() + ::Engine::Vector3(_offsetX, 0.0f, -_offsetZ);
    // A screen point needs a depth to become a world point, so the grabbed point's own distance
    // from the camera is used.
    float depth = _mainCamera->WorldToScreenPoint(grabbed).z;
    ::Engine::Vector3 world = _mainCamera->ScreenToWorldPoint(::Engine::Vector3(pointer.x, pointer.y, depth));
    ::Engine::Vector3 min = _bounds.GetMin(), max = _bounds.GetMax();
    // The limits apply to the crosshair's centre, not to the pointer: pointer x 7 with offset 0.5
    // gives 6.5, which a maximum of 6 cuts to 6.
    float x = std::clamp(world.x - _offsetX, min.x, max.x);
    float z = std::clamp(world.z + _offsetZ, min.z, max.z);
    _crosshair->SetPosition({x, _crosshair->GetPosition().y, z});
}

void CrosshairHandler::Bind(::Engine::TypeBuilder<CrosshairHandler>& type)
{
    type.Field("_crosshair", &CrosshairHandler::_crosshair).Field("_bounds", &CrosshairHandler::_bounds);
}

} // namespace Keelhart::Tidewall::Runtime::Creative
