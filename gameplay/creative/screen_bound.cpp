/*
 * Projects the screen corners onto the ground and keeps the result in the current instance for the
 * static queries. Creation registers the instance, each frame refreshes its bound, and GetBound
 * computes one on demand if it is asked before the first refresh. IsContainTopDown then tests
 * points against that area seen from above.
 */
#include "gameplay/creative/screen_bound.h"

#include "core/extensions/exceptions.h"
#include "core/extensions/numbers.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/transform.h"
#include "engine/types/type_registry.h"

#include <cmath>

using ::Keelhart::Modules::Extensions::Exceptions::ArgumentOutOfRangeError;
using ::Keelhart::Modules::Extensions::Exceptions::NullReferenceError;

void ScreenBound::OnCreated()
{
    // The newest instance replaces the one before it, so its camera, offset and mode serve every
    // static call.
    _instance = ::Engine::Ref<ScreenBound>(this);
    if (!_mainCamera) _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
}

float ScreenBound::GetCameraZOffset(const ::Engine::Camera& cam) const
{
    // For a camera at z -10, MinusPos gives 10 and Pos gives -10; Value ignores the camera.
    float z = cam.GetTransform().GetPosition().z;
    switch (_cameraZOffsetMode) {
    case ZOffsetMode::MinusPos:
        return -z;
    case ZOffsetMode::Pos:
        return z;
    case ZOffsetMode::Value:
        return _cameraZOffsetValue;
    }
    // Reached only when the stored mode is none of the three named values.
    throw ArgumentOutOfRangeError("_cameraZOffsetMode");
}

::Engine::Vector3 ScreenBound::ScreenToWorld(::Engine::Vector2 screenPos, const ::Engine::Camera& cam)
{
    // The z offset settings belong to the instance, so even a call that brings its own camera
    // needs one.
    if (!_instance) throw NullReferenceError("Screen bound instance not found");
    ::Engine::Ray ray = cam.ScreenPointToRay({screenPos.x, screenPos.y, _instance->GetCameraZOffset(cam)});
    // A ray parallel to the ground never meets it: its origin stands in.
    if (std::abs(ray.direction.y) < 1e-6f) return ray.origin;
    // Solves origin.y + t × direction.y = 0: from height 10 with direction.y -0.5, t is 20.
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
}

void ScreenBound::RecalculateBound()
{
    if (!_instance) throw NullReferenceError("Screen bound instance not found");
    ScreenBound& self = *_instance;
    // Without a camera the previous bound, if there is one, stays in place.
    if (!self._mainCamera) return;
    const ::Engine::Camera& cam = *self._mainCamera;
    float w = static_cast<float>(::Engine::Screen::GetWidth()), h = static_cast<float>(::Engine::Screen::GetHeight());
    // Filled locally and stored at the end, so an exception from a corner leaves the old bound
    // whole.
    Bound bound;
    bound.LeftDownBound = ScreenToWorld({0.0f, 0.0f}, cam);
    bound.RightDownBound = ScreenToWorld({w, 0.0f}, cam);
    // With _offset 0.85 and a screen 1000 pixels high, the upper corners are taken at pixel 850.
    bound.LeftUpBound = ScreenToWorld({0.0f, self._offset * h}, cam);
    bound.RightUpBound = ScreenToWorld({w, self._offset * h}, cam);
    bound.LeftUpBoundUnscaled = ScreenToWorld({0.0f, h}, cam);
    bound.RightUpBoundUnscaled = ScreenToWorld({w, h}, cam);
    self._bound = bound;
}

const Bound& ScreenBound::GetBound()
{
    if (!_instance) throw NullReferenceError("Screen bound instacne not found");
    if (!_instance->_bound) RecalculateBound();
    static const Bound none;
    // With no camera there is no bound to give, so callers get one with all corners at the origin.
    // The reference otherwise points into the instance, and its contents change with the next
    // recalculation.
    return _instance->_bound ? *_instance->_bound : none;
}

bool ScreenBound::IsContainTopDown(::Engine::Vector3 pos)
{
    using ::Keelhart::Modules::Extensions::GeometryUtils;
    const Bound& b = GetBound();
    auto flat = [](::Engine::Vector3 v) { return ::Engine::Vector2(v.x, v.z); };
    ::Engine::Vector2 p = flat(pos);
    // The visible area is a quadrilateral, split along the diagonal from upper left to lower
    // right; a point in either triangle is inside. Height is ignored, since only x and z are
    // compared.
    return GeometryUtils::IsPointInTriangle(p, flat(b.LeftUpBound), flat(b.LeftDownBound), flat(b.RightDownBound)) ||
           GeometryUtils::IsPointInTriangle(p, flat(b.LeftUpBound), flat(b.RightUpBound), flat(b.RightDownBound));
}

void ScreenBound::Bind(::Engine::TypeBuilder<ScreenBound>& type)
{
    type.Field("_mainCamera", &ScreenBound::_mainCamera)
        .Field("_offset", &ScreenBound::_offset)
        .Field("_cameraZOffsetMode", &ScreenBound::_cameraZOffsetMode)
        .Field("_cameraZOffsetValue", &ScreenBound::_cameraZOffsetValue);
}
