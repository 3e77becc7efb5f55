// physical_conditions.h: conditions a physical trigger asks about the other collider.
//
// Conditions are plain records held in the trigger's list (polymorphic, {"$type": ...} in data),
// not components.
// Sections: ICondition, GenericCondition, PhysicalCondition, ColliderTagCondition,
// NotFirstTimeCondition
#pragma once

#include <memory>
#include <string>

namespace Engine {
class Collider;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Misc::Conditions {

class ICondition {
public:
    virtual ~ICondition() = default;
};

template <class T> class GenericCondition : public ICondition {
public:
    virtual bool IsMet(T data) = 0;
};

} // namespace Misc::Conditions

namespace Utils::TriggerAction::Triggers::Physical::Conditions {

class PhysicalCondition : public Misc::Conditions::GenericCondition<Engine::Collider&> {};

/// The other collider bears the tag.
class ColliderTagCondition final : public PhysicalCondition {
public:
    bool IsMet(Engine::Collider& other) override;
    static void Bind(Engine::TypeBuilder<ColliderTagCondition>& type);

    std::string _targetTag;
};

/// The inner condition's result. The first time it holds, the first-time mark is cleared; the mark
/// does not change the result.
class NotFirstTimeCondition final : public PhysicalCondition {
public:
    /// False when no inner condition is set.
    bool IsMet(Engine::Collider& other) override;
    static void Bind(Engine::TypeBuilder<NotFirstTimeCondition>& type);

    std::shared_ptr<PhysicalCondition> _condition;
    bool _isFirstTime = true;
};

} // namespace Utils::TriggerAction::Triggers::Physical::Conditions
