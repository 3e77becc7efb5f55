/*
 * Answers a physical trigger's question about the collider it touched, either by comparing a tag
 * or by passing the question on to an inner condition.
 */
#include "services/triggers/physical_conditions.h"

#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/types/type_registry.h"
#include "services/triggers/mono_triggers.h"
#include "services/triggers/physical_triggers.h"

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
    // A missing inner condition counts as not met, and the short-circuit keeps it from being
    // called. Either failure returns before the mark is touched.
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
