// object_config.h: configuration assets and their singletons.
//
//   class WaveConfig final : public ObjectConfig<WaveConfig> { ENG_OBJECT(WaveConfig, ObjectConfig<WaveConfig>) ... };
//   float seconds = WaveConfig::Instance()->WaveTime;
//
// - ObjectConfig<> is the base of every configuration asset (a data asset loaded by Resources).
// - ObjectConfig<T>::Instance() loads "Configs/" + T's class name on first use through the shared
//   factory cache and keeps it; later reads test one static Ref (no lock, no lookup). It loads
//   again once the engine has destroyed the asset.
// - A missing asset throws "Name <full class name> is taken!" on every access until the file appears.
// - An asset of another configuration class at the path is cached and Instance() is empty (using it
//   throws MissingReferenceError); the first time (again after StaticState::ResetAll), an error
//   names both classes.
// - T must be registered in TypeRegistry::Main() (its names come from there).
// - The caches are process-wide but hold weak Refs to assets the world owns, so a fresh world (each
//   test has one) starts from empty instances.
#pragma once

#include "core/configuration/data_asset_factory.h"
#include "engine/log.h"
#include "engine/resources/data_asset.h"
#include "engine/static_state.h"
#include "engine/types/type_registry.h"

#include <stdexcept>
#include <string>

namespace Keelhart::Modules::Configuration::Runtime {

namespace Factory {
class IConfigFactory;
}

namespace SO {

template <class T = void> class ObjectConfig;

template <> class ObjectConfig<void> : public ::Engine::DataAsset {
    ENG_OBJECT(ObjectConfig, ::Engine::DataAsset)
public:
    /// The factory every configuration loads through.
    static Factory::IConfigFactory& GetFactory();
    /// Factory().CreateAndLoad(type).
    static ::Engine::Ref<ObjectConfig<>> GetConfig(const ::Engine::TypeInfo& type);

protected:
    ObjectConfig() = default;
};

template <class T> class ObjectConfig : public ObjectConfig<void> {
public:
    using Base = ObjectConfig<void>;

    /// T's configuration asset, loaded on first use; empty when the asset at T's path is of another class.
    static const ::Engine::Ref<T>& Instance()
    {
        if (_internalInstance) return _internalInstance;
        ::Engine::Ref<ObjectConfig<>> loaded = ObjectConfig<>::GetConfig(TypeCache());
        T* typed = dynamic_cast<T*>(loaded.Get());
        if (typed == nullptr && loaded && !_reported) {
            _reported = true;
            ::Engine::StaticState::Register("ObjectConfig " + TypeCache().GetFullName(), [] { _reported = false; });
            const ::Engine::TypeInfo* stored = ::Engine::TypeRegistry::Main().FindOf(*loaded);
            ::Engine::Log::Error("Configs/" + TypeCache().GetName() + " holds a " +
                                 (stored ? stored->GetFullName() : std::string(loaded->GetTypeName())) + ", not a " +
                                 TypeCache().GetFullName() + "; its Instance is empty.");
        }
        _internalInstance = ::Engine::Ref<T>(typed);
        return _internalInstance;
    }

    /// Loads like Instance() but does not keep the result.
    static ::Engine::Ref<T> GetConfig() { return ObjectConfig<>::GetConfig(TypeCache()).template As<T>(); }

    /// T's type identity (class name and full name).
    static const ::Engine::TypeInfo& TypeCache()
    {
        const ::Engine::TypeInfo* type = ::Engine::TypeRegistry::Main().Find<T>();
        if (type == nullptr)
            throw std::logic_error(std::string("The configuration class ") + std::string(T::StaticTypeName()) +
                                   " is not registered.");
        return *type;
    }

protected:
    ObjectConfig() = default;

private:
    static inline ::Engine::Ref<T> _internalInstance;
    static inline bool _reported = false;
};

} // namespace SO
} // namespace Keelhart::Modules::Configuration::Runtime
