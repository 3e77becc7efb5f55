/*
 * Routes one pointer and text input to UI components. Each frame lays out the root canvases, takes
 * the mouse if input drives the pointer, raycasts for the top-most graphic, and then handles
 * hover, press, drag and release in that order. FindHandler climbs the parents to choose who owns
 * a press or drag, while Send delivers to one known object without climbing. The shared event data
 * remembers those owners from press to release, and handler calls run inside GuardedCall.
 */
#include "engine/ui/ui_system.h"

#include "engine/guarded_call.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/world.h"

#include <algorithm>

namespace Engine {
namespace {

SceneObject* ParentObject(SceneObject* object)
{
    Transform* parent = object->GetTransform().GetParent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

} // namespace

// Creates the system on first use, one for each world. The world pointer is set here because
// OnFrameBegin needs it to find the input system.
UiSystem& UiSystem::Of(World& w)
{
    if (auto* found = w.GetSystem<UiSystem>()) return *found;
    UiSystem& system = w.AddSystem(std::make_unique<UiSystem>());
    system.world = &w;
    return system;
}

UiSystem& UiSystem::Current()
{
    return Of(World::Current());
}

void UiSystem::SetScreenSize(Vector2 pixels)
{
    // Keeps both sides at one pixel or more, so a minimised window does not give layout a zero
    // size.
    screenSize = glm::max(pixels, Vector2(1.0f));
    for (auto& ref : canvases)
        if (Canvas* canvas = ref.Get(); canvas && canvas->IsRootCanvas()) canvas->Layout(screenSize);
}

void UiSystem::AddCanvas(Canvas& canvas)
{
    // Registering twice is harmless: a second entry would make the canvas's graphics appear twice
    // in a raycast.
    for (auto& ref : canvases)
        if (ref.Get() == &canvas) return;
    canvases.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas)
{
    std::erase_if(canvases, [&](const Ref<Canvas>& ref) { return !ref || ref.Get() == &canvas; });
}

// Appends graphics depth first, parents before children and siblings in order, so later entries
// lie on top. Inactive branches are skipped whole. The root flag stops a layer's own canvas from
// being taken for a nested one and skipped.
void UiSystem::CollectGraphics(SceneObject& object, bool root)
{
    if (!object.IsActiveInHierarchy()) return;
    if (!root)
        if (const Canvas* nested = object.GetComponent<Canvas>();
            nested && nested->IsEnabled() && nested->overrideSorting)
            return; // its own layer
    // Components in order: a graphic listed later on the same object would draw later too.
    for (const auto& component : object.GetAllComponents())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) candidates.push_back(graphic);
    for (Transform* child : object.GetTransform().GetChildren())
        CollectGraphics(child->GetSceneObject(), false);
}

// Fills out with the hit graphics, top-most first. World-space canvases take no part, and a nested
// canvas forms a layer of its own only when it overrides sorting; otherwise its graphics are
// gathered with its parent's.
void UiSystem::RaycastAll(Vector2 point, std::vector<Graphic*>& out)
{
    out.clear();
    layers.clear();
    size_t sequence = 0;
    for (auto& ref : canvases) {
        Canvas* canvas = ref.Get();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || canvas->renderMode == CanvasRenderMode::WorldSpace)
            continue;
        bool root = canvas->IsRootCanvas();
        if (!root && !canvas->overrideSorting) continue;
        layers.push_back({canvas, canvas->sortingOrder, sequence++});
    }
    // The sort is ascending and the walk below runs backwards, so the highest order is tested
    // first. Stability keeps registration order for ties: canvases A, B and C with orders 0, 5 and
    // 5 are tested as C, B, A.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        candidates.clear();
        CollectGraphics(layer->canvas->GetSceneObject(), true);
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
            if ((*it)->HitsPoint(point)) out.push_back(*it);
    }
}

Graphic* UiSystem::Raycast(Vector2 point)
{
    RaycastAll(point, hits);
    return hits.empty() ? nullptr : hits.front();
}

// Returns the nearest active handler from the object upwards, and its object through owner.
// Disabled components are passed over and the climb goes on. When nothing is found, owner is set
// to null, so a value from an earlier search cannot linger.
template <class Handler> Handler* UiSystem::FindHandler(SceneObject* from, SceneObject** owner)
{
    for (SceneObject* object = from; object != nullptr; object = ParentObject(object)) {
        if (!object->IsActiveInHierarchy()) continue;
        for (const auto& component : object->GetAllComponents()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler != nullptr && component->IsActiveAndEnabled()) {
                if (owner != nullptr) *owner = object;
                return handler;
            }
        }
    }
    if (owner != nullptr) *owner = nullptr;
    return nullptr;
}

template <class Handler, class Call> void UiSystem::Send(SceneObject* object, Call call)
{
    if (object == nullptr) return;
    for (const auto& component : object->GetAllComponents())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled()) {
            GuardedCall("UI event", [&] { call(*handler); });
            // Only the first enabled handler on the object gets the event. Returning here also
            // ends the walk over the component list, which the handler may have changed.
            return;
        }
}

// Compares the new chain, from the hit object up to its root, with the one from the last call.
// Moving between two buttons in one panel exits the first and enters the second, while the panel
// hears nothing. A null hit gives an empty chain, so everything is exited.
void UiSystem::UpdateHover(SceneObject* hit)
{
    chain.clear();
    for (SceneObject* object = hit; object != nullptr; object = ParentObject(object))
        chain.push_back(object);
    // Exit the old objects that are not under the pointer any more, deepest first.
    for (auto& ref : hoveredChain) {
        SceneObject* object = ref.Get();
        if (object != nullptr && std::find(chain.begin(), chain.end(), object) == chain.end())
            Send<PointerExitHandler>(object, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Walks from the root down, so a parent is entered before its children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject* object = *it;
        bool known = std::any_of(hoveredChain.begin(), hoveredChain.end(),
                                 [&](const Ref<SceneObject>& ref) { return ref.Get() == object; });
        if (!known) Send<PointerEnterHandler>(object, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    hoveredChain.assign(chain.begin(), chain.end());
    data.hovered = Ref<SceneObject>(hit);
}

void UiSystem::SetSelected(SceneObject* object)
{
    if (selected.Get() == object) return;
    SceneObject* old = selected.Get();
    // Stored before the callbacks, so a handler that reads the selection sees the new one. The old
    // object is told first, and selecting the same object again sends nothing.
    selected = Ref<SceneObject>(object);
    if (old != nullptr) Send<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    if (object != nullptr) Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void UiSystem::Route()
{
    data.delta = pointer.position - lastPosition;
    data.position = pointer.position;
    lastPosition = pointer.position;

    Graphic* graphic = Raycast(pointer.position);
    SceneObject* hit = graphic ? &graphic->GetSceneObject() : nullptr;
    // Hover comes before the press, so a control has been entered by the time it is pressed in the
    // same frame.
    UpdateHover(hit);

    if (pointer.down) {
        data.pressPosition = pointer.position;
        data.eligibleForClick = true;
        data.dragging = false;
        SceneObject* owner = nullptr;
        // The press belongs to the nearest press handler. Failing that, it goes to the nearest
        // click handler, so a component that handles only clicks can still match the release check
        // below.
        if (auto* down = FindHandler<PointerDownHandler>(hit, &owner)) {
            data.pressed = Ref<SceneObject>(owner);
            GuardedCall("UI event", [&] { down->OnPointerDown(data); });
        } else {
            FindHandler<PointerClickHandler>(hit, &owner);
            data.pressed = Ref<SceneObject>(owner);
        }
        SceneObject* selectable = nullptr;
        FindHandler<SelectHandler>(hit, &selectable);
        // Null when nothing selectable was hit, so pressing empty space clears the selection.
        SetSelected(selectable);
        // The drag owner is searched for separately and may differ from the press owner, as when a
        // button lies inside a scroll view.
        FindHandler<DragHandler>(hit, &owner);
        data.dragged = Ref<SceneObject>(owner);
    }

    if (pointer.held && !pointer.down && data.dragged) {
        // Distance is measured from the press point, not per frame, so a slow movement still
        // becomes a drag once it has gone far enough.
        if (!data.dragging && Vec2::Distance(pointer.position, data.pressPosition) >= dragThreshold) {
            data.dragging = true;
            Send<BeginDragHandler>(data.dragged.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
            // The drag takes over from another object's press: a button in a scroll view gets its
            // release now and is forgotten, so it does not stay pressed. When one object owns
            // both, as with a slider, it keeps the press until the real release.
            if (data.pressed && data.pressed.Get() != data.dragged.Get()) {
                Send<PointerUpHandler>(data.pressed.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
                data.pressed.Reset();
            }
            data.eligibleForClick = false;
        }
        // Runs in the frame the drag begins too, so OnBeginDrag comes before the first OnDrag. A
        // still pointer sends nothing.
        if (data.dragging && data.delta != Vector2(0.0f))
            Send<DragHandler>(data.dragged.Get(), [&](DragHandler& h) { h.OnDrag(data); });
    }

    if (pointer.up) {
        if (SceneObject* pressed = data.pressed.Get()) {
            Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            SceneObject* owner = nullptr;
            auto* click = FindHandler<PointerClickHandler>(hit, &owner);
            // A click needs the release to find the same object that took the press, with no drag
            // in between. Pressing one button and releasing over another clicks neither.
            if (click != nullptr && owner == pressed && data.eligibleForClick) {
                ++data.clickCount;
                GuardedCall("UI event", [&] { click->OnPointerClick(data); });
            }
        }
        // The drag ends after the release and click, and before the owners are cleared, since it
        // still needs the dragged object.
        if (data.dragging) Send<EndDragHandler>(data.dragged.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
        data.pressed.Reset();
        data.dragged.Reset();
        data.dragging = false;
        data.eligibleForClick = false;
    }
    // These flags mark a single frame. Left set, they would repeat the press or release next frame
    // when no new input replaces the pointer.
    pointer.down = false;
    pointer.up = false;
}

void UiSystem::OnFrameBegin()
{
    // Layout runs before routing, so the raycast tests this frame's rects.
    for (size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* canvas = canvases[i].Get(); canvas && canvas->IsRootCanvas()) canvas->Layout(screenSize);
    // Input that drives the pointer is latched first, whichever system the frame calls first.
    if (InputSystem* input = world != nullptr ? world->GetSystem<InputSystem>() : nullptr;
        input != nullptr && input->GetDrivesUiPointer()) {
        input->Latch();
        Vector3 mouse = input->GetMousePosition();
        // Replaces the whole pointer state. When input does not drive the pointer, whatever was
        // set before is routed instead.
        pointer = {
            {mouse.x, mouse.y}, input->GetMouseButtonDown(0), input->GetMouseButtonUp(0), input->GetMouseButton(0)};
    }
    Route();
}

// Text goes to the selected object's input field, and is dropped unless that field is focused.
// Selection alone is not enough.
void UiSystem::SendText(const std::string& utf8)
{
    if (SceneObject* object = selected.Get())
        if (auto* field = object->GetComponent<InputField>(); field && field->IsFocused())
            GuardedCall("Input field", [&] { field->Type(utf8); });
}

void UiSystem::SendBackspace()
{
    if (SceneObject* object = selected.Get())
        if (auto* field = object->GetComponent<InputField>(); field && field->IsFocused())
            GuardedCall("Input field", [&] { field->Backspace(); });
}

// Follows the same rule as text: without a focused field on the selected object, nothing is
// submitted.
void UiSystem::SendSubmit()
{
    if (SceneObject* object = selected.Get())
        if (auto* field = object->GetComponent<InputField>(); field && field->IsFocused())
            GuardedCall("Input field", [&] { field->Submit(); });
}

void UiSystem::SendCancel()
{
    if (SceneObject* object = selected.Get())
        if (auto* field = object->GetComponent<InputField>(); field && field->IsFocused())
            GuardedCall("Input field", [&] { field->Cancel(); });
}

} // namespace Engine
