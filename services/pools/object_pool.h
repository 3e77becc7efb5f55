// object_pool.h: a pool of scene objects, each reached through one component T.
//
//   ObjectPool<Bullet> pool;
//   pool.OnObjectCreated += Delegate<Bullet&>(this, &Owner::Prepare);
//   pool.Initialize(&parent, 5, template);     // five inactive copies under parent, each reported
//   Bullet& bullet = pool.Get();                // the copy made last comes out first
//   pool.Return(bullet);                        // back under parent, on top of the free stack
//
// - Free objects are a stack (last in, first out); handed-out objects a list in hand-out order.
// - Get never activates or deactivates: a preloaded object comes out inactive, a new one with the
//   template's active state, a returned one as it was returned. Showing is the caller's work.
// - Get creates a new copy when no free object is left; nothing caps the pool.
// - Return does not check where the object came from: an object returned twice is free twice.
// - The pool holds weak handles. An object destroyed by someone else (its level, say) is never
//   handed out again and is dropped from both lists by Get, GetInGame and DropDestroyed.
// Sections: BasePool, ObjectPool
#pragma once

#include "engine/event.h"
#include "engine/resources/template.h"
#include "engine/scene_object.h"

#include <algorithm>
#include <typeindex>
#include <vector>

namespace Keelhart::Modules::Pooling::Runtime {

/// The untyped face of a pool (the keyed registry stores pools by it).
class BasePool {
public:
    virtual ~BasePool() = default;
    /// The component type of the pool; set by PoolHandler::AddPool.
    std::type_index BaseType = typeid(void);
};

template <class T> class ObjectPool : public BasePool {
public:
    /// Stores the three values, then preloads `_count` objects (SetPreload).
    void Initialize(::Engine::Transform* _parent, int _count, T* _pooledObject)
    {
        parent = ::Engine::Ref<::Engine::Transform>(_parent);
        count = _count;
        pooledObject = ::Engine::Ref<T>(_pooledObject);
        SetPreload();
    }

    /// Adds `count` inactive copies under `parent` to the free stack (none for a count of 0 or less).
    void SetPreload()
    {
        for (int i = 0; i < count; ++i) {
            T& created = ::Engine::Instantiate(*pooledObject, parent.Get());
            created.GetSceneObject().SetActive(false);
            InPool.push_back(::Engine::Ref<T>(created));
            OnObjectCreated.Invoke(created);
        }
    }

    /// A free object, or a new copy (at the template's pose, then put under `parent`).
    T& Get()
    {
        T* value = PopFree();
        if (value == nullptr) {
            value = &::Engine::Instantiate(*pooledObject);
            value->GetTransform().SetParent(parent.Get(), true);
            OnObjectCreated.Invoke(*value);
        }
        InGame.push_back(::Engine::Ref<T>(value));
        return *value;
    }

    /// Takes the object back: off the hand-out list (first occurrence), under `parent` (keeping its
    /// world pose), onto the free stack.
    void Return(T& value)
    {
        auto it = std::find_if(InGame.begin(), InGame.end(),
                               [&](const ::Engine::Ref<T>& entry) { return entry.Get() == &value; });
        if (it != InGame.end()) InGame.erase(it);
        ResetParent(value);
        InPool.push_back(::Engine::Ref<T>(value));
    }

    /// Puts the object under `parent` again, keeping its world pose; the lists are not touched.
    void ResetParent(T& value) { value.GetTransform().SetParent(parent.Get(), true); }

    /// A new array of the live handed-out objects in hand-out order; valid until one is destroyed.
    std::vector<T*> GetInGame()
    {
        DropDestroyed();
        std::vector<T*> result;
        result.reserve(InGame.size());
        for (const auto& entry : InGame)
            result.push_back(entry.Get());
        return result;
    }

    /// Forgets every object that has been destroyed, free or handed out.
    void DropDestroyed()
    {
        auto dead = [](const ::Engine::Ref<T>& entry) { return !entry; };
        InGame.erase(std::remove_if(InGame.begin(), InGame.end(), dead), InGame.end());
        InPool.erase(std::remove_if(InPool.begin(), InPool.end(), dead), InPool.end());
    }

    ::Engine::Transform* GetParent() const { return parent.Get(); }
    int GetCount() const { return count; }
    T* GetPooledObject() const { return pooledObject.Get(); }
    size_t GetFreeCount() const { return InPool.size(); }

    /// Called once for every object the pool creates.
    ::Engine::Event<T&> OnObjectCreated;

private:
    T* PopFree()
    {
        while (!InPool.empty()) {
            ::Engine::Ref<T> top = InPool.back();
            InPool.pop_back();
            if (T* value = top.Get()) return value;
        }
        return nullptr;
    }

    ::Engine::Ref<::Engine::Transform> parent;
    int count = 0;
    ::Engine::Ref<T> pooledObject;
    std::vector<::Engine::Ref<T>> InGame;
    std::vector<::Engine::Ref<T>> InPool; // the back is the top of the stack
};

} // namespace Keelhart::Modules::Pooling::Runtime
