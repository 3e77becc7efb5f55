/*
 * Moves a content rect inside a viewport by drag, inertia and scrollbars. GetBounds measures the
 * content in the viewport's local space, and CalculateOffset tells how far it must shift to cover
 * the view again. Drag events place the content directly while OnLateFrame samples its velocity;
 * after the release OnLateFrame uses that velocity for coasting and springing back. Moves end in
 * SetContentPosition, which holds locked axes still, updates the scrollbars and reports a changed
 * normalized position.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f) return 0.0f;
    // Grows ever more slowly with the overshoot and stays below viewSize: with a view of 100, an
    // overshoot of 100 gives about 35.5. The sign follows the input.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// One step of a critically damped spring; e approximates exp(-x). dt must be above zero because
// the overshoot branch divides by it, which OnLateFrame ensures by returning early.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Passing the target pins the result there and makes speed 0: from 0 towards 10, a step that
    // reaches 12 returns 10.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = (result - target) / dt;
    }
    return result;
}

} // namespace

RectTransform* ScrollView::View() const
{
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Finds the box around the content's corners in view space, so rotated content counts by its
// enclosing box. contentOffset previews a move without making it. When either rect is absent both
// outputs are equal, which reads as nothing to scroll.
void ScrollView::GetBounds(Rect& view, Rect& contentBounds, Vector2 contentOffset) const
{
    RectTransform* v = View();
    RectTransform* c = content.Get();
    view = v ? v->GetRect() : Rect{};
    if (v == nullptr || c == nullptr) {
        contentBounds = view;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo(Mathf::Infinity), hi(-Mathf::Infinity);
    for (const Vector3& corner : corners) {
        Vector2 p = v->WorldToLocal(Vector2(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    lo += contentOffset;
    hi += contentOffset;
    // Content smaller than the view is treated as view-sized around its pivot.
    Vector2 size = hi - lo;
    Vector2 pivot = c->GetPivot();
    for (int axis = 0; axis < 2; ++axis)
        if (size[axis] < view.GetSize()[axis]) {
            // The pivot decides where short content rests. For a view of 100, content of 60 and
            // pivot 0.25, the low side grows by 10 and the high side by 30; with pivot 1 all 40 go
            // low, so the high edges line up.
            float grow = view.GetSize()[axis] - size[axis];
            lo[axis] -= grow * pivot[axis];
            hi[axis] += grow * (1.0f - pivot[axis]);
        }
    contentBounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 ScrollView::CalculateOffset(Vector2 delta) const
{
    Vector2 offset(0.0f);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    Rect view, bounds;
    GetBounds(view, bounds, delta);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float min = bounds.GetMin()[axis], max = bounds.GetMax()[axis];
        // A view of 0 to 100 with bounds 20 to 220 gives -20; bounds of -150 to 50 give +50.
        // GetBounds makes the bounds at least as large as the view, so closing one gap does not
        // open the other.
        if (min > view.GetMin()[axis])
            offset[axis] = view.GetMin()[axis] - min;
        else if (max < view.GetMax()[axis])
            offset[axis] = view.GetMax()[axis] - max;
    }
    return offset;
}

Vector2 ScrollView::GetNormalizedPosition() const
{
    Rect view, bounds;
    GetBounds(view, bounds);
    Vector2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float range = bounds.GetSize()[axis] - view.GetSize()[axis];
        // Content that fits has no range to divide by, so the result is 0 or 1. Otherwise a view
        // from 0 to 100 over bounds from -50 to 250 reads 50 / 200 = 0.25; an overstretched view
        // reads outside 0 to 1.
        if (range <= 0.0f)
            result[axis] = view.GetMin()[axis] > bounds.GetMin()[axis] ? 1.0f : 0.0f;
        else
            result[axis] = (view.GetMin()[axis] - bounds.GetMin()[axis]) / range;
    }
    return result;
}

void ScrollView::SetAxis(int axis, float value)
{
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Rect view, bounds;
    GetBounds(view, bounds);
    float range = bounds.GetSize()[axis] - view.GetSize()[axis];
    // Inverse of GetNormalizedPosition: value 0.25 over a range of 200 puts the content's low edge
    // 50 below the view's.
    float wantedMin = view.GetMin()[axis] - value * range;
    float delta = wantedMin - bounds.GetMin()[axis];
    if (std::fabs(delta) < 1e-4f) return;
    Vector2 position = c->GetAnchoredPosition();
    position[axis] += delta;
    SetContentPosition(position);
}

void ScrollView::SetNormalizedPosition(Vector2 value)
{
    SetAxis(0, value.x);
    SetAxis(1, value.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value)
{
    SetAxis(0, value);
}
void ScrollView::SetVerticalNormalizedPosition(float value)
{
    SetAxis(1, value);
}

void ScrollView::SetContentPosition(Vector2 position)
{
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Vector2 current = c->GetAnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
    // Runs even when the position is unchanged, because the sizes of view or content may have
    // changed.
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars()
{
    Rect view, bounds;
    GetBounds(view, bounds);
    Vector2 normalized = GetNormalizedPosition();
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        bar->SetSize(bounds.width > 0.0f ? Mathf::Clamp01(view.width / bounds.width) : 1.0f);
        // Set without notifying, or the bar's onValueChanged would call back into SetAxis.
        bar->SetValueWithoutNotify(normalized.x);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(bounds.height > 0.0f ? Mathf::Clamp01(view.height / bounds.height) : 1.0f);
        bar->SetValueWithoutNotify(normalized.y);
    }
    if (normalized != lastReported) {
        // Stored before the event, so a handler that scrolls again compares against the new value.
        lastReported = normalized;
        onValueChanged.Invoke(normalized);
    }
}

void ScrollView::OnEnabled()
{
    // Connects the bars set at this moment; one assigned later is not connected here until the
    // next enable. OnDisabled removes the same delegates from the bars set then.
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->onValueChanged += Delegate<float>(this, &ScrollView::SetHorizontalNormalizedPosition);
    if (Scrollbar* bar = verticalScrollbar.Get())
        bar->onValueChanged += Delegate<float>(this, &ScrollView::SetVerticalNormalizedPosition);
}

void ScrollView::OnDisabled()
{
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->onValueChanged -= Delegate<float>(this, &ScrollView::SetHorizontalNormalizedPosition);
    if (Scrollbar* bar = verticalScrollbar.Get())
        bar->onValueChanged -= Delegate<float>(this, &ScrollView::SetVerticalNormalizedPosition);
    dragging = false;
    velocity = Vector2(0.0f);
}

void ScrollView::OnBeginDrag(PointerEventData& data)
{
    RectTransform* v = View();
    if (v == nullptr || !content) return;
    dragging = true;
    velocity = Vector2(0.0f);
    pointerStart = v->WorldToLocal(data.position);
    contentStart = content->GetAnchoredPosition();
    previousPosition = contentStart;
}

void ScrollView::OnDrag(PointerEventData& data)
{
    RectTransform* v = View();
    if (!dragging || v == nullptr || !content) return;
    // Measured from the start of the drag, not from the last event, so the content keeps to the
    // pointer and returns with it after an overshoot.
    Vector2 position = contentStart + (v->WorldToLocal(data.position) - pointerStart);
    Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    // First puts the content back on the edge; Elastic then lets part of the overshoot through.
    // With a view of 100 dragged 100 too far, offset is -100 and subtracting RubberDelta's -35.5
    // leaves the content 35.5 past the edge.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        Rect view, bounds;
        GetBounds(view, bounds);
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view.GetSize()[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&)
{
    // velocity is kept, and OnLateFrame carries on from it.
    dragging = false;
}

void ScrollView::OnLateFrame()
{
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.0f) return;
    Vector2 position = c->GetAnchoredPosition();
    if (dragging) {
        Vector2 speed = (position - previousPosition) / dt;
        // Blends in a share of the newest speed, 1/6 at 1/60 s and at most all of it. Holding the
        // pointer still before release therefore lets the velocity fade.
        velocity = velocity + (speed - velocity) * std::min(1.0f, dt * 10.0f);
        previousPosition = position;
        return;
    }
    Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (offset == Vector2(0.0f) && velocity == Vector2(0.0f)) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (movementType == ScrollMovement::Elastic && offset[axis] != 0.0f) {
            float speed = velocity[axis];
            // The spring aims at the position where the overshoot is gone, and starts from the
            // release velocity.
            position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
            velocity[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
        } else if (inertia) {
            // Raising the rate to dt gives the same decay at any frame rate: a rate of 0.25 turns
            // 200 into 100 after half a second and 50 after one.
            velocity[axis] *= std::pow(decelerationRate, dt);
            // Decay alone would not reach zero; the cut-off lets the early return above take
            // effect.
            if (std::fabs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
            position[axis] += velocity[axis] * dt;
        } else {
            velocity[axis] = 0.0f;
        }
    }
    // Checked after the move, so Clamped content that coasted past an edge is put back in the same
    // frame.
    if (movementType == ScrollMovement::Clamped) position += CalculateOffset(position - c->GetAnchoredPosition());
    SetContentPosition(position);
    previousPosition = c->GetAnchoredPosition();
}

} // namespace Engine
