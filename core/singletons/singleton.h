// singleton.h: single instances of data assets and of plain objects.
//
// - DataAssetSingleton<T>::Instance() loads the asset at the bare class name of T (no folder)
//   through DataAssetFactory<T> and keeps it while it lives; a missing asset throws the factory's
//   "Name <full name> is taken!".
// - Singleton<T>::Instance() is made on first use (thread-safe) and kept for the process.
// - SerializableSingleton<T>::Instance() is read from the save system under T's class name; while
//   nothing is saved it stays empty and the next access reads again. Registering does not write
//   (Save does nothing). This is the one place the core layer reaches the save system.
// Sections: DataAssetSingleton, Singleton, SerializableSingleton
#pragma once

#include "core/configuration/data_asset_factory.h"
#include "engine/resources/data_asset.h"
#include "services/save/save_manager.h"

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine {

template <class T> class DataAssetSingleton : public ::Engine::DataAsset {
public:
    using Base = ::Engine::DataAsset;

    static ::Engine::Ref<T> Instance()
    {
        if (!_internalInstance) {
            const ::Engine::TypeInfo* type = ::Engine::TypeRegistry::Main().Find<T>();
            if (type == nullptr) throw std::logic_error(std::string(T::StaticTypeName()) + " is not registered");
            _internalInstance = Utils::DataAssetFactory<T>::CreateAndLoad(*type, type->GetName());
        }
        return _internalInstance;
    }
    static bool InstanceExists() { return _internalInstance.IsAlive(); }

    /// Clears the registration when it is this asset.
    void Unregister()
    {
        if (_internalInstance.Get() == static_cast<T*>(this)) _internalInstance.Reset();
    }

private:
    static inline ::Engine::Ref<T> _internalInstance;
};

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine

namespace Keelhart::Modules::Utils::Singletons::Runtime::Core {

template <class T> class Singleton {
public:
    static T& Instance()
    {
        static T _instance;
        return _instance;
    }
};

template <class T> class SerializableSingleton {
public:
    using Handler = std::function<void(const std::shared_ptr<T>&)>;

    /// The held instance, loaded from the save system when none is held; null while nothing is saved.
    static std::shared_ptr<T> Instance()
    {
        std::lock_guard lock(State().lock);
        if (!State().instance && Saving::Runtime::SaveManager::HasKey(ClassName()))
            State().instance = std::make_shared<T>(Saving::Runtime::SaveManager::Load<T>(ClassName(), T{}));
        return State().instance;
    }
    /// The save key: T's class name without namespace.
    static std::string ClassName() { return std::string(T::StaticTypeName()); }

    /// True with a new T when nothing is saved under ClassName(); false and null otherwise.
    static bool TryCreate(std::shared_ptr<T>& instance)
    {
        if (Saving::Runtime::SaveManager::HasKey(ClassName())) {
            instance = nullptr;
            return false;
        }
        instance = std::shared_ptr<T>(new T());
        return true;
    }

    static void AddRegistered(Handler handler)
    {
        std::lock_guard lock(State().lock);
        State().registered.push_back(std::move(handler));
    }
    /// Drops the held instance and the handlers (tests).
    static void Reset()
    {
        std::lock_guard lock(State().lock);
        State().instance = nullptr;
        State().registered.clear();
    }

protected:
    static void RegisterInternal(const std::shared_ptr<T>& instance)
    {
        {
            std::lock_guard lock(State().lock);
            State().instance = instance;
        }
        Save(instance);
    }
    static void InvokeRegistrationCallback(const std::shared_ptr<T>& instance)
    {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(State().lock);
            handlers = State().registered;
        }
        for (const Handler& handler : handlers)
            handler(instance);
    }
    static void Save(const std::shared_ptr<T>& /*instance*/) {}

private:
    struct Statics {
        std::recursive_mutex lock;
        std::shared_ptr<T> instance;
        std::vector<Handler> registered;
    };
    static Statics& State()
    {
        static Statics statics;
        return statics;
    }
};

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Core
