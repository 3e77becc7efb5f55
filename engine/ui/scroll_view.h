// scroll_view.h: a viewport that the player drags its content through.
//
// - The content (a child of the viewport) moves with the pointer on the enabled axes. Elastic
//   content stretches past its edges while dragged and springs back (`elasticity` seconds);
//   Clamped content stops at them; Unrestricted content goes anywhere.
// - With inertia the content glides on after release, its speed falling by `decelerationRate`
//   per second.
// - Normalised position: 0 shows the left/bottom edge of the content, 1 the right/top edge.
//   Scrollbars, when set, follow the position and move it when dragged.
// - Runs in late frame on the unscaled clock, so menus scroll while the game is frozen.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"

namespace Engine {

class Scrollbar;

enum class ScrollMovement : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollView final : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
    ENG_OBJECT(ScrollView, Behaviour)
public:
    Ref<RectTransform> content;
    /// The visible area; this object's rect when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Event<Vector2> onValueChanged;

    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    Vector2 GetVelocity() const { return velocity; }
    void StopMovement() { velocity = Vector2(0.0f); }
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    RectTransform* View() const;
    /// Content and view extents in the viewport's local space.
    void GetBounds(Rect& view, Rect& contentBounds, Vector2 contentOffset = Vector2(0.0f)) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetAxis(int axis, float value);
    void UpdateScrollbars();

    Vector2 velocity{0.0f};
    Vector2 pointerStart{0.0f};
    Vector2 contentStart{0.0f};
    Vector2 previousPosition{0.0f};
    Vector2 lastReported{-1.0f};
    bool dragging = false;
};

} // namespace Engine
