// drag_and_drop_movement.h: moves the dragged transform under the pointer.
//
// - DragStart remembers the start position; the target is held at start height + _yOffset, and
//   PositionChanged adds _yOffset again (the dragged object rides 2 × _yOffset above its start).
// - MoveToPosition / MoveToStartPosition act only during a drag, and end it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/type_registry.h"

namespace Engine {
class Camera;
}

namespace Keelhart::Tidewall::Runtime::DragAndDrop {

class DragAndDropMovement final : public ::Engine::Behaviour {
    ENG_OBJECT(DragAndDropMovement, ::Engine::Behaviour)
public:
    void DragStart(::Engine::Transform& target);
    void PositionChanged(::Engine::Vector2 screenPoint);
    void MoveToPosition(::Engine::Vector3 position);
    void MoveToStartPosition();

    ::Engine::Transform* GetTarget() const { return Target.Get(); }
    bool IsInDrag() const { return _inDrag; }

    static void Bind(::Engine::TypeBuilder<DragAndDropMovement>& type);

    ::Engine::Ref<::Engine::Transform> Target;

protected:
    void OnCreated() override;

private:
    ::Engine::Camera* MainCamera();

    float _yOffset = 0.0f;
    ::Engine::Ref<::Engine::Camera> _mainCamera;
    ::Engine::Vector3 _startPosition{0.0f};
    float _yPosition = 0.0f;
    bool _inDrag = false;
};

} // namespace Keelhart::Tidewall::Runtime::DragAndDrop
