/*
 * Checks when the world creates, enables, starts, runs, disables and destroys components, and in
 * what order across a hierarchy. Probe components append their calls to one shared journal, and
 * the tests compare it with an exact sequence or its last entry. Creation and activation act at
 * once unless a batch holds them back, whereas Destroy only takes effect when Step finishes the
 * frame. Tests therefore hold a Ref to anything they still ask about after its destruction. The
 * last tests cover the clock and systems added while a frame runs.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// One list for all probes shows the order between objects, not just within one. It outlives each
// test, so the fixture empties it first.
std::vector<std::string> journal;

// Writes every lifecycle call to the journal as "<name>.<call>".
class Probe : public Behaviour {
    ENG_OBJECT(Probe, Behaviour)
public:
    explicit Probe(std::string tag = "p") : tagName(std::move(tag)) {}
    std::string tagName;
    // Frame calls are counted and not written to the journal, so the expected sequences do not
    // depend on how many frames ran.
    int frames = 0;

protected:
    void OnCreated() override { journal.push_back(tagName + ".created"); }
    void OnEnabled() override { journal.push_back(tagName + ".enabled"); }
    void OnFirstFrame() override { journal.push_back(tagName + ".first"); }
    void OnFrame() override { ++frames; }
    void OnDisabled() override { journal.push_back(tagName + ".disabled"); }
    void OnDestroyed() override { journal.push_back(tagName + ".destroyed"); }
};

class Thrower : public Behaviour {
    ENG_OBJECT(Thrower, Behaviour)
protected:
    void OnFrame() override { throw std::runtime_error("boom"); }
};

// Creates a new object with a Probe in its frame call, once.
class Spawner : public Behaviour {
    ENG_OBJECT(Spawner, Behaviour)
public:
    // Null until the first frame call; the check in OnFrame uses this to spawn only once.
    Probe* spawned = nullptr;
    int64_t spawnFrame = 0;

protected:
    void OnFrame() override
    {
        if (spawned == nullptr) {
            spawned = &SceneObject::Create("spawned").AddComponent<Probe>("s");
            spawnFrame = Time::FrameCount();
        }
    }
};

class WorldTest : public EngineTest {
protected:
    void SetUp() override { journal.clear(); }
};

} // namespace

TEST_F(WorldTest, ComponentOnActiveObjectIsCreatedAndEnabledAtOnceAndStartsNextFrame)
{
    // Both calls have run by the time AddComponent returns. The first-frame call waits for Step,
    // and the ordinary frame call follows within that same step, hence one frame.
    auto& probe = SceneObject::Create("a").AddComponent<Probe>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.created", "a.enabled"}));
    Step();
    EXPECT_EQ(journal.back(), "a.first");
    EXPECT_EQ(probe.frames, 1);
}

TEST_F(WorldTest, DestroyWaitsForTheEndOfTheFrameAndDisablesBeforeDestroying)
{
    auto& parent = SceneObject::Create("parent");
    parent.AddComponent<Probe>("parent");
    auto& child = SceneObject::Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<Probe>("child");
    Step();
    journal.clear();

    // The plain references dangle once the objects are gone; a Ref can still be asked whether its
    // target lives.
    Ref<SceneObject> parentRef(parent), childRef(child);
    Destroy(&parent);
    EXPECT_TRUE(parentRef.IsAlive()) << "destruction is deferred";
    EXPECT_TRUE(journal.empty());
    // The whole subtree is disabled before anything in it is destroyed, and both passes go from
    // child to parent. A disable call can therefore still reach its parent and siblings.
    Step();
    EXPECT_FALSE(parentRef.IsAlive());
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"child.disabled", "parent.disabled", "child.destroyed", "parent.destroyed"}));
}

TEST_F(WorldTest, RefToDestroyedObjectReadsAbsentAndThrowsOnUse)
{
    auto& probe = SceneObject::Create("a").AddComponent<Probe>();
    Ref<Probe> ref(probe);
    // The copy is made while the object lives and must notice the destruction just as the first
    // one does.
    Ref<Probe> copy = ref;
    EXPECT_TRUE(ref);
    DestroyImmediate(&probe);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy.IsAlive());
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    // Access through a dead Ref throws instead of touching freed memory, and an unset Ref gives
    // the same error.
    EXPECT_THROW((void)ref->frames, MissingReferenceError);
    EXPECT_THROW((void)Ref<Probe>()->frames, MissingReferenceError);
}

TEST_F(WorldTest, ObjectCreatedDuringAFrameGetsItsFirstFrameCallOnTheNextFrame)
{
    auto& spawner = SceneObject::Create("spawner").AddComponent<Spawner>();
    Step(); // spawner starts and spawns
    ASSERT_NE(spawner.spawned, nullptr);
    // The spawned component already exists but must not join the frame that is still running, so
    // it has neither started nor counted a frame.
    EXPECT_FALSE(spawner.spawned->HasStarted());
    EXPECT_EQ(spawner.spawned->frames, 0);
    Step();
    EXPECT_TRUE(spawner.spawned->HasStarted());
    EXPECT_EQ(spawner.spawned->frames, 1);
}

TEST_F(WorldTest, ExceptionInOneFrameCallIsLoggedAndTheNextComponentStillRuns)
{
    auto& object = SceneObject::Create("a");
    // Added before the probe so that its exception comes first and could cut off the calls after
    // it.
    object.AddComponent<Thrower>();
    auto& after = object.AddComponent<Probe>();
    Step(3);
    EXPECT_EQ(after.frames, 3);
    // Three errors in three steps show that a component which throws is not switched off. The
    // message joins type, call and exception text.
    EXPECT_EQ(log.Count(LogLevel::Error, "Thrower.OnFrame: boom"), 3);
}

TEST_F(WorldTest, DeactivationDisablesTheSubtreeChildrenFirstAndReactivationEnablesParentsFirst)
{
    auto& root = SceneObject::Create("root");
    root.AddComponent<Probe>("root");
    auto& child = SceneObject::Create("child");
    child.GetTransform().SetParent(&root.GetTransform());
    auto& childProbe = child.AddComponent<Probe>("child");
    journal.clear();

    // Only the root's own flag changes. The child keeps its flag and becomes inactive through its
    // parent, which is why reactivating the root is enough to wake it.
    root.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.disabled", "root.disabled"}));
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    Step();
    // The child was disabled before any step ran, so it has had no frame call at all.
    EXPECT_EQ(childProbe.frames, 0);

    journal.clear();
    root.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.enabled", "child.enabled"}));
}

TEST_F(WorldTest, ComponentOfAnInactiveObjectIsCreatedOnlyWhenTheObjectActivates)
{
    auto& object = SceneObject::Create("a");
    object.SetActive(false);
    // On an inactive object even the created call is held back, and disabling the component in the
    // meantime must not trigger it.
    auto& probe = object.AddComponent<Probe>("a");
    probe.SetEnabled(false);
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.created"})) << "a disabled component is created, not enabled";
    // The object is active by now, so the enabled call comes at once, without a step.
    probe.SetEnabled(true);
    EXPECT_EQ(journal.back(), "a.enabled");
}

TEST_F(WorldTest, ReparentingAChildOutOfADyingHierarchySavesIt)
{
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    Ref<SceneObject> childRef(child);
    // The children are not fixed at this call. What belongs to the hierarchy is settled when the
    // frame ends, so a child detached before then survives and is the scene's only root.
    Destroy(&parent);
    child.GetTransform().SetParent(nullptr);
    Step();
    EXPECT_TRUE(childRef.IsAlive());
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 1);
}

namespace {
// When disabled, sends a child of its object home (as a pool takes back what lies on a level).
class SendsChildHome : public Behaviour {
    ENG_OBJECT(SendsChildHome, Behaviour)
public:
    // Held as Ref so that a child destroyed earlier reads as absent and OnDisabled can simply
    // return.
    Ref<SceneObject> child;
    Ref<SceneObject> home;

protected:
    void OnDisabled() override
    {
        if (!child) return;
        // Changes the hierarchy while it is being torn down: this runs between the disable calls
        // and the destroy calls of the same subtree.
        child->GetTransform().SetParent(&home->GetTransform());
        child->SetActive(false);
    }
};
} // namespace

TEST_F(WorldTest, AChildMovedOutByADisableCallOfItsDyingHierarchyLivesOn)
{
    auto& home = SceneObject::Create("home");
    auto& level = SceneObject::Create("level");
    auto& wave = SceneObject::Create("wave");
    auto& enemy = SceneObject::Create("enemy");
    wave.GetTransform().SetParent(&level.GetTransform());
    enemy.GetTransform().SetParent(&wave.GetTransform());
    // The sender sits on the middle object. Children are disabled first, so the enemy has had its
    // own disable call when the sender moves it.
    auto& sender = wave.AddComponent<SendsChildHome>();
    sender.child = Ref<SceneObject>(enemy);
    sender.home = Ref<SceneObject>(home);
    auto& probe = enemy.AddComponent<Probe>("e");
    Ref<SceneObject> enemyRef(enemy);
    journal.clear();

    Destroy(&level);
    Step();
    ASSERT_TRUE(enemyRef.IsAlive());
    EXPECT_EQ(enemy.GetTransform().GetParent(), &home.GetTransform());
    // The enemy must be listed under its new parent too, not just point to it.
    EXPECT_EQ(home.GetTransform().GetChildCount(), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "e.destroyed"), 0) << "spared from the destroy calls";
    EXPECT_FALSE(enemy.IsActiveInHierarchy());
    enemy.SetActive(true); // handed out again: it wakes like any object
    EXPECT_EQ(journal.back(), "e.enabled");
    Step();
    EXPECT_GT(probe.frames, 0);
    // The enemy now belongs to home and goes with it, so having been spared once gives no lasting
    // protection.
    Destroy(&home);
    Step();
    EXPECT_FALSE(enemyRef.IsAlive());
}

TEST_F(WorldTest, DestroyingOneComponentLeavesTheObject)
{
    auto& object = SceneObject::Create("a");
    auto& probe = object.AddComponent<Probe>("a");
    Destroy(&probe);
    // The deferral holds for single components as well: lookups still find the probe until the
    // step completes.
    EXPECT_NE(object.GetComponent<Probe>(), nullptr) << "still there until the frame ends";
    Step();
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(journal.back(), "a.destroyed");
    EXPECT_TRUE(object.IsAlive());
}

TEST_F(WorldTest, TimedDestroyHappensAfterTheDelayInScaledTime)
{
    auto& object = SceneObject::Create("a");
    Ref<SceneObject> ref(object);
    Destroy(&object, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s and passes it.
    StepSeconds(0.45);
    EXPECT_TRUE(ref.IsAlive());
    StepSeconds(0.1);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(WorldTest, DestroyingTheTransformIsRefused)
{
    auto& object = SceneObject::Create("a");
    // An object cannot exist without its transform, so the request is refused with one logged
    // error and the object stays whole.
    Destroy(&object.GetTransform());
    Step();
    EXPECT_TRUE(object.IsAlive());
    EXPECT_EQ(log.Count(LogLevel::Error, "Transform"), 1);
}

TEST_F(WorldTest, ObjectsBuiltInABatchWakeTogetherWhenItEnds)
{
    {
        // Holds back the wake calls until the end of the block. They then run parent first, and
        // the root is both created and enabled before the child is created.
        WorldBatch batch(world);
        auto& root = SceneObject::Create("root");
        root.AddComponent<Probe>("root");
        auto& child = SceneObject::Create("child");
        child.GetTransform().SetParent(&root.GetTransform());
        child.AddComponent<Probe>("child");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"root.created", "root.enabled", "child.created", "child.enabled"}));
}

TEST_F(WorldTest, ComponentLookupsByType)
{
    auto& root = SceneObject::Create("root");
    auto& child = SceneObject::Create("child");
    child.GetTransform().SetParent(&root.GetTransform());
    auto& inactive = SceneObject::Create("inactive");
    inactive.GetTransform().SetParent(&child.GetTransform());
    inactive.SetActive(false);

    auto& childProbe = child.AddComponent<Probe>("c");
    auto& hiddenProbe = inactive.AddComponent<Probe>("h");
    // Disabled on purpose: the lookups below must find it all the same.
    root.AddComponent<Thrower>().SetEnabled(false);

    EXPECT_EQ(root.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &childProbe);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
    // Passing true adds components on inactive objects, which raises the count from one to two.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
    // The search climbs from the inactive object past the child, which has no Thrower, up to the
    // root.
    EXPECT_EQ(inactive.GetComponentInParent<Thrower>(true), root.GetComponent<Thrower>());
    // A search in the parents begins with the object itself.
    EXPECT_EQ(child.GetComponentInParent<Probe>(), &childProbe);
    // Asking for the base class finds derived components; the transform is not among them.
    EXPECT_EQ(root.GetComponents<Behaviour>().size(), 1u);
    EXPECT_EQ(&hiddenProbe.GetSceneObject(), &inactive);
    // A slash steps down one level per name, and unlike SceneObject::Find this also reaches
    // inactive objects.
    EXPECT_EQ(root.GetTransform().Find("child/inactive"), &inactive.GetTransform());
    EXPECT_EQ(SceneObject::Find("inactive"), nullptr) << "Find sees active objects only";
}

TEST_F(WorldTest, ClockCapsTheDeltaScalesItAndRunsFixedSteps)
{
    struct Counter : Behaviour {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto& counter = SceneObject::Create("c").AddComponent<Counter>();
    Step(); // start
    // Drops any steps of the starting frame so that only the long one is counted.
    counter.steps = 0;

    Time::SetTimeScale(0.5f);
    Step(1, 1.0f); // capped to 1/3 s, then halved
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 6.0f, 1e-6f);
    // The unscaled time reports the full second, untouched by both the cap and the scale.
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f);
    // 0.0167 s and 0.1667 s make 0.1833 s, which holds nine whole steps of 0.02 s and leaves about
    // 0.0033 s.
    EXPECT_EQ(counter.steps, 9); // 1/60 s left from the first frame + 1/6 s, in 0.02 s steps

    Time::SetTimeScale(0.0f);
    counter.steps = 0;
    // The remainder is shorter than one step and a scale of 0 adds nothing to it, so ten frames
    // run none.
    Step(10);
    EXPECT_EQ(counter.steps, 0) << "physics is frozen at time scale 0";
}

TEST_F(WorldTest, SystemInstalledFromInsideASystemHookIsSafe)
{
    struct Installer : EngineSystem {
        World* target = nullptr;
        int calls = 0;
        // Adds systems in the middle of a frame, on the first call only. If the world's list grows
        // during its walk, iterators into the old storage become invalid.
        void OnFrameBegin() override
        {
            // Enough new systems to move the list's storage.
            if (calls++ == 0)
                for (int i = 0; i < 64; ++i)
                    target->AddSystem(std::make_unique<EngineSystem>());
        }
    };
    // The system is handed over as a unique_ptr, so growing the list moves pointers and not
    // systems, and this reference stays usable.
    auto& installer = world.AddSystem(std::make_unique<Installer>());
    // Must be set before the first step, because the hook uses the pointer without a check.
    installer.target = &world;
    Step(2);
    // One call per step: growing the list made the world neither skip nor repeat the installer.
    EXPECT_EQ(installer.calls, 2);
}
