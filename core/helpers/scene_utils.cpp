/*
 * Answers questions about scenes through the scene manager and loads scenes whose objects are to
 * be kept. The permanent load returns its operation at once and moves the objects later, in the
 * completion callback.
 */
#include "core/helpers/scene_utils.h"

#include "engine/scene_object.h"

namespace Keelhart::Modules::Utils {

std::vector<::Engine::Scene*> SceneUtils::GetLoadedScenes()
{
    return ::Engine::SceneManager::GetLoadedScenes();
}

std::string SceneUtils::SceneIndexToName(int buildIndex)
{
    std::vector<std::string> names = ::Engine::SceneManager::GetSceneNames();
    // With three names, 0 to 2 are valid; -1 and 3 give an empty string.
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= names.size()) return {};
    return names[static_cast<size_t>(buildIndex)];
}

bool SceneUtils::SceneExists(const std::string& sceneName)
{
    return ::Engine::SceneManager::Exists(sceneName);
}

bool SceneUtils::SceneIsLoaded(const std::string& sceneName)
{
    for (::Engine::Scene* scene : GetLoadedScenes())
        if (scene->GetName() == sceneName) return true;
    return false;
}

std::shared_ptr<::Engine::AsyncOperation> SceneUtils::PermanentlyLoadScene(const std::string& sceneName)
{
    auto operation = ::Engine::SceneManager::LoadSceneAsync(sceneName, ::Engine::LoadSceneMode::Additive);
    // The name is captured by value, because the callback can run after the caller's string is
    // gone.
    operation->Completed.Add([sceneName](::Engine::AsyncOperation&) {
        for (::Engine::Scene* scene : GetLoadedScenes()) {
            // Objects in the persistent scene are already where the others are being moved.
            if (scene->GetName() != sceneName || scene == &::Engine::SceneManager::GetPersistentScene()) continue;
            // The roots are held in a local list, since the loop moves them out of the scene it
            // was read from.
            std::vector<::Engine::SceneObject*> roots = scene->GetRootObjects();
            for (::Engine::SceneObject* root : roots)
                ::Engine::SceneManager::KeepAcrossLoads(*root);
        }
    });
    return operation;
}

std::shared_ptr<::Engine::AsyncOperation> SceneUtils::PermanentlyLoadScene(int sceneBuildIndex)
{
    return PermanentlyLoadScene(SceneIndexToName(sceneBuildIndex));
}

} // namespace Keelhart::Modules::Utils
