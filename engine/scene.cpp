/*
 * Keeps each scene's ordered list of roots and moves the world between scenes. Loads enter through
 * LoadScene, the async queue or Boot, and they all end in DoLoadScene, which builds the new scene,
 * then unloads the old active one in Single mode, and announces the result. loadDepth ties these
 * paths together: while it is above zero, a LoadScene call only records a pending name.
 * SceneManager is a static front for the current world, while the start-up hooks live in one
 * process-wide list that Boot runs around the first load.
 */
#include "engine/scene.h"

#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"

#include <algorithm>

namespace Engine {

void Scene::AddRoot(SceneObject& object)
{
    // With 10 slots, 5 holes are left alone, while 6 holes (12 > 10) close the list to 4 before
    // the new root is added.
    if (holes * 2 > roots.size()) Compact(); // a list nobody reads stays at most twice its size
    object.rootSlot = roots.size();
    roots.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object)
{
    // The stored slot is only a hint: it is used if it still points at this object, otherwise a
    // linear search decides. An object that is not in the list changes nothing.
    size_t slot = object.rootSlot;
    if (slot >= roots.size() || roots[slot] != &object) {
        auto it = std::find(roots.begin(), roots.end(), &object);
        if (it == roots.end()) return;
        slot = static_cast<size_t>(it - roots.begin());
    }
    // Nulling the entry instead of erasing it keeps every other root's rootSlot valid.
    roots[slot] = nullptr;
    ++holes;
}

// Squeezes the holes out in place, keeping the order and renumbering rootSlot. It is const because
// reads trigger it; the list and the hole count are mutable.
void Scene::Compact() const
{
    if (holes == 0) return;
    size_t out = 0;
    for (SceneObject* object : roots)
        if (object != nullptr) {
            object->rootSlot = out;
            roots[out++] = object;
        }
    roots.resize(out);
    holes = 0;
}

void Scene::MoveRoot(SceneObject& object, int index)
{
    // Holes must close first, so that index counts live roots and the renumbering below never
    // meets a null entry.
    Compact();
    size_t from = object.rootSlot;
    if (from >= roots.size() || roots[from] != &object) return;
    // The check above proves the list is not empty, so the upper bound is at least 0; a negative
    // index means first and a too large one means last.
    size_t to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(roots.size()) - 1));
    auto begin = roots.begin();
    // Moving D to index 1 in A B C D rotates slots 1 to 3 and gives A D B C. Slots outside
    // from..to keep their objects, so only that range is renumbered.
    if (to < from)
        std::rotate(begin + static_cast<std::ptrdiff_t>(to), begin + static_cast<std::ptrdiff_t>(from),
                    begin + static_cast<std::ptrdiff_t>(from) + 1);
    else
        std::rotate(begin + static_cast<std::ptrdiff_t>(from), begin + static_cast<std::ptrdiff_t>(from) + 1,
                    begin + static_cast<std::ptrdiff_t>(to) + 1);
    for (size_t i = std::min(from, to), end = std::max(from, to); i <= end; ++i)
        roots[i]->rootSlot = i;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder)
{
    for (auto& entry : sceneList)
        if (entry.name == name) {
            // Registering a name again swaps the builder in place, so the scene keeps its build
            // index.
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
    // Inside a frame, during start-up or while a scene loads: queued for the end of the next frame.
    if (inFrame || loadDepth > 0) {
        // There is one pending name, so a later request replaces an earlier one.
        pendingScene = name;
        return;
    }
    DoLoadScene(name);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    // The name is not checked here; an unknown one is reported only when the load is activated.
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
            // The first call sets 0.5, the second 0.9, and the third can activate.
            operation->progress = operation->framesWaited == 1 ? 0.5f : 0.9f;
            ++i;
            continue;
        }
        if (!operation->allowSceneActivation) {
            ++i;
            continue;
        }
        // Taken off the queue before loading, because scene code may queue further loads and move
        // the vector's elements. The local shared pointer keeps the operation alive, and i stays
        // put since the next entry has slid into its place.
        asyncLoads.erase(asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
        DoLoadScene(operation->sceneName, operation->mode);
        operation->progress = 1.0f;
        operation->done = true;
        GuardedCall("AsyncOperation.Completed", [&] { operation->Completed.Invoke(*operation); });
    }
}

void World::UnloadScene(Scene& scene)
{
    // From here on, objects arriving in this scene go to the landing scene (RootAdded).
    scene.unloading = true;
    // By index: a system may install another one from inside its hook.
    for (size_t i = 0; i < systems.size(); ++i) {
        EngineSystem& system = *systems[i];
        GuardedCall(SystemCallName(system, "OnSceneUnloading"), [&] { system.OnSceneUnloading(scene); });
    }
    // Destroying one root can change the list or destroy other roots, so the walk uses a copy of
    // weak references and skips those already gone.
    std::vector<Ref<SceneObject>> roots(scene.GetRootObjects().begin(), scene.GetRootObjects().end());
    for (auto& root : roots)
        if (SceneObject* object = root.Get()) DestroyObjectNow(*object);
    scene.loaded = false;
    GuardedCall("sceneUnloaded", [&] { sceneUnloaded.Invoke(scene); });
}

void World::DoLoadScene(const std::string& name, LoadSceneMode mode)
{
    // Stays raised until the function exits by any path, so sceneLoaded listeners that call
    // LoadScene are queued too.
    ++loadDepth;
    struct Done {
        int& depth;
        ~Done() { --depth; }
    } done{loadDepth};
    int index = BuildIndexOf(name);
    auto scene = std::make_unique<Scene>(name, index);
    // Ownership moves into scenes below, so this pointer is what still reaches the scene for the
    // final event.
    Scene* loadedScene = scene.get();
    bool built = false;
    {
        WorldBatch batch(*this);
        Scene* previousActive = activeScene;
        // Objects made while building go into the new scene.
        activeScene = scene.get();
        try {
            if (index >= 0) {
                // A listed scene with no builder still counts as built and loads empty.
                if (sceneList[static_cast<size_t>(index)].builder)
                    sceneList[static_cast<size_t>(index)].builder(*scene);
                built = true;
            } else if (sceneSource.has && sceneSource.build && sceneSource.has(name)) {
                built = true;
                sceneSource.build(name, *scene);
            }
        } catch (...) {
            // Rethrows the current exception inside the guard, so a failed build is reported under
            // the scene's name.
            GuardedCall("Loading scene '" + name + "'", [] { throw; });
            built = true; // keep what was built
        }
        activeScene = previousActive;
        if (!built) {
            Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene list.");
            // Nothing was built into it.
            return;
        }
        if (mode == LoadSceneMode::Additive) {
            scene->loaded = true;
            scenes.push_back(std::move(scene));
        } else {
            // Move the old active scene out before the new objects wake.
            Scene* old = activeScene;
            // Only the active scene is replaced; scenes added beside it stay loaded, and the
            // persistent scene is never unloaded.
            if (old != nullptr && old != persistentScene) {
                landingScene = loadedScene;
                UnloadScene(*old);
                landingScene = nullptr;
                // The old scene is freed only here, after its sceneUnloaded listeners have
                // received a reference to it.
                auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == old; });
                if (it != scenes.end()) scenes.erase(it);
            }
            scene->loaded = true;
            activeScene = scene.get();
            scenes.push_back(std::move(scene));
            time.sceneLoadTime = time.time;
        }
    }
    GuardedCall("sceneLoaded", [&] { sceneLoaded.Invoke(*loadedScene); });
}

void World::KeepAcrossLoads(SceneObject& object)
{
    Transform& root = object.GetTransform().GetRoot();
    // The whole hierarchy moves with its root, even when a child is passed in.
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
// Returns a snapshot of raw pointers; one of them dangles once a Single load replaces that scene,
// so don't keep them across loads.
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
    // Built on first use, so code that registers hooks during static initialisation finds a ready
    // list.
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
    // The copy also keeps this loop valid if a hook calls Clear.
    auto hooks = Hooks(); // a hook may register more; they run next time
    for (auto& hook : hooks) {
        if (hook.stage != stage) continue;
        GuardedCall("Start-up hook '" + hook.name + "'", hook.run);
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
    // Loads asked for by the hooks and by the first scene's objects are queued.
    ++loadDepth;
    struct Done {
        int& depth;
        ~Done() { --depth; }
    } done{loadDepth};
    Startup::Run(StartupStage::BeforeFirstSceneLoad);
    std::string name = firstScene;
    // Resolved after the early hooks, so a scene they register can be the default. With no name
    // and an empty list nothing loads, yet the later hooks still run.
    if (name.empty() && !sceneList.empty()) name = sceneList.front().name;
    // Calls DoLoadScene directly, because LoadScene would only queue the name while loadDepth is
    // raised.
    if (!name.empty()) DoLoadScene(name);
    Startup::Run(StartupStage::AfterFirstSceneLoad);
}

} // namespace Engine
