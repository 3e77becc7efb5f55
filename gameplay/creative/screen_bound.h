// screen_bound.h: the ground area the camera sees, recomputed each frame by the last created
// ScreenBound.
//
//   if (ScreenBound::IsContainTopDown(position)) ...   // inside the lower _offset of the screen
// - Corners are the points where rays through the screen corners meet the ground (Y = 0); the
//   "up" corners are taken at _offset of the screen height, the unscaled ones at its top.
// - Static calls with no ScreenBound alive throw NullReferenceError.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"

#include <optional>

namespace Engine {
class Camera;
}

ENG_ENUM(ZOffsetMode, int, MinusPos = 0, Pos = 1, Value = 2)

struct Bound {
    ::Engine::Vector3 LeftDownBound{};
    ::Engine::Vector3 RightDownBound{};
    ::Engine::Vector3 LeftUpBound{};
    ::Engine::Vector3 RightUpBound{};
    ::Engine::Vector3 LeftUpBoundUnscaled{};
    ::Engine::Vector3 RightUpBoundUnscaled{};
};

class ScreenBound final : public ::Engine::Behaviour {
    ENG_OBJECT(ScreenBound, ::Engine::Behaviour)
public:
    static const Bound& GetBound();
    static void RecalculateBound();
    static bool IsContainTopDown(::Engine::Vector3 pos);
    static ::Engine::Vector3 ScreenToWorld(::Engine::Vector2 screenPos, const ::Engine::Camera& cam);
    float GetCameraZOffset(const ::Engine::Camera& cam) const;

    static void Bind(::Engine::TypeBuilder<ScreenBound>& type);

protected:
    void OnCreated() override;
    void OnFrame() override { RecalculateBound(); }

private:
    ::Engine::Ref<::Engine::Camera> _mainCamera;
    float _offset = 0.85f;
    ZOffsetMode _cameraZOffsetMode = ZOffsetMode::MinusPos;
    float _cameraZOffsetValue = 0.0f;
    std::optional<Bound> _bound;
    static inline ::Engine::Ref<ScreenBound> _instance;
};
