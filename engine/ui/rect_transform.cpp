/*
 * Computes rects from the parent's rect, the anchors and the pivot, and keeps anchoredPosition and
 * the Transform's local position in step. Sync reads outside moves of the transform back into
 * anchoredPosition; Apply writes the other way. Setters call Sync, change their field, then place
 * the rect again, and Refresh carries a change of size down to the children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene_object.h"
#include "engine/transform.h"

namespace Engine {

Rect RectTransform::ParentRect() const
{
    Transform* parent = GetTransform().GetParent();
    if (parent == nullptr) return {};
    const RectTransform* rect = parent->GetSceneObject().GetComponent<RectTransform>();
    return rect ? rect->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const
{
    Rect parent = ParentRect();
    // With a parent spanning -100 to 100, anchors 0 and 1 and pivot 0.25, the mix is 0.25 and the
    // reference lies at -50.
    Vector2 mix = anchorMin + (anchorMax - anchorMin) * pivot;
    return parent.GetMin() + parent.GetSize() * mix;
}

// The transform may have been moved directly (a tween, a drag): read anchoredPosition back
// against the anchor point that was in force when the rect was last placed.
void RectTransform::Sync() const
{
    Vector2 local(GetTransform().GetLocalPosition());
    // The first read takes the transform's position as given. Later reads use the stored
    // reference: placed at -40 against -50, then tweened to -20, the anchored position goes from
    // 10 to 30.
    if (!synced) {
        appliedReference = AnchorReference();
        anchoredPosition = local - appliedReference;
        appliedLocal = local;
        synced = true;
    } else if (local != appliedLocal) {
        anchoredPosition = local - appliedReference;
        appliedLocal = local;
    }
}

void RectTransform::Apply()
{
    appliedReference = AnchorReference();
    Vector3 local = GetTransform().GetLocalPosition();
    Vector2 placed = appliedReference + anchoredPosition;
    appliedLocal = placed;
    if (local.x != placed.x || local.y != placed.y) GetTransform().SetLocalPosition({placed.x, placed.y, local.z});
}

void RectTransform::Refresh()
{
    Sync();
    Apply();
    // Children come after Apply because their placement depends on this rect. A child without a
    // RectTransform ends the walk down its branch.
    for (Transform* child : GetTransform().GetChildren())
        if (RectTransform* rect = child->GetSceneObject().GetComponent<RectTransform>()) rect->Refresh();
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    SetAnchors(value, anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 value)
{
    SetAnchors(anchorMin, value);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    // Must precede the new anchors: a first Sync after the change would measure against them,
    // altering anchoredPosition instead of moving the rect.
    Sync();
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value)
{
    Sync();
    pivot = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    Sync();
    sizeDelta = value;
    Refresh();
}

Vector2 RectTransform::GetAnchoredPosition() const
{
    Sync();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    Sync();
    anchoredPosition = value;
    // Moving leaves the local rect as it was, so the children need no new layout.
    Apply();
}

Vector2 RectTransform::GetOffsetMin() const
{
    return GetAnchoredPosition() - sizeDelta * pivot;
}
Vector2 RectTransform::GetOffsetMax() const
{
    return GetOffsetMin() + sizeDelta;
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // Reading the opposite corner also syncs anchoredPosition. With pivot 0.5 and offsets -50 and
    // 50, a new minimum of -30 gives sizeDelta 80 and position 10, so the maximum stays at 50.
    Vector2 offsetMax = GetOffsetMax();
    sizeDelta = offsetMax - value;
    anchoredPosition = value + sizeDelta * pivot;
    Refresh();
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    Vector2 offsetMin = GetOffsetMin();
    sizeDelta = value - offsetMin;
    anchoredPosition = offsetMin + sizeDelta * pivot;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    if (axis < 0 || axis > 1) return;
    Vector2 delta = sizeDelta;
    // Takes off what the anchors already supply: parent 400, anchors 0.25 and 0.75 and a wanted
    // size of 150 give 150 - 200 = -50.
    delta[axis] = size - ParentRect().GetSize()[axis] * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(delta);
}

Rect RectTransform::GetRect() const
{
    Vector2 size = ParentRect().GetSize() * (anchorMax - anchorMin) + sizeDelta;
    Vector2 min = -pivot * size;
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const
{
    Rect r = GetRect();
    const Transform& t = GetTransform();
    corners[0] = t.TransformPoint({r.x, r.y, 0});
    corners[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

Vector2 RectTransform::WorldToLocal(Vector2 point) const
{
    // Project along the rect's own normal so rotated or tilted rects still hit-test in their plane.
    const Transform& t = GetTransform();
    Matrix4x4 inverse = t.GetWorldToLocalMatrix();
    Vector3 origin = MultiplyPoint(inverse, {point.x, point.y, 0.0f});
    // World forward in local terms; the point slides along it until its local z is 0. For a rect
    // seen edge-on ray.z is near zero, and the division is skipped.
    Vector3 ray = MultiplyVector(inverse, Vec3::Forward);
    if (std::abs(ray.z) > 1e-6f) origin -= ray * (origin.z / ray.z);
    return {origin.x, origin.y};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const
{
    return GetRect().Contains(WorldToLocal(point));
}

} // namespace Engine
