// pool_provider.h: data assets that wrap one object pool each; users hold the provider.
//
//   Tower& tower = towerProvider->GetAndShow(cell.position, Quaternion());   // active, in play
//   tower.RequestReturnToPool();                                            // inactive, free
//
// - Initialize(parent) makes a new pool of `_poolSize` inactive copies of Template() under parent,
//   each reported once through ObjectCreatedAction. PoolsHandler calls it when the game scene
//   starts; a provider used before it throws std::logic_error.
// - Get takes a free object (or a new one, also reported as created), sets its two callbacks and
//   calls ObjectGetAction; it does not activate. GetAndShow activates.
// - Going back (the object's request, or Reset): ReturnToPoolAction, then the pool takes it (under
//   the parent, on the free stack), it is deactivated and its ReturnToPool callback cleared.
// - Reset returns every live object in play; objects destroyed meanwhile (with the level they were
//   parented to) are skipped and forgotten.
// Sections: PoolProviderBase, PoolProvider
#pragma once

#include "engine/resources/data_asset.h"
#include "engine/resources/template.h"
#include "gameplay/pools/poolable_object.h"
#include "services/pools/object_pool.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Keelhart::Tidewall::Runtime::Pools {

class PoolProviderBase : public ::Engine::DataAsset {
    ENG_OBJECT(PoolProviderBase, ::Engine::DataAsset)
public:
    /// The name of the parent object PoolsHandler makes for this pool.
    virtual std::string PoolName() const = 0;
    virtual void Initialize(::Engine::Transform& parent) = 0;
    /// Returns every object in play to the pool.
    virtual void Reset() = 0;
};

template <class T> class PoolProvider : public PoolProviderBase {
public:
    using Base = PoolProviderBase;

    /// The pooled component of the object template; null when the template is missing.
    virtual T* Template() const = 0;

    void Initialize(::Engine::Transform& parent) override
    {
        _pool = std::make_unique<::Keelhart::Modules::Pooling::Runtime::ObjectPool<T>>();
        _pool->OnObjectCreated.Add(::Engine::Delegate<T&>(this, &PoolProvider::ObjectCreated));
        _pool->Initialize(&parent, _poolSize, Template());
    }

    T& Get()
    {
        if (!_pool) throw std::logic_error("The pool provider '" + GetName() + "' is used before it is initialised.");
        T& obj = _pool->Get();
        obj.CountHandOut();
        obj.ReturnToPool = ::Engine::Delegate<PoolableObject&>(this, &PoolProvider::ReturnToPoolOf);
        obj.ResetParent = ::Engine::Delegate<PoolableObject&>(this, &PoolProvider::ResetParentOf);
        ObjectGetAction(obj);
        return obj;
    }
    /// Get, then place the object at a world position and rotation.
    T& Get(::Engine::Vector3 position, ::Engine::Quaternion rotation)
    {
        T& obj = Get();
        obj.GetTransform().SetPositionAndRotation(position, rotation);
        obj.ReturnToPool = ::Engine::Delegate<PoolableObject&>(this, &PoolProvider::ReturnToPoolOf);
        return obj;
    }
    T& GetAndShow()
    {
        T& obj = Get();
        obj.GetSceneObject().SetActive(true);
        return obj;
    }
    T& GetAndShow(::Engine::Vector3 position, ::Engine::Quaternion rotation)
    {
        T& obj = Get(position, rotation);
        obj.GetSceneObject().SetActive(true);
        return obj;
    }
    /// GetAndShow at a pose, then under `parent` keeping the world pose.
    T& GetAndShow(::Engine::Vector3 position, ::Engine::Quaternion rotation, ::Engine::Transform& parent)
    {
        T& obj = GetAndShow(position, rotation);
        obj.GetTransform().SetParent(&parent, true);
        return obj;
    }

    void Reset() override
    {
        if (!_pool) return;
        std::vector<::Engine::Ref<T>> inPlay;
        for (T* obj : _pool->GetInGame())
            inPlay.emplace_back(obj);
        for (const auto& obj : inPlay)
            if (obj) // a return hook may have destroyed another one
                ReturnToPoolOf(*obj);
        _pool->DropDestroyed();
    }

    int GetPoolSize() const { return _poolSize; }
    /// The pool made by Initialize; null before.
    ::Keelhart::Modules::Pooling::Runtime::ObjectPool<T>* GetPool() const { return _pool.get(); }

protected:
    virtual void ReturnToPoolAction(T&) {}
    virtual void ObjectCreatedAction(T&) {}
    virtual void ObjectGetAction(T&) {}

    /// The T on the prototype of `objectTemplate` (what the pool copies); null when there is none.
    static T* ComponentOf(const ::Engine::Ref<::Engine::Template>& objectTemplate)
    {
        ::Engine::Template* asset = objectTemplate.Get();
        ::Engine::SceneObject* prototype = asset ? asset->GetPrototype() : nullptr;
        return prototype ? prototype->GetComponent<T>() : nullptr;
    }

    int _poolSize = 0;

private:
    void ReturnToPoolOf(PoolableObject& obj)
    {
        T& typed = static_cast<T&>(obj);
        ReturnToPoolAction(typed);
        Return(typed);
    }
    void Return(T& obj)
    {
        _pool->Return(obj);
        obj.GetSceneObject().SetActive(false);
        obj.ReturnToPool = {};
    }
    void ResetParentOf(PoolableObject& obj) { _pool->ResetParent(static_cast<T&>(obj)); }
    void ObjectCreated(T& obj) { ObjectCreatedAction(obj); }

    std::unique_ptr<::Keelhart::Modules::Pooling::Runtime::ObjectPool<T>> _pool;
};

} // namespace Keelhart::Tidewall::Runtime::Pools
