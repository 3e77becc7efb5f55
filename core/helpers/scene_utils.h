// scene_utils.h: questions about scenes, and loading a scene whose objects outlive later loads.
//
// - SceneIndexToName gives the name at a build index (empty outside the list).
// - PermanentlyLoadScene loads a scene additively in the background; when it is in, every root
//   object of the loaded scenes with that name moves to the persistent scene.
#pragma once

#include "engine/scene.h"

#include <memory>
#include <string>
#include <vector>

namespace Keelhart::Modules::Utils {

class SceneUtils {
public:
    static std::vector<::Engine::Scene*> GetLoadedScenes();
    static std::string SceneIndexToName(int buildIndex);
    static bool SceneExists(const std::string& sceneName);
    static bool SceneIsLoaded(const std::string& sceneName);
    static std::shared_ptr<::Engine::AsyncOperation> PermanentlyLoadScene(const std::string& sceneName);
    static std::shared_ptr<::Engine::AsyncOperation> PermanentlyLoadScene(int sceneBuildIndex);
};

} // namespace Keelhart::Modules::Utils
