/*
 * Turns pointer events and calls from code into control state, then shows that state. The toggle,
 * scrollbar and slider setters go through a private Assign, which applies the control's limits,
 * raises no event when nothing changes, and updates the visuals before listeners run. Handles and
 * fills are placed by writing anchors as fractions from 0 to 1, with reversed directions mirrored
 * in the shared helpers. Toggles and their group write to each other's private state, so changes
 * to one class must be checked against the other.
 */
#include "engine/ui/selectable.h"

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

int AxisOf(SlideDirection d)
{
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SlideDirection d)
{
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

/// Normalised position of a world point along a rect's axis.
float AlongRect(const RectTransform& rect, Vector2 point, SlideDirection direction)
{
    int axis = AxisOf(direction);
    Rect r = rect.GetRect();
    float length = r.GetSize()[axis];
    if (length <= 0.0f) return 0.0f;
    // Subtracting the rect's minimum removes the pivot offset: with a minimum of -100 and a length
    // of 200, local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float t = (rect.WorldToLocal(point)[axis] - r.GetMin()[axis]) / length;
    t = Mathf::Clamp01(t);
    return Reversed(direction) ? 1.0f - t : t;
}

// Sets the anchors on the slide axis and keeps those of the other axis. A reversed direction
// mirrors the span and swaps its ends so that from stays below to: 0.2 to 0.5 becomes 0.5 to 0.8.
void PlaceAlong(RectTransform& rect, SlideDirection direction, float from, float to)
{
    int axis = AxisOf(direction);
    if (Reversed(direction)) {
        float a = 1.0f - to, b = 1.0f - from;
        from = a;
        to = b;
    }
    Vector2 min = rect.GetAnchorMin(), max = rect.GetAnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

} // namespace

bool Selectable::IsInteractable() const
{
    return interactable && CanvasGroup::AllowsInteraction(GetSceneObject());
}

// The order of the tests is the priority: a disabled control hides its other flags, and a pressed
// one stays pressed in looks while also hovered or selected.
SelectionState Selectable::GetState() const
{
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed) return SelectionState::Pressed;
    if (hovered) return SelectionState::Highlighted;
    if (selected) return SelectionState::Selected;
    return SelectionState::Normal;
}

Color Selectable::GetTint() const
{
    switch (GetState()) {
    case SelectionState::Normal:
        return normalColor;
    case SelectionState::Highlighted:
        return highlightedColor;
    case SelectionState::Pressed:
        return pressedColor;
    case SelectionState::Selected:
        return selectedColor;
    case SelectionState::Disabled:
        return disabledColor;
    }
    return normalColor;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    hovered = true;
}
void Selectable::OnPointerExit(PointerEventData&)
{
    hovered = false;
}
void Selectable::OnPointerDown(PointerEventData&)
{
    // A press that lands while the control is blocked is not remembered, so it does not show as
    // pressed if the control becomes interactable before release.
    pressed = IsInteractable();
}
void Selectable::OnPointerUp(PointerEventData&)
{
    pressed = false;
}

// UiSystem delivers exit and release to enabled components, so a control disabled under the
// pointer would miss them and come back still hovered or pressed.
void Selectable::OnDisabled()
{
    hovered = false;
    pressed = false;
}

void Button::OnPointerClick(PointerEventData&)
{
    Press();
}

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Toggle::OnEnabled()
{
    ShowGraphic();
}

void Toggle::OnDestroyed()
{
    SetGroup(nullptr);
}

// Leaves the old group first, dropping dead references on the way, then joins the new one. A
// toggle that arrives switched on turns the others off, which keeps at most one on.
void Toggle::SetGroup(ToggleGroup* value)
{
    if (group.Get() == value) return;
    if (ToggleGroup* old = group.Get())
        std::erase_if(old->toggles, [this](const Ref<Toggle>& t) { return !t || t.Get() == this; });
    group = Ref<ToggleGroup>(value);
    if (value != nullptr) {
        value->toggles.emplace_back(this);
        if (isOn) value->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool value)
{
    Assign(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value)
{
    Assign(value, false);
}

void Toggle::Assign(bool value, bool notify)
{
    // Refuses to switch off when no other toggle in the group is on. The check comes before any
    // write, so a refused call changes no state and raises no event.
    if (ToggleGroup* g = group.Get(); g && !value && isOn && !g->allowSwitchOff) {
        bool other = std::any_of(g->toggles.begin(), g->toggles.end(),
                                 [this](const Ref<Toggle>& t) { return t && t.Get() != this && t->isOn; });
        if (!other) return; // the last one on stays on
    }
    if (isOn == value) return;
    isOn = value;
    // isOn is already set here, so listeners of the toggles being switched off see this one as on.
    if (isOn && group) group->NotifyToggleOn(*this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle)
{
    // Walks a copy of the list, because a listener may add or remove toggles. The flag is written
    // directly instead of through Assign, so the last-one-on rule does not get in the way.
    for (auto& ref : std::vector<Ref<Toggle>>(toggles))
        if (Toggle* other = ref.Get(); other && other != &toggle && other->isOn) {
            other->isOn = false;
            other->ShowGraphic();
            other->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

void Scrollbar::SetValue(float v)
{
    Assign(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v)
{
    Assign(v, false);
}

void Scrollbar::Assign(float v, bool notify)
{
    v = Mathf::Clamp01(v);
    // Steps include both ends, so N steps leave N - 1 gaps. With 5 steps, 0.3 becomes round(1.2) /
    // 4 = 0.25. The guard also avoids dividing by zero for one step.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (v == value) return;
    value = v;
    UpdateHandle();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::SetSize(float v)
{
    size = Mathf::Clamp01(v);
    UpdateHandle();
}

void Scrollbar::UpdateHandle()
{
    if (RectTransform* handle = handleRect.Get()) {
        // The handle's start travels over what its size leaves free: value 0.5 and size 0.2 cover
        // 0.4 to 0.6, and value 1 ends exactly at 1.
        float start = value * (1.0f - size);
        PlaceAlong(*handle, direction, start, start + size);
    }
}

// OnDrag adds the whole travel since the press to this value, so small moves add up even when the
// value snaps to steps.
void Scrollbar::OnBeginDrag(PointerEventData&)
{
    dragStartValue = value;
}

void Scrollbar::OnDrag(PointerEventData& data)
{
    if (!IsInteractable()) return;
    RectTransform* track = GetComponent<RectTransform>();
    if (track == nullptr) return;
    int axis = AxisOf(direction);
    float length = track->GetRect().GetSize()[axis] * (1.0f - size);
    // A handle that fills the track has no room to move, and the division below would fail.
    if (length <= 0.0f) return;
    // Pointer travel in the track's own units, whatever the canvas scale.
    float moved = track->WorldToLocal(data.position)[axis] - track->WorldToLocal(data.pressPosition)[axis];
    float delta = moved / length;
    SetValue(dragStartValue + (Reversed(direction) ? -delta : delta));
}

void Slider::SetRange(float min, float max)
{
    // A maximum below the minimum is raised to it, giving an empty range. Assign then brings the
    // current value inside the new limits.
    minValue = min;
    maxValue = std::max(min, max);
    Assign(value, true);
}

void Slider::SetValue(float v)
{
    Assign(v, true);
}
void Slider::SetValueWithoutNotify(float v)
{
    Assign(v, false);
}

float Slider::GetNormalizedValue() const
{
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float v)
{
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(v));
}

void Slider::Assign(float v, bool notify)
{
    v = Mathf::Clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    if (v == value) {
        // The value can stay the same while the range changes: 0.5 sits halfway in 0 to 1 but a
        // quarter along in 0 to 2.
        UpdateVisuals();
        return;
    }
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals()
{
    float t = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) PlaceAlong(*fill, direction, 0.0f, t);
    // Both anchors meet at one point, so the handle marks a position and does not stretch as the
    // fill does.
    if (RectTransform* handle = handleRect.Get()) PlaceAlong(*handle, direction, t, t);
}

void Slider::SetFromPointer(Vector2 point)
{
    if (RectTransform* track = GetComponent<RectTransform>()) SetNormalizedValue(AlongRect(*track, point, direction));
}

void Slider::OnPointerDown(PointerEventData& data)
{
    // The base call records the pressed state; the value then jumps to the pointer without waiting
    // for a drag.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data)
{
    if (IsInteractable()) SetFromPointer(data.position);
}

} // namespace Engine
