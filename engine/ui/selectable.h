// selectable.h: UI controls the player presses: buttons, toggles, scrollbars and sliders.
//
// - A selectable reacts only while interactable: its own flag, and every CanvasGroup above it.
//   A non-interactable control still catches the pointer (it is still the top-most target).
// - The visual state (normal, highlighted, pressed, disabled) is data for the renderer; the tint
//   for each state multiplies the target graphic's colour when drawn.
// - Button::onClick runs on a click (press and release on the button). Exceptions from handlers
//   are caught by the UI system. Button::onClick and Toggle::onValueChanged are bound events: data
//   binds calls to them ("onClick": [{"target": ..., "method": ...}]), code adds listeners.
// - Toggle flips on click; in a ToggleGroup switching one on switches the others off, and the
//   last one on cannot be switched off unless the group allows it.
// - Scrollbar and Slider values move by dragging along their rect; setting the value raises
//   onValueChanged only when it changes.
// Sections: Selectable, Button, Toggle, ToggleGroup, Scrollbar, Slider
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/types/bound_event.h"
#include "engine/ui/ui_events.h"

#include <vector>

namespace Engine {

class Graphic;
class RectTransform;

enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

class Selectable : public Behaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
    ENG_OBJECT(Selectable, Behaviour)
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Its own flag and every canvas group above it.
    bool IsInteractable() const;
    SelectionState GetState() const;
    Color GetTint() const;
    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override { selected = true; }
    void OnDeselect() override { selected = false; }

protected:
    void OnDisabled() override;

private:
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
};

class Button final : public Selectable, public PointerClickHandler {
    ENG_OBJECT(Button, Selectable)
public:
    /// Bound calls from data (a template's "onClick"), then listeners added in code.
    BoundEvent<> onClick;
    void OnPointerClick(PointerEventData& data) override;
    /// Clicks from code (tests, keyboard): runs onClick when interactable.
    void Press();
};

class ToggleGroup;

class Toggle final : public Selectable, public PointerClickHandler {
    ENG_OBJECT(Toggle, Selectable)
public:
    /// Bound calls from data ("dynamic": true passes the new state), then listeners added in code.
    BoundEvent<bool> onValueChanged;
    /// Shown while the toggle is on (enabled/disabled with the state).
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* GetGroup() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    friend class ToggleGroup;
    void Assign(bool value, bool notify);
    void ShowGraphic();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

class ToggleGroup final : public Behaviour {
    ENG_OBJECT(ToggleGroup, Behaviour)
public:
    bool allowSwitchOff = false;
    /// Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    const std::vector<Ref<Toggle>>& GetToggles() const { return toggles; }

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles;
};

enum class SlideDirection : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Scrollbar final : public Selectable, public BeginDragHandler, public DragHandler {
    ENG_OBJECT(Scrollbar, Selectable)
public:
    Event<float> onValueChanged;
    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    /// 0 or 1 is continuous; otherwise the value snaps to that many steps.
    int numberOfSteps = 0;

    float GetValue() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// Fraction of the track the handle covers.
    float GetSize() const { return size; }
    void SetSize(float v);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Assign(float v, bool notify);
    void UpdateHandle();
    float dragStartValue = 0.0f;
    float value = 0.0f;
    float size = 0.2f;
};

class Slider final : public Selectable, public DragHandler {
    ENG_OBJECT(Slider, Selectable)
public:
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    bool wholeNumbers = false;

    float GetMinValue() const { return minValue; }
    float GetMaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    float GetValue() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float GetNormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Assign(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 point);
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

} // namespace Engine
