/*
 * Keeps one cached flag, activeInHierarchy, in line with an object's own flag, its parent's state
 * and its teardown, and wakes or stops components whenever that flag flips. SetActive and the
 * subtree walk both lead to RefreshActivity, the one place here that writes the flag; Attach reads
 * it to decide whether a new component wakes at once. Parent and child queries go through the
 * transform, name and tag searches through the current world's object list.
 */
#include "engine/scene_object.h"

#include "engine/scratch_list.h"
#include "engine/world.h"

namespace Engine {

SceneObject::SceneObject(std::string objectName) : Object(std::move(objectName)) {}

size_t SceneObject::ChildCount() const
{
    return transform->GetChildren().size();
}
SceneObject& SceneObject::ChildAt(size_t index) const
{
    return transform->GetChildren()[index]->GetSceneObject();
}
SceneObject* SceneObject::ParentObject() const
{
    Transform* parent = transform->GetParent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

// Popping from the back destroys components in the reverse of the order they were added.
SceneObject::~SceneObject()
{
    // Components die before the object so their Refs read absent first.
    while (!components.empty())
        components.pop_back();
}

SceneObject& SceneObject::Create(std::string name)
{
    return World::Current().CreateObject(std::move(name));
}

// Objects already queued for destruction are skipped although the world still lists them. With
// duplicate names the first in the world's list wins.
SceneObject* SceneObject::Find(std::string_view name)
{
    for (const auto& object : World::Current().GetAllObjects())
        if (object->activeInHierarchy && !object->IsDestroyQueued() && object->GetName() == name) return object.get();
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindWithTag(std::string_view value)
{
    std::vector<SceneObject*> found;
    for (const auto& object : World::Current().GetAllObjects())
        if (object->activeInHierarchy && !object->IsDestroyQueued() && object->tag == value)
            found.push_back(object.get());
    return found;
}

// Reads the root's field, never this object's own, so a child needs no update when its root
// changes scene.
Scene* SceneObject::GetScene() const
{
    return transform->GetRoot().GetSceneObject().scene;
}

// Under an inactive parent only activeSelf changes: RefreshActivity computes false again and
// returns.
void SceneObject::SetActive(bool value)
{
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivity();
}

bool SceneObject::ParentActive() const
{
    Transform* parent = transform->GetParent();
    return parent == nullptr || parent->GetSceneObject().activeInHierarchy;
}

void SceneObject::RefreshActivity()
{
    bool now = activeSelf && !held && teardown == Teardown::None && ParentActive();
    if (now == activeInHierarchy) return;
    // Set before any callback, because children read it through ParentActive and nested calls must
    // see the new state.
    activeInHierarchy = now;

    Ref<SceneObject> self(this);
    // Snapshots: the calls below may add or remove components and children.
    ScratchList<Ref<Component>> list;
    for (const auto& component : components)
        list->emplace_back(component.get());
    ScratchList<Ref<SceneObject>> kids;
    for (Transform* child : transform->GetChildren())
        kids->emplace_back(&child->GetSceneObject());

    if (now) {
        for (auto& component : *list) {
            // A callback may have destroyed this object or switched it off again; going on would
            // wake components of an inactive object.
            if (!self || !activeInHierarchy) return;
            if (Component* c = component.Get()) world->ActivateComponent(*c);
        }
        for (auto& kid : *kids)
            if (SceneObject* child = kid.Get();
                child && self && activeInHierarchy && child->transform->GetParent() == transform)
                child->RefreshActivity();
    } else {
        for (auto& kid : *kids)
            if (SceneObject* child = kid.Get(); child && child->transform->GetParent() == transform)
                child->RefreshActivity();
        for (auto& component : *list) {
            if (!self || activeInHierarchy) return;
            if (Component* c = component.Get()) {
                world->DeactivateComponent(*c);
                if (auto* behaviour = dynamic_cast<Behaviour*>(c)) world->GetRoutines().StopAll(*behaviour);
            }
        }
    }
}

// RefreshActivity stops where nothing changes, so this visits each descendant itself. Children are
// pushed in reverse: with children A and B, and A1 under A, the order is this, A, A1, B.
void SceneObject::RefreshSubtree()
{
    std::vector<Ref<SceneObject>> preorder;
    std::vector<SceneObject*> pending{this};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        preorder.emplace_back(object);
        const auto& children = object->transform->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(&(*it)->GetSceneObject());
    }
    for (auto& ref : preorder)
        if (SceneObject* object = ref.Get()) object->RefreshActivity();
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    // Owner and list entry are already in place, so wake-up code can look up its siblings.
    if (activeInHierarchy) world->ActivateComponent(c);
}

} // namespace Engine
