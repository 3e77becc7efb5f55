// pool_handler.h: a process-wide registry of pools by string key.
//
//   PoolHandler::AddPool(templateBullet, "Bullets", 10, &parent);   // preloads ten
//   Bullet& bullet = PoolHandler::Get<Bullet>("Bullets");          // remembered by its object's id
//   PoolHandler::Return(bullet);                                    // back to the pool it came from
//
// - AddPool with a key already taken throws "ERROR, KEY SETTED, POOLED CREATE BREAK" and keeps the
//   first pool; Get with an unknown key throws "Pool key not found". Pools are never removed.
// - Get records the handed-out object's scene-object id with its pool; Return(value) finds the pool
//   by that id (an object Get did not hand out throws the key-not-found error before anything
//   changes). Return(key, element) returns to the pool under key and forgets the id if recorded.
// - T must be the component type the pool was added with (another type throws).
// - Main thread only. Reset() forgets everything (tests).
// Sections: PoolHandler, dictionary errors
#pragma once

#include "services/pools/object_pool.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Keelhart::Modules::Pooling::Runtime {

namespace Detail {
/// The dictionary errors of the registries: a missing key and a key added twice.
[[noreturn]] void ThrowKeyNotFound(const std::string& key);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);
[[noreturn]] void ThrowWrongPoolType(const std::string& key);
} // namespace Detail

class PoolHandler {
public:
    /// A new pool under `poolKey`, initialised (and preloaded) with the arguments.
    template <class T>
    static ObjectPool<T>& AddPool(T* pooledObject, const std::string& poolKey, int count, ::Engine::Transform* parent)
    {
        if (pools.contains(poolKey)) throw std::invalid_argument("ERROR, KEY SETTED, POOLED CREATE BREAK");
        auto pool = std::make_unique<ObjectPool<T>>();
        pool->BaseType = typeid(T);
        pool->Initialize(parent, count, pooledObject);
        ObjectPool<T>& result = *pool;
        pools.emplace(poolKey, std::move(pool));
        return result;
    }

    /// An object from the pool under `Key`.
    template <class T> static T& Get(const std::string& Key)
    {
        auto it = pools.find(Key);
        if (it == pools.end()) throw std::out_of_range("Pool key not found");
        ObjectPool<T>& pool = Typed<T>(Key, *it->second);
        T& value = pool.Get();
        int64_t id = value.GetSceneObject().GetInstanceId();
        if (!inGame.emplace(id, &pool).second) Detail::ThrowDuplicateKey(std::to_string(id));
        return value;
    }

    /// Returns an object handed out by Get to its pool.
    template <class T> static void Return(T& value)
    {
        int64_t id = value.GetSceneObject().GetInstanceId();
        auto it = inGame.find(id);
        if (it == inGame.end()) Detail::ThrowKeyNotFound(std::to_string(id));
        ObjectPool<T>& pool = Typed<T>(std::to_string(id), *it->second);
        inGame.erase(it);
        pool.Return(value);
    }

    /// Returns `element` to the pool under `key`; an unknown key throws before anything changes.
    template <class T> static void Return(const std::string& key, T& element)
    {
        auto it = pools.find(key);
        if (it == pools.end()) Detail::ThrowKeyNotFound(key);
        ObjectPool<T>& pool = Typed<T>(key, *it->second);
        inGame.erase(element.GetSceneObject().GetInstanceId());
        pool.Return(element);
    }

    static bool HasPool(const std::string& key) { return pools.contains(key); }
    /// Forgets every pool and record (tests).
    static void Reset();

private:
    template <class T> static ObjectPool<T>& Typed(const std::string& key, BasePool& pool)
    {
        auto* typed = dynamic_cast<ObjectPool<T>*>(&pool);
        if (typed == nullptr) Detail::ThrowWrongPoolType(key);
        return *typed;
    }

    static inline std::unordered_map<std::string, std::unique_ptr<BasePool>> pools;
    static inline std::unordered_map<int64_t, BasePool*> inGame;
};

} // namespace Keelhart::Modules::Pooling::Runtime
