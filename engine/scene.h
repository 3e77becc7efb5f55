// scene.h: scenes, loading and start-up hooks.
//
// - A scene holds root objects. The persistent scene holds objects that survive loads
//   (SceneManager::KeepAcrossLoads).
// - A scene is built by a registered builder (code) or by the scene source (data, installed by the
//   data layer). Building runs in a batch: every object wakes after the whole scene exists.
// - LoadScene outside a frame loads at once; inside a frame, during start-up (Boot) or while another
//   scene loads, it is queued and loads after the next frame's deferred destruction. Loading replaces
//   the active scene: its objects are disabled and destroyed first; objects that arrive in the old
//   scene while it unloads (created or re-parented from destroy calls) go to the new one.
// - LoadSceneAsync reports progress 0.5 and then 0.9 on the following frames; with
//   allowSceneActivation it activates on the next frame (progress 1, done), otherwise it waits at 0.9.
//   In Additive mode the scene is built beside the loaded ones: nothing is unloaded and the active
//   scene stays as it was.
// - Start-up hooks run in registration order: BeforeFirstSceneLoad, then the first scene loads, then
//   AfterFirstSceneLoad.
#pragma once

#include "engine/event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class World;

class Scene {
public:
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

    const std::string& GetName() const { return name; }
    int GetBuildIndex() const { return buildIndex; }
    bool IsLoaded() const { return loaded; }
    const std::vector<SceneObject*>& GetRootObjects() const
    {
        Compact();
        return roots;
    }
    int GetRootCount() const { return static_cast<int>(GetRootObjects().size()); }

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;

    void AddRoot(SceneObject& object);
    /// Leaves a hole, closed on the next read, so removing many roots costs one pass.
    void RemoveRoot(SceneObject& object);
    void MoveRoot(SceneObject& object, int index);
    void Compact() const;

    std::string name;
    int buildIndex;
    bool loaded = false;
    bool unloading = false;
    mutable std::vector<SceneObject*> roots;
    mutable size_t holes = 0; // removed roots not yet compacted
};

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float GetProgress() const { return progress; }
    bool IsDone() const { return done; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> Completed;

private:
    friend class World;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    float progress = 0.0f;
    bool done = false;
    int framesWaited = 0;
};

using SceneBuilder = std::function<void(Scene&)>;
/// Scenes described by data (installed by the data layer).
struct SceneSource {
    std::function<bool(const std::string& name)> has;
    std::function<void(const std::string& name, Scene& scene)> build;
};

class SceneManager {
public:
    /// Adds a code-built scene to the scene list (its build index is its position).
    static void Register(const std::string& name, SceneBuilder builder);
    static void SetSceneSource(SceneSource source);
    static bool Exists(const std::string& name);

    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& GetActiveScene();
    /// Every loaded scene, the persistent one included, in load order.
    static std::vector<Scene*> GetLoadedScenes();
    /// Names of the listed scenes in build order (index = build index).
    static std::vector<std::string> GetSceneNames();
    static Scene& GetPersistentScene();
    /// Moves the object's root into the persistent scene.
    static void KeepAcrossLoads(SceneObject& object);

    static Event<Scene&>& SceneLoaded();
    static Event<Scene&>& SceneUnloaded();
};

enum class StartupStage { BeforeFirstSceneLoad, AfterFirstSceneLoad };

/// Start-up hooks registered in code, for the whole process.
class Startup {
public:
    static void Add(StartupStage stage, std::string name, std::function<void()> hook);
    static void Run(StartupStage stage);
    static void Clear();
    static size_t Count(StartupStage stage);
};

} // namespace Engine
