#include "engine/scene.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"

#include <algorithm>

namespace Engine {

void World::RegisterScene(const std::string& name, SceneBuilder builder)
{
    for (auto& entry : sceneList)
        if (entry.name == name) {
            entry.builder = std::move(builder);
            return;
        }
    sceneList.push_back({name, std::move(builder)});
}

int World::BuildIndexOf(const std::string& name) const
{
    for (size_t i = 0; i < sceneList.size(); ++i)
        if (sceneList[i].name == name) return static_cast<int>(i);
    return -1;
}

bool World::SceneExists(const std::string& name) const
{
    if (BuildIndexOf(name) >= 0) return true;
    return sceneSource.has && sceneSource.has(name);
}

void World::LoadScene(const std::string& name)
{
    if (inFrame) {
        pendingScene = name;
        return;
    }
    DoLoadScene(name);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    operation->mode = mode;
    asyncLoads.push_back(operation);
    return operation;
}

void World::AdvanceAsyncLoads()
{
    for (size_t i = 0; i < asyncLoads.size();) {
        auto operation = asyncLoads[i];
        ++operation->framesWaited;
        if (operation->progress < 0.9f) {
            operation->progress = operation->framesWaited == 1 ? 0.5f : 0.9f;
            ++i;
            continue;
        }
        if (!operation->allowSceneActivation) {
            ++i;
            continue;
        }
        asyncLoads.erase(asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
        DoLoadScene(operation->sceneName, operation->mode);
        operation->progress = 1.0f;
        operation->done = true;
        operation->Completed.Invoke(*operation);
    }
}

void World::UnloadScene(Scene& scene)
{
    for (auto& system : systems)
        system->OnSceneUnloading(scene);
    std::vector<Ref<SceneObject>> roots(scene.roots.begin(), scene.roots.end());
    for (auto& root : roots)
        if (SceneObject* object = root.Get()) DestroyObjectNow(*object);
    scene.loaded = false;
    sceneUnloaded.Invoke(scene);
}

void World::DoLoadScene(const std::string& name, LoadSceneMode mode)
{
    int index = BuildIndexOf(name);
    auto scene = std::make_unique<Scene>(name, index);
    bool built = false;
    Scene* loadedScene = nullptr;
    {
        WorldBatch batch(*this);
        Scene* previousActive = activeScene;
        // Objects made while building go into the new scene.
        activeScene = scene.get();
        try {
            if (index >= 0) {
                if (sceneList[static_cast<size_t>(index)].builder)
                    sceneList[static_cast<size_t>(index)].builder(*scene);
                built = true;
            } else if (sceneSource.has && sceneSource.build && sceneSource.has(name)) {
                built = true;
                sceneSource.build(name, *scene);
            }
        } catch (const std::exception& error) {
            Log::Exception(error, "Loading scene '" + name + "'");
            built = true; // keep what was built
        }
        activeScene = previousActive;
        if (!built) {
            Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene list.");
            // Nothing was built into it.
            return;
        }
        loadedScene = scene.get();
        if (mode == LoadSceneMode::Additive) {
            scene->loaded = true;
            scenes.push_back(std::move(scene));
        } else {
            // Move the old active scene out before the new objects wake.
            Scene* old = activeScene;
            if (old != nullptr && old != persistentScene) {
                UnloadScene(*old);
                auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == old; });
                if (it != scenes.end()) scenes.erase(it);
            }
            scene->loaded = true;
            activeScene = scene.get();
            scenes.push_back(std::move(scene));
            time.sceneLoadTime = time.time;
        }
    }
    sceneLoaded.Invoke(*loadedScene);
}

void World::KeepAcrossLoads(SceneObject& object)
{
    Transform& root = object.GetTransform().GetRoot();
    SceneObject& rootObject = root.GetSceneObject();
    if (rootObject.scene == persistentScene) return;
    RootRemoved(rootObject);
    RootAdded(rootObject, persistentScene);
}

void SceneManager::Register(const std::string& name, SceneBuilder builder)
{
    World::Current().RegisterScene(name, std::move(builder));
}
void SceneManager::SetSceneSource(SceneSource source)
{
    World::Current().SetSceneSource(std::move(source));
}
bool SceneManager::Exists(const std::string& name)
{
    return World::Current().SceneExists(name);
}
void SceneManager::LoadScene(const std::string& name)
{
    World::Current().LoadScene(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    return World::Current().LoadSceneAsync(name, mode);
}
std::vector<Scene*> SceneManager::GetLoadedScenes()
{
    std::vector<Scene*> loaded;
    for (const auto& scene : World::Current().GetLoadedScenes())
        if (scene->IsLoaded()) loaded.push_back(scene.get());
    return loaded;
}
std::vector<std::string> SceneManager::GetSceneNames()
{
    return World::Current().GetSceneNames();
}
Scene& SceneManager::GetActiveScene()
{
    return World::Current().GetActiveScene();
}
Scene& SceneManager::GetPersistentScene()
{
    return World::Current().GetPersistentScene();
}
void SceneManager::KeepAcrossLoads(SceneObject& object)
{
    World::Current().KeepAcrossLoads(object);
}
Event<Scene&>& SceneManager::SceneLoaded()
{
    return World::Current().sceneLoaded;
}
Event<Scene&>& SceneManager::SceneUnloaded()
{
    return World::Current().sceneUnloaded;
}

namespace {
struct Hook {
    StartupStage stage;
    std::string name;
    std::function<void()> run;
};
std::vector<Hook>& Hooks()
{
    static std::vector<Hook> hooks;
    return hooks;
}
} // namespace

void Startup::Add(StartupStage stage, std::string name, std::function<void()> hook)
{
    Hooks().push_back({stage, std::move(name), std::move(hook)});
}

void Startup::Run(StartupStage stage)
{
    auto hooks = Hooks(); // a hook may register more; they run next time
    for (auto& hook : hooks) {
        if (hook.stage != stage) continue;
        try {
            hook.run();
        } catch (const std::exception& error) {
            Log::Exception(error, "Start-up hook '" + hook.name + "'");
        }
    }
}

void Startup::Clear()
{
    Hooks().clear();
}

size_t Startup::Count(StartupStage stage)
{
    return static_cast<size_t>(
        std::count_if(Hooks().begin(), Hooks().end(), [&](const Hook& h) { return h.stage == stage; }));
}

void World::Boot(const std::string& firstScene)
{
    Startup::Run(StartupStage::BeforeFirstSceneLoad);
    std::string name = firstScene;
    if (name.empty() && !sceneList.empty()) name = sceneList.front().name;
    if (!name.empty()) LoadScene(name);
    Startup::Run(StartupStage::AfterFirstSceneLoad);
}

} // namespace Engine
