// rect_transform.h: 2D layout rectangles for UI objects.
//
//   parent rect ┌──────────────────────────┐
//               │  anchorMax ●─────┐        │   the anchors are fractions of the parent rect;
//               │            │  ◆  │ size   │   the pivot ◆ sits at anchoredPosition from the
//               │  anchorMin └─────●        │   anchor point (the anchors mixed by the pivot)
//               └──────────────────────────┘
// - Size = parent size × (anchorMax − anchorMin) + sizeDelta. Offsets are the rect's corners
//   measured from the anchor corners: offsetMin = anchoredPosition − sizeDelta × pivot,
//   offsetMax = offsetMin + sizeDelta.
// - The pivot's place is the Transform's local position, so tweens of the transform move the
//   rect; anchoredPosition reads back through it. Changing anchors, pivot or size keeps
//   anchoredPosition and lays the children out again.
// - On a root canvas the world space is screen pixels (origin bottom-left, y up).
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect.h"

namespace Engine {

class RectTransform final : public Component {
    ENG_OBJECT(RectTransform, Component)
public:
    Vector2 GetAnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    /// Both anchors at once (one layout pass).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 value);
    /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in this object's local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().GetSize(); }
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// Whether the world (screen) point lies inside the rect.
    bool ContainsWorldPoint(Vector2 point) const;
    /// The point in this rect's local space.
    Vector2 WorldToLocal(Vector2 point) const;

    /// Puts the pivot where the anchors and anchoredPosition say, then the children.
    void Refresh();

private:
    friend class Canvas;
    friend class UiSystem;

    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void Sync() const;
    void Apply();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    mutable Vector2 anchoredPosition{0.0f, 0.0f};
    mutable Vector2 appliedReference{0.0f, 0.0f}; // anchor point used for the last placement
    mutable Vector2 appliedLocal{0.0f, 0.0f};     // local position written by the last placement
    mutable bool synced = false;
};

} // namespace Engine
