// Destruction that game code interferes with: re-parenting, destroying again, creating objects and
// loading scenes from destroy calls and start-up. Run under the asan preset too.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/camera.h"
#include "engine/navigation/navigation.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// Shared by all Hooked components, so the entries give the order of calls across objects. Tests
// clear it once their set-up is done.
std::vector<std::string> journal;

// Journals its calls as "<tag>.<call>" and runs the hook set for a call, if any.
class Hooked : public Behaviour {
    ENG_OBJECT(Hooked, Behaviour)
public:
    explicit Hooked(std::string tag = "h") : tagName(std::move(tag)) {}
    std::string tagName;
    // Hooks run inside the engine's own call, which is how a test re-enters the engine halfway
    // through a destruction.
    std::function<void(Hooked&)> onCreated, onEnabled, onDisabled, onDestroyed;
    // Shows whether the component is still in the frame list, and whether it is called just once
    // per frame.
    int frames = 0;

protected:
    void OnCreated() override { Note("created", onCreated); }
    void OnEnabled() override { Note("enabled", onEnabled); }
    void OnFrame() override { ++frames; }
    void OnDisabled() override { Note("disabled", onDisabled); }
    void OnDestroyed() override { Note("destroyed", onDestroyed); }

private:
    void Note(const char* call, const std::function<void(Hooked&)>& hook)
    {
        // Written before the hook runs, so whatever the hook sets off is listed after the call
        // that caused it.
        journal.push_back(tagName + "." + call);
        // The hook may destroy this very object, so no member is read after it returns.
        if (hook) hook(*this);
    }
};

using Journal = std::vector<std::string>;

class DestructionTest : public EngineTest {
public:
    using EngineTest::Step;

protected:
    void SetUp() override
    {
        journal.clear();
        // Start-up hooks are static and outlast a test; one left behind would run when another
        // test boots a world.
        Startup::Clear();
    }
    void TearDown() override { Startup::Clear(); }

    // parent → child → grandchild, each with a Hooked tagged p, c, g.
    void BuildFamily()
    {
        parent = &SceneObject::Create("parent");
        child = &SceneObject::Create("child");
        grandchild = &SceneObject::Create("grandchild");
        // Parented before the components are added, so they wake with the hierarchy already in
        // place.
        child->GetTransform().SetParent(&parent->GetTransform());
        grandchild->GetTransform().SetParent(&child->GetTransform());
        p = &parent->AddComponent<Hooked>("p");
        c = &child->AddComponent<Hooked>("c");
        g = &grandchild->AddComponent<Hooked>("g");
        // Lets the family settle for a frame; clearing the journal afterwards leaves the tests
        // with only the calls that destruction causes.
        Step();
        journal.clear();
    }

    static bool IsRoot(const SceneObject* object)
    {
        // Looks in the active scene only, and compares addresses without following them.
        const auto& roots = SceneManager::GetActiveScene().GetRootObjects();
        return std::find(roots.begin(), roots.end(), object) != roots.end();
    }

public: // the table cases below reach in
    // Plain pointers that dangle once the family is destroyed; tests that ask about survival take
    // a Ref first. They are public because a test body derives from this class and couldn't reach
    // protected members through a DestructionTest reference.
    SceneObject *parent = nullptr, *child = nullptr, *grandchild = nullptr;
    Hooked *p = nullptr, *c = nullptr, *g = nullptr;
};

} // namespace

TEST_F(DestructionTest, AnObjectIsMarkedFromTheStartAndTakesNoChildrenNorWakesAgain)
{
    BuildFamily();
    auto& other = SceneObject::Create("other");
    Ref<SceneObject> otherRef(other);
    bool parentMarkedInChildCall = false;
    // The child is disabled before its parent, so this shows that the parent carries the mark
    // before the first call goes out to the tree.
    c->onDisabled = [&](Hooked&) { parentMarkedInChildCall = parent->IsBeingDestroyed(); };
    p->onDisabled = [&](Hooked&) {
        other.GetTransform().SetParent(&parent->GetTransform()); // refused
        parent->SetActive(false);
        parent->SetActive(true); // stays asleep
        // No "late" entry may appear in the journal: a component added to a dying object gets none
        // of its calls.
        parent->AddComponent<Hooked>("late");
    };
    // Toggling this late must not add another p.enabled or p.disabled to the journal.
    p->onDestroyed = [&](Hooked& self) { self.SetEnabled(false), self.SetEnabled(true); };

    // All the hooks above run inside this call.
    DestroyImmediate(parent);
    EXPECT_TRUE(parentMarkedInChildCall);
    // The whole tree is disabled first and only then destroyed, each pass going from the deepest
    // child up to the parent.
    EXPECT_EQ(journal,
              (Journal{"g.disabled", "c.disabled", "p.disabled", "g.destroyed", "c.destroyed", "p.destroyed"}));
    // Only the refused SetParent reports an error; the attempts to wake the dying parent pass
    // silently.
    EXPECT_EQ(log.Count(LogLevel::Error, "because it is being destroyed"), 1);
    ASSERT_TRUE(otherRef.IsAlive());
    EXPECT_TRUE(IsRoot(&other));
    EXPECT_EQ(world.GetAllObjects().size(), 1u);
    EXPECT_EQ(world.ActiveBehaviourCount(), 0u);
    // One more frame, so that a stale entry in an engine list would be touched while the test is
    // still running.
    Step();
}

// A child taken out of its dying parent: saved while the tree is being disabled, refused once the
// destroy calls have begun. Either way nothing freed stays listed anywhere.
TEST_F(DestructionTest, ReparentingAChildOutOfADyingParentSavesItOrIsRefused)
{
    struct Case {
        const char* name;
        bool fromDestroyCall;
        bool deferred;
        Journal expected;
    };
    // The child is released in the parent's OnDisabled, when c and g are already asleep. As part
    // of a living tree they wake again, parent first, and only p goes on to be destroyed.
    const Journal saved{"g.disabled", "c.disabled", "p.disabled", "c.enabled", "g.enabled", "p.destroyed"};
    // Here the release comes from p's OnDestroyed, by which time g and c have had theirs, so there
    // is nothing left to save.
    const Journal refused{"g.disabled", "c.disabled", "p.disabled", "g.destroyed", "c.destroyed", "p.destroyed"};
    const Case cases[] = {
        {"from OnDisabled, DestroyImmediate", false, false, saved},
        {"from OnDisabled, Destroy", false, true, saved},
        {"from OnDestroyed, DestroyImmediate", true, false, refused},
        {"from OnDestroyed, Destroy", true, true, refused},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BuildFamily();
        // Cameras and agents are tracked by engine systems as well as by the scene, so the child
        // brings entries there that must be kept or dropped along with it.
        child->AddComponent<Camera>();
        child->AddComponent<NavMeshAgent>();
        // The Refs tell whether the objects survived; the plain pointers may dangle by then.
        Ref<SceneObject> childRef(*child), grandchildRef(*grandchild);
        auto letGo = [&](Hooked&) { child->GetTransform().SetParent(nullptr); };
        (test.fromDestroyCall ? p->onDestroyed : p->onDisabled) = letGo;
        // The error count grows over the cases, so each one compares the difference.
        int errorsBefore = Errors();

        if (test.deferred) {
            // Destroy only puts in a request, which the following step carries out.
            Destroy(parent);
            Step();
        } else {
            DestroyImmediate(parent);
        }
        EXPECT_EQ(journal, test.expected);
        bool lives = !test.fromDestroyCall;
        EXPECT_EQ(childRef.IsAlive(), lives);
        EXPECT_EQ(grandchildRef.IsAlive(), lives);
        EXPECT_EQ(Errors() - errorsBefore, lives ? 0 : 1);
        EXPECT_EQ(Camera::GetAllCameras().size(), lives ? 1u : 0u);
        EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), lives ? 1 : 0);
        if (lives) {
            EXPECT_TRUE(IsRoot(child));
            EXPECT_TRUE(grandchild->IsActiveInHierarchy());
            EXPECT_FALSE(child->IsBeingDestroyed());
            // Exactly one more call is expected: none would mean the grandchild dropped out of the
            // frame list, two that it was listed twice.
            int framesBefore = g->frames;
            Step();
            EXPECT_EQ(g->frames, framesBefore + 1) << "back in the frame list";
            // Removes the survivor so that the checks below hold for both outcomes and the next
            // case starts with an empty world.
            DestroyImmediate(child);
        }
        EXPECT_TRUE(world.GetAllObjects().empty());
        EXPECT_EQ(world.ActiveBehaviourCount(), 0u);
        EXPECT_TRUE(Camera::GetAllCameras().empty());
        Step();
        journal.clear();
    }
}

TEST_F(DestructionTest, ReentrantDestroyRequestsAreSafeAndDoNothingMore)
{
    struct Case {
        const char* name;
        // Sets the hooks on a freshly built family; act then starts the destruction they interfere
        // with.
        std::function<void(DestructionTest&)> arrange;
        std::function<void(DestructionTest&)> act;
        Journal expected;
    };
    const Journal whole{"g.disabled", "c.disabled", "p.disabled", "g.destroyed", "c.destroyed", "p.destroyed"};
    // In each expected journal a component is disabled once and destroyed once, however many
    // requests arrive. In the second case the child's own destruction finishes first, and the
    // parent then goes without repeating the calls of c and g.
    const Case cases[] = {
        {"a child's OnDisabled destroys its dying parent",
         [](DestructionTest& t) { t.c->onDisabled = [&t](Hooked&) { DestroyImmediate(t.parent); }; },
         [](DestructionTest& t) { DestroyImmediate(t.parent); }, whole},
        {"a child's OnDisabled destroys its parent, the child alone being destroyed",
         [](DestructionTest& t) { t.c->onDisabled = [&t](Hooked&) { DestroyImmediate(t.parent); }; },
         [](DestructionTest& t) { DestroyImmediate(t.child); },
         {"g.disabled", "c.disabled", "g.destroyed", "c.destroyed", "p.disabled", "p.destroyed"}},
        {"OnDestroyed destroys its own object",
         [](DestructionTest& t) { t.c->onDestroyed = [](Hooked& self) { DestroyImmediate(&self.GetSceneObject()); }; },
         [](DestructionTest& t) { DestroyImmediate(t.parent); }, whole},
        {"OnDisabled and OnDestroyed destroy their own component",
         [](DestructionTest& t) {
             t.g->onDisabled = [](Hooked& self) { DestroyImmediate(&self); };
             t.g->onDestroyed = [](Hooked& self) { DestroyImmediate(&self); };
         },
         [](DestructionTest& t) { DestroyImmediate(t.parent); }, whole},
        {"a component destroyed alone destroys its object from OnDestroyed",
         [](DestructionTest& t) {
             // Started from a single component, this grows to its object and then to the whole
             // tree. The g calls aren't repeated, so the journal goes on with c and p.
             t.g->onDestroyed = [&t](Hooked&) { DestroyImmediate(t.grandchild), DestroyImmediate(t.parent); };
         },
         [](DestructionTest& t) { DestroyImmediate(t.g); },
         {"g.disabled", "g.destroyed", "c.disabled", "p.disabled", "c.destroyed", "p.destroyed"}},
        {"asked at the end of the frame, then at once", [](DestructionTest&) {},
         [](DestructionTest& t) {
             Destroy(t.parent);
             // The parent is gone before its queued request comes up in Step, which must then skip
             // it.
             DestroyImmediate(t.parent);
             t.Step();
         },
         whole},
        {"destroyed twice at the end of the frame, then at once", [](DestructionTest&) {},
         [](DestructionTest& t) {
             // Needed because the plain pointer dangles after the steps, and the last call asks
             // once more for the same object.
             Ref<SceneObject> ref(*t.parent);
             Destroy(t.parent);
             Destroy(t.parent);
             Destroy(t.parent, 0.01f);
             t.Step(3);
             DestroyImmediate(ref.Get());
         },
         whole},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BuildFamily();
        test.arrange(*this);
        test.act(*this);
        EXPECT_EQ(journal, test.expected);
        EXPECT_TRUE(world.GetAllObjects().empty());
        EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 0);
        // Repeated requests are silent, unlike the refused re-parenting in the tests above.
        EXPECT_EQ(Errors(), 0);
        Step();
    }
}

TEST_F(DestructionTest, ObjectsArrivingInAnUnloadingSceneGoToTheLoadedOne)
{
    world.RegisterScene("Old", [](Scene&) {
        auto& holder = SceneObject::Create("holder");
        auto& trail = SceneObject::Create("trail");
        trail.GetTransform().SetParent(&holder.GetTransform());
        auto& hook = holder.AddComponent<Hooked>("holder");
        // Capturing trail by reference binds the object itself, not the builder's local name, so
        // the hook can still use it after the builder has returned.
        hook.onDisabled = [&trail](Hooked&) { trail.GetTransform().SetParent(nullptr); };
        // Creates an object while the old scene is already being taken down, so it needs another
        // scene to live in.
        hook.onDestroyed = [](Hooked&) { SceneObject::Create("orphan").AddComponent<Hooked>("orphan"); };
    });
    world.RegisterScene("New", [](Scene&) { SceneObject::Create("fresh"); });
    std::vector<std::string> loaded;
    world.sceneLoaded += [&](Scene& scene) { loaded.push_back(scene.GetName()); };
    world.LoadScene("Old");
    // Drops the calls made while building Old, leaving those of the scene change.
    journal.clear();

    // Asked for outside a frame, the load is finished when the call returns, as the checks right
    // below rely on.
    world.LoadScene("New");
    Scene& active = SceneManager::GetActiveScene();
    EXPECT_EQ(active.GetName(), "New");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Old", "New"}));
    std::vector<std::string> roots;
    for (SceneObject* root : active.GetRootObjects())
        roots.push_back(root->GetName());
    // The new scene's own object comes first, followed by the arrivals in the order in which they
    // left the old scene.
    EXPECT_EQ(roots, (std::vector<std::string>{"fresh", "trail", "orphan"}));
    // Being listed as a root isn't enough: each object must also name the new scene as its own.
    for (SceneObject* root : active.GetRootObjects())
        EXPECT_EQ(root->GetScene(), &active);
    EXPECT_EQ(journal, (Journal{"holder.disabled", "holder.destroyed", "orphan.created", "orphan.enabled"}));
    Step();
    // Unloading New has to take the orphan with it, which shows that it really belonged there.
    world.LoadScene("Old");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "orphan.destroyed"), journal.end());
    EXPECT_EQ(Errors(), 0);
}

// A load asked for while no frame runs but start-up or another load does is queued like one asked
// for inside a frame, and each loaded scene is announced once.
TEST_F(DestructionTest, LoadsAskedForDuringStartUpAreQueued)
{
    enum class From { CreatedCall, HookBefore, HookAfter, SceneLoadedHandler };
    const std::pair<const char*, From> cases[] = {{"OnCreated of the first scene", From::CreatedCall},
                                                  {"a hook before the first load", From::HookBefore},
                                                  {"a hook after the first load", From::HookAfter},
                                                  {"a sceneLoaded handler", From::SceneLoadedHandler}};
    for (auto [name, from] : cases) {
        SCOPED_TRACE(name);
        World scenes;
        // Hooks live outside the World, so one added by an earlier case would also fire in this
        // one.
        Startup::Clear();
        scenes.RegisterScene("First", [from](Scene&) {
            auto& hook = SceneObject::Create("first").AddComponent<Hooked>("first");
            if (from == From::CreatedCall) hook.onCreated = [](Hooked&) { SceneManager::LoadScene("Second"); };
        });
        scenes.RegisterScene("Second", [](Scene&) { SceneObject::Create("second"); });
        if (from == From::HookBefore)
            Startup::Add(StartupStage::BeforeFirstSceneLoad, "go", [] { SceneManager::LoadScene("Second"); });
        if (from == From::HookAfter)
            Startup::Add(StartupStage::AfterFirstSceneLoad, "go", [] { SceneManager::LoadScene("Second"); });
        // Recording both names shows that a scene is already the active one when its event is
        // raised.
        std::vector<std::pair<std::string, std::string>> loaded; // event's scene, active scene
        // The handler also hears about Second; without this flag it would ask for that scene again
        // each time it loads.
        bool asked = false;
        scenes.sceneLoaded += [&](Scene& scene) {
            loaded.emplace_back(scene.GetName(), SceneManager::GetActiveScene().GetName());
            if (from == From::SceneLoadedHandler && !asked) {
                asked = true;
                SceneManager::LoadScene("Second");
            }
        };

        scenes.Boot("First");
        using Loaded = std::vector<std::pair<std::string, std::string>>;
        // Whatever asked for Second, only First has been announced when Boot returns; the request
        // waits for the next frame.
        EXPECT_EQ(loaded, (Loaded{{"First", "First"}}));
        scenes.Frame(Dt);
        EXPECT_EQ(loaded, (Loaded{{"First", "First"}, {"Second", "Second"}}));
        EXPECT_EQ(scenes.GetActiveScene().GetName(), "Second");
        // First must be unloaded when Second takes over, or there would be three.
        EXPECT_EQ(scenes.GetLoadedScenes().size(), 2u) << "the persistent scene and Second";
    }
}

// A source played from a sibling's OnEnabled is listed before its own OnEnabled; destroying the
// object from there must still take it off the audio system.
TEST_F(DestructionTest, EngineSystemsForgetComponentsFreedWithoutTheirDisableCall)
{
    auto& object = SceneObject::Create("speaker");
    // Kept inactive while the parts are added, so that nothing wakes until both exist and the clip
    // and hook are set.
    object.SetActive(false);
    auto& starter = object.AddComponent<Hooked>("starter");
    auto& source = object.AddComponent<AudioSource>();
    // Ten seconds is meant to outlast the test, so the source can't leave the playing list just by
    // reaching its end.
    source.SetClip(AudioClip::MakeSilent("hum", 10.0f));
    starter.onEnabled = [&source](Hooked& self) {
        // The source hasn't been enabled yet, so its removal can't depend on a matching disable
        // call.
        source.Play();
        DestroyImmediate(&self.GetSceneObject());
    };
    object.SetActive(true);
    EXPECT_TRUE(world.GetAllObjects().empty());
    EXPECT_EQ(AudioSystem::Of(world).PlayingCount(), 0u);
    // Runs two more frames, in which a source left in the audio system would be used after it was
    // freed.
    Step(2);
}
