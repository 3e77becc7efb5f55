/*
 * Projects a UI rect through the screen into the world once, then publishes this object's
 * transform in a shared asset for other code to read.
 */
#include "gameplay/bonuses/coins_position.h"

#include "engine/camera/camera.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace Keelhart::Tidewall::Runtime::Bonuses {

void CoinsPositionSetter::OnCreated()
{
    StartRoutine(SetPositionRoutine());
}

::Engine::Routine CoinsPositionSetter::SetPositionRoutine()
{
    co_await ::Engine::EndOfFrame();
    // A camera assigned in the scene wins; the main camera is only the fallback.
    if (!_mainCamera) _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
    // Leaving here keeps the asset's Origin as it was, so its readers cannot count on it being
    // set.
    if (!_origin || !_mainCamera) co_return;
    ::Engine::Camera* uiCamera = _canvas ? _canvas->GetWorldCamera() : nullptr;
    ::Engine::Vector2 screen = ::Engine::UiWorldToScreenPoint(uiCamera, _origin->GetTransform().GetPosition());
    // The z passed in is the distance from the camera; with 0 the point would fall on the camera
    // itself.
    GetTransform().SetPosition(_mainCamera->ScreenToWorldPoint(::Engine::Vector3(screen.x, screen.y, _zOffset)));
    if (_coinsPosition) _coinsPosition->SetPosition(GetTransform());
}

void CoinsPositionSetter::Bind(::Engine::TypeBuilder<CoinsPositionSetter>& type)
{
    type.Field("_origin", &CoinsPositionSetter::_origin)
        .Field("_canvas", &CoinsPositionSetter::_canvas)
        .Field("_mainCamera", &CoinsPositionSetter::_mainCamera)
        .Field("_coinsPosition", &CoinsPositionSetter::_coinsPosition)
        .Field("_zOffset", &CoinsPositionSetter::_zOffset);
}

} // namespace Keelhart::Tidewall::Runtime::Bonuses
