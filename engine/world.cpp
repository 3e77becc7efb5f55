#include "engine/world.h"

#include "engine/component.h"
#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

namespace Engine {
namespace {

World* current = nullptr;

struct Visit {
    SceneObject* object;
    size_t next;
};

// Post-order: children before their parent (no recursion, so deep trees are fine).
void CollectSubtree(SceneObject& root, std::vector<Ref<SceneObject>>& out, std::vector<Visit>& stack)
{
    stack.assign(1, Visit{&root, 0});
    while (!stack.empty()) {
        Visit& top = stack.back();
        const auto& children = top.object->GetTransform().GetChildren();
        if (top.next < children.size()) {
            SceneObject& child = children[top.next++]->GetSceneObject();
            stack.push_back({&child, 0});
        } else {
            out.emplace_back(top.object);
            stack.pop_back();
        }
    }
}

void CollectSubtree(SceneObject& root, std::vector<Ref<SceneObject>>& out)
{
    std::vector<Visit> stack;
    CollectSubtree(root, out, stack);
}

// Leaves the frame on every path out of it, so the next frame runs.
struct InFrameScope {
    bool& flag;
    explicit InFrameScope(bool& f) : flag(f) { flag = true; }
    ~InFrameScope() { flag = false; }
};
struct PhysicsStepScope {
    TimeState& time;
    explicit PhysicsStepScope(TimeState& t) : time(t) { time.inPhysicsStep = true; }
    ~PhysicsStepScope() { time.inPhysicsStep = false; }
};
struct ScopedCount {
    int& count;
    explicit ScopedCount(int& c) : count(c) { ++count; }
    ~ScopedCount() { --count; }
};

} // namespace

std::string SystemCallName(const EngineSystem& system, std::string_view what)
{
    const char* mangled = typeid(system).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name + "." + std::string(what);
}

// Buffers of one destruction: the subtree, children first, and a snapshot of each object's
// components (components added meanwhile are never created, so they need no destroy call).
struct World::TeardownScratch {
    std::vector<Ref<SceneObject>> order;
    std::vector<Visit> stack;
    std::vector<Ref<Component>> components;
    std::vector<size_t> firsts; // per object in order: its first entry in components; then the end
};

// Calls the protected lifecycle hooks; a friend of Component and Behaviour through LifecycleAccess's
// neighbour, World.
struct WorldCalls {
    static void Created(Component& c)
    {
        GuardedCall(c, "OnCreated", [&] { c.OnCreated(); });
    }
    static void Enabled(Component& c)
    {
        GuardedCall(c, "OnEnabled", [&] { c.OnEnabled(); });
    }
    static void Disabled(Component& c)
    {
        GuardedCall(c, "OnDisabled", [&] { c.OnDisabled(); });
    }
    static void Destroyed(Component& c)
    {
        GuardedCall(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    }
};

World::World()
{
    previous = current;
    current = this;
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent->loaded = true;
    persistentScene = persistent.get();
    scenes.push_back(std::move(persistent));
    auto untitled = std::make_unique<Scene>("Untitled", -1);
    untitled->loaded = true;
    activeScene = untitled.get();
    scenes.push_back(std::move(untitled));
    dormantScene = std::make_unique<Scene>("Dormant", -1);
}

World::~World()
{
    // Tear down as an application quit does: every object is disabled and destroyed, also those
    // that destroy calls create.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
            const auto& roots = (*it)->GetRootObjects();
            std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
            for (auto& root : refs)
                if (SceneObject* object = root.Get()) {
                    any = true;
                    DestroyObjectNow(*object);
                }
        }
        if (!any) break;
    }
    routines.Clear();
    // Systems go before the leftover objects; lookups made meanwhile find none.
    auto dyingSystems = std::move(systems);
    systems.clear();
    systemLookups.clear();
    dyingSystems.clear();
    systemLookups.clear();
    objects.clear();
    assets.clear();
    if (current == this) current = previous;
}

World& World::Current()
{
    if (current == nullptr) throw std::logic_error("No engine world is running.");
    return *current;
}

World* World::CurrentOrNull()
{
    return current;
}

SceneObject& World::CreateObject(std::string name, Scene* scene)
{
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& ref = *object;
    ref.world = this;
    ref.storageIndex = objects.size();
    objects.push_back(std::move(object));

    auto transform = std::make_unique<Transform>();
    transform->owner = &ref;
    ref.transform = transform.get();
    ref.components.push_back(std::move(transform));

    RootAdded(ref, scene != nullptr ? scene : activeScene);
    if (ref.scene == dormantScene.get()) {
        ref.held = true; // for good: dormant objects never wake
    } else if (batchDepth > 0) {
        ref.held = true;
        batchRoots.emplace_back(&ref);
    }
    ref.RefreshActivity();
    return ref;
}

Object& World::AdoptAsset(std::unique_ptr<Object> asset)
{
    Object& ref = *asset;
    assets.push_back(std::move(asset));
    return ref;
}

void World::BeginBatch()
{
    ++batchDepth;
}

void World::EndBatch()
{
    if (batchDepth <= 0) {
        Log::Error("EndBatch without BeginBatch.");
        return;
    }
    if (--batchDepth > 0) return;
    auto held = std::move(batchRoots);
    batchRoots.clear();
    for (auto& ref : held)
        if (SceneObject* object = ref.Get()) object->held = false;
    ++wakeDepth;
    for (auto& ref : held)
        if (SceneObject* object = ref.Get()) object->RefreshActivity();
    --wakeDepth;
}

void World::RootAdded(SceneObject& object, Scene* scene)
{
    if (scene == nullptr) scene = activeScene;
    // Never into a scene that is going away: the one being loaded takes it.
    if (scene->unloading) scene = landingScene != nullptr ? landingScene : persistentScene;
    object.scene = scene;
    scene->AddRoot(object);
}

void World::RootRemoved(SceneObject& object)
{
    if (object.scene != nullptr) object.scene->RemoveRoot(object);
    object.scene = nullptr;
}

bool World::SaveFromTeardown(SceneObject& object)
{
    Transform* parent = object.transform->parent;
    if (object.teardown != SceneObject::Teardown::Disabling || parent == nullptr ||
        !parent->GetSceneObject().IsBeingDestroyed()) {
        Log::Error("Cannot re-parent '" + object.GetName() + "' because it is being destroyed.");
        return false;
    }
    std::vector<Ref<SceneObject>> subtree;
    CollectSubtree(object, subtree);
    for (auto& ref : subtree)
        ref.Get()->teardown = SceneObject::Teardown::None;
    return true;
}

void World::ActivateComponent(Component& component)
{
    SceneObject& owner = *component.owner;
    if (!owner.activeInHierarchy || component.destroyQueued || component.dying ||
        owner.teardown != SceneObject::Teardown::None)
        return;
    Ref<Component> self(component);
    if (!component.created) {
        component.created = true;
        WorldCalls::Created(component);
        if (!self || !owner.activeInHierarchy) return;
    }
    if (component.IsEnabledSelf() && !component.enabledInvoked) {
        component.enabledInvoked = true;
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) RegisterBehaviour(*behaviour);
        WorldCalls::Enabled(component);
    }
}

void World::DeactivateComponent(Component& component)
{
    if (!component.enabledInvoked) return;
    component.enabledInvoked = false;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) UnregisterBehaviour(*behaviour);
    WorldCalls::Disabled(component);
}

void World::RegisterBehaviour(Behaviour& behaviour)
{
    if (behaviour.frameSlot < 0) {
        behaviour.frameSlot = static_cast<int>(frameList.size());
        frameList.push_back(&behaviour);
    }
    if (!behaviour.started) startQueue.emplace_back(&behaviour);
}

void World::UnregisterBehaviour(Behaviour& behaviour)
{
    if (behaviour.frameSlot >= 0) {
        frameList[static_cast<size_t>(behaviour.frameSlot)] = nullptr;
        behaviour.frameSlot = -1;
        frameListHoles = true;
    }
}

void World::CompactFrameList()
{
    if (!frameListHoles || iterating > 0) return;
    size_t out = 0;
    for (Behaviour* behaviour : frameList)
        if (behaviour != nullptr) {
            behaviour->frameSlot = static_cast<int>(out);
            frameList[out++] = behaviour;
        }
    frameList.resize(out);
    frameListHoles = false;
}

size_t World::ActiveBehaviourCount() const
{
    return static_cast<size_t>(std::count_if(frameList.begin(), frameList.end(), [](Behaviour* b) { return b; }));
}

template <class Call> void World::ForEachStartedBehaviour(Call call, const char* what)
{
    {
        ScopedCount walking(iterating);
        // Behaviours enabled during the walk are appended and not started yet, so the bound is safe.
        for (size_t i = 0, n = frameList.size(); i < n; ++i) {
            Behaviour* behaviour = frameList[i];
            if (behaviour == nullptr || !behaviour->started) continue;
            GuardedCall(*behaviour, what, [&] { call(*behaviour); });
        }
    }
    CompactFrameList();
}

template <class Hook> void World::ForEachSystem(Hook hook, const char* what)
{
    // By index: a system may install another one from inside its hook.
    for (size_t i = 0; i < systems.size(); ++i) {
        EngineSystem& system = *systems[i];
        try {
            hook(system);
        } catch (...) {
            // The name is built only on failure: hooks run several times a frame.
            GuardedCall(SystemCallName(system, what), [] { throw; });
        }
    }
}

void World::RunFirstFrameCalls()
{
    starting.swap(startQueue);
    for (auto& ref : starting) {
        Behaviour* behaviour = ref.Get();
        if (behaviour == nullptr || behaviour->started || !behaviour->enabledInvoked) continue;
        behaviour->started = true;
        GuardedCall(*behaviour, "OnFirstFrame", [&] { behaviour->OnFirstFrame(); });
    }
    starting.clear();
}

void World::RunPhysicsSteps()
{
    time.fixedAccumulator += time.deltaTime;
    // A little slack so that accumulated rounding does not drop a step.
    const double step = time.fixedDeltaTime;
    // At most the steps of one maximum delta: a long frame never snowballs into more work.
    const double stepsPerMaximum = step > 0.0 ? std::ceil(time.maximumDeltaTime / step - 1e-4) : 0.0;
    const int64_t maxSteps = static_cast<int64_t>(std::clamp(stepsPerMaximum, 1.0, 1e6));
    int64_t steps = 0;
    while (step > 0.0 && time.fixedAccumulator + 1e-7 >= step) {
        if (steps++ == maxSteps) {
            time.fixedAccumulator = 0.0; // the owed time is dropped, as the clamped frame time is
            break;
        }
        time.fixedAccumulator -= step;
        time.fixedTime += step;
        ++time.physicsStepCount;
        PhysicsStepScope inStep(time);
        ForEachSystem([&](EngineSystem& s) { s.OnPhysicsStep(time.fixedDeltaTime); }, "OnPhysicsStep");
        ForEachStartedBehaviour([](Behaviour& b) { b.OnPhysicsStep(); }, "OnPhysicsStep");
        routines.RunPhysicsWaits();
    }
    if (time.fixedAccumulator < 0.0) time.fixedAccumulator = 0.0;
}

void World::Frame(float unscaledSeconds)
{
    if (inFrame) {
        Log::Error("World::Frame called inside a frame.");
        return;
    }
    InFrameScope frameScope(inFrame);
    if (!std::isfinite(unscaledSeconds)) {
        Log::Error("World::Frame: the frame time is not a finite number; the frame runs with 0.");
        unscaledSeconds = 0.0f;
    }
    unscaledSeconds = std::max(0.0f, unscaledSeconds);
    time.unscaledDeltaTime = unscaledSeconds;
    time.deltaTime = std::min(unscaledSeconds, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += unscaledSeconds;
    ++time.frameCount;

    ForEachSystem([](EngineSystem& s) { s.OnFrameBegin(); }, "OnFrameBegin");
    AdvanceAsyncLoads();
    RunPhysicsSteps();
    RunFirstFrameCalls();
    ForEachStartedBehaviour([](Behaviour& b) { b.OnFrame(); }, "OnFrame");
    routines.RunFrameWaits();
    ForEachSystem([](EngineSystem& s) { s.OnAfterRoutines(); }, "OnAfterRoutines");
    ForEachStartedBehaviour([](Behaviour& b) { b.OnLateFrame(); }, "OnLateFrame");
    routines.RunEndOfFrameWaits();
    RunDeferredDestruction();
    if (!pendingScene.empty()) {
        std::string name = std::move(pendingScene);
        pendingScene.clear();
        DoLoadScene(name);
    }
    ForEachSystem([](EngineSystem& s) { s.OnFrameEnd(); }, "OnFrameEnd");
    ForEachSystem([](EngineSystem& s) { s.OnRender(); }, "OnRender");
}

void World::Destroy(Object* object, float delaySeconds)
{
    if (!Object::IsAlive(object)) return;
    if (delaySeconds > 0.0f) {
        timedDestroys.push_back({Ref<Object>(object), time.time + delaySeconds});
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        if (sceneObject->destroyQueued) return;
        sceneObject->destroyQueued = true;
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Log::Error("Destroying the Transform of '" + component->GetName() +
                       "' is not allowed; destroy the object instead.");
            return;
        }
        if (component->destroyQueued) return;
        component->destroyQueued = true;
    }
    destroyQueue.emplace_back(object);
}

void World::DestroyImmediate(Object* object)
{
    if (!Object::IsAlive(object)) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Log::Error("Destroying the Transform of '" + component->GetName() +
                       "' is not allowed; destroy the object instead.");
            return;
        }
        DestroyComponentNow(*component);
    } else {
        auto it = std::find_if(assets.begin(), assets.end(), [&](const auto& a) { return a.get() == object; });
        if (it != assets.end())
            assets.erase(it);
        else
            object->ReleaseAnchor();
    }
}

void World::RunDeferredDestruction()
{
    if (!timedDestroys.empty()) {
        // One pass: keep the waiting ones in order, then queue the due ones.
        size_t kept = 0;
        for (TimedDestroy& entry : timedDestroys) {
            if (!entry.target) continue;
            if (time.time >= entry.time)
                dueDestroys.push_back(std::move(entry.target));
            else
                timedDestroys[kept++] = std::move(entry);
        }
        timedDestroys.resize(kept);
        for (auto& ref : dueDestroys)
            Destroy(ref.Get());
        dueDestroys.clear();
    }
    // Destroy calls made by the destroy callbacks are honoured in the same frame.
    // The two lists swap and keep their capacity: freeing a long list each frame costs more than
    // the destruction itself once the allocator merges what the objects gave back.
    for (int round = 0; round < 16 && !destroyQueue.empty(); ++round) {
        destroyBatch.swap(destroyQueue);
        for (auto& ref : destroyBatch) {
            if (Object* object = ref.Get()) DestroyImmediate(object);
            ref.Reset(); // while its anchor is still in the cache
        }
        destroyBatch.clear();
    }
    // Routines stopped by the destruction are freed now, next to what their hosts gave back.
    routines.Compact();
}

void World::DestroyObjectNow(SceneObject& root)
{
    if (root.IsBeingDestroyed()) {
        afterTeardown.emplace_back(&root); // freed by then unless saved
        return;
    }
    std::unique_ptr<TeardownScratch> scratch;
    if (scratchPool.empty()) {
        scratch = std::make_unique<TeardownScratch>();
    } else {
        scratch = std::move(scratchPool.back());
        scratchPool.pop_back();
    }
    auto& order = scratch->order;
    auto& components = scratch->components;
    auto& firsts = scratch->firsts;
    auto release = [&] {
        order.clear();
        components.clear();
        firsts.clear();
        scratchPool.push_back(std::move(scratch));
    };
    CollectSubtree(root, order, scratch->stack);
    for (auto& ref : order)
        if (SceneObject* object = ref.Get(); object->IsBeingDestroyed() || object->componentsDying > 0) {
            // Part of the subtree is in its own destroy calls: free nothing under them.
            afterTeardown.emplace_back(&root);
            release();
            return;
        }
    BeginTeardown();
    for (auto& ref : order)
        ref.Get()->teardown = SceneObject::Teardown::Disabling;

    // Disable the whole subtree, children first, then the destroy calls, children first. An object
    // re-parented out meanwhile (saved) is skipped from then on.
    for (auto& ref : order) {
        firsts.push_back(components.size());
        SceneObject* object = ref.Get();
        if (object == nullptr || object->teardown != SceneObject::Teardown::Disabling) continue;
        object->activeInHierarchy = false;
        size_t first = components.size();
        for (const auto& component : object->components)
            components.emplace_back(component.get());
        for (size_t i = first; i < components.size(); ++i) {
            if (object->teardown != SceneObject::Teardown::Disabling) break;
            if (Component* component = components[i].Get()) {
                DeactivateComponent(*component);
                if (auto* behaviour = dynamic_cast<Behaviour*>(component)) routines.StopAll(*behaviour);
            }
        }
    }
    firsts.push_back(components.size());
    for (auto& ref : order)
        if (SceneObject* object = ref.Get(); object && object->teardown == SceneObject::Teardown::Disabling)
            object->teardown = SceneObject::Teardown::Destroying;
    for (size_t o = 0; o < order.size(); ++o) {
        SceneObject* object = order[o].Get();
        if (object == nullptr || object->teardown != SceneObject::Teardown::Destroying) continue;
        for (size_t i = firsts[o]; i < firsts[o + 1]; ++i)
            if (Component* component = components[i].Get(); component && component->created) {
                component->created = false;
                WorldCalls::Destroyed(*component);
            }
    }

    if (root.IsAlive()) {
        Transform& transform = root.GetTransform();
        if (Transform* parent = transform.GetParent())
            parent->RemoveChild(transform);
        else
            RootRemoved(root);
        transform.parent = nullptr;
    }
    for (auto& ref : order)
        if (SceneObject* object = ref.Get(); object && object->teardown == SceneObject::Teardown::Destroying)
            FreeObject(*object);
    release();
    EndTeardown();
}

void World::DestroyComponentNow(Component& component)
{
    if (component.dying) return; // asked again from its own calls
    SceneObject& owner = *component.owner;
    if (owner.IsBeingDestroyed()) {
        afterTeardown.emplace_back(&component);
        return;
    }
    BeginTeardown();
    component.dying = true;
    component.destroyQueued = true;
    ++owner.componentsDying; // keeps the owner from being freed under the calls
    DeactivateComponent(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) routines.StopAll(*behaviour);
    if (component.created) {
        component.created = false;
        WorldCalls::Destroyed(component);
    }
    --owner.componentsDying;
    auto& list = owner.components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
    EndTeardown();
}

void World::EndTeardown()
{
    if (--teardownDepth > 0 || drainingTeardown) return;
    drainingTeardown = true;
    for (int round = 0; round < 16 && !afterTeardown.empty(); ++round) {
        auto batch = std::move(afterTeardown);
        afterTeardown.clear();
        for (auto& ref : batch)
            if (Object* object = ref.Get()) DestroyImmediate(object);
    }
    // Requests still chained after that many rounds wait for the frame's deferred destruction.
    for (auto& ref : afterTeardown)
        if (Object* object = ref.Get()) Destroy(object);
    afterTeardown.clear();
    drainingTeardown = false;
}

void World::FreeObject(SceneObject& object)
{
    size_t index = object.storageIndex;
    if (index >= objects.size() || objects[index].get() != &object) return;
    if (index != objects.size() - 1) {
        std::swap(objects[index], objects.back());
        objects[index]->storageIndex = index;
    }
    std::unique_ptr<SceneObject> dying = std::move(objects.back());
    objects.pop_back();
    dying.reset();
}

void Destroy(Object* object, float delaySeconds)
{
    if (World* world = World::CurrentOrNull()) world->Destroy(object, delaySeconds);
}

void DestroyImmediate(Object* object)
{
    if (World* world = World::CurrentOrNull()) world->DestroyImmediate(object);
}

} // namespace Engine
