/*
 * Checks the actions that triggers run, mostly by calling Fire directly and looking at the effect.
 * Many actions wrap other actions through pointers, so recording actions stand at the end of the
 * chain and show how often, and in which order, they were reached. Delayed effects depend on
 * stepped time, and the timers belong to the world. The random source and the time scale are
 * global, so the fixture puts both back after each test.
 */
#include "core/extensions/random_source.h"
#include "engine/animation/legacy_animation.h"
#include "engine/input/input.h"
#include "services/triggers/action_timers.h"
#include "services/triggers/actions.h"
#include "services/triggers/mono_triggers.h"
#include "services/triggers/object_actions.h"

#include <stdexcept>

#include "trigger_test.h"

using namespace Engine;
using namespace Utils::Triggers;
using namespace Utils::Triggers::Actions;
namespace Extensions = Keelhart::Modules::Extensions;

namespace {

// The inner recorder is the usual target of a wrapping action; its count, and the shared list of
// fired names, are what the tests read.
class ActionsTest : public TriggerTest {
protected:
    RecordingAction& inner = Recorder("inner");

    void TearDown() override
    {
        // Some tests install random sources that capture their own locals by reference, so the
        // source must be replaced before anything draws from it again. The time scale would
        // likewise leak into the next test.
        Extensions::ResetRandomSource();
        Time::SetTimeScale(1.0f);
        TriggerTest::TearDown();
    }
};

} // namespace

TEST_F(ActionsTest, OnceToggleAndSeriesFireTheirActionsInTheirOrder)
{
    auto& once = SceneObject::Create("once").AddComponent<OnceAction>();
    once._action = &inner;
    for (int i = 0; i < 3; ++i)
        once.Fire();
    EXPECT_EQ(inner.count, 1);
    EXPECT_TRUE(once.IsUsed);

    // The recorder fired by the once action has left its name in the list, which would otherwise
    // spoil the order checked below.
    fired.clear();
    auto& toggle = SceneObject::Create("toggle").AddComponent<ToggleAction>();
    toggle._enabledAction = &Recorder("enabled");
    toggle._disabledAction = &Recorder("disabled");
    for (int i = 0; i < 3; ++i)
        toggle.Fire();
    // Three fires are an odd number, so the toggle ends switched on: enabled, disabled, enabled.
    EXPECT_TRUE(toggle.IsToggled);

    auto& series = SceneObject::Create("series").AddComponent<SeriesAction>();
    series._actions = {&Recorder("one"), &Recorder("two"), &Recorder("three")};
    series.Fire();
    EXPECT_EQ(fired, (std::vector<std::string>{"enabled", "disabled", "enabled", "one", "two", "three"}));

    // The base action only says it wants an override.
    SceneObject::Create("base").AddComponent<ActionBase>().Fire();
    EXPECT_EQ(log.Count(LogLevel::Info, "Override ActionBase!"), 1);
}

TEST_F(ActionsTest, ACooldownIgnoresFiresUntilItsTimerTicks)
{
    auto& cooldown = SceneObject::Create("cooldown").AddComponent<CooldownAction>();
    cooldown.Delay = 2.0f;
    cooldown._action = &inner;
    cooldown.Fire();
    StepSeconds(1.0);
    cooldown.Fire();
    EXPECT_EQ(inner.count, 1);
    EXPECT_TRUE(cooldown.IsInCooldown);

    // Deactivating the object does not stop the timer.
    cooldown.GetSceneObject().SetActive(false);
    // Together with the first second this makes 2.05 s, just past the delay of 2 s.
    StepSeconds(1.05);
    EXPECT_FALSE(cooldown.IsInCooldown);
    cooldown.GetSceneObject().SetActive(true);
    cooldown.Fire();
    EXPECT_EQ(inner.count, 2);

    // Cleared early, the old timer can no longer cut the next cooldown short.
    StepSeconds(1.5);
    cooldown.ClearCooldown();
    cooldown.Fire();
    EXPECT_EQ(inner.count, 3);
    // It is now 2.5 s since the fire before the clearing, so its 2 s timer would have ticked by
    // now, but only 1 s into the new cooldown. Still being in cooldown proves that the old timer
    // is gone.
    StepSeconds(1.0);
    EXPECT_TRUE(cooldown.IsInCooldown);
    cooldown.Fire();
    EXPECT_EQ(inner.count, 3);

    // Destroyed during a cooldown, it leaves no timer that could reach it.
    Destroy(&cooldown.GetSceneObject());
    // The object is destroyed with about a second left to run, so an empty timer list means the
    // timer was cancelled, not that it ticked.
    Step(2);
    EXPECT_EQ(ActionTimers::Of(world).PendingCount(), 0u);
    StepSeconds(2.0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ActionsTest, EveryDelayedFireHasItsOwnTimerAndDestructionCancelsThem)
{
    auto& delayed = SceneObject::Create("delayed").AddComponent<DelayedAction>();
    EXPECT_FLOAT_EQ(delayed._delay, 1.0f);
    delayed._action = &inner;
    delayed.Fire();
    StepSeconds(0.5);
    delayed.Fire();
    // The fires were at 0 and 0.5 s with a delay of 1 s. At 0.95 s neither is due, at 1.05 s the
    // first has run, and at 1.55 s the second has too, so a new fire does not restart the earlier
    // timer.
    StepSeconds(0.45);
    EXPECT_EQ(inner.count, 0);
    StepSeconds(0.1);
    EXPECT_EQ(inner.count, 1);
    StepSeconds(0.5);
    EXPECT_EQ(inner.count, 2);

    delayed.Fire();
    Destroy(&delayed.GetSceneObject());
    // Twice the delay passes, and the count stays at 2 because the pending fire went away with its
    // object.
    StepSeconds(2.0);
    EXPECT_EQ(inner.count, 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ActionsTest, AThrowingTickIsLoggedAndTheOtherTicksRun)
{
    int ticks = 0;
    auto first = ActionTimers::Start(0.1f, [] { throw std::runtime_error("tick broke"); });
    // Throws something that is not a std::exception, so there is no message to log and the text
    // falls back to "unknown exception".
    auto second = ActionTimers::Start(0.1f, [] { throw 42; });
    auto third = ActionTimers::Start(0.1f, [&] { ++ticks; });
    // This is twice the delay, so a count of one also shows that a timer ticks once and does not
    // repeat.
    StepSeconds(0.2);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "ActionTimers tick: tick broke"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "ActionTimers tick: unknown exception"), 1);
    EXPECT_EQ(ActionTimers::Of(world).PendingCount(), 0u);
}

TEST_F(ActionsTest, AZeroDelayStillWaitsOneFrame)
{
    auto& delayed = SceneObject::Create("delayed").AddComponent<DelayedAction>();
    delayed._delay = 0.0f;
    delayed._action = &inner;
    delayed.Fire();
    // The inner action must not run inside Fire, even when there is no delay to wait for.
    EXPECT_EQ(inner.count, 0);
    Step();
    EXPECT_EQ(inner.count, 1);
}

TEST_F(ActionsTest, AHitPauseFreezesTheClockForItsFrames)
{
    // A pause length and the time scale expected after each of the following frames.
    struct Case {
        int frames;
        std::vector<float> scales; // after each frame
    };
    // The scale is read after each step, so the last paused frame already shows it restored: five
    // frames read as four zeros and then 1. A pause of one frame therefore shows no zero at all.
    const Case cases[] = {
        {5, {0, 0, 0, 0, 1, 1}}, {1, {1, 1}}, {0, {1, 1}}, // less than a frame pauses nothing
    };
    for (const Case& c : cases) {
        auto& pause = SceneObject::Create("pause").AddComponent<HitPauseAction>();
        Step();
        pause._framesToPause = c.frames;
        pause.Fire();
        std::vector<float> scales;
        for (size_t i = 0; i < c.scales.size(); ++i) {
            Step();
            scales.push_back(Time::TimeScale());
        }
        EXPECT_EQ(scales, c.scales) << c.frames;
        // Removed at once so that no pause reaches into the next case.
        DestroyImmediate(&pause.GetSceneObject());
    }
    EXPECT_EQ(HitPauseAction()._framesToPause, 5);

    // A pause whose action goes away mid-way does not leave the game frozen.
    auto& pause = SceneObject::Create("pause").AddComponent<HitPauseAction>();
    pause.Fire();
    Step();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Destroy(&pause.GetSceneObject());
    Step();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ActionsTest, RandomChanceKeepsItsBelowChanceMinusOneRule)
{
    // A chance in percent and how many of a hundred fires must get through.
    struct Case {
        int chance, fires; // over the draws 0 … 99
    };
    // A draw passes when it is below the chance minus one. For 50 these are the draws 0 to 48, so
    // 49 fires; for 1 nothing is below 0; for 100 the draws 98 and under pass apart from none,
    // giving 99.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {50, 49}, {100, 99}};
    auto& chance = SceneObject::Create("chance").AddComponent<RandomChanceAction>();
    chance._action = &inner;
    for (const Case& c : cases) {
        // Counting up from 0 uses each draw from 0 to 99 once, which makes the result exact
        // instead of statistical.
        int draw = 0;
        Extensions::SetRandomSource({[&](int min, int max) {
                                         EXPECT_EQ(min, 0);
                                         EXPECT_EQ(max, 100);
                                         return draw++;
                                     },
                                     {}});
        chance.PercentageChance = c.chance;
        inner.count = 0;
        for (int i = 0; i < 100; ++i)
            chance.Fire();
        EXPECT_EQ(inner.count, c.fires) << c.chance;
    }
}

TEST_F(ActionsTest, ARandomSampleFiresOneOfItsListAndRefusesAnEmptyOne)
{
    auto& sample = SceneObject::Create("sample").AddComponent<RandomSampleAction>();
    sample._actions = {&Recorder("a"), &Recorder("b"), &Recorder("c")};
    // With even draws, the odds that sixty fires miss one of three actions are below one in a
    // billion.
    for (int i = 0; i < 60; ++i)
        sample.Fire();
    EXPECT_EQ(fired.size(), 60u);
    for (const char* name : {"a", "b", "c"})
        EXPECT_NE(std::find(fired.begin(), fired.end(), name), fired.end()) << name;

    sample._actions.clear();
    // Called directly, the exception reaches the caller. Below, the same failure happens while a
    // trigger runs during a frame, where it ends up as one logged error.
    EXPECT_THROW(sample.RandomChoiceAction(), std::logic_error);
    auto& trigger =
        SceneObject::Create("trigger").AddComponent<Utils::TriggerAction::Triggers::Mono::StartMonoTrigger>();
    trigger.Action = &sample;
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "RandomSampleAction on 'sample' has no actions to choose from."), 1);
}

TEST_F(ActionsTest, ObjectActionsDestroyActivateAndSpawn)
{
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    SceneObject& c = SceneObject::Create("c");
    auto& destroyOne = SceneObject::Create("one").AddComponent<DestroyObjectAction>();
    destroyOne._sceneObject = &a;
    auto& destroyMany = SceneObject::Create("many").AddComponent<DestroyObjectsAction>();
    destroyMany._sceneObjects = {&b, &c};
    auto& hide = SceneObject::Create("hide").AddComponent<SetActiveAction>();
    SceneObject& door = SceneObject::Create("door");
    hide._sceneObject = &door;
    // Taken before the destruction, since the plain references must not be touched after it.
    Ref<SceneObject> refA(&a), refB(&b), refC(&c);
    destroyOne.Fire();
    destroyMany.Fire();
    hide.Fire();
    EXPECT_FALSE(door.IsActiveSelf());
    // Hiding the door worked at once, but destruction needs this frame to take effect.
    Step();
    EXPECT_FALSE(refA || refB || refC);

    WriteAsset("Templates/Spark", R"({"$type": "Engine.Template", "root": {"name": "Spark"}})");
    auto& spawn = SceneObject::Create("spawner").AddComponent<SpawnTemplateAction>();
    // A place away from the origin makes the checks below meaningful: the spark must be at the
    // spawner in world space and at zero in local space, which needs both the right parent and the
    // right position.
    spawn.GetTransform().SetPosition({1, 2, 3});
    spawn.GetTransform().SetLocalEulerAngles({0, 90, 0});
    spawn._template = Resources::Load<Template>("Templates/Spark");
    spawn._attachToSelf = true;
    spawn.IsTemporary = true;
    spawn.TemporaryLifespan = 0.5f;
    spawn.Fire();
    SceneObject* spark = SceneObject::Find("Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->ParentObject(), &spawn.GetSceneObject());
    EXPECT_NEAR(Vec3::Distance(spark->GetTransform().GetPosition(), {1, 2, 3}), 0.0f, 1e-5f);
    EXPECT_NEAR(Vec3::Magnitude(spark->GetTransform().GetLocalPosition()), 0.0f, 1e-5f);
    Ref<SceneObject> sparkRef(spark);
    // Just past the lifespan of 0.5 s, so the temporary copy has to be gone.
    StepSeconds(0.55);
    EXPECT_FALSE(sparkRef);

    EXPECT_EQ(Errors(), 0);
    // Its object is gone: a missing reference, reported to the caller.
    EXPECT_THROW(destroyOne.Fire(), MissingReferenceError);
}

TEST_F(ActionsTest, ARandomPositionIsDrawnXYZWithinItsBoundsOnItsOwnObjectByDefault)
{
    auto& position = SceneObject::Create("mover").AddComponent<RandomPositionAction>();
    position._positionMin = {1, 2, 3};
    position._positionMax = {4, 5, 6};
    std::vector<std::pair<float, float>> asked;
    // Always returning the upper bound makes the position predictable, and the recorded bounds
    // show the order of the draws: x, y, then z. The integer draw is left empty.
    Extensions::SetRandomSource({{}, [&](float min, float max) {
                                     asked.push_back({min, max});
                                     return max;
                                 }});
    position.Fire();
    EXPECT_EQ(asked, (std::vector<std::pair<float, float>>{{1, 4}, {2, 5}, {3, 6}}));
    // No target was assigned, so the action moved the object it sits on.
    EXPECT_EQ(position.GetTransform().GetLocalPosition(), Vector3(4, 5, 6));
}

TEST_F(ActionsTest, SmallActionsCallBackLogRaiseSplitAndQueue)
{
    auto& callback = SceneObject::Create("callback").AddComponent<CallbackAction>();
    // Firing before Init has supplied a callback is an error for the caller, not a silent no-op.
    EXPECT_THROW(callback.Fire(), std::logic_error);
    int called = 0;
    callback.Init([&] { ++called; });
    callback.Fire();
    EXPECT_EQ(called, 1);

    SceneObject::Create("Probe").AddComponent<DebugAction>().Fire();
    EXPECT_TRUE(log.Contains("Action is firing on Probe (Engine.SceneObject)"));

    auto& send = SceneObject::Create("send").AddComponent<SendInspectorEventAction>();
    send._onFire.AddListener([&] { ++called; });
    send.Fire();
    EXPECT_EQ(called, 2);

    auto& split = SceneObject::Create("split").AddComponent<ShiftSplitterAction>();
    split._shiftAction = &Recorder("shift");
    split._standardAction = &Recorder("standard");
    fired.clear();
    split.Fire();
    // The pushed key event counts from the next step on, and the right shift key is enough to
    // choose the shift action.
    Input::Get().Push({InputEvent::Kind::KeyDown, {0, 0}, 0, 0, KeyCode::RightShift});
    Step();
    split.Fire();
    EXPECT_EQ(fired, (std::vector<std::string>{"standard", "shift"}));

    auto& animation = SceneObject::Create("door").AddComponent<LegacyAnimation>();
    auto open = std::make_shared<AnimationClip>("open");
    open->length = 0.5f;
    auto idle = std::make_shared<AnimationClip>("idle");
    idle->length = 1.0f;
    animation.AddClip(open);
    animation.AddClip(idle);
    animation.Play("open");
    auto& queue = SceneObject::Create("queue").AddComponent<QueueAnimationAction>();
    queue._animation = &animation;
    queue._animationName = "idle";
    // Queued, not played: "idle" has to wait until "open" ends after 0.5 s, which the 0.6 s below
    // go past.
    queue.Fire();
    EXPECT_FALSE(animation.IsPlaying("idle"));
    StepSeconds(0.6);
    EXPECT_TRUE(animation.IsPlaying("idle"));
}

TEST_F(ActionsTest, TriggersAndActionsComeFromTemplateData)
{
    // Each reference points to an id that appears later in the data, down to the child object, so
    // links must be resolved whatever the order of the components.
    WriteAsset("Templates/Switch", R"({"$type": "Engine.Template", "root": {"name": "Switch", "components": [
        {"$type": "Utils.TriggerAction.Triggers.Mono.StartMonoTrigger", "Action": {"$ref": 2}},
        {"$type": "Utils.Triggers.Actions.OnceAction", "$id": 2, "_action": {"$ref": 3}},
        {"$type": "Utils.Triggers.Actions.SetActiveAction", "$id": 3, "_sceneObject": {"$ref": 4}, "_value": false}],
      "children": [{"$id": 4, "name": "Lamp"}]}})");
    SceneObject* copy = Resources::Load<Template>("Templates/Switch")->Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ChildAt(0).IsActiveSelf());
    // The first frame runs the whole chain: the start trigger fires the once action, which fires
    // the action that switches the lamp off.
    Step();
    EXPECT_FALSE(copy->ChildAt(0).IsActiveSelf());
    EXPECT_TRUE(copy->GetComponent<OnceAction>()->IsUsed);
    EXPECT_EQ(Errors(), 0);
}
