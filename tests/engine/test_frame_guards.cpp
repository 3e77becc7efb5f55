// Calls the frame makes into game code never stop the frame, and bad clock input is refused.
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// Counts its own frame calls, which lets a test prove that behaviours were still run after
// something else threw.
class Ticker : public Behaviour {
    ENG_OBJECT(Ticker, Behaviour)
public:
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

// Throws from the hook named by `failing`.
class FailingSystem final : public EngineSystem {
public:
    std::string failing;
    // True throws a std::runtime_error, whose message can be logged. False throws an int, which a
    // handler for std::exception does not catch, so the engine needs a catch-all as well.
    bool standard = true;
    std::vector<std::string> calls;

    void OnFrameBegin() override { Hook("OnFrameBegin"); }
    void OnPhysicsStep(float) override { Hook("OnPhysicsStep"); }
    void OnAfterRoutines() override { Hook("OnAfterRoutines"); }
    void OnFrameEnd() override { Hook("OnFrameEnd"); }
    void OnRender() override { Hook("OnRender"); }
    void OnSceneUnloading(Scene&) override { Hook("OnSceneUnloading"); }

private:
    void Hook(const std::string& name)
    {
        // Recorded before the throw, so a failing hook also appears in the list. The check that
        // OnRender came last relies on this when OnRender is itself the failing hook.
        calls.push_back(name);
        if (name != failing) return;
        if (standard) throw std::runtime_error("system broke");
        throw 42;
    }
};

class FrameGuardTest : public EngineTest {
protected:
    // Start-up hooks are added through static calls and not through the fixture's world, so they
    // are cleared on both sides of a test to keep one test's hooks out of another.
    void SetUp() override { Startup::Clear(); }
    void TearDown() override { Startup::Clear(); }

    /// Runs a frame and checks that the world left it and that behaviours still run next frame.
    void ExpectFramesGoOn(Ticker& ticker)
    {
        // An exception that skipped the end of a frame would leave the world marked as inside it.
        // The step that follows must then advance the frame count and the ticker by exactly one.
        EXPECT_FALSE(world.InFrame());
        int before = ticker.frames;
        int64_t frame = Time::FrameCount();
        Step();
        EXPECT_EQ(Time::FrameCount(), frame + 1);
        EXPECT_EQ(ticker.frames, before + 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "inside a frame"), 0);
    }

    // Static, so that handlers which capture nothing but the flag can call it without the fixture
    // object.
    [[noreturn]] static void Throw(bool standard)
    {
        if (standard) throw std::runtime_error("handler broke");
        throw 42;
    }
};

} // namespace

TEST_F(FrameGuardTest, AThrowingEngineSystemHookIsLoggedByNameAndTheFrameGoesOn)
{
    const char* hooks[] = {"OnFrameBegin", "OnPhysicsStep", "OnAfterRoutines", "OnFrameEnd", "OnRender"};
    for (const char* hook : hooks)
        for (bool standard : {true, false}) {
            SCOPED_TRACE(std::string(hook) + (standard ? " std" : " int"));
            // A fresh world for each of the ten combinations keeps failing systems from piling up.
            // It must exist before the scene object is created: Create takes no world, and the
            // ticker is expected to run in this one's frames.
            World local;
            LogCapture capture;
            auto& ticker = SceneObject::Create("t").AddComponent<Ticker>();
            auto& system = local.AddSystem(std::make_unique<FailingSystem>());
            system.failing = hook;
            system.standard = standard;
            local.Frame(0.02f);
            local.Frame(0.02f);
            // One error per frame, two frames. For OnPhysicsStep this also means that each 0.02 s
            // frame runs one physics step.
            EXPECT_EQ(capture.Count(LogLevel::Error, std::string("FailingSystem.") + hook), 2);
            EXPECT_FALSE(local.InFrame());
            EXPECT_EQ(ticker.frames, 2) << "the behaviour's frame ran after the failing hook";
            EXPECT_EQ(system.calls.back(), "OnRender") << "later hooks of the frame still ran";
        }
}

TEST_F(FrameGuardTest, AThrowingSceneUnloadingHookIsLoggedAndTheLoadGoesOn)
{
    SceneManager::Register("Level", [](Scene&) {});
    auto& system = world.AddSystem(std::make_unique<FailingSystem>());
    system.failing = "OnSceneUnloading";
    int loaded = 0;
    world.sceneLoaded += [&](Scene&) { ++loaded; };
    // Puts a scene in place for the loop to unload. Whatever this load logs or counts is wiped at
    // the top of each round.
    SceneManager::LoadScene("Level");
    for (bool standard : {true, false}) {
        SCOPED_TRACE(standard ? "std" : "int");
        system.standard = standard;
        log.Clear();
        loaded = 0;
        // A weak view of an object in the scene about to go; it turns false once the object is
        // destroyed, which proves the unload went through despite the throwing hook.
        Ref<SceneObject> old(&SceneObject::Create("old"));
        SceneManager::LoadScene("Level");
        EXPECT_EQ(log.Count(LogLevel::Error, "FailingSystem.OnSceneUnloading: "), 1);
        // An int carries no message, so the log falls back to a fixed text.
        EXPECT_EQ(log.Count(LogLevel::Error, standard ? "system broke" : "unknown exception"), 1);
        EXPECT_FALSE(old) << "the old scene was unloaded all the same";
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Level");
    }
}

TEST_F(FrameGuardTest, ThrowingSceneAndStartupHandlersAreLoggedWithTheirCallName)
{
    // Each case arms a throwing handler and also triggers it. The call text is what the logged
    // error must contain, so that a reader of the log can tell which handler broke.
    struct Case {
        const char* call;
        std::function<void(bool)> arm;
    };
    const Case cases[] = {
        {"sceneLoaded",
         [this](bool standard) {
             world.sceneLoaded += [standard](Scene&) { Throw(standard); };
             SceneManager::LoadScene("Level");
         }},
        {"sceneUnloaded",
         [this](bool standard) {
             // Loaded before the handler is attached, so the handler first fires when the second
             // load unloads this scene.
             SceneManager::LoadScene("Level");
             world.sceneUnloaded += [standard](Scene&) { Throw(standard); };
             SceneManager::LoadScene("Level");
         }},
        {"AsyncOperation.Completed",
         [this](bool standard) {
             auto operation = SceneManager::LoadSceneAsync("Level");
             // Attached before any frame is stepped, so the handler is in place when the operation
             // completes during the three steps below.
             operation->Completed += [standard](AsyncOperation&) { Throw(standard); };
             Step(3);
             EXPECT_TRUE(operation->IsDone());
         }},
        {"Start-up hook 'broken'",
         [this](bool standard) {
             Startup::Add(StartupStage::BeforeFirstSceneLoad, "broken", [standard] { Throw(standard); });
             world.Boot("Level");
             EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Level") << "boot went on";
         }},
        {"Loading scene 'Broken'",
         [](bool standard) {
             SceneManager::Register("Broken", [standard](Scene&) { Throw(standard); });
             SceneManager::LoadScene("Broken");
         }},
    };
    for (const Case& c : cases)
        for (bool standard : {true, false}) {
            SCOPED_TRACE(std::string(c.call) + (standard ? " std" : " int"));
            // The world is shared by all rounds. Without these resets a handler armed by an
            // earlier case would throw again and add errors that do not belong to the current one.
            Startup::Clear();
            world.sceneLoaded.Clear();
            world.sceneUnloaded.Clear();
            log.Clear();
            SceneManager::Register("Level", [](Scene&) {});
            c.arm(standard);
            EXPECT_GE(log.Count(LogLevel::Error, c.call), 1);
            // Compares with the count of all errors, so not a single logged error may lack the
            // exception's own text.
            EXPECT_EQ(log.Count(LogLevel::Error, standard ? "handler broke" : "unknown exception"),
                      log.Count(LogLevel::Error))
                << "the message is the exception's";
            // Created after the case has done its scene loads, because a load destroys the objects
            // of the scene it replaces.
            auto& ticker = SceneObject::Create("t").AddComponent<Ticker>();
            ExpectFramesGoOn(ticker);
        }
}

TEST_F(FrameGuardTest, ANonStandardThrowFromASceneLoadedInsideAFrameLeavesTheFrame)
{
    SceneManager::Register("Broken", [](Scene&) { throw 42; });
    auto& keeper = SceneObject::Create("keeper");
    // The ticker must survive the load that replaces its scene, or there would be nothing left to
    // show that frames go on.
    SceneManager::KeepAcrossLoads(keeper);
    auto& ticker = keeper.AddComponent<Ticker>();
    Step();
    SceneManager::LoadScene("Broken"); // queued: loads at the end of the next frame
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "unknown exception"), 1);
    ExpectFramesGoOn(ticker);
}

TEST_F(FrameGuardTest, ABadTimeScaleIsRefusedAndThePreviousOneKept)
{
    const float bad[] = {-1.0f, -0.0001f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // Each refused value must leave exactly this 2 in place, so neither clamping nor falling back
    // to 0 or 1 would pass.
    Time::SetTimeScale(2.0f);
    for (float scale : bad) {
        SCOPED_TRACE(scale);
        log.Clear();
        Time::SetTimeScale(scale);
        EXPECT_EQ(Time::TimeScale(), 2.0f);
        EXPECT_EQ(log.Count(LogLevel::Error, "Time scale"), 1);
    }
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "0 freezes and is allowed";
    Step();
    EXPECT_TRUE(std::isfinite(Time::GameTime()));
}

TEST_F(FrameGuardTest, PhysicsStepsPerFrameAreCappedByTheMaximumDelta)
{
    Time::SetFixedDeltaTime(0.02f);
    Time::SetMaximumDeltaTime(0.1f);
    // The real 0.5 s is first cut to the maximum of 0.1 s and then scaled by 100. The steps are
    // limited by the unscaled maximum: 0.1 / 0.02 = 5, not the 500 that 10 s would ask for.
    Time::SetTimeScale(100.0f); // 10 s of scaled time in one long frame
    Step(1, 0.5f);
    EXPECT_EQ(world.GetTime().physicsStepCount, 5);
    Time::SetTimeScale(1.0f);
    // A normal frame adds one step, 5 to 6. If the unspent time had been kept, this frame would
    // run another full batch.
    Step(1, 0.02f);
    EXPECT_EQ(world.GetTime().physicsStepCount, 6) << "the dropped time is not owed to later frames";
    // At scale 1 the clamped 0.1 s is worth exactly 5 steps, so the cap does not cut into it: 6 +
    // 5 = 11.
    Step(1, 0.5f);
    EXPECT_EQ(world.GetTime().physicsStepCount, 11) << "a frame clamped to the maximum delta runs all its steps";
}

TEST_F(FrameGuardTest, ANanWaitIsAnErrorThatEndsTheRoutine)
{
    struct Case {
        const char* name;
        // The counter is passed by reference and lives in the test body, so it can be read after
        // the routine has ended.
        std::function<Routine(int&)> routine;
    };
    const Case cases[] = {
        {"WaitSeconds",
         [](int& after) -> Routine {
             co_await WaitSeconds(std::numeric_limits<float>::quiet_NaN());
             ++after;
         }},
        {"WaitRealSeconds",
         [](int& after) -> Routine {
             co_await WaitRealSeconds(std::numeric_limits<float>::quiet_NaN());
             ++after;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        auto& host = SceneObject::Create("host").AddComponent<Ticker>();
        int after = 0;
        RoutineHandle handle = host.StartRoutine(c.routine(after));
        // No frame has been stepped yet: StartRoutine runs the body up to its first wait, and the
        // NaN ends it right there.
        EXPECT_FALSE(handle.IsRunning());
        // Gives a wrongly queued wait a few frames to resume; the counter would then become 1.
        Step(3);
        EXPECT_EQ(after, 0);
        EXPECT_EQ(log.Count(LogLevel::Error, "not a number"), 1);
        EXPECT_EQ(world.GetRoutines().RunningCount(), 0u);
    }
}

TEST_F(FrameGuardTest, ANonFiniteFrameTimeRunsAsAnEmptyFrame)
{
    for (float dt : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        log.Clear();
        Step(1, dt);
        EXPECT_EQ(log.Count(LogLevel::Error, "frame time"), 1);
        // Game time accumulates, and NaN or infinity added once would stay in the sum for good, so
        // the bad value must be dropped before it is added.
        EXPECT_TRUE(std::isfinite(Time::GameTime()));
        EXPECT_TRUE(std::isfinite(Time::UnscaledTime()));
    }
}
