// ui_events.h: pointer event data and the handler interfaces UI components implement.
//
// A component receives an event by deriving from the matching handler. Press, release, click and
// drag events go to the first handler found on the hit object or, failing that, on its parents;
// enter and exit go to every object between the old and the new hovered object.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    Vector2 position{0.0f};      ///< screen pixels, origin bottom-left
    Vector2 delta{0.0f};         ///< since the last frame
    Vector2 pressPosition{0.0f}; ///< where the press began
    Ref<SceneObject> hovered;    ///< the top-most object under the pointer
    Ref<SceneObject> pressed;    ///< the object that took the press (receives up and click)
    Ref<SceneObject> dragged;    ///< the object that takes drags
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
/// Selection: the pressed selectable becomes selected; the one before is deselected.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace Engine
