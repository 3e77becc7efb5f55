/*
 * Checks the small motion components by running the game clock and comparing transforms with
 * values worked out by hand. Make writes a one-object template as JSON, loads it and instantiates
 * it, so the components get their fields the way template data does. Timed tests step once, take
 * that moment as the start and run to offsets from it, because a tween does not move in the frame
 * that creates it.
 */
#include "combat_kit/motion/auto_destroy.h"
#include "combat_kit/motion/move_to_point.h"
#include "combat_kit/motion/rotatable.h"
#include "combat_kit/motion/rubber_effect.h"
#include "combat_kit/motion/up_down_movement.h"

#include <string>

#include "support/game_test.h"

using namespace Engine;

namespace {

class MotionTest : public GameTest {
protected:
    /// An object made from a one-object template with the given components.
    SceneObject& Make(const std::string& components, Vector3 position = Vector3(0.0f))
    {
        WriteAsset("Test/Templates/Moving", R"({"$type": "Engine.Template", "root": {"name": "Moving",
          "components": [)" + components + "]}}");
        return *Resources::Load<Template>("Test/Templates/Moving")->Instantiate(position, Quat::Identity);
    }
    /// Frames of dt until the game clock reaches `seconds`.
    void RunTo(double seconds) { StepSeconds(seconds - world.GetTime().time); }
};

} // namespace

TEST_F(MotionTest, RotatableTurnsOnceEveryFiveSecondsWithoutEasing)
{
    SceneObject& object = Make(R"({"$type": "Rotatable"})");
    Step(); // a tween starts moving the frame after it is made
    const double start = world.GetTime().time;
    struct Case {
        double at;
        float yaw;
    };
    // One turn in 5 s is 72 degrees a second: 1.25 s gives 90, 4.5 s gives 324, and 6.25 s gives
    // 450, which is 90 again in the second turn.
    for (Case c : {Case{1.25, 90.0f}, Case{2.5, 180.0f}, Case{4.5, 324.0f}, Case{6.25, 90.0f}}) {
        SCOPED_TRACE(c.at);
        RunTo(start + c.at);
        float yaw = object.GetTransform().GetLocalEulerAngles().y;
        // DeltaAngle takes the short way round, so a yaw read as -36 would still match 324.
        EXPECT_NEAR(Mathf::DeltaAngle(yaw, c.yaw), 0.0f, 1.5f);
        EXPECT_NEAR(object.GetTransform().GetLocalEulerAngles().x, 0.0f, 1e-3f);
    }

    // Disabled it stops where it is.
    object.GetComponent<Rotatable>()->SetEnabled(false);
    float stopped = object.GetTransform().GetLocalEulerAngles().y;
    Step(30);
    EXPECT_EQ(object.GetTransform().GetLocalEulerAngles().y, stopped);
}

TEST_F(MotionTest, UpDownMovementTakesOneSecondUpFromTheMiddleThenTwoPerLeg)
{
    SceneObject& object =
        Make(R"({"$type": "UpDownMovement", "_offset": 1, "_speed": 1, "_randomDelay": false})", {0, 3, 0});
    Step();
    const double start = world.GetTime().time;
    struct Case {
        double at;
        float height;
    };
    // The first leg covers only the offset, 3 to 4 in 1 s. The next goes from 4 to 2 and takes 2
    // s, passing the middle at 2.0, and the one after is back at 4 at 5.0.
    for (Case c : {Case{0.5, 3.5f}, Case{1.0, 4.0f}, Case{2.0, 3.0f}, Case{3.0, 2.0f}, Case{5.0, 4.0f}}) {
        SCOPED_TRACE(c.at);
        RunTo(start + c.at + 0.001);
        EXPECT_NEAR(object.GetTransform().GetPosition().y, c.height, 0.05f);
    }
}

TEST_F(MotionTest, UpDownMovementStartsDownAfterItsDelayAndDropsThePendingStartWhenDisabled)
{
    SceneObject& object = Make(
        R"({"$type": "UpDownMovement", "_randomDelay": true, "_maxDelay": 0, "_startDirection": "Down"})", {0, 3, 0});
    StepSeconds(0.5);
    EXPECT_NEAR(object.GetTransform().GetPosition().y, 2.5f, 0.05f);

    SceneObject& late = Make(R"({"$type": "UpDownMovement", "_randomDelay": true, "_maxDelay": 3})", {5, 3, 0});
    late.GetComponent<UpDownMovement>()->SetEnabled(false);
    // Six seconds outlasts the longest delay asked for, so an unchanged height means the start was
    // dropped, not just late.
    StepSeconds(6.0);
    EXPECT_EQ(late.GetTransform().GetPosition().y, 3.0f);
}

TEST_F(MotionTest, MoveToPointArrivesWithinReachInTheSpaceItMovesIn)
{
    // A parent far away: the local target is 100 units from the world origin of the move.
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    SceneObject& object = Make(R"({"$type": "MoveToPoint"})");
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.GetTransform().SetLocalPosition({0, 0, 0});
    auto& move = *object.GetComponent<MoveToPoint>();
    Step();
    // At speed 5 the 10 units take about 2 s, so 3 s is enough. The target is (110, 0, 0) in world
    // space, so measuring arrival there against (10, 0, 0) would never finish.
    move.StartMoveToPoint({10, 0, 0}, 5.0f, true);
    StepSeconds(3.0);
    ASSERT_TRUE(move.IsFinished());
    float left = Vec3::Distance(object.GetTransform().GetLocalPosition(), {10, 0, 0});
    EXPECT_LT(left, MoveToPoint::ArrivalDistance);
    // One frame earlier the object was still outside ArrivalDistance, and a frame covers 5 * Dt,
    // so it can be no deeper inside than that.
    EXPECT_GT(left, MoveToPoint::ArrivalDistance - 5.0f * Dt - 1e-4f); // stopped short, not at the point

    // In world mode the world position is what arrives; ReturnBack goes home in local space.
    move.StartMoveToPoint({100, 0, 20}, 10.0f, false);
    StepSeconds(3.0);
    EXPECT_TRUE(move.IsFinished());
    EXPECT_LT(Vec3::Distance(object.GetTransform().GetPosition(), {100, 0, 20}), MoveToPoint::ArrivalDistance);
    move.ReturnBack(10.0f);
    StepSeconds(3.0);
    EXPECT_TRUE(move.IsFinished());
    EXPECT_LT(Vec3::Magnitude(object.GetTransform().GetLocalPosition()), MoveToPoint::ArrivalDistance);
}

TEST_F(MotionTest, MoveToPointStartsAtOnceTowardsAnEditorPoint)
{
    SceneObject& object = Make(R"({"$type": "MoveToPoint", "movePoint": [0, 0, 4], "speed": 2})");
    auto& move = *object.GetComponent<MoveToPoint>();
    // No frame has run yet, so the move to the editor point has not begun and the component still
    // counts as finished.
    EXPECT_TRUE(move.IsFinished());
    Step(30);
    EXPECT_FALSE(move.IsFinished());
    EXPECT_NEAR(object.GetTransform().GetPosition().z, 2.0f * 30 * Dt, 1e-3f);
}

TEST_F(MotionTest, AutoDestroyRemovesItsObjectAfterTheDelay)
{
    // Held through a Ref because the object goes away during the test; a plain reference could not
    // be asked whether it is alive.
    Ref<SceneObject> object = &Make(R"({"$type": "AutoDestroy"})");
    StepSeconds(0.3);
    EXPECT_TRUE(object.IsAlive());
    StepSeconds(0.2);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(MotionTest, ARubberBoneLagsBehindItsAnimatedPoseByAtMostItsLimits)
{
    SceneObject& bone = Make(R"({"$type": "RubberEffect"})", {0, 0, 1});
    Step();
    // The "animation" jumps the bone a metre and a quarter turn.
    Quaternion animated = Quat::Euler(0, 90, 0);
    bone.GetTransform().SetPositionAndRotation({1, 0, 1}, animated);
    Step();
    // The jump is 1 metre and 90 degrees, far over both limits, so the lag left after one frame is
    // the limit itself: 0.05 units and 5 degrees.
    EXPECT_NEAR(Vec3::Distance(bone.GetTransform().GetPosition(), {1, 0, 1}), 0.05f, 1e-4f);
    EXPECT_NEAR(Quat::Angle(bone.GetTransform().GetRotation(), animated), 5.0f, 0.05f);

    // Held still, the bone settles on the pose.
    for (int i = 0; i < 120; ++i) {
        // The component writes the lagging pose into this same transform, so the animated pose has
        // to be set again before each frame, as an animator would do.
        bone.GetTransform().SetPositionAndRotation({1, 0, 1}, animated);
        Step();
    }
    EXPECT_LT(Vec3::Distance(bone.GetTransform().GetPosition(), {1, 0, 1}), 1e-3f);
    EXPECT_LT(Quat::Angle(bone.GetTransform().GetRotation(), animated), 0.1f);
}
