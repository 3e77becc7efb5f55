/*
 * Connects input, physics contacts and groups of triggers to actions. Whatever the source, control
 * ends in MonoTrigger::FireAction, which calls Fire on the assigned action. Button triggers poll
 * input each frame, physical triggers first pass the other collider through their conditions, and
 * a group fires its members directly, without asking those conditions.
 */
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/types/type_registry.h"
#include "services/triggers/mono_triggers.h"
#include "services/triggers/physical_conditions.h"
#include "services/triggers/physical_triggers.h"

namespace Utils::TriggerAction::Triggers::Base {

// A trigger with no action assigned does nothing when fired.
void MonoTrigger::FireAction()
{
    if (::Utils::Triggers::Actions::ActionBase* action = Action.Get()) action->Fire();
}

void MonoTrigger::Bind(Engine::TypeBuilder<MonoTrigger>& type)
{
    type.Field("Action", &MonoTrigger::Action);
}

} // namespace Utils::TriggerAction::Triggers::Base

namespace Utils::TriggerAction::Triggers::Mono {

// The mode is compared first, so input is read only for the mode in use. The two helpers below
// follow the same pattern, which means at most one of the three can be true in a frame.
bool ButtonMonoTrigger::IsButtonUp() const
{
    return _mode == Mode::Up && Engine::Input::GetButtonUp(_buttonName);
}
bool ButtonMonoTrigger::IsButtonDown() const
{
    return _mode == Mode::Down && Engine::Input::GetButtonDown(_buttonName);
}
bool ButtonMonoTrigger::IsButtonHeld() const
{
    return _mode == Mode::Hold && Engine::Input::GetButton(_buttonName);
}

void ButtonMonoTrigger::OnFrame()
{
    // In Hold mode this fires the action again on each frame for which the button reads as held.
    if (IsButtonUp() || IsButtonDown() || IsButtonHeld()) FireAction();
}

void ButtonMonoTrigger::Bind(Engine::TypeBuilder<ButtonMonoTrigger>& type)
{
    type.Field("_buttonName", &ButtonMonoTrigger::_buttonName).Field("_mode", &ButtonMonoTrigger::_mode);
}

} // namespace Utils::TriggerAction::Triggers::Mono

namespace Utils::TriggerAction {

void TriggerGroup::OnCreated()
{
    // A list that was already filled is kept as it is; the search through the children is only the
    // default for an empty one.
    if (_triggers.empty()) Reset();
}

void TriggerGroup::Reset()
{
    _triggers.clear();
    for (auto* trigger : GetComponentsInChildren<Triggers::Base::MonoTrigger>(true))
        _triggers.emplace_back(trigger);
}

void TriggerGroup::FireAll()
{
    // Walks a copy of the list, because a fired action may lead to Reset or another change of
    // _triggers, which would invalidate iterators into the original.
    for (const auto& trigger : std::vector<Engine::Ref<Triggers::Base::MonoTrigger>>(_triggers))
        trigger->FireAction();
}

void TriggerGroup::Bind(Engine::TypeBuilder<TriggerGroup>& type)
{
    type.Field("_triggers", &TriggerGroup::_triggers).Method("FireAll", &TriggerGroup::FireAll);
}

} // namespace Utils::TriggerAction

namespace Utils::TriggerAction::Triggers::Physical::Conditions {

bool ColliderTagCondition::IsMet(Engine::Collider& other)
{
    return other.CompareTag(_targetTag);
}

void ColliderTagCondition::Bind(Engine::TypeBuilder<ColliderTagCondition>& type)
{
    type.Field("_targetTag", &ColliderTagCondition::_targetTag);
}

bool NotFirstTimeCondition::IsMet(Engine::Collider& other)
{
    if (!_condition || !_condition->IsMet(other)) return false;
    _isFirstTime = false;
    return true;
}

void NotFirstTimeCondition::Bind(Engine::TypeBuilder<NotFirstTimeCondition>& type)
{
    type.Field("_condition", &NotFirstTimeCondition::_condition)
        .Field("_isFirstTime", &NotFirstTimeCondition::_isFirstTime);
}

} // namespace Utils::TriggerAction::Triggers::Physical::Conditions

namespace Utils::TriggerAction::Triggers::Physical::Abstract {

void PhysicalTrigger::Process(Engine::Collider& other)
{
    // Returning from inside the loop means FireAction is reached only after the whole list has
    // passed. By then the list is no longer being walked, so the action may change it.
    for (const auto& condition : _conditions)
        if (!condition || !condition->IsMet(other)) return;
    FireAction();
}

void PhysicalTrigger::Bind(Engine::TypeBuilder<PhysicalTrigger>& type)
{
    type.Field("_conditions", &PhysicalTrigger::_conditions);
}

Engine::Collider* ColliderTriggerTrigger::GetCollider()
{
    // The collider is made a trigger volume only when it is first found, so later calls just
    // return the cached one.
    if (!_collider) {
        _collider = GetComponent<Engine::Collider>();
        if (_collider) _collider->SetTrigger(true);
    }
    return _collider.Get();
}

void ColliderTriggerTrigger::Enable()
{
    GetCollider()->SetEnabled(true);
}

void ColliderTriggerTrigger::Disable()
{
    GetCollider()->SetEnabled(false);
}

} // namespace Utils::TriggerAction::Triggers::Physical::Abstract

namespace Utils::TriggerAction::Triggers::Physical::Collision {

void CollisionTrigger::ProcessCollision(const Engine::Collision& collision)
{
    // Enable and Disable take effect here, through the component's own flag. The collider pointer
    // is tested because Process takes a reference.
    if (IsEnabled() && collision.collider) Process(*collision.collider);
}

} // namespace Utils::TriggerAction::Triggers::Physical::Collision

namespace Utils::TriggerAction::Triggers::Physical::Casts {

void BoxTrigger::OnPhysicsStep()
{
    // Sixteen slots to begin with; the growth by doubling below needs a size above zero to get
    // anywhere.
    if (found.empty()) found.resize(16);
    Engine::Vector3 center = GetTransform().GetPosition();
    // A full buffer cannot tell an exact fit from a cut-off result, so count equal to size means
    // grow and ask again. With 20 colliders, 16 slots come back full, the buffer grows to 32, and
    // the second query returns 20 and ends the loop. The larger buffer is kept for later steps.
    int count = 0;
    // The query fills a caller's buffer: grow it until every collider fits.
    while ((count = Engine::Physics::OverlapBox(center, _size * 0.5f, found)) == static_cast<int>(found.size()))
        found.resize(found.size() * 2);
    // The reference is resolved just before use, since the action fired for an earlier collider
    // may have destroyed this one. The action can fire several times in one step, once for each
    // collider that passes.
    for (int i = 0; i < count; ++i)
        if (Engine::Collider* other = found[static_cast<size_t>(i)].Get()) Process(*other);
}

void BoxTrigger::Bind(Engine::TypeBuilder<BoxTrigger>& type)
{
    type.Field("_size", &BoxTrigger::_size);
}

} // namespace Utils::TriggerAction::Triggers::Physical::Casts
