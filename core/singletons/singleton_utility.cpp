/*
 * Finds or creates the root object that scene singletons live under, and holds the storage behind
 * the registry of plain ones. The root is kept in a reference and searched for by name only when
 * that reference is empty. The registry's map and mutex sit behind two functions, and whoever
 * touches the map takes the lock first. The last part walks the type registry for classes that
 * carry the singleton mark.
 */
#include "core/singletons/singleton_utility.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils {

namespace {
::Engine::Ref<::Engine::SceneObject> singletonRoot;

::Engine::SceneObject* FindRoot(std::string_view name)
{
    for (const auto& scene : ::Engine::World::Current().GetLoadedScenes())
        for (::Engine::SceneObject* root : scene->GetRootObjects())
            if (root->GetName() == name && !root->IsDestroyQueued()) return root;
    return nullptr;
}
} // namespace

::Engine::Transform& SingletonUtility::GetSingletonContainer()
{
    // The reference no longer counts as set once the root is destroyed, so the next call searches
    // again and creates a new root if needed.
    if (!singletonRoot) {
        ::Engine::SceneObject* root = FindRoot(RootSingletonName);
        if (root == nullptr) root = &::Engine::SceneObject::Create(RootSingletonName);
        singletonRoot = ::Engine::Ref<::Engine::SceneObject>(root);
        ::Engine::SceneManager::KeepAcrossLoads(*root);
    }
    return singletonRoot->GetTransform();
}

::Engine::Transform& SingletonUtility::GetOrCreateSingletonChildObject(const std::string& childName)
{
    ::Engine::Transform& container = GetSingletonContainer();
    for (::Engine::Transform* child : container.GetChildren())
        if (child->GetName() == childName) return *child;
    ::Engine::SceneObject& created = ::Engine::SceneObject::Create(childName);
    created.GetTransform().SetParent(&container);
    return created.GetTransform();
}

void SingletonUtility::ResetInstances()
{
    std::lock_guard lock(InstancesLock());
    // Only the registry's shares go; an object lives on while a caller still holds its pointer.
    Instances().clear();
}

std::unordered_map<std::type_index, std::any>& SingletonUtility::Instances()
{
    static std::unordered_map<std::type_index, std::any> instances;
    return instances;
}

std::mutex& SingletonUtility::InstancesLock()
{
    // GetInstance holds this non-recursive mutex while its creator runs, so a creator must not
    // call GetInstance itself.
    static std::mutex lock;
    return lock;
}

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils

namespace Keelhart::Modules::Utils::Singletons::Runtime::Core::Attributes {

namespace {
bool Carries(const ::Engine::TypeInfo& type)
{
    if (type.GetAttribute<SingletonAttribute>() != nullptr) return true;
    // Bases of bases are walked too, so a mark on a distant ancestor counts.
    for (const auto& base : type.GetBases())
        if (Carries(*base.type)) return true;
    return false;
}
} // namespace

std::vector<std::string> SingletonAttribute::GetListOfSingletonClassNames(const ::Engine::TypeRegistry& registry)
{
    std::vector<std::string> names;
    for (const ::Engine::TypeInfo* type : registry.GetTypes())
        if (!type->IsAbstract() && Carries(*type)) names.push_back(type->GetName());
    return names;
}

} // namespace Keelhart::Modules::Utils::Singletons::Runtime::Core::Attributes
