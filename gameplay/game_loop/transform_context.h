// transform_context.h: where spawned objects are placed.
//
// - GlobalTransformContextProvider: the scene-wide root (its Root, or its own transform when unset);
//   Instance is the last created.
// - GlobalTransformContextRouter: the global provider's root.
// - LocalTransformContextProvider: its own transform.
// Sections: ITransformContextProvider, providers
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"

namespace Keelhart::Common::Runtime::Api::Context {

class ITransformContextProvider {
public:
    virtual ~ITransformContextProvider() = default;
    virtual ::Engine::Transform* GetRoot() const = 0;
};

class GlobalTransformContextProvider final : public ::Engine::Behaviour, public ITransformContextProvider {
    ENG_OBJECT(GlobalTransformContextProvider, ::Engine::Behaviour)
public:
    static GlobalTransformContextProvider* Instance() { return _instance.Get(); }
    ::Engine::Transform* GetRoot() const override { return _root ? _root.Get() : &GetTransform(); }

    static void Bind(::Engine::TypeBuilder<GlobalTransformContextProvider>& type);

protected:
    void OnCreated() override { _instance = this; }

private:
    static inline ::Engine::Ref<GlobalTransformContextProvider> _instance;
    ::Engine::Ref<::Engine::Transform> _root;
};

class GlobalTransformContextRouter final : public ::Engine::Behaviour, public ITransformContextProvider {
    ENG_OBJECT(GlobalTransformContextRouter, ::Engine::Behaviour)
public:
    /// Null while no global provider exists.
    ::Engine::Transform* GetRoot() const override
    {
        auto* provider = GlobalTransformContextProvider::Instance();
        return provider ? provider->GetRoot() : nullptr;
    }
};

class LocalTransformContextProvider final : public ::Engine::Behaviour, public ITransformContextProvider {
    ENG_OBJECT(LocalTransformContextProvider, ::Engine::Behaviour)
public:
    ::Engine::Transform* GetRoot() const override { return &GetTransform(); }
};

} // namespace Keelhart::Common::Runtime::Api::Context
