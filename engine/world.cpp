/*
 * Owns the scenes, objects and assets of a running engine and drives them through creation, frames
 * and destruction. Activating a component registers a behaviour in `frameList` and queues its
 * first-frame call; Frame then walks that list, and deactivating empties the slot again. Destroy
 * only marks and queues, RunDeferredDestruction drains the queue late in the frame, and
 * DestroyImmediate does the actual work. Lifecycle hooks can create, move or destroy objects at
 * almost any point, so flags are set before the hook they guard and Refs are used to find out what
 * survived it.
 */
#include "engine/world.h"

#include "engine/component.h"
#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/scene_object.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Top of a stack of worlds linked through `previous`: constructing one makes it current,
// destroying it brings the earlier one back.
World* current = nullptr;

// Post-order: children before their parent.
void CollectSubtree(SceneObject& object, std::vector<Ref<SceneObject>>& out)
{
    for (Transform* child : object.GetTransform().GetChildren())
        CollectSubtree(child->GetSceneObject(), out);
    // Refs rather than pointers, because the hooks that run while the list is walked may free
    // objects still on it.
    out.emplace_back(&object);
}

} // namespace

// Calls the protected lifecycle hooks; a friend of Component and Behaviour through LifecycleAccess's
// neighbour, World.
struct WorldCalls {
    static void Created(Component& c)
    {
        // The guard keeps one throwing hook from cutting short the activation or teardown walk
        // that called it.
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
    // Kept out of `scenes`, so neither GetLoadedScenes nor the teardown loop in the destructor
    // sees it.
    dormantScene = std::make_unique<Scene>("Dormant", -1);
}

World::~World()
{
    // Tear down as an application quit does: every object is disabled and destroyed.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        // Copied first, because destroying a root takes it out of the scene's own list. The Refs
        // below cover a root that is destroyed by another root's hooks before its turn comes.
        auto roots = (*it)->roots;
        std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
        for (auto& root : refs)
            if (SceneObject* object = root.Get()) DestroyObjectNow(*object);
    }
    routines.Clear();
    systems.clear();
    // Frees whatever the loop above did not reach, such as dormant objects, without lifecycle
    // calls. `current` is still this world until the last step, so hooks that use the global
    // Destroy during teardown reach the right one.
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
    // Must equal the object's index in `objects`; FreeObject relies on it to find the entry
    // without a search.
    ref.storageIndex = objects.size();
    objects.push_back(std::move(object));

    auto transform = std::make_unique<Transform>();
    transform->owner = &ref;
    ref.transform = transform.get();
    // The Transform is owned through `components` like any other component, always as the first
    // entry here; `ref.transform` is only a shortcut to it.
    ref.components.push_back(std::move(transform));

    RootAdded(ref, scene != nullptr ? scene : activeScene);
    // Tested before the batch case, so a dormant object never enters `batchRoots`, where EndBatch
    // would clear its `held` flag. Either flag has to be set before RefreshActivity runs.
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
    // Only the outermost batch wakes objects: with two nested batches the first EndBatch takes the
    // depth from 2 to 1 and returns, the second reaches 0 and goes on.
    if (--batchDepth > 0) return;
    // The list is moved out before any object wakes, so a batch opened by a hook collects into a
    // fresh list and does not disturb this loop.
    auto held = std::move(batchRoots);
    batchRoots.clear();
    // Two passes: every root is released before the first one wakes, so a hook that touches
    // another object of the batch does not find it still held.
    for (auto& ref : held)
        if (SceneObject* object = ref.Get()) object->held = false;
    for (auto& ref : held)
        if (SceneObject* object = ref.Get()) object->RefreshActivity();
}

// Does not check whether the object is already listed, so a root changing scene must go through
// RootRemoved first or it ends up in two root lists.
void World::RootAdded(SceneObject& object, Scene* scene)
{
    if (scene == nullptr) scene = activeScene;
    object.scene = scene;
    scene->roots.push_back(&object);
}

void World::RootRemoved(SceneObject& object)
{
    if (object.scene != nullptr) std::erase(object.scene->roots, &object);
    object.scene = nullptr;
}

// Brings a component up to date with its owner: OnCreated once, then OnEnabled if it is enabled
// and has not had that call yet. Calling it again is harmless, since `created` and
// `enabledInvoked` remember what was done.
void World::ActivateComponent(Component& component)
{
    SceneObject& owner = *component.owner;
    if (!owner.activeInHierarchy || component.destroyQueued) return;
    Ref<Component> self(component);
    if (!component.created) {
        component.created = true;
        WorldCalls::Created(component);
        // OnCreated may have destroyed the component or switched its owner off. `self` is tested
        // first because `owner` may be gone along with it.
        if (!self || !owner.activeInHierarchy) return;
    }
    if (component.IsEnabledSelf() && !component.enabledInvoked) {
        component.enabledInvoked = true;
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) RegisterBehaviour(*behaviour);
        WorldCalls::Enabled(component);
    }
}

// Undoes ActivateComponent's enabling half and does nothing without a matching OnEnabled, so the
// two hooks stay paired.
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
    // A behaviour switched off and on before its first frame is queued twice; RunFirstFrameCalls
    // skips the second entry because `started` is set by then.
    if (!behaviour.started) startQueue.emplace_back(&behaviour);
}

void World::UnregisterBehaviour(Behaviour& behaviour)
{
    if (behaviour.frameSlot >= 0) {
        // The slot is nulled rather than erased, because a walk may be in progress and erasing
        // would shift later behaviours under its index.
        frameList[static_cast<size_t>(behaviour.frameSlot)] = nullptr;
        behaviour.frameSlot = -1;
        frameListHoles = true;
    }
}

void World::CompactFrameList()
{
    // Slots must not move while any walk, including an outer one, is using them. Otherwise the
    // list is packed in order: [A, null, B] becomes [A, B], and B's frameSlot changes from 2 to 1.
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
    // Counts filled slots, since the list's size may include holes. Behaviours still waiting for
    // OnFirstFrame are counted too.
    return static_cast<size_t>(std::count_if(frameList.begin(), frameList.end(), [](Behaviour* b) { return b; }));
}

template <class Call> void World::ForEachStartedBehaviour(Call call, const char* what)
{
    ++iterating;
    // Behaviours enabled during the walk are appended and not started yet, so the bound is safe.
    for (size_t i = 0, n = frameList.size(); i < n; ++i) {
        // Read by index each time: a hook may append to the list and reallocate it, or null a slot
        // that has not been visited yet.
        Behaviour* behaviour = frameList[i];
        if (behaviour == nullptr || !behaviour->started) continue;
        GuardedCall(*behaviour, what, [&] { call(*behaviour); });
    }
    --iterating;
    CompactFrameList();
}

void World::RunFirstFrameCalls()
{
    // After the swap, behaviours enabled by these calls gather in `startQueue` for the next frame
    // instead of growing the list being walked.
    starting.swap(startQueue);
    for (auto& ref : starting) {
        Behaviour* behaviour = ref.Get();
        // An entry disabled while waiting is dropped without loss: `started` is still false, so
        // RegisterBehaviour queues it again when it is next enabled.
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
    // Runs as many whole steps as fit and carries the rest over. With a step of 0.02 and 0.05
    // accumulated, two steps run and 0.01 stays for the next frame; a frame that adds too little
    // runs none. A step of zero or less skips the loop, which would otherwise never end.
    while (step > 0.0 && time.fixedAccumulator + 1e-7 >= step) {
        time.fixedAccumulator -= step;
        time.fixedTime += step;
        ++time.physicsStepCount;
        time.inPhysicsStep = true;
        // By index: a system may install another one from inside its hook.
        for (size_t i = 0; i < systems.size(); ++i)
            systems[i]->OnPhysicsStep(time.fixedDeltaTime);
        ForEachStartedBehaviour([](Behaviour& b) { b.OnPhysicsStep(); }, "OnPhysicsStep");
        routines.RunPhysicsWaits();
        time.inPhysicsStep = false;
    }
    // The slack can let a step run slightly early and leave a tiny negative remainder, which is
    // reset here.
    if (time.fixedAccumulator < 0.0) time.fixedAccumulator = 0.0;
}

void World::Frame(float unscaledSeconds)
{
    if (inFrame) {
        Log::Error("World::Frame called inside a frame.");
        return;
    }
    inFrame = true;
    // Negative time counts as zero, so the clocks do not run backwards on bad input.
    unscaledSeconds = std::max(0.0f, unscaledSeconds);
    time.unscaledDeltaTime = unscaledSeconds;
    // The cap applies before the scale, and only to scaled time. With a maximum of 0.1 and a scale
    // of 0.5, a 2 second stall gives a deltaTime of 0.05 while unscaledDeltaTime stays 2.
    time.deltaTime = std::min(unscaledSeconds, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += unscaledSeconds;
    ++time.frameCount;

    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->OnFrameBegin();
    AdvanceAsyncLoads();
    RunPhysicsSteps();
    RunFirstFrameCalls();
    ForEachStartedBehaviour([](Behaviour& b) { b.OnFrame(); }, "OnFrame");
    routines.RunFrameWaits();
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->OnAfterRoutines();
    ForEachStartedBehaviour([](Behaviour& b) { b.OnLateFrame(); }, "OnLateFrame");
    routines.RunEndOfFrameWaits();
    RunDeferredDestruction();
    if (!pendingScene.empty()) {
        // Taken out before loading, so a scene requested while this load runs is kept for a later
        // frame rather than wiped afterwards.
        std::string name = std::move(pendingScene);
        pendingScene.clear();
        DoLoadScene(name);
    }
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->OnFrameEnd();
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->OnRender();
    inFrame = false;
}

void World::Destroy(Object* object, float delaySeconds)
{
    if (!Object::IsAlive(object)) return;
    if (delaySeconds > 0.0f) {
        // A delayed request does not set `destroyQueued`, so a plain Destroy can still take the
        // object earlier. At time 10 with a delay of 2 it falls due at 12 on the scaled clock,
        // which stands still while timeScale is 0.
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
    // Assets carry no queued flag and may appear twice; the second Ref reads null once the first
    // entry has freed the object.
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
        for (size_t i = 0; i < timedDestroys.size();) {
            if (!timedDestroys[i].target) {
                // Erasing moves the next entry into position i, so i only advances when an entry
                // is kept.
                timedDestroys.erase(timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (time.time >= timedDestroys[i].time) {
                Object* target = timedDestroys[i].target.Get();
                timedDestroys.erase(timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
                // With no delay given this goes to `destroyQueue`, which is drained just below, so
                // a due object dies in this same frame.
                Destroy(target);
            } else {
                ++i;
            }
        }
    }
    // Destroy calls made by the destroy callbacks are honoured in the same frame.
    for (int round = 0; round < 16 && !destroyQueue.empty(); ++round) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : batch)
            if (Object* object = ref.Get()) DestroyImmediate(object);
    }
}

void World::DestroyObjectNow(SceneObject& root)
{
    root.destroyQueued = true;
    std::vector<Ref<SceneObject>> order;
    CollectSubtree(root, order);

    // Disable the whole subtree, children first, then the destroy calls, children first.
    for (auto& ref : order) {
        SceneObject* object = ref.Get();
        if (object == nullptr) continue;
        object->destroyQueued = true;
        bool wasActive = object->activeInHierarchy;
        // Cleared before the disable hooks, so an ActivateComponent call made from one of them
        // returns at once. `wasActive` keeps the old value, because inactive objects get no
        // disable calls.
        object->activeInHierarchy = false;
        // Hooks may add or remove components, so the walk uses its own list of Refs instead of the
        // live vector.
        std::vector<Ref<Component>> list(object->components.size());
        for (size_t i = 0; i < list.size(); ++i)
            list[i] = Ref<Component>(object->components[i].get());
        for (auto& c : list)
            if (Component* component = c.Get()) {
                if (wasActive) DeactivateComponent(*component);
                if (auto* behaviour = dynamic_cast<Behaviour*>(component)) routines.StopAll(*behaviour);
            }
    }
    // A disable call may move objects out of the dying subtree (pooled objects going home): they live on.
    std::vector<Ref<SceneObject>> remaining;
    if (root.IsAlive()) CollectSubtree(root, remaining);
    if (remaining.size() != order.size()) {
        auto stays = [&](const SceneObject* object) {
            return std::any_of(remaining.begin(), remaining.end(), [&](const auto& r) { return r.Get() == object; });
        };
        // All survivors are unmarked before any is refreshed, because the loop below reads the
        // flag of each survivor's parent, which may have moved out together with it.
        for (auto& ref : order)
            if (SceneObject* object = ref.Get(); object && !stays(object)) object->destroyQueued = false;
        for (auto& ref : order) {
            SceneObject* object = ref.Get();
            if (object == nullptr || stays(object)) continue;
            Transform* parent = object->GetTransform().GetParent();
            bool movedRoot = parent == nullptr || !stays(&parent->GetSceneObject());
            if (movedRoot && (parent == nullptr || !parent->GetSceneObject().destroyQueued)) object->RefreshActivity();
        }
        // From here on only objects still under the root get destroy calls and are freed.
        order = std::move(remaining);
    }
    for (auto& ref : order) {
        SceneObject* object = ref.Get();
        if (object == nullptr) continue;
        std::vector<Ref<Component>> list(object->components.size());
        for (size_t i = 0; i < list.size(); ++i)
            list[i] = Ref<Component>(object->components[i].get());
        for (auto& c : list)
            if (Component* component = c.Get(); component && component->created) {
                // Cleared first, so a nested destruction started from OnDestroyed does not call
                // the hook twice. Components that never had OnCreated get no OnDestroyed either.
                component->created = false;
                WorldCalls::Destroyed(*component);
            }
    }

    // Only the root has a link from outside the subtree, in its parent's children or its scene's
    // roots. That link must go before the memory does.
    if (root.IsAlive()) {
        Transform& transform = root.GetTransform();
        if (Transform* parent = transform.GetParent())
            std::erase(parent->children, &transform);
        else
            RootRemoved(root);
        transform.parent = nullptr;
    }
    for (auto& ref : order)
        if (SceneObject* object = ref.Get()) FreeObject(*object);
}

void World::DestroyComponentNow(Component& component)
{
    Ref<Component> self(component);
    component.destroyQueued = true;
    DeactivateComponent(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) routines.StopAll(*behaviour);
    if (self && component.created) {
        component.created = false;
        WorldCalls::Destroyed(component);
    }
    // The hooks may already have destroyed the component, and then neither it nor its owner may be
    // read.
    if (!self) return;
    auto& list = component.owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    // The owner's list holds the component, so erasing the entry is what frees it.
    if (it != list.end()) list.erase(it);
}

// Removes an entry in constant time by swapping it with the last one: freeing index 1 of [A, B, C,
// D] leaves [A, D, C], with D's storageIndex changed from 3 to 1. The order of `objects` is
// therefore not stable.
void World::FreeObject(SceneObject& object)
{
    size_t index = object.storageIndex;
    if (index >= objects.size() || objects[index].get() != &object) return;
    if (index != objects.size() - 1) {
        std::swap(objects[index], objects.back());
        objects[index]->storageIndex = index;
    }
    // Taken out of the vector before its destructor runs, so code reached from there sees
    // `objects` already complete and consistent.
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
