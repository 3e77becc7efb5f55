// drag_object.h: lets the player drag an object over the ground with the mouse or a finger.
//
// - A press whose ray from the main camera first meets this object's collider starts the drag:
//   `_moveConstraints` go on `_movingBody` and StartDrag is raised.
// - Each frame while dragging, unless the button was released this frame (then the body's
//   constraints are cleared and EndDrag raised): a box of half-size `_boxCastSize` / 2 is swept
//   along the pointer's ray, up to 900 units, against `_groundMask`. Every hit that is not the
//   object itself places it at the ray point at that distance plus `_offset` and remembers the
//   distance (the last such hit wins); with none it goes on the ray at the remembered distance.
// - The 32-hit buffer is shared by every drag component and used within one call; only the hits
//   the sweep returned are read.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <vector>

namespace Misc {

class DragObject final : public ::Engine::Behaviour {
    ENG_OBJECT(DragObject, ::Engine::Behaviour)
public:
    static constexpr int HitBufferSize = 32;
    static constexpr float MaxDistance = 900.0f;

    struct Events {
        ::Engine::BoundEvent<> StartDrag;
        ::Engine::BoundEvent<> EndDrag;
    };

    bool IsDrag() const { return _isDrag; }
    Events& GetEvents() { return _events; }

    static void Bind(::Engine::TypeBuilder<DragObject>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool PressedOnThis(const ::Engine::Ray& ray) const;
    void Drag(const ::Engine::Ray& ray);

    ::Engine::Vector3 _offset{0.0f};
    ::Engine::Vector3 _boxCastSize{1.0f, 1.0f, 1.0f};
    ::Engine::LayerMask _groundMask = ::Engine::LayerMask::Everything();
    ::Engine::Ref<::Engine::Rigidbody> _movingBody;
    ::Engine::RigidbodyConstraints _moveConstraints = ::Engine::RigidbodyConstraints::None;
    Events _events;
    bool _isDrag = false;
    float _startDragDistance = 0.0f;

    static inline std::unique_ptr<std::vector<::Engine::RaycastHit>> _raycastContainer;
};

} // namespace Misc
