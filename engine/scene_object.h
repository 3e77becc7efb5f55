// scene_object.h: an object in a scene: a name, an active flag, a layer, a tag, a Transform and
// components.
//
// - Create() puts a new root object in the active scene; it is active at once unless the world is
//   building a batch (templates, scenes), in which case it wakes when the batch ends.
// - SetActive(false) disables every enabled component of the subtree (children first) and stops
//   their routines; SetActive(true) creates and enables them (parents first).
// - Components are looked up by C++ type, so a base class finds derived ones: by the classes'
//   identities (ENG_OBJECT), by dynamic_cast for interfaces.
// - Once its destruction starts it stays inactive: SetActive(true) and new components wake nothing.
#pragma once

#include "engine/component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

class SceneObject final : public Object {
    ENG_OBJECT(SceneObject, Object)
public:
    explicit SceneObject(std::string objectName);
    ~SceneObject() override;

    /// A new active root object in the current world's active scene.
    static SceneObject& Create(std::string name = "New Object");
    /// First active object with this name in any loaded scene; null when none.
    static SceneObject* Find(std::string_view name);
    /// Every active object with the tag.
    static std::vector<SceneObject*> FindWithTag(std::string_view tag);

    Transform& GetTransform() const { return *transform; }
    World& GetWorld() const { return *world; }
    /// The scene of this object's root.
    Scene* GetScene() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    int GetLayer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }

    /// Adds a component; when the object is active it is created (and enabled) before this returns.
    template <class T, class... A> T& AddComponent(A&&... args)
    {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// Adds an already built component (the serialiser's path).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const
    {
        for (const auto& component : components)
            if (auto* found = ObjectCast<T>(component.get())) return found;
        return nullptr;
    }
    template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        GetComponents(result);
        return result;
    }
    /// Appends to `out` (no clearing), so callers can reuse a buffer.
    template <class T> void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& component : components)
            if (auto* found = ObjectCast<T>(component.get())) out.push_back(found);
    }
    /// Depth first, this object included; inactive objects only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (size_t i = 0, n = ChildCount(); i < n; ++i)
            if (T* found = ChildAt(i).template GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    /// The same into `out` (cleared first), for callers that reuse a list.
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    /// This object, then each parent in turn.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const SceneObject* object = this; object != nullptr; object = object->ParentObject())
            if (includeInactive || object->activeInHierarchy)
                if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components; }
    /// Children and parent as objects (the transform hierarchy).
    size_t ChildCount() const;
    SceneObject& ChildAt(size_t index) const;
    SceneObject* ParentObject() const;
    /// Destroy was called, or its destruction is under way.
    bool IsDestroyQueued() const { return destroyQueued || teardown != Teardown::None; }
    /// From the first disable call of its destruction until it is freed.
    bool IsBeingDestroyed() const { return teardown != Teardown::None; }

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;
    friend class Scene;

    // Destruction under way: disable calls, then destroy calls. A child re-parented out while its
    // tree is still being disabled is saved and lives on.
    enum class Teardown : unsigned char { None, Disabling, Destroying };

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents(out);
        for (size_t i = 0, n = ChildCount(); i < n; ++i)
            ChildAt(i).CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    /// Recomputes activeInHierarchy from the parent and runs enable or disable calls.
    void RefreshActivity();
    /// RefreshActivity for this object and then each descendant, parents first.
    void RefreshSubtree();
    bool ParentActive() const;

    World* world = nullptr;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr; // for roots; children follow their root
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool held = false; // created inside a batch that has not ended yet
    bool destroyQueued = false;
    Teardown teardown = Teardown::None;
    int componentsDying = 0; // components of it being destroyed one by one
    size_t storageIndex = 0; // slot in the world's object storage
    size_t rootSlot = 0;     // slot in its scene's root list, for roots
};

template <class T> T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const
{
    return owner->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return owner->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine

// Most callers reach through GetTransform(); the include sits here to break the header cycle.
#include "engine/transform.h"
