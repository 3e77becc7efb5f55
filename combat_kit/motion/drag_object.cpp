/*
 * Runs a small two-state drag driven by the mouse button. While idle, OnFrame looks for a press
 * that lands on this object; while dragging, it either ends the drag or lets Drag move the object
 * along the pointer's ray. The body's constraints and the two events change only at those
 * transitions.
 */
#include "combat_kit/motion/drag_object.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace Misc {

void DragObject::OnCreated()
{
    // The buffer is static, so the first component created allocates it and later ones reuse it.
    if (!_raycastContainer) _raycastContainer = std::make_unique<std::vector<::Engine::RaycastHit>>(HitBufferSize);
}

bool DragObject::PressedOnThis(const ::Engine::Ray& ray) const
{
    ::Engine::RaycastHit hit;
    // Only the first thing hit counts, so a collider in front of the object blocks the press.
    if (!::Engine::Physics::Raycast(ray, hit)) return false;
    const ::Engine::Collider* collider = hit.collider.Get();
    if (collider == nullptr) return false;
    const ::Engine::Rigidbody* body = collider->GetAttachedRigidbody();
    // The second test accepts a collider on a child object when its attached rigidbody sits on
    // this object.
    return &collider->GetSceneObject() == &GetSceneObject() ||
           (body != nullptr && &body->GetSceneObject() == &GetSceneObject());
}

void DragObject::OnFrame()
{
    ::Engine::Camera* camera = ::Engine::Camera::GetMain();
    // Without a main camera there is no ray; the frame is skipped and the drag state stays as it
    // was.
    if (camera == nullptr) return;
    ::Engine::Ray ray = camera->ScreenPointToRay(::Engine::Input::GetMousePosition());
    if (!_isDrag) {
        if (!::Engine::Input::GetMouseButtonDown(0) || !PressedOnThis(ray)) return;
        _isDrag = true;
        if (_movingBody) _movingBody->SetConstraints(_moveConstraints);
        _events.StartDrag.Invoke();
    }
    // The frame that starts a drag also runs on to here, so the object moves, or is released, in
    // that same frame.
    if (::Engine::Input::GetMouseButtonUp(0)) {
        _isDrag = false;
        if (_movingBody) _movingBody->SetConstraints(::Engine::RigidbodyConstraints::None);
        _events.EndDrag.Invoke();
        return;
    }
    Drag(ray);
}

void DragObject::Drag(const ::Engine::Ray& ray)
{
    std::vector<::Engine::RaycastHit>& hits = *_raycastContainer;
    int count = ::Engine::Physics::BoxCastAll(ray.origin, _boxCastSize * 0.5f, ray.direction, hits,
                                              ::Engine::Quat::Identity, MaxDistance, _groundMask);
    ::Engine::Transform& own = GetTransform();
    bool placed = false;
    for (int i = 0; i < count; ++i) {
        const ::Engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        // The object lies on the ray itself, and counting its own hit would pull it towards the
        // camera.
        if (hit.transform.Get() == &own) continue;
        own.SetPosition(ray.GetPoint(hit.distance) + _offset);
        // Kept for frames without a hit, and not reset between drags. For hits at 5 and then 8,
        // the object ends at 8 and 8 is remembered.
        _startDragDistance = hit.distance;
        placed = true;
    }
    if (!placed) own.SetPosition(ray.GetPoint(_startDragDistance));
}

void DragObject::Bind(::Engine::TypeBuilder<DragObject>& type)
{
    type.Field("_offset", &DragObject::_offset);
    type.Field("_boxCastSize", &DragObject::_boxCastSize);
    type.Property(
        "_groundMask", [](const DragObject& drag) { return static_cast<int64_t>(drag._groundMask.value); },
        [](DragObject& drag, int64_t bits) { drag._groundMask = ::Engine::LayerMask(static_cast<uint32_t>(bits)); });
    type.Field("_movingBody", &DragObject::_movingBody);
    type.Field("_moveConstraints", &DragObject::_moveConstraints);
    type.Field("_events", &DragObject::_events);
}

} // namespace Misc
