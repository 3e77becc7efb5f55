/*
 * Turns physics contacts into fired actions. Contacts from collider callbacks, collisions or a box
 * query all end in Process, which puts the collider through the condition list before the
 * inherited FireAction runs. The collider kinds share one cached collider reference, while the box
 * kind keeps a result buffer from step to step.
 */
#include "services/triggers/physical_triggers.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/physics_system.h"
#include "engine/types/type_registry.h"
#include "services/triggers/mono_triggers.h"
#include "services/triggers/physical_conditions.h"

namespace Utils::TriggerAction::Triggers::Physical::Abstract {

void PhysicalTrigger::Process(Engine::Collider& other)
{
    // An empty slot in the list blocks the trigger just as a failed condition does. Conditions
    // after the first failure are not asked, so one that changes its own state when asked depends
    // on its place in the list.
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
    // The lookup and the switch to a trigger volume happen together, once. While no collider has
    // been found the reference stays empty, so the next call searches again.
    if (!_collider) {
        _collider = GetComponent<Engine::Collider>();
        if (_collider) _collider->SetTrigger(true);
    }
    return _collider.Get();
}

void ColliderTriggerTrigger::Enable()
{
    SwitchCollider(true);
}

void ColliderTriggerTrigger::Disable()
{
    SwitchCollider(false);
}

void ColliderTriggerTrigger::SwitchCollider(bool on)
{
    if (Engine::Collider* collider = GetCollider()) {
        collider->SetEnabled(on);
        return;
    }
    Engine::Log::Error(std::string(GetTypeName()) + " on \"" + GetSceneObject().GetName() + "\" has no collider to " +
                       (on ? "enable." : "disable."));
}

} // namespace Utils::TriggerAction::Triggers::Physical::Abstract

namespace Utils::TriggerAction::Triggers::Physical::Collision {

void CollisionTrigger::ProcessCollision(const Engine::Collision& collision)
{
    if (IsEnabled() && collision.collider) Process(*collision.collider);
}

} // namespace Utils::TriggerAction::Triggers::Physical::Collision

namespace Utils::TriggerAction::Triggers::Physical::Casts {

void BoxTrigger::OnPhysicsStep()
{
    // The buffer must not start empty: with size 0 a count of 0 would equal the size, and doubling
    // 0 gives 0, so the loop below would never end.
    if (found.empty()) found.resize(16);
    Engine::Vector3 center = GetTransform().GetPosition();
    int count = 0;
    // The query fills a caller's buffer: grow it until every collider fits.
    while ((count = Engine::Physics::OverlapBox(center, _size * 0.5f, found)) == static_cast<int>(found.size()))
        found.resize(found.size() * 2);
    // Slots from count onwards may still hold colliders of an earlier query, so the loop stops at
    // count, not at the buffer's size.
    for (int i = 0; i < count; ++i)
        if (Engine::Collider* other = found[static_cast<size_t>(i)].Get()) Process(*other);
}

void BoxTrigger::Bind(Engine::TypeBuilder<BoxTrigger>& type)
{
    type.Field("_size", &BoxTrigger::_size);
}

} // namespace Utils::TriggerAction::Triggers::Physical::Casts
