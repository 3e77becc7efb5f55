// coins_position.h: where the coin particles of a coin bonus fly, in the world.
//
// CoinsPositionSetter, one frame after it is created (at the end of that frame, once the canvas is
// laid out), takes the screen point of the coin counter's rect and moves itself to the world point
// _zOffset in front of the main camera under it; CoinsPositionInfo then names it as Origin.
#pragma once

#include "engine/component.h"
#include "engine/resources/data_asset.h"
#include "engine/routine.h"
#include "engine/types/type_registry.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Bonuses {

class CoinsPositionInfo final : public ::Engine::DataAsset {
    ENG_OBJECT(CoinsPositionInfo, ::Engine::DataAsset)
public:
    ::Engine::Ref<::Engine::Transform> Origin;

    void SetPosition(::Engine::Transform& origin) { Origin = ::Engine::Ref<::Engine::Transform>(&origin); }
    static void Bind(::Engine::TypeBuilder<CoinsPositionInfo>&) {}
};

class CoinsPositionSetter final : public ::Engine::Behaviour {
    ENG_OBJECT(CoinsPositionSetter, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<CoinsPositionSetter>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Routine SetPositionRoutine();

    ::Engine::Ref<::Engine::RectTransform> _origin;
    ::Engine::Ref<::Engine::Canvas> _canvas;
    ::Engine::Ref<::Engine::Camera> _mainCamera;
    ::Engine::Ref<CoinsPositionInfo> _coinsPosition;
    float _zOffset = 10.0f;
};

} // namespace Keelhart::Tidewall::Runtime::Bonuses
