// ui_space.h: conversions between the screen and UI rects, for canvases of any render mode.
//
// - A screen-space overlay canvas has no camera: its world space is screen pixels, so a UI point's
//   screen point is its x and y, and a screen point lies in a rect's plane where it is.
// - With a camera (ScreenSpaceCamera, WorldSpace) the conversions go through that camera: the
//   screen point of a UI point is its projection, and a screen point meets a rect's plane along
//   the camera's ray through it.
#pragma once

#include "engine/math.h"

namespace Engine {

class Camera;
class RectTransform;

/// The screen point (pixels, origin bottom-left) of the UI world point `worldPoint`; `camera` is the
/// canvas's world camera, null for an overlay.
Vector2 UiWorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

/// Where `screenPoint` falls in the plane of `rect`, in the rect's local space (its pivot at the
/// origin). False, leaving `localPoint` as it was, when the camera's ray runs parallel to the plane
/// or meets it behind the camera.
bool ScreenPointToLocalPointInRect(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                   Vector2& localPoint);

} // namespace Engine
