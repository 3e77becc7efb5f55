/*
 * Checks the flight preview: how its points are computed, shown as markers, throttled, and kept
 * from disturbing the scene. MathCalculation steps a point along and finds hits, while
 * PhysicCalculation launches a real copy of a template; both return a list of points plus the
 * first hit and the index of the second. TrajectoryDisplay places pooled markers from such points,
 * using counts in the config, so the config is written before the display is made.
 * PhysicCalculatedBody and PhysicReact hold registered bodies and their reactions still while a
 * preview runs.
 */
#include "combat_kit/trajectory/math_calculation.h"
#include "combat_kit/trajectory/physic/physic_body_base.h"
#include "combat_kit/trajectory/physic/physic_calculated_body.h"
#include "combat_kit/trajectory/physic/physic_react.h"
#include "combat_kit/trajectory/physic_calculation.h"
#include "combat_kit/trajectory/trajectory_call_optimazed.h"
#include "combat_kit/trajectory/trajectory_display.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Misc::Trajectory;

namespace {

// Must equal the step of the calculations. WriteConfig sets no step length, so the expected
// positions hold only while the config's default is 0.02 s.
constexpr float PreviewStep = 0.02f;
const Vector3 Gravity{0.0f, -9.81f, 0.0f};

// The explicit scheme in closed form: Points[i] is the position after i - 1 steps of
// v += dt·g, p += dt·v (Points[0] and Points[1] are both the origin).
Vector3 ArcPoint(Vector3 origin, Vector3 speed, int i)
{
    // Speed changes before position, so step n falls n·dt²·g and k steps fall k(k+1)/2 of that.
    // For i = 3, k is 2 and the factor 3: a drop of 3 · 0.0004 · 9.81, about 0.012.
    float k = static_cast<float>(i > 0 ? i - 1 : 0);
    return origin + k * PreviewStep * speed + PreviewStep * PreviewStep * Gravity * (k * (k + 1.0f) / 2.0f);
}

// Counts what reaches it, so the throttle can be watched.
class TrajectoryProbe final : public TrajectoryBase {
    ENG_OBJECT(TrajectoryProbe, TrajectoryBase)
public:
    void EnableTrajectory() override { ++enables; }
    void UpdateTrajectory(Vector3 targetPos) override { updates.push_back(targetPos); }
    void DisableTrajectory() override { ++disables; }

    int enables = 0;
    int disables = 0;
    std::vector<Vector3> updates;
};

// A reaction that records the collisions it lets through.
class CountingReact final : public Physic::PhysicReact {
    ENG_OBJECT(CountingReact, Physic::PhysicReact)
public:
    int contacts = 0;

protected:
    void OnContactEnterSave(const Collision& /*collision*/) override { ++contacts; }
};

// Each test starts with normal gravity and 20 markers on every fifth of 100 points, so the last
// marker sits on point 95. Gravity is global, which is why SetUp sets it anew and tests of
// straight flight set it to zero.
class TrajectoryTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Physics::SetGravity(Gravity);
        WriteAsset("Test/Templates/Marker", R"({"$type": "Engine.Template", "root": {"name": "Marker"}})");
        WriteAsset("Test/Templates/Hit", R"({"$type": "Engine.Template", "root": {"name": "Hit"}})");
        WriteAsset("Test/Templates/Ball", R"({"$type": "Engine.Template", "root": {"name": "Ball",
          "components": [{"$type": "Engine.Rigidbody", "mass": 1},
                         {"$type": "Engine.SphereCollider", "radius": 0.1}]}})");
        WriteConfig(20, 5);
    }

    void WriteConfig(int markers, int step)
    {
        // Overwrites the same asset path each time, so a test that wants other counts calls this
        // again before it first uses Config() or makes a display.
        WriteAsset("Configs/TrajectoryConfig",
                   R"({"$type": "Misc.Trajectory.TrajectoryConfig", "_objectsCount": )" + std::to_string(markers) +
                       R"(, "_simulationFramesCount": 100, "_emitBallEachSimulationStep": )" + std::to_string(step) +
                       R"(, "_sizeByDistance": {"keys": [[0, 1], [5, 0]]},
                       "_rigballCollisionTemplate": {"$asset": "Test/Templates/Hit"}})");
    }

    // The position is the centre and the size the full extent: a box 1 high at y = -0.5 has its
    // top at 0.
    static SceneObject& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false)
    {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return object;
    }

    TrajectoryConfig& Config() { return *TrajectoryConfig::Instance(); }

    /// A display at `position` launching with `velocity`, made from the test's templates.
    TrajectoryDisplay& MakeDisplay(Vector3 position, Vector3 velocity, bool physics = false)
    {
        WriteAsset("Test/Templates/Display", R"({"$type": "Engine.Template", "root": {"name": "Display",
          "components": [{"$type": "Misc.Trajectory.TrajectoryDisplay",
                          "_bulletTemplate": {"$asset": "Test/Templates/Marker"}}]}})");
        // The marker pool already exists when this returns, sized from the config of that moment.
        SceneObject* object =
            Resources::Load<Template>("Test/Templates/Display")->Instantiate(position, Quat::Identity);
        auto& display = *object->GetComponent<TrajectoryDisplay>();
        display.SetVelocity(velocity);
        display.UsePhysicMode = physics;
        return display;
    }

    static int Shown(const TrajectoryDisplay& display)
    {
        int shown = 0;
        // Destroyed markers stay in the list as empty handles, so each is tested before it is
        // asked for its state.
        for (const auto& marker : display.GetInstances())
            if (marker && marker->IsActiveSelf()) ++shown;
        return shown;
    }
};

} // namespace

TEST_F(TrajectoryTest, OnFlatGroundThePointsFollowTheClosedFormArcUpToTheFirstHit)
{
    Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
    MathCalculation math(Config());
    const Vector3 origin{0, 0.5f, 0}, speed{3, 1, 0};
    const auto& result = math.ShowTrajectory(nullptr, origin, speed, Vector3(0.0f));

    // The list has its full length even when the path ends early. The collision fields tell how
    // much of it counts.
    ASSERT_EQ(result.Points.size(), 100u);
    ASSERT_TRUE(result.FirstCollisionPoint.has_value());
    EXPECT_NEAR(result.FirstCollisionPoint->y, 0.0f, 1e-3f);
    // The first index whose step would end below the ground holds the hit point.
    int hit = 1;
    // With these numbers the height is about 0.014 after 21 steps and -0.053 after 22, so hit
    // becomes 22.
    while (ArcPoint(origin, speed, hit + 1).y > 0.0f)
        ++hit;
    for (int i = 0; i < hit; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        Vector3 expected = ArcPoint(origin, speed, i);
        EXPECT_NEAR(result.Points[i].x, expected.x, 1e-4f);
        EXPECT_NEAR(result.Points[i].y, expected.y, 1e-4f);
        EXPECT_EQ(result.Points[i].z, 0.0f);
    }
    EXPECT_EQ(result.Points[hit], *result.FirstCollisionPoint);
    // The hit lies on the segment of the step that crosses the ground: past the last free point
    // and no further than where that step would have ended.
    EXPECT_GT(result.FirstCollisionPoint->x, result.Points[hit - 1].x);
    EXPECT_LT(result.FirstCollisionPoint->x, ArcPoint(origin, speed, hit + 1).x + 1e-4f);

    // After the bounce the path rises again, and the second landing ends it.
    EXPECT_GT(result.Points[hit + 1].y, 0.0f);
    ASSERT_TRUE(result.SecondCollisionPointIndex.has_value());
    // The path must leave the ground before it can land again, so the second index cannot directly
    // follow the first.
    EXPECT_GT(*result.SecondCollisionPointIndex, hit + 1);
    EXPECT_LT(*result.SecondCollisionPointIndex, 100);
}

TEST_F(TrajectoryTest, ATriggerIsFlownThroughAndTheSecondSolidSurfaceEndsThePath)
{
    // A shot along +x with no gravity: through a trigger at x = 2, off a wall at x = 5.1 and back
    // to a wall at x = -3.
    Physics::SetGravity(Vector3(0.0f));
    Box("Trigger", {2, 0, 0}, {0.5f, 4, 4}, true);
    // The near faces are what count: 5.35 - 0.25 = 5.1 here and -3.25 + 0.25 = -3 for the back
    // wall.
    Box("Wall", {5.35f, 0, 0}, {0.5f, 4, 4});
    Box("Back", {-3.25f, 0, 0}, {0.5f, 4, 4});
    MathCalculation math(Config());
    const auto& result = math.ShowTrajectory(nullptr, Vector3(0.0f), {10, 0, 0}, Vector3(0.0f));

    ASSERT_TRUE(result.FirstCollisionPoint.has_value());
    EXPECT_NEAR(result.FirstCollisionPoint->x, 5.1f, 1e-4f);
    // Each step moves 0.2 and Points[i] is where step i starts: the wall is met by the step from
    // 5.0 (index 26), the path goes on from 4.9, and the back wall is met by the step from -2.9.
    EXPECT_NEAR(result.Points[25].x, 4.8f, 1e-4f);
    EXPECT_EQ(result.Points[26], *result.FirstCollisionPoint);
    // A full step of 0.2 is taken back from the wall at 5.1. The half of the earlier step left
    // over at the hit is not flown.
    EXPECT_NEAR(result.Points[27].x, 4.9f, 1e-4f);
    EXPECT_NEAR(result.Points[28].x, 4.7f, 1e-4f);
    ASSERT_TRUE(result.SecondCollisionPointIndex.has_value());
    // From index 27 on, each point is 0.2 lower than the last: 39 steps after 4.9 comes -2.9 at
    // index 66, and the step from there would pass -3.
    EXPECT_EQ(*result.SecondCollisionPointIndex, 66);
    EXPECT_NEAR(result.Points[65].x, -2.7f, 1e-3f);
}

TEST_F(TrajectoryTest, EachComputationStartsWithoutTheLastOnesHits)
{
    Box("Pad", {0, -0.5f, 0}, {2, 1, 2});
    // The same object computes both paths, because leftovers can only show when its stored result
    // is reused.
    MathCalculation math(Config());
    math.ShowTrajectory(nullptr, {0, 1, 0}, Vector3(0.0f), Vector3(0.0f));
    ASSERT_TRUE(math.GetResult().FirstCollisionPoint.has_value());
    ASSERT_TRUE(math.GetResult().SecondCollisionPointIndex.has_value());

    // Aimed past the pad: nothing is hit, and nothing of the earlier shot is reported.
    const auto& result = math.ShowTrajectory(nullptr, {10, 1, 0}, Vector3(0.0f), Vector3(0.0f));
    EXPECT_FALSE(result.FirstCollisionPoint.has_value());
    EXPECT_FALSE(result.SecondCollisionPointIndex.has_value());
    // With no hit, the closed form holds up to the last point, 98 steps after the start.
    EXPECT_NEAR(Vec3::Distance(result.Points[99], ArcPoint({10, 1, 0}, Vector3(0.0f), 99)), 0.0f, 1e-3f);
}

TEST_F(TrajectoryTest, MarkersSitOnEveryNthPointAndStopAtTheSecondHit)
{
    TrajectoryDisplay& display = MakeDisplay({0, 50, 0}, {1, 0, 0});
    // The markers are made with the display but stay inactive until the first update.
    ASSERT_EQ(display.GetInstances().size(), 20u);
    EXPECT_EQ(Shown(display), 0);
    ASSERT_NE(display.GetCollisionMarker(), nullptr);
    EXPECT_FALSE(display.GetCollisionMarker()->IsActiveSelf());

    // The target is far from the path on purpose: the expected points depend on the display's
    // position and velocity alone.
    display.UpdateTrajectory({9, 9, 9});
    const auto& markers = display.GetInstances();
    EXPECT_EQ(Shown(display), 20);
    for (int m = 0; m < 20; ++m) {
        SCOPED_TRACE("marker " + std::to_string(m));
        Vector3 expected = ArcPoint({0, 50, 0}, {1, 0, 0}, m * 5);
        EXPECT_NEAR(markers[m]->GetTransform().GetPosition().y, expected.y, 1e-3f);
        // The size falls evenly with the point index, not with the distance flown: marker 10 sits
        // on point 50 and has scale 0.5.
        EXPECT_NEAR(markers[m]->GetTransform().GetLocalScale().x, 1.0f - (m * 5) / 100.0f, 1e-4f);
    }
    EXPECT_FALSE(display.GetCollisionMarker()->IsActiveSelf());

    // Dropped onto the ground: the hit marker shows where it lands and no marker lies past the
    // second landing.
    Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
    display.GetTransform().SetPosition({0, 0.5f, 0});
    display.SetVelocity({2, 1, 0});
    display.UpdateTrajectory(Vector3(0.0f));
    // A separate calculation with the same start and velocity supplies the expected path, so the
    // display is checked for what it shows of it and not for the flight itself.
    MathCalculation reference(Config());
    const auto& path = reference.ShowTrajectory(nullptr, {0, 0.5f, 0}, {2, 1, 0}, Vector3(0.0f));
    ASSERT_TRUE(path.SecondCollisionPointIndex.has_value());
    int second = *path.SecondCollisionPointIndex;
    // Counts the multiples of 5 below the second hit. A hit at 43 would leave 9 markers, on points
    // 0 to 40; one at 40 would leave 8, since a marker on the hit itself is not shown.
    int expectedShown = (second - 1) / 5 + 1;
    // Were all 20 markers expected, the test could not tell whether the path had been cut.
    ASSERT_LT(expectedShown, 20);
    EXPECT_EQ(Shown(display), expectedShown);
    Vector3 lastMarker = markers[expectedShown - 1]->GetTransform().GetPosition();
    EXPECT_NEAR(Vec3::Distance(lastMarker, path.Points[(expectedShown - 1) * 5]), 0.0f, 1e-5f);
    ASSERT_TRUE(display.GetCollisionMarker()->IsActiveSelf());
    Vector3 hitMarker = display.GetCollisionMarker()->GetTransform().GetPosition();
    EXPECT_NEAR(Vec3::Distance(hitMarker, *path.FirstCollisionPoint), 0.0f, 1e-5f);

    display.DisableTrajectory();
    EXPECT_EQ(Shown(display), 0);
    EXPECT_FALSE(display.GetCollisionMarker()->IsActiveSelf());
}

TEST_F(TrajectoryTest, AMarkerStepBelowOneIsTakenAsOne)
{
    // Replaces the config from SetUp before the display reads it. The step of 0 is what draws the
    // warning when the display is made.
    WriteConfig(4, 0);
    TrajectoryDisplay& display = MakeDisplay({0, 50, 0}, {1, 0, 0});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    display.UpdateTrajectory(Vector3(0.0f));
    EXPECT_EQ(Shown(display), 4);
    Vector3 last = display.GetInstances()[3]->GetTransform().GetPosition();
    // Taken as 1, the step puts marker 3 on point 3.
    EXPECT_NEAR(Vec3::Distance(last, ArcPoint({0, 50, 0}, {1, 0, 0}, 3)), 0.0f, 1e-4f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TrajectoryTest, MarkersOnTheVacuumArcAndDestroyedMarkersAreSkipped)
{
    TrajectoryDisplay& display = MakeDisplay({0, 0, 0}, Vector3(0.0f));
    // Start and velocity come from the arguments; the display itself sits at the origin with no
    // velocity.
    display.UpdateTrajectoryBalls({1, 2, 3}, {4, 5, 0});
    const auto& markers = display.GetInstances();
    for (int i : {0, 7, 19}) {
        float t = i * PreviewStep;
        // This is the exact parabola, with half of g·t², and not the stepped sum of ArcPoint.
        // Marker i stands at time i · 0.02 s, so marker 0 is at the start.
        Vector3 expected = Vector3(1, 2, 3) + t * Vector3(4, 5, 0) + 0.5f * t * t * Gravity;
        Vector3 actual = markers[i]->GetTransform().GetPosition();
        EXPECT_NEAR(Vec3::Distance(actual, expected), 0.0f, 1e-5f) << "marker " << i;
    }
    // The call only moves the markers. It does not switch them on.
    EXPECT_EQ(Shown(display), 0);

    // Disabling the display destroys its markers, which takes effect during the next step.
    display.SetEnabled(false);
    Step();
    for (const auto& marker : markers)
        EXPECT_FALSE(marker.IsAlive());
    display.SetEnabled(true);
    // The calls from here on meet handles whose markers were destroyed, and must pass over them
    // without logging an error.
    display.UpdateTrajectory(Vector3(0.0f));
    display.UpdateTrajectoryBalls(Vector3(0.0f), Vector3(0.0f));
    display.DisableTrajectory();
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TrajectoryTest, TheThrottlePassesOnlyAimMovesBeyondTheTolerance)
{
    SceneObject& object = SceneObject::Create("Aim");
    auto& probe = object.AddComponent<TrajectoryProbe>();
    auto& throttle = object.AddComponent<TrajectoryCallOptimazed>();
    throttle.SetAttachedTrajectory(&probe);

    throttle.EnableTrajectory();
    EXPECT_EQ(probe.enables, 1);
    // The first aim goes through, the move of 0.05 is held back, and 1.2 is far enough to pass,
    // which makes two updates.
    throttle.UpdateTrajectory({1, 0, 0});
    throttle.UpdateTrajectory({1.05f, 0, 0});
    throttle.UpdateTrajectory({1.2f, 0, 0});
    ASSERT_EQ(probe.updates.size(), 2u);
    EXPECT_EQ(probe.updates[1], Vector3(1.2f, 0, 0));

    // Enabling again forgets the last aim: a point near the origin is within the tolerance.
    throttle.EnableTrajectory();
    throttle.UpdateTrajectory({0.05f, 0, 0});
    // This equals the last aim passed on before enabling. It goes through only because that aim
    // was forgotten, and it is the third update.
    throttle.UpdateTrajectory({1.2f, 0, 0});
    EXPECT_EQ(probe.updates.size(), 3u);
    throttle.DisableTrajectory();
    EXPECT_EQ(probe.disables, 1);
}

TEST_F(TrajectoryTest, APhysicsPreviewLaunchesItsCopyAndLeavesRegisteredBodiesAsTheyWere)
{
    Physics::SetGravity(Vector3(0.0f));
    // The $id and $ref pairs wire the calculated body to the wrapper it switches off and the
    // reactor it informs. Height 20 keeps the object clear of the launched ball.
    WriteAsset("Test/Templates/Registered", R"({"$type": "Engine.Template", "root": {"name": "Registered",
      "transform": {"position": [0, 20, 0]},
      "components": [{"$type": "Engine.Rigidbody"}, {"$type": "Engine.SphereCollider"},
                     {"$type": "Misc.Trajectory.Physic.RigidbodyPhysicBodyWrapper", "$id": 1},
                     {"$type": "Misc.Trajectory.Physic.PhysicReact", "$id": 2},
                     {"$type": "Misc.Trajectory.Physic.PhysicCalculatedBody",
                      "_disableBySimulation": [{"$ref": 1}], "_reactors": [{"$ref": 2}]}]}})");
    SceneObject* registered = Resources::Load<Template>("Test/Templates/Registered")->Instantiate();
    auto& body = *registered->GetComponent<Rigidbody>();
    // The body is given motion so that both a drift during the preview and a lost velocity
    // afterwards would show.
    body.SetVelocity({0, 0, 3});
    body.SetAngularVelocity({0, 1, 0});
    auto& calculated = *registered->GetComponent<Physic::PhysicCalculatedBody>();
    int ended = 0;
    Subscription endSubscription = calculated.OnEndSimulate.Subscribe([&] { ++ended; });
    // A body nobody registered, in flight.
    SceneObject& loose = SceneObject::Create("Loose");
    auto& looseBody = loose.AddComponent<Rigidbody>();
    loose.AddComponent<SphereCollider>();
    looseBody.SetVelocity({1, 0, 0});
    ASSERT_EQ(Physic::PhysicCalculatedBody::GetRegisteredCount(), 1);

    PhysicCalculation physics(Config());
    const Vector3 origin{5, 0, 0}, speed{2, 0, -1};
    const auto& result =
        physics.ShowTrajectory(Resources::Load<Template>("Test/Templates/Ball"), origin, speed, Vector3(0.0f));
    // The copy flies with the launch velocity, one step per point.
    for (int j : {0, 49, 99}) {
        // Points here are taken after each step, so point 0 is already one step along, unlike in
        // MathCalculation. Point 49 is 50 steps or 1 s in, at (7, 0, -1).
        Vector3 expected = origin + static_cast<float>(j + 1) * PreviewStep * speed;
        EXPECT_NEAR(Vec3::Distance(result.Points[j], expected), 0.0f, 1e-3f) << "point " << j;
    }
    EXPECT_FALSE(result.FirstCollisionPoint.has_value());
    EXPECT_FALSE(result.SecondCollisionPointIndex.has_value());

    // The copy must be gone as soon as the call returns; no step has run since.
    EXPECT_EQ(SceneObject::Find("Ball"), nullptr);
    EXPECT_TRUE(Physics::GetAutoSimulation());
    // Compared exactly: had it taken part in the 100 steps, speed 3 would have carried it 6 along
    // z.
    EXPECT_EQ(body.GetPosition(), Vector3(0, 20, 0));
    EXPECT_EQ(body.GetVelocity(), Vector3(0, 0, 3));
    EXPECT_NEAR(body.GetAngularVelocity().y, 1.0f, 1e-6f);
    // The preview steps the real scene, so a body without a PhysicCalculatedBody does move: 100
    // steps of 0.02 s at speed 1 make 2.
    EXPECT_NEAR(looseBody.GetPosition().x, 2.0f, 1e-3f);
    EXPECT_TRUE(registered->GetComponent<Physic::RigidbodyPhysicBodyWrapper>()->IsEnabled());
    EXPECT_FALSE(calculated.IsSimulate());
    // The end is announced once per preview, not once per simulated step.
    EXPECT_EQ(ended, 1);
    // The reactor ignores contacts until the frame is over.
    auto& reactor = *registered->GetComponent<Physic::PhysicReact>();
    EXPECT_TRUE(reactor.IsSimulationEnabled());
    Step();
    EXPECT_FALSE(reactor.IsSimulationEnabled());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TrajectoryTest, StartSimulationSwitchesListedBehavioursOffUntilTheEnd)
{
    // This object has no Rigidbody. The switching works without one, and the last part of the test
    // needs a wrapper with nothing to wrap.
    WriteAsset("Test/Templates/Registered", R"({"$type": "Engine.Template", "root": {"name": "Registered",
      "components": [{"$type": "Misc.Trajectory.Physic.RigidbodyPhysicBodyWrapper", "$id": 1},
                     {"$type": "Misc.Trajectory.Physic.PhysicReact", "$id": 2},
                     {"$type": "Misc.Trajectory.Physic.PhysicCalculatedBody",
                      "_disableBySimulation": [{"$ref": 1}], "_reactors": [{"$ref": 2}]}]}})");
    SceneObject* registered = Resources::Load<Template>("Test/Templates/Registered")->Instantiate();
    auto& wrapper = *registered->GetComponent<Physic::RigidbodyPhysicBodyWrapper>();
    auto& calculated = *registered->GetComponent<Physic::PhysicCalculatedBody>();

    // The call is static and acts on the registered bodies, so no object is named here.
    Physic::PhysicCalculatedBody::StartSimulation();
    EXPECT_TRUE(calculated.IsSimulate());
    EXPECT_FALSE(wrapper.IsEnabled());
    EXPECT_TRUE(registered->GetComponent<Physic::PhysicReact>()->IsSimulationEnabled());
    Physic::PhysicCalculatedBody::EndSimulation();
    EXPECT_TRUE(wrapper.IsEnabled());

    // A disabled body is no longer registered, so a preview leaves it alone.
    calculated.SetEnabled(false);
    EXPECT_EQ(Physic::PhysicCalculatedBody::GetRegisteredCount(), 0);
    // The wrapper would be switched off here if its calculated body still counted as registered.
    Physic::PhysicCalculatedBody::StartSimulation();
    EXPECT_TRUE(wrapper.IsEnabled());
    Physic::PhysicCalculatedBody::EndSimulation();

    // Without a rigid body the wrapper reads zero and names the operation.
    EXPECT_EQ(wrapper.GetVelocity(), Vector3(0.0f));
    wrapper.SetAngularVelocity({1, 2, 3});
    // One error for the read and one for the write, each naming its own operation.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("velocity get"));
    EXPECT_TRUE(log.Contains("angular velocity set"));
}

TEST_F(TrajectoryTest, AReactionIgnoresContactsUntilTheEndOfTheFrameItWasReleasedIn)
{
    // With the fixed step equal to the frame time given to Step, each frame runs one physics step.
    Time::SetFixedDeltaTime(PreviewStep);
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    // Each ball already sinks into the floor, so its contact begins in the first step.
    auto drop = [&](const std::string& name, float x) -> CountingReact& {
        SceneObject& ball = SceneObject::Create(name);
        // A centre at 0.24 with radius 0.25 puts the ball 0.01 into the floor. The two balls lie 4
        // apart, so neither touches the other.
        ball.GetTransform().SetPosition({x, 0.24f, 0});
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<SphereCollider>().SetRadius(0.25f);
        return ball.AddComponent<CountingReact>();
    };
    CountingReact& held = drop("Held", -2.0f);
    held.SetIsSimulationEnabled(true);
    // Released before any step has run, yet the release counts only from the end of the frame. The
    // contact that begins in the first step is therefore still ignored.
    held.SetIsSimulationEnabled(false);
    // Never held, so it shows that the first step really does produce a contact to ignore.
    CountingReact& free = drop("Free", 2.0f);
    Step(1, PreviewStep);
    EXPECT_EQ(free.contacts, 1);
    // Resting contact does not begin anew. The held ball thus never gets the contact it missed,
    // and the free one stays at 1.
    Step(5, PreviewStep);
    EXPECT_EQ(held.contacts, 0);
    EXPECT_EQ(free.contacts, 1);
    EXPECT_FALSE(held.IsSimulationEnabled());
}

TEST_F(TrajectoryTest, TheShippedConfigurationLoadsWithoutComplaint)
{
    // Takes away the config written by SetUp, before the instance is first asked for, so that the
    // shipped one is loaded.
    RemoveAsset("Configs/TrajectoryConfig");
    TrajectoryConfig& shipped = *TrajectoryConfig::Instance();
    EXPECT_EQ(shipped.SimulationFramesCount(), 100);
    // A value below 1 would be taken as 1 with a warning, which the check further down would also
    // catch.
    EXPECT_GE(shipped.EmitBallEachSimulationStep(), 1);
    EXPECT_FLOAT_EQ(shipped.TrajectorySimulationToleraste(), 0.02f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Errors(), 0);
}
