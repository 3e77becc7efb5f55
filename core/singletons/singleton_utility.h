// singleton_utility.h: the persistent container of scene singletons and a registry of plain ones.
//
// - GetSingletonContainer() finds the root object "Singletons" of the loaded scenes or creates it,
//   and keeps it across scene loads.
// - GetInstance<T>(creator) keeps the first object created for T for the life of the process; it is
//   safe from any thread.
// Sections: SingletonUtility, SingletonAttribute
#pragma once

#include "engine/transform.h"
#include "engine/types/type_registry.h"

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils {

class SingletonUtility {
public:
    static constexpr const char* RootSingletonName = "Singletons";

    /// The transform of the root "Singletons" (found at "/Singletons" or created, kept across loads).
    static ::Engine::Transform& GetSingletonContainer();
    /// The container's direct child with that name, created when missing.
    static ::Engine::Transform& GetOrCreateSingletonChildObject(const std::string& childName);

    /// The object held for T, made by `creator` on first use; null when the entry is not a T.
    template <class T> static std::shared_ptr<T> GetInstance(const std::function<std::shared_ptr<T>()>& creator)
    {
        std::lock_guard lock(InstancesLock());
        auto [it, added] = Instances().try_emplace(std::type_index(typeid(T)));
        if (added) it->second = creator ? creator() : std::shared_ptr<T>();
        const auto* held = std::any_cast<std::shared_ptr<T>>(&it->second);
        return held != nullptr ? *held : nullptr;
    }

    /// Forgets every registered plain singleton (tests).
    static void ResetInstances();

private:
    static std::unordered_map<std::type_index, std::any>& Instances();
    static std::mutex& InstancesLock();
};

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils

namespace Keelhart::Modules::Utils::Singletons::Runtime::Core::Attributes {

/// Marks a singleton class in the type registry: type.Attribute<SingletonAttribute>().
class SingletonAttribute final : public ::Engine::TypeAttribute {
public:
    /// Short names of the concrete registered classes that carry the mark or derive from one that
    /// does, in registration order.
    static std::vector<std::string>
    GetListOfSingletonClassNames(const ::Engine::TypeRegistry& registry = ::Engine::TypeRegistry::Main());
};

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Core::Attributes
