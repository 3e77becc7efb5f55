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
// an exception (of any kind) is logged with the component's type and the call's name, and the
// frame goes on; so are systems' hooks ("PhysicsSystem.OnPhysicsStep"), sceneLoaded and
// sceneUnloaded handlers, async loads' Completed handlers and start-up hooks. Whatever happens,
// the frame ends (InFrame() is false afterwards), so the next one runs.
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

/// "<SystemClass>.<what>", the name a failing system hook is logged under.
std::string SystemCallName(const EngineSystem& system, std::string_view what);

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
    /// Destroys now, with the same disable and destroy calls. Asked again while its destruction is
    /// under way (from its own calls) it does nothing more; asked for an object whose subtree is
    /// being destroyed (a parent destroyed from a child's OnDisabled), it runs once that ends.
    void DestroyImmediate(Object* object);

    /// Objects created inside a batch wake (created, enabled) when the outermost batch ends.
    void BeginBatch();
    void EndBatch();
    /// How many batch wake-ups are nested on the stack (a template instantiated from OnCreated).
    int WakeDepth() const { return wakeDepth; }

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
        systemLookups.clear(); // a cached miss (or a base query) may now find this one
        return ref;
    }
    /// The first installed system that is a T; looked up once per type, then by the type's key.
    template <class T> T* GetSystem() const
    {
        const void* key = &SystemKey<T>;
        for (const SystemLookup& lookup : systemLookups)
            if (lookup.key == key) return static_cast<T*>(lookup.system);
        T* found = nullptr;
        for (const auto& system : systems)
            if ((found = dynamic_cast<T*>(system.get())) != nullptr) break;
        systemLookups.push_back({key, found});
        return found;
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
    /// A load is requested or under way (LoadScene during a frame, or LoadSceneAsync not yet done).
    bool IsLoadingScene() const { return !pendingScene.empty() || !asyncLoads.empty(); }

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
    /// A child re-parented out of a tree being disabled for destruction: clears its subtree's
    /// teardown, or logs an error and returns false once destroy calls have begun.
    bool SaveFromTeardown(SceneObject& object);

    void RunPhysicsSteps();
    void RunFirstFrameCalls();
    template <class Call> void ForEachStartedBehaviour(Call call, const char* what);
    template <class Hook> void ForEachSystem(Hook hook, const char* what);
    void CompactFrameList();
    void RunDeferredDestruction();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void FreeObject(SceneObject& object);
    void BeginTeardown() { ++teardownDepth; }
    void EndTeardown();
    void DoLoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(Scene& scene);
    void AdvanceAsyncLoads();
    int BuildIndexOf(const std::string& name) const;

    template <class T> static constexpr char SystemKey = 0; // its address identifies T
    struct SystemLookup {
        const void* key;
        void* system; // a T* for the key's T, or null
    };

    TimeState time;
    RoutineScheduler routines{*this};
    std::vector<std::unique_ptr<EngineSystem>> systems;
    mutable std::vector<SystemLookup> systemLookups;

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
    std::vector<Ref<Object>> destroyBatch; // the queue being run
    std::vector<TimedDestroy> timedDestroys;
    std::vector<Ref<Object>> dueDestroys;
    struct TeardownScratch;
    std::vector<std::unique_ptr<TeardownScratch>> scratchPool; // reused buffers, one per nested teardown
    int teardownDepth = 0;
    bool drainingTeardown = false;
    std::vector<Ref<Object>> afterTeardown; // destroy requests that wait for the one under way
    Scene* landingScene = nullptr;          // while the old scene unloads
    int loadDepth = 0;
    int wakeDepth = 0;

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
