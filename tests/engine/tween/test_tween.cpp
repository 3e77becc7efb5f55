/*
 * Steps a world frame by frame with chosen time steps and checks what tweens do to transforms,
 * plain values and callbacks. Tweens come from the `Tweens` factory calls, are configured by
 * chained setters, and then move only when `Step` runs a frame; the returned handle serves to
 * pause, kill or query them. Most tests use linear easing and quarter-second steps, so each
 * expected number is the start plus the elapsed fraction of the distance. Later tests put tweens
 * into sequences, drive them from authored components, evaluate the ease curves directly and
 * follow a handle past the end of its world.
 */
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// Supplies one object named "mover" and a list for callback marks. A new fixture is built for each
// test, so positions and marks never carry over from one test to the next.
class TweenTest : public EngineTest {
protected:
    // Declared before `transform` because members are initialised in declaration order and the
    // transform reference is taken from this object. The EngineTest base is already constructed by
    // then.
    SceneObject& object = SceneObject::Create("mover");
    Transform& transform = object.GetTransform();
    // Filled by the callbacks that `Mark` returns, in the order they fire, so comparing the whole
    // list checks order as well as count.
    std::vector<std::string> marks;

    // Builds a callback that appends its own copy of `text` to `marks`. It captures the fixture by
    // pointer, so it may only run while the fixture lives.
    std::function<void()> Mark(std::string text)
    {
        return [this, text] { marks.push_back(text); };
    }
    /// Frames stepped until `done` is true (or the guard).
    int FramesUntil(const bool& done, float dt, int guard = 10'000)
    {
        // `done` is a reference, so a callback that sets the caller's flag during `Step` ends the
        // loop. If the flag is never set, the guard is returned and the caller's comparison fails
        // instead of the test hanging.
        int frames = 0;
        while (!done && frames < guard) {
            Step(1, dt);
            ++frames;
        }
        return frames;
    }
};

} // namespace

TEST_F(TweenTest, MovesFromTheStartValueToTheEndOverItsDuration)
{
    // The start differs from zero so that interpolation from the current position shows: after a
    // quarter of the time x is 2 + 10 * 0.25 = 4.5 and y is 4 * 0.25 = 1.
    transform.SetLocalPosition({2, 0, 0});
    Tween tween = Tweens::LocalMove(transform, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 4.5f, 1e-4f);
    EXPECT_NEAR(transform.GetLocalPosition().y, 1.0f, 1e-4f);
    Step(1, 0.25f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 7.0f, 1e-4f);
    Step(2, 0.25f);
    // Compared exactly, unlike the values on the way: the last frame has to land on the end value
    // itself, without a rounding remainder.
    EXPECT_EQ(transform.GetLocalPosition(), Vector3(12, 4, 0));
    EXPECT_FALSE(tween.IsActive()) << "a completed tween is killed";
}

TEST_F(TweenTest, CompletesInTheFirstFrameWhoseClockReachesDelayPlusDuration)
{
    struct Case {
        float delay, duration, dt;
        int frames;
    };
    // A delay of 0.25 plus a duration of 0.5 is reached by the third step of 0.25. A duration of
    // 1.0 in steps of 0.3 stands at 0.9 after three frames and needs a fourth. With no delay and
    // no duration, one frame is still needed.
    for (Case c : {Case{0, 1.0f, 0.1f, 10}, Case{0, 0.5f, 1 / 60.0f, 30}, Case{0, 0, 1 / 60.0f, 1},
                   Case{0.25f, 0.5f, 0.25f, 3}, Case{0, 1.0f, 0.3f, 4}, Case{0, 1.0f, 0.5f, 3}}) {
        bool done = false;
        // The handle is dropped, yet the tween keeps running. Its callback refers to this
        // iteration's `done`, which stays in scope while the frames are stepped.
        Tweens::LocalMoveX(transform, 1.0f, c.duration).SetDelay(c.delay).OnComplete([&] { done = true; });
        EXPECT_FALSE(done) << "never inside the creation call";
        EXPECT_EQ(FramesUntil(done, c.dt), c.frames) << c.delay << " + " << c.duration << " by " << c.dt;
    }
}

// A duration of zero is the case most likely to finish at creation, so it is used to show that
// neither the callback nor the value is applied until a frame runs or the tween is killed with
// completion.
TEST_F(TweenTest, KillWithCompleteRunsTheCompletionNowButCreationNeverDoes)
{
    bool done = false;
    Tween tween = Tweens::ScaleX(transform, 3.0f, 0.0f).OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(transform.GetLocalScale().x, 1.0f) << "no value is applied before the first step";
    // Passing true jumps to the end value and runs OnComplete before the call returns, with no
    // frame stepped.
    tween.Kill(true);
    EXPECT_TRUE(done);
    EXPECT_EQ(transform.GetLocalScale().x, 3.0f);
}

// Creates its tween from inside a running frame and records the position later in that same frame,
// which a test stepping from outside could not observe.
class TweenStarter : public Behaviour {
    ENG_OBJECT(TweenStarter, Behaviour)
public:
    Tween tween;
    // Negative means not recorded yet. This works because x starts at 0 and only grows towards 10.
    float xAfterFirstFrame = -1;

protected:
    void OnFrame() override
    {
        // The handle doubles as a flag: once it is set, later frames do not start another tween.
        if (!tween) tween = Tweens::LocalMoveX(GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    }
    void OnLateFrame() override
    {
        if (xAfterFirstFrame < 0) xAfterFirstFrame = GetTransform().GetLocalPosition().x;
    }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstAdvancesInTheNextFrame)
{
    auto& starter = object.AddComponent<TweenStarter>();
    Step(1, 0.1f); // the tween is made in this frame's OnFrame
    EXPECT_TRUE(starter.tween.IsActive());
    EXPECT_EQ(starter.xAfterFirstFrame, 0.0f);
    // One frame of 0.1 on a ten-unit, one-second move gives x = 1. Had the tween also advanced in
    // the frame that made it, x would be 2 here.
    Step(1, 0.1f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroAndScaledOnesWait)
{
    SceneObject& other = SceneObject::Create("other");
    Tweens::LocalMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    // `SetUpdate(true)` makes this tween follow real time, while the one above follows scaled
    // time.
    Tweens::LocalMoveX(other.GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Step(5, 0.1f);
    EXPECT_EQ(transform.GetLocalPosition().x, 0.0f);
    EXPECT_NEAR(other.GetTransform().GetLocalPosition().x, 0.5f, 1e-4f);
    // At scale 2 a frame of 0.1 moves the scaled tween from 0 to 0.2, while the real-time one goes
    // from 0.5 to 0.6 as before.
    Time::SetTimeScale(2.0f);
    Step(1, 0.1f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(other.GetTransform().GetLocalPosition().x, 0.6f, 1e-4f);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenQuietly)
{
    bool called = false;
    // Both callbacks set the same flag, so it stays false only if neither completion nor kill is
    // reported for a target that has gone.
    Tween tween =
        Tweens::Move(transform, {5, 5, 5}, 1.0f).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Step(2);
    // Destroyed while the tween is partway. The frames that follow must neither log an error nor
    // leave the tween counted in the system.
    Destroy(&object);
    Step(100);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(TweenSystem::Of(world).ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth)
{
    // Counts finished loops. The last loop counts too, so three loops give three step callbacks
    // beside the single OnComplete.
    int steps = 0;
    bool done = false;
    Tweens::LocalMoveX(transform, 2.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { done = true; });
    Step(2, 0.25f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f, 1e-4f);
    // Six steps make 1.5 seconds: one loop from 0 to 2 is finished and the way back to 0 is half
    // done, which puts x at 1.
    Step(4, 0.25f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f, 1e-4f) << "second loop runs backwards";
    EXPECT_EQ(steps, 1);
    // Twelve steps make 3 seconds, the end of the third loop. That loop runs forwards again, so
    // the tween finishes at 2 and not at its start.
    Step(6, 0.25f);
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(transform.GetLocalPosition().x, 2.0f, 1e-4f) << "odd loop count ends at the end";

    SceneObject& spinner = SceneObject::Create("spinner");
    // A loop count of -1 never completes. After 2.5 seconds two loops are finished and the third
    // is at 0.5, with the tween still playing.
    Tween forever = Tweens::LocalMoveY(spinner.GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    Step(25, 0.1f);
    EXPECT_NEAR(spinner.GetTransform().GetLocalPosition().y, 0.5f, 1e-3f);
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_EQ(forever.GetCompletedLoops(), 2);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds)
{
    Tweens::LocalMoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(1, 0.25f);
    // Moved during the delay. The start is read as 6 when the delay ends at 0.5, so half a second
    // later x is 6 + 4 * 0.5 = 8; a start read at creation would give 5.
    transform.SetLocalPosition({6, 0, 0});
    Step(1, 0.25f);
    Step(2, 0.25f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 8.0f, 1e-4f);
}

TEST_F(TweenTest, PauseKillAndCompleteByTarget)
{
    Tween tween = Tweens::LocalMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25f);
    // A paused tween keeps its progress and its handle, but `IsTweening` no longer reports its
    // target until `Play` is called.
    tween.Pause();
    Step(10, 0.25f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 0.5f, 1e-4f);
    EXPECT_FALSE(Tweens::IsTweening(transform));
    tween.Play();
    EXPECT_TRUE(Tweens::IsTweening(transform));

    bool completed = false;
    Tweens::Scale(transform, 2.0f, 1.0f).OnComplete([&] { completed = true; });
    // Works on the target, not on one handle: it ends both the half-finished move and the scale
    // that has not had a frame yet, puts each at its end value and returns how many it ended.
    EXPECT_EQ(Tweens::Kill(transform, true), 2);
    EXPECT_TRUE(completed);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(2.0f));
    EXPECT_EQ(transform.GetLocalPosition().x, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    tween.Play(); // a dead handle is ignored
    EXPECT_EQ(Tweens::Kill(transform), 0);
}

TEST_F(TweenTest, SequencesPlaceTweensAndCallbacksOnOneTimeline)
{
    SceneObject& other = SceneObject::Create("other");
    Sequence sequence = Tweens::MakeSequence();
    // Append places a tween at the current end, Join beside the last appended one, and Insert at a
    // given time. The first move takes 0 to 1, the interval lasts to 1.5 where the callback sits,
    // and the second move runs to 2.5. The joined and inserted tweens both start at 0 and end
    // early, so they add nothing to the length.
    sequence.Append(Tweens::LocalMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Mark("move x")))
        .Join(Tweens::LocalMoveY(other.GetTransform(), 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("callback"))
        .Append(Tweens::LocalMoveX(transform, 3.0f, 1.0f).SetEase(Ease::Linear))
        .Insert(0.0f, Tweens::ScaleZ(transform, 5.0f, 0.25f).SetEase(Ease::Linear));
    sequence.OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 2.5f);

    Step(2, 0.25f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(other.GetTransform().GetLocalPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(transform.GetLocalScale().z, 5.0f, 1e-4f);
    // Six steps reach 1.5 seconds, exactly where the callback sits. The second move also begins
    // there, so x is still 1.
    Step(4, 0.25f);
    EXPECT_EQ(marks, (std::vector<std::string>{"move x", "callback"}));
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f, 1e-4f);
    // At 2.0 seconds the second move is half done: 1 + (3 - 1) * 0.5 = 2. Its start is the
    // position the first move left, not the one at the time the sequence was built.
    Step(2, 0.25f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 2.0f, 1e-4f) << "the second move starts from where the first ended";
    Step(2, 0.25f);
    EXPECT_EQ(marks, (std::vector<std::string>{"move x", "callback", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTurnBeyond360)
{
    // From 350 to 10 degrees the short way is 20 degrees forwards, so the halfway point is 360,
    // read back as 0. Plain interpolation of the numbers would pass through 180.
    transform.SetLocalEulerAngles({0, 350, 0});
    Tweens::LocalRotate(transform, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25f);
    EXPECT_NEAR(transform.GetLocalEulerAngles().y, 0.0f, 1e-2f) << "350 to 10 passes through 0";

    SceneObject& spinner = SceneObject::Create("spinner");
    // A full turn ends in the orientation it began with, so the short way would not move at all.
    // This mode interpolates the angles themselves, giving 90 degrees after a quarter and 270
    // after three quarters.
    Tweens::LocalRotate(spinner.GetTransform(), {0, 360, 0}, 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_NEAR(spinner.GetTransform().GetLocalEulerAngles().y, 90.0f, 1e-2f);
    Step(2, 0.25f);
    EXPECT_NEAR(spinner.GetTransform().GetLocalEulerAngles().y, 270.0f, 1e-2f);

    SceneObject& turner = SceneObject::Create("turner");
    Tweens::RotateQuaternion(turner.GetTransform(), Quat::Euler(0, 0, 90), 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25f);
    EXPECT_NEAR(turner.GetTransform().GetEulerAngles().z, 45.0f, 1e-2f);
}

TEST_F(TweenTest, JumpsHopAboveThePathAndPunchesReturnToTheStart)
{
    // One hop with a height of 2: at half time x is halfway to 4 and y is at the top of the arc,
    // then both land exactly on the end point.
    Tweens::Jump(transform, {4, 0, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25f);
    EXPECT_NEAR(transform.GetPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(transform.GetPosition().y, 2.0f, 1e-4f);
    Step(2, 0.25f);
    EXPECT_EQ(transform.GetPosition(), Vector3(4, 0, 0));

    SceneObject& punched = SceneObject::Create("punched");
    // A punch has no end value of its own: scale x rises above 1 and returns to exactly 1. The
    // zero z component of the punch must leave z untouched throughout.
    Tweens::PunchScale(punched.GetTransform(), {0.5f, 0.5f, 0}, 1.0f, 0, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    float grown = punched.GetTransform().GetLocalScale().x;
    EXPECT_GT(grown, 1.0f);
    EXPECT_EQ(punched.GetTransform().GetLocalScale().z, 1.0f);
    Step(3, 0.25f);
    EXPECT_EQ(punched.GetTransform().GetLocalScale(), Vector3(1.0f));
}

TEST_F(TweenTest, GenericValuesAndFailingCallbacks)
{
    float value = 1.0f;
    bool done = false;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 3.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([] { throw std::runtime_error("update broke"); })
        .OnComplete([&] { done = true; });
    Step(2, 0.25f);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    Step(2, 0.25f);
    EXPECT_TRUE(done);
    EXPECT_GE(log.Count(LogLevel::Error, "update broke"), 1);
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndKeepTheirShape)
{
    for (int value = 0; value <= 35; ++value) {
        Ease ease = static_cast<Ease>(value);
        // Flash and the values after it are left out because they need not end at one; with a
        // second argument of 2, Flash ends at zero.
        if (ease >= Ease::Flash) continue;
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-5f) << value;
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-5f) << value;
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Values follow from the curve formulas: InQuad at 0.5 is 0.5 squared, OutQuad is 1 - 0.25,
    // InOutCubic at 0.25 is 4 * 0.25 cubed = 0.0625, and InExpo at 0.5 is 2 to the power -5. Unset
    // gives the same value as OutQuad.
    for (Case c :
         {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
          Case{Ease::Unset, 0.5f, 0.75f}, Case{Ease::InOutCubic, 0.25f, 0.0625f}, Case{Ease::OutCubic, 0.5f, 0.875f},
          Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::InExpo, 0.5f, 0.03125f}, Case{Ease::OutBounce, 0.5f, 0.765625f},
          Case{Ease::Flash, 0.5f, 1.0f}}) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    }
    // The back eases leave the range from zero to one on purpose, so code using an eased value
    // must not assume that it stays inside.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-5f);
    EXPECT_TRUE(IsValidEase(35));
    EXPECT_FALSE(IsValidEase(36));
}

TEST_F(TweenTest, AuthoredTweenAnimationsPlayAndChainThroughTheirCompletion)
{
    auto& first = object.AddComponent<TweenAnimation>();
    first.kind = TweenAnimationKind::LocalMove;
    first.endValue = {1, 0, 0};
    first.duration = 0.5f;
    first.ease = Ease::Linear;
    // Without this the component could start by itself; the four frames stepped below, twice its
    // duration, show that it waits.
    first.autoPlay = false;
    SceneObject& other = SceneObject::Create("other");
    auto& second = other.AddComponent<TweenAnimation>();
    second.kind = TweenAnimationKind::Scale;
    second.endValue = {2, 2, 2};
    second.duration = 0.5f;
    second.ease = Ease::Linear;
    second.autoPlay = false;
    // Chains the components: finishing the first calls `Play` on the second. The delegate holds
    // the address of `second`, so that component must outlive the event.
    first.onComplete += Delegate<>(&second, &TweenAnimation::Play);

    Step(4, 0.25f);
    EXPECT_EQ(transform.GetLocalPosition().x, 0.0f) << "waits for Play";
    first.Play();
    Step(2, 0.25f);
    EXPECT_EQ(transform.GetLocalPosition().x, 1.0f);
    // The second tween is made in the frame that completes the first and advances from the next
    // one, so one quarter-second step of its half-second duration gives 1 + 0.5 = 1.5.
    Step(1, 0.25f);
    EXPECT_NEAR(other.GetTransform().GetLocalScale().x, 1.5f, 1e-4f);
    Step(1, 0.25f);
    EXPECT_EQ(other.GetTransform().GetLocalScale(), Vector3(2.0f));
}

// Uses plain TEST without the fixture because it needs two worlds of its own, one after the other.
TEST(TweenHandles, AHandleFromAnEndedWorldStaysDead)
{
    Tween stale;
    {
        World first;
        stale = Tweens::MoveX(SceneObject::Create("x").GetTransform(), 1.0f, 1.0f);
        EXPECT_TRUE(stale.IsActive());
    }
    World second;
    Tween fresh = Tweens::MoveX(SceneObject::Create("y").GetTransform(), 1.0f, 1.0f);
    EXPECT_FALSE(stale.IsActive()) << "even when the new system reuses the old one's memory";
    // Killing through the old handle must do nothing; in particular it must not hit the new tween,
    // which could occupy the same slot.
    stale.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, SequencesPrependLoopAndRefuseLateChanges)
{
    SceneObject& other = SceneObject::Create("other");
    int pings = 0;
    Sequence sequence = Tweens::MakeSequence();
    // Prepend shifts everything placed earlier by its own 0.5 seconds: the x move goes to 0.5
    // through 1.0 and the callback from 0.25 to 0.75.
    sequence.Append(Tweens::LocalMoveX(transform, 2.0f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++pings; })
        .Prepend(Tweens::LocalMoveY(other.GetTransform(), 1.0f, 0.5f).SetEase(Ease::Linear));
    sequence.SetLoops(2, LoopType::Restart);
    // This is the length of one loop; the loop count set just above does not multiply it.
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 1.0f);
    Step(1, 0.25f);
    EXPECT_NEAR(other.GetTransform().GetLocalPosition().y, 0.5f, 1e-4f) << "the prepended tween plays first";
    EXPECT_EQ(transform.GetLocalPosition().x, 0.0f);
    EXPECT_EQ(pings, 0) << "the callback moved with the rest";
    Step(2, 0.25f);
    EXPECT_EQ(pings, 1);
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f, 1e-4f);
    // The sequence has been stepped by now, so the change is refused with a logged error and the
    // timeline plays on as it was.
    sequence.Append(Tweens::ScaleX(transform, 2.0f, 1.0f));
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot change once it has started"), 1);
    Step(1, 0.25f);
    Step(1, 0.25f);
    EXPECT_NEAR(other.GetTransform().GetLocalPosition().y, 0.5f, 1e-4f) << "second loop restarts the timeline";
    // These steps end at 2.0 seconds, the end of the second loop. The callback has fired once per
    // loop, which also shows that a restart arms it again.
    Step(3, 0.25f);
    EXPECT_EQ(pings, 2);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(transform.GetLocalPosition().x, 2.0f);
}
