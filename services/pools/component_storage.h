// component_storage.h: a process-wide store of components by type and scene object.
//
//   ComponentStorage::Add<PoolBeacon>(beacon);                       // first registration wins
//   PoolBeacon* found = ComponentStorage::GetElement<PoolBeacon>(go); // null when absent
//
// - The key is always the instance id of the element's scene object; the saver is chosen by the
//   call's T, not by the element's run-time type, so an element added as one type is found only
//   through that type.
// - Entries hold weak handles: an element whose object was destroyed reads as null. Entries leave
//   only through Remove.
// - Main thread only. Reset() empties the store (tests).
// Sections: BaseComponentSaver, ComponentSaver, ComponentStorage
#pragma once

#include "engine/scene_object.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Zq::ComponentStorage {

class BaseComponentSaver {
public:
    virtual ~BaseComponentSaver() = default;
};

template <class T> class ComponentSaver : public BaseComponentSaver {
public:
    /// Stores `element` under its scene object's id unless that id holds one already.
    void Add(T& element)
    {
        components.try_emplace(element.GetSceneObject().GetInstanceId(), ::Engine::Ref<T>(element));
    }
    /// The element for `ID`, or null.
    T* GetElement(int64_t ID) const
    {
        auto it = components.find(ID);
        return it == components.end() ? nullptr : it->second.Get();
    }
    void Remove(int64_t ID) { components.erase(ID); }
    size_t GetCount() const { return components.size(); }

private:
    std::unordered_map<int64_t, ::Engine::Ref<T>> components;
};

class ComponentStorage {
public:
    template <class T> static void Add(T& element) { Saver<T>(true)->Add(element); }

    static int64_t GetId(const ::Engine::SceneObject& go) { return go.GetInstanceId(); }

    template <class T> static T* GetElement(int64_t id)
    {
        ComponentSaver<T>* saver = Saver<T>(false);
        return saver ? saver->GetElement(id) : nullptr;
    }
    template <class T> static T* GetElement(const ::Engine::SceneObject& go) { return GetElement<T>(GetId(go)); }
    template <class T> static T* GetElement(const ::Engine::Component& go)
    {
        return GetElement<T>(GetId(go.GetSceneObject()));
    }

    template <class T> static void Remove(int64_t id)
    {
        if (ComponentSaver<T>* saver = Saver<T>(false)) saver->Remove(id);
    }
    template <class T> static void Remove(const ::Engine::SceneObject& go) { Remove<T>(GetId(go)); }
    /// Removes by the id of the component's scene object (a T, or any component on that object).
    template <class T> static void Remove(const ::Engine::Component& go) { Remove<T>(GetId(go.GetSceneObject())); }

    /// Empties the store (tests).
    static void Reset() { storage.clear(); }

private:
    template <class T> static ComponentSaver<T>* Saver(bool create)
    {
        auto it = storage.find(typeid(T));
        if (it == storage.end()) {
            if (!create) return nullptr;
            it = storage.emplace(typeid(T), std::make_unique<ComponentSaver<T>>()).first;
        }
        return static_cast<ComponentSaver<T>*>(it->second.get());
    }

    static inline std::unordered_map<std::type_index, std::unique_ptr<BaseComponentSaver>> storage;
};

} // namespace Zq::ComponentStorage
