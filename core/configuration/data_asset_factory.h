// data_asset_factory.h: the loader behind configuration singletons: one cache per asset base class
// from type identity to the loaded asset, guarded by a re-entrant lock.
//
// DataAssetFactory<T>::CreateAndLoad(type, path) gives the cached asset while it lives; otherwise it
// loads the resource at path and, when that is a T, caches and returns it. When nothing of type T
// can be loaded it throws "Name <full class name> is taken!", followed by the resource path and the
// file it looked for, and caches nothing, so a later call tries again. A destroyed cached asset is dropped at the next
// lookup. DataAssetFactory<> (the non-generic base) holds the untyped load.
#pragma once

#include "engine/object.h"
#include "engine/types/type_registry.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils {

template <class T = void> class DataAssetFactory;

template <> class DataAssetFactory<void> {
protected:
    /// The engine's untyped load of the resource at `path`; null when there is none.
    static ::Engine::Object* GetInstance(const std::string& path);
    /// The message of a failed load: "Name <full class name> is taken!" and where it looked.
    static std::string NotLoadedMessage(const ::Engine::TypeInfo& type, const std::string& path);
};

template <class T> class DataAssetFactory : public DataAssetFactory<void> {
public:
    /// The cached or newly loaded asset; throws std::runtime_error when nothing of type T loads.
    static ::Engine::Ref<T> CreateAndLoad(const ::Engine::TypeInfo& type, const std::string& path)
    {
        std::lock_guard lock(InstanceLock());
        ::Engine::Ref<T> result;
        if (TryGetInstanceFromCache(type, result)) return result;
        T* loaded = dynamic_cast<T*>(DataAssetFactory<void>::GetInstance(path));
        if (!::Engine::Object::IsAlive(loaded)) throw std::runtime_error(NotLoadedMessage(type, path));
        Cache()[&type] = ::Engine::Ref<T>(loaded);
        return ::Engine::Ref<T>(loaded);
    }

    /// Entries held (dead ones included until their next lookup); for tests and tools.
    static size_t GetCacheSize()
    {
        std::lock_guard lock(InstanceLock());
        return Cache().size();
    }
    static ::Engine::Ref<T> GetCached(const ::Engine::TypeInfo& type)
    {
        std::lock_guard lock(InstanceLock());
        auto it = Cache().find(&type);
        return it == Cache().end() ? ::Engine::Ref<T>() : it->second;
    }

private:
    static bool TryGetInstanceFromCache(const ::Engine::TypeInfo& type, ::Engine::Ref<T>& result)
    {
        auto& cache = Cache();
        auto it = cache.find(&type);
        if (it == cache.end()) return false;
        if (!it->second) {
            cache.erase(it);
            return false;
        }
        result = it->second;
        return true;
    }

    static std::unordered_map<const ::Engine::TypeInfo*, ::Engine::Ref<T>>& Cache()
    {
        static std::unordered_map<const ::Engine::TypeInfo*, ::Engine::Ref<T>> _cache;
        return _cache;
    }
    static std::recursive_mutex& InstanceLock()
    {
        static std::recursive_mutex lock;
        return lock;
    }
};

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils
