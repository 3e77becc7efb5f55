// ui_system.h: lays out the canvases and routes the pointer to the top-most UI target.
//
// Each frame, at frame begin (after input):
//   1. root canvases are sized to the screen (through their scalers);
//   2. the pointer is cast against every pointer-target graphic, top-most first (root canvases by
//      sorting order, then later siblings over earlier ones); the first hit is the target;
//   3. enter/exit, press, release, click and drag events are sent (see ui_events.h). A click needs
//      press and release on the same handler; a drag that starts on another handler cancels it.
// UiPointer is fed by whoever owns input (the window, a test, or the input system when it drives the
// UI pointer, read in step 2's frame): `down` and `up` mean "this frame" and are consumed by the
// frame that reads them; `held` and `position` persist.
// Exceptions from handlers are caught and logged; routing goes on.
#pragma once

#include "engine/engine_system.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/ui_events.h"

#include <string>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;
class World;

struct UiPointer {
    Vector2 position{0.0f};
    bool down = false; ///< pressed this frame
    bool up = false;   ///< released this frame
    bool held = false;
};

class UiSystem final : public EngineSystem {
public:
    static UiSystem& Of(World& world);
    static UiSystem& Current();

    void SetPointer(const UiPointer& state) { pointer = state; }
    const UiPointer& GetPointer() const { return pointer; }
    Vector2 GetScreenSize() const { return screenSize; }
    /// The window (or test) sets the screen size in pixels; canvases follow at the next frame.
    void SetScreenSize(Vector2 pixels);
    /// Movement in pixels before a press becomes a drag.
    float dragThreshold = 10.0f;

    /// The top-most pointer-target graphic at the screen point, or null.
    Graphic* Raycast(Vector2 point);
    /// Every pointer-target graphic at the point, top-most first.
    void RaycastAll(Vector2 point, std::vector<Graphic*>& out);
    bool IsPointerOverUi() const { return data.hovered.IsAlive(); }
    const PointerEventData& GetPointerData() const { return data; }

    /// The selected object (the last pressed selectable), or null.
    SceneObject* GetSelected() const { return selected.Get(); }
    void SetSelected(SceneObject* object);

    /// Keyboard text for the selected input field.
    void SendText(const std::string& utf8);
    void SendBackspace();
    void SendSubmit();
    void SendCancel();

    void OnFrameBegin() override;

    /// The enabled canvases, in enabling order (entries of freed canvases read absent).
    const std::vector<Ref<Canvas>>& GetCanvases() const { return canvases; }

private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void Route();
    void CollectGraphics(SceneObject& object, bool root);
    void UpdateHover(SceneObject* hit);
    template <class Handler> Handler* FindHandler(SceneObject* from, SceneObject** owner);
    template <class Handler, class Call> void Send(SceneObject* object, Call call);

    World* world = nullptr;
    UiPointer pointer;
    Vector2 lastPosition{0.0f};
    Vector2 screenSize{1080.0f, 1920.0f};
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<SceneObject>> hoveredChain;
    std::vector<Graphic*> candidates;
    std::vector<Graphic*> hits;
    std::vector<SceneObject*> chain;
    struct Layer {
        Canvas* canvas;
        int order;
        size_t sequence;
    };
    std::vector<Layer> layers;
    PointerEventData data;
    Ref<SceneObject> selected;
};

} // namespace Engine
