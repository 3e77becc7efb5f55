// physical_triggers.h: triggers that fire on physics contacts passing a list of conditions.
//
// - Process(other) fires the action when every condition holds for `other`, asked in list order and
//   stopping at the first that does not; an empty list always fires.
// - Collider-trigger kinds listen to their own object's collider, made a trigger volume; Enable and
//   Disable switch that collider (an error when the object has none). Contacts reach them whatever their own enabled
//   flag.
// - Collision kinds fire only while the component itself is enabled; Enable and Disable switch it.
// - BoxTrigger asks the physics scene each physics step for the colliders in an axis-aligned box
//   of `_size` around its position.
// Sections: PhysicalTrigger, collider triggers, collision triggers, BoxTrigger
#pragma once

#include "engine/physics/collider.h"
#include "services/triggers/mono_triggers.h"
#include "services/triggers/physical_conditions.h"

#include <memory>
#include <vector>

namespace Utils::TriggerAction::Triggers::Physical::Abstract {

class PhysicalTrigger : public ::Utils::TriggerAction::Triggers::Base::MonoTrigger {
    ENG_OBJECT(PhysicalTrigger, ::Utils::TriggerAction::Triggers::Base::MonoTrigger)
public:
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    void Process(Engine::Collider& other);
    static void Bind(Engine::TypeBuilder<PhysicalTrigger>& type);

    std::vector<std::shared_ptr<Conditions::PhysicalCondition>> _conditions;
};

class ColliderTriggerTrigger : public PhysicalTrigger {
    ENG_OBJECT(ColliderTriggerTrigger, PhysicalTrigger)
public:
    /// The collider of this object, cached and made a trigger volume on first use (null without one).
    Engine::Collider* GetCollider();
    void Enable() override;
    void Disable() override;

private:
    /// Without a collider: an error in the log, nothing else.
    void SwitchCollider(bool on);

    Engine::Ref<Engine::Collider> _collider;
};

} // namespace Utils::TriggerAction::Triggers::Physical::Abstract

namespace Utils::TriggerAction::Triggers::Physical::ColliderTrigger {

class ColliderTriggerEnterTrigger final : public Abstract::ColliderTriggerTrigger {
    ENG_OBJECT(ColliderTriggerEnterTrigger, Abstract::ColliderTriggerTrigger)
protected:
    void OnCreated() override { GetCollider(); }
    void OnTriggerEnter(Engine::Collider& other) override { Process(other); }
};

class ColliderTriggerExitTrigger final : public Abstract::ColliderTriggerTrigger {
    ENG_OBJECT(ColliderTriggerExitTrigger, Abstract::ColliderTriggerTrigger)
protected:
    void OnTriggerExit(Engine::Collider& other) override { Process(other); }
};

class ColliderTriggerStayTrigger final : public Abstract::ColliderTriggerTrigger {
    ENG_OBJECT(ColliderTriggerStayTrigger, Abstract::ColliderTriggerTrigger)
protected:
    void OnTriggerStay(Engine::Collider& other) override { Process(other); }
};

} // namespace Utils::TriggerAction::Triggers::Physical::ColliderTrigger

namespace Utils::TriggerAction::Triggers::Physical::Collision {

class CollisionTrigger : public Abstract::PhysicalTrigger {
    ENG_OBJECT(CollisionTrigger, Abstract::PhysicalTrigger)
public:
    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

protected:
    void ProcessCollision(const Engine::Collision& collision);
};

class CollisionEnterTrigger final : public CollisionTrigger {
    ENG_OBJECT(CollisionEnterTrigger, CollisionTrigger)
protected:
    void OnCollisionEnter(const Engine::Collision& collision) override { ProcessCollision(collision); }
};

class CollisionExitTrigger final : public CollisionTrigger {
    ENG_OBJECT(CollisionExitTrigger, CollisionTrigger)
protected:
    void OnCollisionExit(const Engine::Collision& collision) override { ProcessCollision(collision); }
};

class CollisionStayTrigger final : public CollisionTrigger {
    ENG_OBJECT(CollisionStayTrigger, CollisionTrigger)
protected:
    void OnCollisionStay(const Engine::Collision& collision) override { ProcessCollision(collision); }
};

} // namespace Utils::TriggerAction::Triggers::Physical::Collision

namespace Utils::TriggerAction::Triggers::Physical::Casts {

class BoxTrigger final : public Abstract::PhysicalTrigger {
    ENG_OBJECT(BoxTrigger, Abstract::PhysicalTrigger)
public:
    void Enable() override {}
    void Disable() override {}
    static void Bind(Engine::TypeBuilder<BoxTrigger>& type);

    Engine::Vector3 _size{0, 0, 0}; ///< full size of the box, world units

protected:
    void OnPhysicsStep() override;

private:
    std::vector<Engine::Ref<Engine::Collider>> found;
};

} // namespace Utils::TriggerAction::Triggers::Physical::Casts
