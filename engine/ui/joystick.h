// joystick.h: an on-screen stick. Press inside its rect and drag: the stick reads the pointer's
// offset from the rect's centre over the radius (half the rect's smaller side × handleRange).
//
// - GetHorizontal()/GetVertical() are each in [-1, 1] and the pair is never longer than 1; both are
//   0 until pressed and again after the release (or when the stick is disabled).
// - An offset shorter than deadZone (a fraction of the radius) reads 0.
// - `handle`, when set, is moved to show the stick's position.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/ui_events.h"

namespace Engine {

class RectTransform;

class Joystick final : public Behaviour, public PointerDownHandler, public DragHandler, public PointerUpHandler {
    ENG_OBJECT(Joystick, Behaviour)
public:
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    Ref<RectTransform> handle;

    float GetHorizontal() const { return input.x; }
    float GetVertical() const { return input.y; }
    Vector2 GetDirection() const { return input; }

    void OnPointerDown(PointerEventData& data) override { SetFromPointer(data.position); }
    void OnDrag(PointerEventData& data) override { SetFromPointer(data.position); }
    void OnPointerUp(PointerEventData&) override { SetInput({0.0f, 0.0f}); }

protected:
    void OnDisabled() override { SetInput({0.0f, 0.0f}); }

private:
    void SetFromPointer(Vector2 point);
    void SetInput(Vector2 value);
    Vector2 input{0.0f, 0.0f};
};

} // namespace Engine
