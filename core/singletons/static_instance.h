// static_instance.h: scene singletons, one registered component per class.
//
//   class RoutineUtility final : public MonoSingleton<RoutineUtility> { ... };
//   RoutineUtility& host = RoutineUtility::Instance();
//
// - StaticInstance<T> registers itself when created; a later one replaces the registration.
//   Instance() gives the registered component while it lives, otherwise the first active T found
//   in the loaded scenes (not registered), otherwise throws "[<full name of T>] Instance not found!".
// - Destruction clears the registration only when it is this component; it never searches, so
//   tearing a scene down with no registered instance raises nothing.
// - MonoSingleton<T> with `_keepAlive` (the default) moves its object under the persistent root
//   "Singletons". When destroyed and its object holds nothing else (no children, only its transform
//   and this component), the object goes too.
// - The statics live per T; every call is main-thread work, the registration step is locked.
// Sections: StaticInstance, MonoSingleton
#pragma once

#include "core/extensions/exceptions.h"
#include "core/singletons/singleton_utility.h"
#include "engine/component.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

#include <mutex>
#include <string>

namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine {

template <class T> class StaticInstance : public ::Engine::Behaviour {
public:
    using Base = ::Engine::Behaviour;

    /// The registered instance, else the first active T in the loaded scenes; throws when none.
    static T& Instance()
    {
        if (T* registered = _internalInstance.Get()) return *registered;
        if (T* found = FindInScene()) return *found;
        throw Extensions::Exceptions::NullReferenceError("[" + FullName() + "] Instance not found!");
    }
    /// True while a registered instance lives; never searches.
    static bool InstanceExists() { return _internalInstance.IsAlive(); }

    /// How many times this component registered itself minus its unregistration.
    int GetInstancesInScene() const { return InstancesInScene; }

protected:
    void OnCreated() override
    {
        Initialize();
        AwakeOverride();
    }
    void OnDestroyed() override
    {
        if (_internalInstance.Get() == static_cast<T*>(this)) {
            _internalInstance.Reset();
            --InstancesInScene;
        }
        OnDestroyInternal();
    }

    void Initialize() { Initialize(static_cast<T&>(*this)); }
    void Initialize(T& instance)
    {
        _internalInstance = ::Engine::Ref<T>(&instance);
        ++InstancesInScene;
        InitializeInternal(instance);
    }

    virtual void InitializeInternal(T& /*instance*/) {}
    virtual void AwakeOverride() {}
    virtual void OnDestroyInternal() {}

    int InstancesInScene = 0;

private:
    static std::string FullName()
    {
        if (const ::Engine::TypeInfo* info = ::Engine::TypeRegistry::Main().Find<T>()) return info->GetFullName();
        return std::string(T::StaticTypeName());
    }
    static T* FindInScene()
    {
        ::Engine::World* world = ::Engine::World::CurrentOrNull();
        if (world == nullptr) return nullptr;
        for (const auto& object : world->GetAllObjects())
            if (object->IsActiveInHierarchy() && !object->IsDestroyQueued())
                if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    static inline ::Engine::Ref<T> _internalInstance;
};

template <class T> class MonoSingleton : public StaticInstance<T> {
public:
    using Base = ::Engine::Behaviour;

    /// Lets the concrete class list `_keepAlive` among its serialised fields.
    template <class B> static void BindKeepAlive(B& type) { type.Field("_keepAlive", &MonoSingleton::_keepAlive); }

    bool _keepAlive = true;

protected:
    void InitializeInternal(T& instance) override
    {
        {
            std::lock_guard lock(InstanceLock());
            if (instance.IsAlive() && &instance != static_cast<T*>(this))
                ::Engine::Destroy(static_cast<::Engine::Object*>(this));
            if (_keepAlive) instance.GetTransform().SetParent(&Utils::SingletonUtility::GetSingletonContainer());
        }
        InitializeOverride();
    }
    void OnDestroyInternal() override
    {
        OnDestroyOverride();
        ::Engine::SceneObject& object = this->GetSceneObject();
        if (object.ChildCount() == 0 && object.GetAllComponents().size() <= 2 && !object.IsDestroyQueued())
            ::Engine::Destroy(&object);
    }

    virtual void InitializeOverride() {}
    virtual void OnDestroyOverride() {}

private:
    static std::mutex& InstanceLock()
    {
        static std::mutex lock;
        return lock;
    }
};

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine
