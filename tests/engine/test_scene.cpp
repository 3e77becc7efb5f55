/*
 * Checks how scenes are booted, replaced and loaded in the background by reading the order of
 * entries in one shared event list. Marker objects in two registered scenes add an entry when they
 * are created and destroyed, and startup hooks and a loader add their own. Most tests boot the
 * world first, then clear the list where the boot's entries would get in the way.
 */
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

std::vector<std::string> events;

class Marker : public Behaviour {
    ENG_OBJECT(Marker, Behaviour)
protected:
    void OnCreated() override { events.push_back("created " + GetName()); }
    void OnDestroyed() override { events.push_back("destroyed " + GetName()); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override
    {
        events.clear();
        // Hooks are registered through static calls and could outlast a test, so they are cleared
        // on both sides of each one.
        Startup::Clear();
        // Registration order matters: the first scene gets build index 0 and is the one that Boot
        // loads.
        world.RegisterScene("First", [](Scene&) { SceneObject::Create("a").AddComponent<Marker>(); });
        world.RegisterScene("Second", [](Scene&) { SceneObject::Create("b").AddComponent<Marker>(); });
    }
    void TearDown() override { Startup::Clear(); }
};

} // namespace

TEST_F(SceneTest, BootRunsHooksAroundTheFirstSceneLoad)
{
    // Added in reverse, so the expected order can come only from the stages.
    Startup::Add(StartupStage::AfterFirstSceneLoad, "after", [] { events.push_back("after"); });
    Startup::Add(StartupStage::BeforeFirstSceneLoad, "before", [] { events.push_back("before"); });
    world.Boot();
    EXPECT_EQ(events, (std::vector<std::string>{"before", "created a", "after"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "First");
    EXPECT_EQ(SceneManager::GetActiveScene().GetBuildIndex(), 0);
}

TEST_F(SceneTest, LoadingReplacesTheActiveSceneButKeepsPersistentObjects)
{
    world.Boot();
    auto& keeper = SceneObject::Create("keeper");
    SceneManager::KeepAcrossLoads(keeper);
    Ref<SceneObject> keeperRef(keeper);
    events.clear();

    // No frame is running, so the load is complete when this call returns and no Step is needed.
    SceneManager::LoadScene("Second");
    EXPECT_EQ(events, (std::vector<std::string>{"destroyed a", "created b"}));
    EXPECT_TRUE(keeperRef.IsAlive());
    EXPECT_EQ(keeper.GetScene(), &SceneManager::GetPersistentScene());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Second");
}

TEST_F(SceneTest, LoadRequestedInsideAFrameHappensAtItsEnd)
{
    world.Boot();
    struct Loader : Behaviour {
        void OnFrame() override
        {
            // The loader survives the load and keeps getting frames, so without this flag it would
            // ask again each time.
            if (!asked) {
                asked = true;
                SceneManager::LoadScene("Second");
                events.push_back("asked");
            }
        }
        bool asked = false;
    };
    auto& loader = SceneObject::Create("loader").AddComponent<Loader>();
    SceneManager::KeepAcrossLoads(loader.GetSceneObject());
    events.clear();
    Step();
    // "asked" comes first, so LoadScene returned before anything was destroyed.
    EXPECT_EQ(events, (std::vector<std::string>{"asked", "destroyed a", "created b"}));
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation)
{
    world.Boot();
    auto operation = SceneManager::LoadSceneAsync("Second");
    // Holds the loaded scene back: progress stops at 0.9 and the old scene stays active until this
    // is set again.
    operation->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        Step();
        progress.push_back(operation->GetProgress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "First");
    bool completed = false;
    // Subscribed before activation is allowed, so the handler is in place when the next Step
    // finishes the load.
    operation->Completed += [&](AsyncOperation&) { completed = true; };
    operation->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Second");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndChangesNothing)
{
    world.Boot();
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "First");
    EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere"), 1);
}
