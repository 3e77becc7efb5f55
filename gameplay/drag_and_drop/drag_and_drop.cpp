/*
 * Carries a drag from press to drop through three behaviours joined by events. DragAndDropInput
 * finds the pressed object and reports the start, each pointer position and the release.
 * DragAndDropMovement remembers where the object stood and makes it follow the pointer.
 * DragAndDropHandler subscribes the movement to the input, handles the release itself, and ends
 * the drag by sending the object to a spot or back to its start. The movement's _inDrag flag lets
 * only the first such ending take effect.
 */
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/types/type_registry.h"
#include "gameplay/drag_and_drop/drag_and_drop_handler.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include <limits>
#include <span>

namespace Keelhart::Tidewall::Runtime::DragAndDrop {

using ::EventSystem::Runtime::Core::Managers::EventManager;
using ::Keelhart::Tidewall::Runtime::Creative::CreativeEvents;

void PlacingInfo::Bind(::Engine::TypeBuilder<PlacingInfo>& type)
{
    type.Field("Item", &PlacingInfo::Item).Field("Parent", &PlacingInfo::Parent);
}

namespace {
::Engine::Vector2 MousePoint()
{
    ::Engine::Vector3 mouse = ::Engine::Input::GetMousePosition();
    return {mouse.x, mouse.y};
}
} // namespace

// DragAndDropInput

void DragAndDropInput::OnCreated()
{
    _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
}

::Engine::Camera* DragAndDropInput::MainCamera()
{
    // The reference is empty when no main camera existed at creation or the stored one has gone,
    // so the lookup is repeated; the result can still be null, and callers test for it.
    if (!_mainCamera) _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
    return _mainCamera.Get();
}

void DragAndDropInput::OnFrame()
{
    using ::Engine::Input;
    using ::Engine::TouchPhase;
    // Presses are read before the _inProgress test, so a drag that starts in this frame also
    // reports its first point in this frame.
    if (Input::GetMouseButtonDown(0)) TryStartDrag(MousePoint());
    if (Input::GetTouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
        TryStartDrag(Input::GetTouch(0).position);
    if (!_inProgress) return;

    bool touchEnded = Input::GetTouchCount() > 0 && (Input::GetTouch(0).phase == TouchPhase::Ended ||
                                                     Input::GetTouch(0).phase == TouchPhase::Canceled);
    if (Input::GetMouseButtonUp(0) || touchEnded) {
        // Raised while _inProgress is still true, so handlers that ask IsInProgress still see the
        // drag.
        Dropped.Invoke();
        _inProgress = false;
    }
    // No point may follow a drop: PositionChanged tests only Target, not _inDrag, so another point
    // would pull the object off the spot it was just placed on.
    if (!_inProgress) return;

    ::Engine::Vector2 point{0.0f, 0.0f};
    if (Input::GetMouseButton(0))
        point = MousePoint();
    else if (Input::GetTouchCount() > 0 &&
             (Input::GetTouch(0).phase == TouchPhase::Moved || Input::GetTouch(0).phase == TouchPhase::Stationary))
        point = Input::GetTouch(0).position;
    ScreenPointChanged.Invoke(point);
}

void DragAndDropInput::TryStartDrag(::Engine::Vector2 screenPoint)
{
    ::Engine::Camera* camera = MainCamera();
    // Without a camera or a draggable list the press is ignored.
    if (camera == nullptr || !_draggableObjects) return;
    ::Engine::Ray ray = camera->ScreenPointToRay(::Engine::Vector3(screenPoint, 0.0f));
    // The same press may just have bought a tower under the buy button and sent it to its cell:
    // the ray must see the towers where they stand now, not where the last physics step left them.
    ::Engine::Physics::SyncTransforms();
    int count = ::Engine::Physics::RaycastAll(ray, std::span(_raycastHits));
    ::Engine::Transform* nearest = nullptr;
    // The loop looks for the minimum itself and does not depend on the order of the hits. Starting
    // at infinity lets the first draggable hit win. With a draggable at 8, another object at 3 and
    // a draggable at 5, the one at 5 is chosen: things that are not draggable do not block the
    // ray.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        const ::Engine::RaycastHit& hit = _raycastHits[i];
        ::Engine::Transform* hitTransform = hit.transform.Get();
        if (hitTransform == nullptr || !_draggableObjects->Contains(*hitTransform)) continue;
        if (hit.distance < nearestDistance) {
            nearestDistance = hit.distance;
            nearest = hitTransform;
        }
    }
    if (nearest == nullptr) return;
    // The movement must have its target before the first ScreenPointChanged, which OnFrame sends
    // only once _inProgress is set.
    DragStarted.Invoke(*nearest);
    _inProgress = true;
}

void DragAndDropInput::Bind(::Engine::TypeBuilder<DragAndDropInput>& type)
{
    type.Field("_draggableObjects", &DragAndDropInput::_draggableObjects);
}

// DragAndDropMovement

void DragAndDropMovement::OnCreated()
{
    _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
}

::Engine::Camera* DragAndDropMovement::MainCamera()
{
    if (!_mainCamera) _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
    return _mainCamera.Get();
}

void DragAndDropMovement::DragStart(::Engine::Transform& target)
{
    EventManager::Invoke(CreativeEvents::HandHold);
    Target = ::Engine::Ref<::Engine::Transform>(&target);
    // Taken before the object moves; MoveToStartPosition returns it here when the drop fails.
    _startPosition = target.GetPosition();
    _inDrag = true;
    // The height is fixed at pickup, so the pointer steers only x and z.
    _yPosition = _startPosition.y + _yOffset;
}

void DragAndDropMovement::PositionChanged(::Engine::Vector2 screenPoint)
{
    ::Engine::Camera* camera = MainCamera();
    if (!Target || camera == nullptr) return;
    // A screen point needs a distance from the camera to become a world point. The target's own
    // depth is used and recomputed on each move, since moving the object changes it.
    float depth = camera->WorldToScreenPoint(Target->GetPosition()).z;
    ::Engine::Vector3 world = camera->ScreenToWorldPoint(::Engine::Vector3(screenPoint, depth));
    Target->SetPosition({world.x, _yPosition + _yOffset, world.z});
}

void DragAndDropMovement::MoveToPosition(::Engine::Vector3 position)
{
    // Makes ending a drag a one-time step. After a drop has settled, a later MoveToStartPosition
    // does nothing, so it cannot drag a placed object back.
    if (!_inDrag) return;
    if (Target) Target->SetPosition(position);
    _inDrag = false;
}

void DragAndDropMovement::MoveToStartPosition()
{
    MoveToPosition(_startPosition);
}

void DragAndDropMovement::Bind(::Engine::TypeBuilder<DragAndDropMovement>& type)
{
    type.Field("_yOffset", &DragAndDropMovement::_yOffset);
}

// DragAndDropHandler

void DragAndDropHandler::OnCreated()
{
    // Squared once so drops compare without a square root: a radius of 2 becomes 4. A radius
    // changed after creation has no effect on drops.
    _maxDropRadiusSqr = _dropRadiusMax * _dropRadiusMax;
    // Both references must be set by now; they are used here without a test.
    _dragAndDropInput->DragStarted.Add(
        ::Engine::Delegate<::Engine::Transform&>(_dragAndDropMovement.Get(), &DragAndDropMovement::DragStart));
    _dragAndDropInput->ScreenPointChanged.Add(
        ::Engine::Delegate<::Engine::Vector2>(_dragAndDropMovement.Get(), &DragAndDropMovement::PositionChanged));
    _dragAndDropInput->Dropped.Add(::Engine::Delegate<>(this, &DragAndDropHandler::Dropped));
}

void DragAndDropHandler::OnDestroyed()
{
    // The input or the movement may be destroyed before this handler, so each is tested before its
    // delegates are rebuilt for removal.
    if (_dragAndDropInput) {
        if (_dragAndDropMovement) {
            _dragAndDropInput->DragStarted.Remove(
                ::Engine::Delegate<::Engine::Transform&>(_dragAndDropMovement.Get(), &DragAndDropMovement::DragStart));
            _dragAndDropInput->ScreenPointChanged.Remove(::Engine::Delegate<::Engine::Vector2>(
                _dragAndDropMovement.Get(), &DragAndDropMovement::PositionChanged));
        }
        _dragAndDropInput->Dropped.Remove(::Engine::Delegate<>(this, &DragAndDropHandler::Dropped));
    }
}

void DragAndDropHandler::SetActive(bool isActive)
{
    _dragAndDropInput->SetActive(isActive);
    // Runs for both values. When no drag is open, _inDrag is false and nothing moves.
    _dragAndDropMovement->MoveToStartPosition();
}

void DragAndDropHandler::SetDropSpots(std::vector<::Engine::Transform*> cells)
{
    // Replaces the whole list, including spots bound through the _dropSpots field.
    _dropSpots.clear();
    for (::Engine::Transform* cell : cells)
        _dropSpots.emplace_back(cell);
}

void DragAndDropHandler::Dropped()
{
    // Raised on every release, before it is known whether the drop succeeds.
    EventManager::Invoke(CreativeEvents::HandRelease);
    DragAndDropMovement& movement = *_dragAndDropMovement;
    ::Engine::Transform* target = movement.GetTarget();
    // The dragged object may have gone during the drag, which leaves nothing to place.
    if (target == nullptr) return;
    ::Engine::Transform* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::infinity();
    for (const auto& spot : _dropSpots) {
        if (!spot) continue;
        ::Engine::Vector3 offset = spot->GetPosition() - target->GetPosition();
        // The distance includes height, so a lifted object uses up part of the radius: 1 above the
        // spot and 1.5 to the side gives 1 + 2.25 = 3.25, inside a radius of 2 (4 squared).
        float sqr = ::Engine::Vec3::SqrMagnitude(offset);
        if (sqr < nearestSqr) {
            nearestSqr = sqr;
            nearest = spot.Get();
        }
    }
    // The order matters: the null test guards the dereference, an empty TryPlace would throw if
    // called, and TryPlace comes last because it may change the game and must run only for a spot
    // within reach. If it refuses, the next nearest spot is not tried.
    if (nearest == nullptr || nearestSqr > _maxDropRadiusSqr || !TryPlace || !TryPlace(*target, *nearest)) {
        movement.MoveToStartPosition();
        return;
    }
    // TryPlace may have removed the dragged object; MoveToPosition tests Target again and still
    // closes the drag.
    movement.MoveToPosition(nearest->GetPosition());
}

void DragAndDropHandler::Bind(::Engine::TypeBuilder<DragAndDropHandler>& type)
{
    type.Field("_dragAndDropInput", &DragAndDropHandler::_dragAndDropInput)
        .Field("_dragAndDropMovement", &DragAndDropHandler::_dragAndDropMovement)
        .Field("_dropRadiusMax", &DragAndDropHandler::_dropRadiusMax)
        .Field("_dropSpots", &DragAndDropHandler::_dropSpots);
}

} // namespace Keelhart::Tidewall::Runtime::DragAndDrop
