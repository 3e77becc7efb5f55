/*
 * Turns a pointer position into a stick value and moves the handle to match; presses and drags go
 * through SetFromPointer, while release and disabling pass zero straight to SetInput.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Engine {

void Joystick::SetFromPointer(Vector2 point)
{
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    Rect area = rect->GetRect();
    float radius = std::min(area.width, area.height) * 0.5f * handleRange;
    if (radius <= 0.0f) return;
    Vector2 offset = (rect->WorldToLocal(point) - area.GetCenter()) / radius;
    float length = Vec2::Magnitude(offset);
    // On a 200 by 100 rect with handleRange 1 the radius is 50: 30 right of centre reads 0.6, and
    // 100 right has length 2 and is cut to 1.
    if (length < deadZone)
        offset = {0.0f, 0.0f};
    else if (length > 1.0f)
        offset /= length;
    SetInput(offset);
}

void Joystick::SetInput(Vector2 value)
{
    input = value;
    if (handle) {
        RectTransform* rect = GetComponent<RectTransform>();
        Rect area = rect ? rect->GetRect() : Rect{};
        handle->SetAnchoredPosition(value * (std::min(area.width, area.height) * 0.5f * handleRange));
    }
}

} // namespace Engine
