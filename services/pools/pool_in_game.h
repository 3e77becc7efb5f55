// pool_in_game.h: scene pools with return beacons, and the static return helpers.
//
//   class BulletPool final : public PoolInGame<Bullet> { ... };    // a game's own scene pool
//   pool.Initialize();                           // logs "Initialize"; registers under PoolKey
//   Bullet& bullet = pool.GetObject();           // with a PoolBeacon and a component-storage entry
//   PoolUtility::ReturnToPool_Beacon<Bullet>(bullet.GetSceneObject());   // back through the beacon
//
// - Nothing calls Initialize for a scene pool: its owner must, before the first GetObject. A second
//   scene pool with the same key fails with AddPool's message.
// - GetObject takes from the pool directly (PoolHandler's id records are not filled). The object's
//   PoolBeacon gets a new beacon on every hand-out; the component storage keeps its first
//   registration, so a reused object stays registered with its one PoolBeacon.
// - IPoolable, IPoolServiceConfiguration and PoolableSceneObject are declared for games that want
//   them; nothing here implements or calls them.
// Sections: PoolBehaviorBase, PoolBeacon and beacons, PoolInGame, PoolUtility
#pragma once

#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "services/pools/component_storage.h"
#include "services/pools/pool_handler.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Keelhart::Modules::Pooling::Runtime {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnPoolCreate() = 0;
    virtual void OnPoolGet() = 0;
    virtual void OnPoolRelease() = 0;
    virtual void OnPoolReuse() = 0;
};

class IPoolServiceConfiguration {
public:
    virtual ~IPoolServiceConfiguration() = default;
    virtual int SizeLimit() const = 0;
    virtual int PreAllocatedElements() const = 0;
};

/// Marks a poolable scene object; no code refers to it.
class PoolableSceneObject final : public ::Engine::Behaviour {
    ENG_OBJECT(PoolableSceneObject, ::Engine::Behaviour)
};

/// The designer-set settings of a scene pool.
class PoolBehaviorBase : public ::Engine::Behaviour {
    ENG_OBJECT(PoolBehaviorBase, ::Engine::Behaviour)
public:
    std::string PoolKey;
    ::Engine::Ref<::Engine::Transform> PoolParent;
    int InitializeCount = 10;
    bool needPoolBeacon = true; ///< give every handed-out object a return beacon
    bool needSaveCS = true;     ///< register every handed-out object in the component storage

    static void Bind(::Engine::TypeBuilder<PoolBehaviorBase>& type);
};

class PoolBeacon;

/// What a pooled object knows about where it came from.
class Beacon {
public:
    virtual ~Beacon() = default;
    ::Engine::Ref<PoolBeacon> MonoMain;
};

/// Carries the current beacon of a pooled scene object.
class PoolBeacon final : public ::Engine::Behaviour {
    ENG_OBJECT(PoolBeacon, ::Engine::Behaviour)
public:
    /// Replaced by a new beacon each time the object is handed out.
    std::shared_ptr<Beacon> ThisBeacon;
};

template <class T> class PoolInGame;

template <class T> class BaseBeacon : public Beacon {
public:
    ::Engine::Ref<PoolInGame<T>> Pool;
    ::Engine::Ref<T> Component;

    void Initialize(PoolInGame<T>& pool, T& component, PoolBeacon& baseMono)
    {
        MonoMain = ::Engine::Ref<PoolBeacon>(baseMono);
        Component = ::Engine::Ref<T>(component);
        Pool = ::Engine::Ref<PoolInGame<T>>(pool);
        ::Zq::ComponentStorage::ComponentStorage::Add<PoolBeacon>(baseMono);
    }
    /// Returns the component to the scene pool it came from.
    void ReturnToThePool() { Pool->Return(*Component); }
    /// Removes the PoolBeacon entry of MonoMain's scene object from the component storage.
    void Release()
    {
        if (PoolBeacon* beacon = MonoMain.Get())
            ::Zq::ComponentStorage::ComponentStorage::Remove<PoolBeacon>(beacon->GetSceneObject());
    }
};

template <class T> class PoolInGame : public PoolBehaviorBase {
public:
    using Base = PoolBehaviorBase;

    /// Logs "Initialize" (error level) and registers the pool under PoolKey.
    virtual void Initialize()
    {
        ::Engine::Log::Error("Initialize");
        currentPool = &PoolHandler::AddPool<T>(pooledObject.Get(), PoolKey, InitializeCount, PoolParent.Get());
    }

    virtual T& GetObject()
    {
        if (currentPool == nullptr)
            throw std::logic_error("The scene pool '" + PoolKey + "' is used before Initialize.");
        T& object = currentPool->Get();
        if (needPoolBeacon) {
            PoolBeacon* beacon = object.template GetComponent<PoolBeacon>();
            if (beacon == nullptr) beacon = &object.GetSceneObject().template AddComponent<PoolBeacon>();
            auto fresh = std::make_shared<BaseBeacon<T>>();
            beacon->ThisBeacon = fresh;
            fresh->Initialize(*this, object, *beacon);
        }
        if (needSaveCS) ::Zq::ComponentStorage::ComponentStorage::Add<T>(object);
        return object;
    }

    virtual void Return(T& returnValue)
    {
        if (currentPool == nullptr)
            throw std::logic_error("The scene pool '" + PoolKey + "' is used before Initialize.");
        currentPool->Return(returnValue);
    }

    ObjectPool<T>* GetCurrentPool() const { return currentPool; }

protected:
    ObjectPool<T>* currentPool = nullptr; // owned by PoolHandler
    ::Engine::Ref<T> pooledObject;        // the designer-set template
};

class PoolUtility {
public:
    /// Returns the object through the beacon PoolInGame<T>::GetObject gave it.
    template <class T> static void ReturnToPool_Beacon(const ::Engine::SceneObject& go)
    {
        PoolBeacon* beacon = ::Zq::ComponentStorage::ComponentStorage::GetElement<PoolBeacon>(go);
        auto* typed = beacon ? dynamic_cast<BaseBeacon<T>*>(beacon->ThisBeacon.get()) : nullptr;
        if (typed == nullptr) throw std::logic_error("'" + go.GetName() + "' carries no pool beacon of this type.");
        typed->ReturnToThePool();
    }
    template <class T> static void ReturnToThePool(T& component) { PoolHandler::Return<T>(component); }
    template <class T> static void ReturnToThePool(T& component, const std::string& key)
    {
        PoolHandler::Return<T>(key, component);
    }
};

} // namespace Keelhart::Modules::Pooling::Runtime
