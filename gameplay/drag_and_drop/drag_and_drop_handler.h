// drag_and_drop_handler.h: joins the drag input to the movement and decides each drop.
//
// - A drop goes to the nearest drop spot (squared distance, the first of equals) when it lies
//   within _dropRadiusMax and TryPlace(target, spot) accepts it; otherwise the target snaps back.
// - SetActive switches the input object and snaps a drag in progress back.
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"
#include "gameplay/drag_and_drop/drag_and_drop_input.h"
#include "gameplay/drag_and_drop/drag_and_drop_movement.h"

#include <functional>
#include <vector>

namespace Keelhart::Tidewall::Runtime::DragAndDrop {

class DragAndDropHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(DragAndDropHandler, ::Engine::Behaviour)
public:
    /// (dragged transform, spot transform) → whether the drop changed something.
    std::function<bool(::Engine::Transform&, ::Engine::Transform&)> TryPlace;

    void SetActive(bool isActive);
    void SetDropSpots(std::vector<::Engine::Transform*> cells);

    static void Bind(::Engine::TypeBuilder<DragAndDropHandler>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Dropped();

    ::Engine::Ref<DragAndDropInput> _dragAndDropInput;
    ::Engine::Ref<DragAndDropMovement> _dragAndDropMovement;
    float _dropRadiusMax = 0.0f;
    float _maxDropRadiusSqr = 0.0f;
    std::vector<::Engine::Ref<::Engine::Transform>> _dropSpots;
};

} // namespace Keelhart::Tidewall::Runtime::DragAndDrop
