// component.h: components and behaviours, and the order of their life.
//
// Lifecycle calls, in the order of a component's life:
//   OnCreated      once, when its object is first active in the hierarchy (at once for an active object)
//   OnEnabled      each time it becomes enabled and active
//   OnFirstFrame   once, in the first frame after it was first enabled, before that frame's OnFrame
//   OnFrame        each frame; OnPhysicsStep each fixed step; OnLateFrame after routines and tweens
//   contacts       trigger and collision enter, stay and exit, after each physics step
//   OnDisabled     each time it stops being enabled and active (always before OnDestroyed)
//   OnDestroyed    once, when the engine destroys it (only when OnCreated ran)
// Activation runs parent-first, deactivation and destruction child-first. Destruction requested with
// Destroy waits for the end of the frame. Every call is made through the engine, which catches and
// logs exceptions per call, so one failing component never stops the frame.
// Frame calls go to behaviours only; plain components (Transform, colliders) get the rest.
#pragma once

#include "engine/object.h"
#include "engine/routine.h"

#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;
struct WorldCalls;

class Component : public Object {
    ENG_OBJECT(Component, Object)
public:
    Component() = default;

    /// The object this component sits on; components never exist without one.
    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    const std::string& GetName() const override;
    void SetName(std::string value) override;
    const std::string& GetTag() const;
    bool CompareTag(const std::string& tag) const;

    /// Enabled flag of the component itself; plain components are always enabled.
    virtual bool IsEnabledSelf() const { return true; }
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return created; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    /// The transform's parent changed.
    virtual void OnParentChanged() {}

private:
    // Contact hooks. The defaults are private so that only a class's own override (never a call
    // down to these) runs for a class that handles the contact; reaching a default records that
    // this component ignores that contact, and delivery skips it from then on.
    virtual void OnTriggerEnter(Collider& /*other*/) { ignoredContacts |= ContactTriggerEnter; }
    virtual void OnTriggerStay(Collider& /*other*/) { ignoredContacts |= ContactTriggerStay; }
    virtual void OnTriggerExit(Collider& /*other*/) { ignoredContacts |= ContactTriggerExit; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { ignoredContacts |= ContactCollisionEnter; }
    virtual void OnCollisionStay(const Collision& /*collision*/) { ignoredContacts |= ContactCollisionStay; }
    virtual void OnCollisionExit(const Collision& /*collision*/) { ignoredContacts |= ContactCollisionExit; }

    enum : uint8_t {
        ContactTriggerEnter = 1,
        ContactTriggerStay = 2,
        ContactTriggerExit = 4,
        ContactCollisionEnter = 8,
        ContactCollisionStay = 16,
        ContactCollisionExit = 32,
    };

    friend class SceneObject;
    friend class World;
    friend class Behaviour;
    friend struct LifecycleAccess;
    friend struct WorldCalls;
    friend class Transform;

    SceneObject* owner = nullptr;
    bool created = false;
    bool enabledInvoked = false; // OnEnabled ran without a matching OnDisabled
    bool destroyQueued = false;
    bool dying = false;          // DestroyImmediate of this component is under way
    uint8_t ignoredContacts = 0; // contact hooks known to be the defaults above
};

class Behaviour : public Component {
    ENG_OBJECT(Behaviour, Component)
public:
    bool IsEnabledSelf() const override { return enabled; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool HasStarted() const { return started; }

    /// Starts a routine hosted here and runs its first segment now. On an inactive object it logs
    /// an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}

private:
    friend class World;
    friend class RoutineScheduler;
    friend struct LifecycleAccess;

    bool enabled = true;
    bool started = false;
    int frameSlot = -1; // index in the world's frame list while active and enabled
    // The routines started here (may hold finished ones): most hosts run one at a time, kept inline
    // so that stopping it reads no separate block; the others follow in the list.
    std::shared_ptr<RoutineState> hostedRoutine;
    std::vector<std::shared_ptr<RoutineState>> hostedRoutines;
};

/// Lets engine systems (physics contacts, UI) call protected lifecycle hooks.
struct LifecycleAccess {
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void CollisionEnter(Component& c, const Collision& collision) { c.OnCollisionEnter(collision); }
    static void CollisionStay(Component& c, const Collision& collision) { c.OnCollisionStay(collision); }
    static void CollisionExit(Component& c, const Collision& collision) { c.OnCollisionExit(collision); }

    /// Contact hooks by kind and phase (enter 0, stay 1, exit 2), as bits of IgnoredContacts.
    static uint8_t ContactBit(bool trigger, int phase)
    {
        return static_cast<uint8_t>((trigger ? Component::ContactTriggerEnter : Component::ContactCollisionEnter)
                                    << phase);
    }
    /// The hooks this component was seen not to handle (their default ran).
    static uint8_t IgnoredContacts(const Component& c) { return c.ignoredContacts; }
};

} // namespace Engine

// Template bodies need SceneObject; they live at the end of scene_object.h.
#include "engine/scene_object.h"
