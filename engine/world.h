// world.h: one running engine: object storage, scenes, the clock, routines and the frame.
//
// One World is current at a time (the game's, or a test fixture's); the static facades (Time,
// SceneManager, SceneObject::Create, Destroy) act on it.
//
// The frame, in order:
//   clock → systems' OnFrameBegin (input) → physics steps (systems' OnPhysicsStep: simulation and
//   contacts; then behaviours' OnPhysicsStep; then routines waiting for the step) → OnFirstFrame
//   calls → OnFrame calls → routines → systems' OnAfterRoutines (tweens) → OnLateFrame calls →
//   end-of-frame routines → timed and deferred destruction → pending scene load → systems'
//   OnFrameEnd → systems' OnRender.
// Objects created during a frame get OnFirstFrame in the next one. Each lifecycle call is wrapped:
// an exception is logged with the component's type and the call's name, and the frame goes on.
#pragma once

#include "engine/engine_system.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Behaviour;
class SceneObject;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    /// A new root object in `scene` (the active scene when null).
    SceneObject& CreateObject(std::string name, Scene* scene = nullptr);
    /// Takes ownership of an asset-like object (configurations, data assets) so it can be destroyed.
    Object& AdoptAsset(std::unique_ptr<Object> asset);

    /// Destroys at the end of the frame (or after `delaySeconds` of scaled time).
    void Destroy(Object* object, float delaySeconds = 0.0f);
    /// Destroys now, with the same disable and destroy calls.
    void DestroyImmediate(Object* object);

    /// Objects created inside a batch wake (created, enabled) when the outermost batch ends.
    void BeginBatch();
    void EndBatch();

    /// Runs start-up hooks and loads the first scene (by name, or build index 0 when empty).
    void Boot(const std::string& firstScene = {});
    /// Runs one frame of `unscaledSeconds`.
    void Frame(float unscaledSeconds);
    bool InFrame() const { return inFrame; }

    TimeState& GetTime() { return time; }
    RoutineScheduler& GetRoutines() { return routines; }

    template <class T> T& AddSystem(std::unique_ptr<T> system)
    {
        T& ref = *system;
        systems.push_back(std::move(system));
        return ref;
    }
    template <class T> T* GetSystem() const
    {
        for (const auto& system : systems)
            if (auto* found = dynamic_cast<T*>(system.get())) return found;
        return nullptr;
    }

    // Scene state (SceneManager forwards here).
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void SetSceneSource(SceneSource source) { sceneSource = std::move(source); }
    bool SceneExists(const std::string& name) const;
    /// The scene list's names, in build order (scenes the source can build are not listed).
    std::vector<std::string> GetSceneNames() const
    {
        std::vector<std::string> names;
        for (const SceneEntry& entry : sceneList)
            names.push_back(entry.name);
        return names;
    }
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& GetActiveScene() { return *activeScene; }
    Scene& GetPersistentScene() { return *persistentScene; }
    void KeepAcrossLoads(SceneObject& object);
    /// A scene that is never loaded: objects created in it never wake (no lifecycle calls), so
    /// templates can build copies to read values from. It is in no scene list.
    Scene& GetDormantScene() { return *dormantScene; }
    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    const std::vector<std::unique_ptr<Scene>>& GetLoadedScenes() const { return scenes; }

    /// Every live scene object, in no particular order.
    const std::vector<std::unique_ptr<SceneObject>>& GetAllObjects() const { return objects; }
    size_t ActiveBehaviourCount() const;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;

    struct TimedDestroy {
        Ref<Object> target;
        double time;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    // Lifecycle plumbing used by SceneObject, Behaviour and Transform.
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void RegisterBehaviour(Behaviour& behaviour);
    void UnregisterBehaviour(Behaviour& behaviour);
    void RootAdded(SceneObject& object, Scene* scene);
    void RootRemoved(SceneObject& object);

    void RunPhysicsSteps();
    void RunFirstFrameCalls();
    template <class Call> void ForEachStartedBehaviour(Call call, const char* what);
    void CompactFrameList();
    void RunDeferredDestruction();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void FreeObject(SceneObject& object);
    void DoLoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(Scene& scene);
    void AdvanceAsyncLoads();
    int BuildIndexOf(const std::string& name) const;

    TimeState time;
    RoutineScheduler routines{*this};
    std::vector<std::unique_ptr<EngineSystem>> systems;

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Object>> assets;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* persistentScene = nullptr;
    std::unique_ptr<Scene> dormantScene;
    std::vector<SceneEntry> sceneList;
    SceneSource sceneSource;
    std::string pendingScene;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads;

    std::vector<Behaviour*> frameList;
    bool frameListHoles = false;
    int iterating = 0;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Behaviour>> starting;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<TimedDestroy> timedDestroys;

    int batchDepth = 0;
    std::vector<Ref<SceneObject>> batchRoots;
    bool inFrame = false;
    World* previous = nullptr;
};

/// Destroys an object of the current world at the end of the frame (or after a delay).
void Destroy(Object* object, float delaySeconds = 0.0f);
template <class T> void Destroy(const Ref<T>& object, float delaySeconds = 0.0f)
{
    Destroy(static_cast<Object*>(object.Get()), delaySeconds);
}
void DestroyImmediate(Object* object);

/// RAII batch: objects built inside wake together when it ends.
class WorldBatch {
public:
    explicit WorldBatch(World& w) : world(w) { world.BeginBatch(); }
    ~WorldBatch() { world.EndBatch(); }
    WorldBatch(const WorldBatch&) = delete;
    WorldBatch& operator=(const WorldBatch&) = delete;

private:
    World& world;
};

} // namespace Engine
