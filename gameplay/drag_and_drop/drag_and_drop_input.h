// drag_and_drop_input.h: turns the pointer into drag gestures on registered objects.
//
// - A press (mouse button 0 going down, or the first touch beginning) casts a ray from the main
//   camera through the point (15 hits at most); the nearest hit whose transform is in the
//   draggable list starts a drag (DragStarted). Equal distances keep the first found.
// - While dragging: ScreenPointChanged each frame with the pointer; a release (button up, or the
//   first touch ended or cancelled) fires Dropped.
// - Runs only while its object is active (the handler switches the object).
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/physics/physics_types.h"
#include "engine/types/type_registry.h"
#include "gameplay/drag_and_drop/draggable_objects_container.h"

#include <array>

namespace Engine {
class Camera;
}

namespace Keelhart::Tidewall::Runtime::DragAndDrop {

class DragAndDropInput final : public ::Engine::Behaviour {
    ENG_OBJECT(DragAndDropInput, ::Engine::Behaviour)
public:
    static constexpr int RaycastHitsCount = 15;

    ::Engine::Event<::Engine::Transform&> DragStarted;
    ::Engine::Event<::Engine::Vector2> ScreenPointChanged;
    ::Engine::Event<> Dropped;

    void SetActive(bool isActive) { GetSceneObject().SetActive(isActive); }
    bool IsInProgress() const { return _inProgress; }

    static void Bind(::Engine::TypeBuilder<DragAndDropInput>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void TryStartDrag(::Engine::Vector2 screenPoint);
    ::Engine::Camera* MainCamera();

    ::Engine::Ref<DraggableObjectsContainer> _draggableObjects;
    ::Engine::Ref<::Engine::Camera> _mainCamera;
    std::array<::Engine::RaycastHit, RaycastHitsCount> _raycastHits{};
    bool _inProgress = false;
};

} // namespace Keelhart::Tidewall::Runtime::DragAndDrop
