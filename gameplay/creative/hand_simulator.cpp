/*
 * Moves a hand image with the pointer and turns three creative events into animator triggers.
 * Creation hides the object and subscribes, each frame repositions it, and destruction drops the
 * subscriptions through the shared disposal.
 */
#include "gameplay/creative/hand_simulator.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime::Creative {

using ::EventSystem::Runtime::Core::Managers::EventManager;

void HandSimulator::OnCreated()
{
    GetSceneObject().SetActive(false);
    // The handlers are bound to this object, so each subscription goes into _disposal; one that
    // outlived the hand would call into a destroyed object.
    EventManager::Add(CreativeEvents::HandClick, {this, &HandSimulator::Click}).AddTo(_disposal);
    EventManager::Add(CreativeEvents::HandHold, {this, &HandSimulator::Hold}).AddTo(_disposal);
    EventManager::Add(CreativeEvents::HandRelease, {this, &HandSimulator::Release}).AddTo(_disposal);
}

void HandSimulator::OnDestroyed()
{
    _disposal.Dispose();
}

void HandSimulator::OnFrame()
{
    if (!_canvas) return;
    ::Engine::RectTransform& rect = _canvas->GetRectTransform();
    ::Engine::Vector3 pointer = ::Engine::Input::GetMousePosition();
    ::Engine::Vector2 local;
    // If the pointer cannot be mapped onto the canvas plane, the hand stays where it was last
    // placed.
    if (!::Engine::ScreenPointToLocalPointInRect(rect, ::Engine::Vector2(pointer.x, pointer.y),
                                                 _canvas->GetWorldCamera(), local))
        return;
    // Local z 0 puts the hand in the plane of the rect, whatever the canvas's position or
    // rotation.
    GetTransform().SetPosition(rect.GetTransform().TransformPoint(::Engine::Vector3(local.x, local.y, 0.0f)));
}

void HandSimulator::Click()
{
    SetTrigger("Click");
}

void HandSimulator::Hold()
{
    SetTrigger("Hold");
}

void HandSimulator::Release()
{
    SetTrigger("Release");
}

void HandSimulator::SetTrigger(const char* trigger)
{
    // Without an animator the events are ignored and the hand still follows the pointer.
    if (_animator) _animator->SetTrigger(trigger);
}

void HandSimulator::Bind(::Engine::TypeBuilder<HandSimulator>& type)
{
    type.Field("_canvas", &HandSimulator::_canvas).Field("_animator", &HandSimulator::_animator);
}

} // namespace Keelhart::Tidewall::Runtime::Creative
