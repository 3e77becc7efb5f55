/*
 * Runs obstacles, explosions, boosters and the create and destroy hooks through real physics steps
 * and checks the values, poses, hit points and log lines they leave. Most subjects are built from
 * JSON templates by the fixture's helpers or by the test itself, then advanced with Steps, where
 * one frame is exactly one physics step of 1/64 s. Driven obstacles hold a value from 0 to 1 that
 * is mapped to a pose, and the body reaches that pose one step after the value changes. Expected
 * numbers therefore often carry a lag of one step.
 */
#include "combat_kit/obstacles/booster.h"
#include "combat_kit/obstacles/create_object.h"
#include "combat_kit/obstacles/destroy_object.h"
#include "combat_kit/obstacles/dynamic_obstacle.h"
#include "combat_kit/obstacles/explosion.h"
#include "combat_kit/obstacles/obstacle_multiply_speed.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "gameplay/game_loop/player_logic.h"

#include <string>

#include "support/game_test.h"

using namespace Engine;
using Core::Damagables::Damageable;
using Misc::Entities::DynamicObstacles::DynamicObstacle;

namespace {

constexpr float FixedStep = 1.0f / 64.0f; // exact in binary, so the swept values are too

class ObstacleTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Time::SetFixedDeltaTime(FixedStep);
    }

    /// One physics step per frame.
    void Steps(int count) { Step(count, FixedStep); }

    /// A kinematic obstacle at `position` driven by `movingType` (JSON) with the given extra fields.
    DynamicObstacle& Obstacle(const std::string& movingType, const std::string& fields, Vector3 position = {0, 0, 0},
                              bool kinematic = true)
    {
        // Each obstacle gets its own template: loaded templates are cached by path.
        const std::string path = "Test/Templates/Obstacle" + std::to_string(obstacles++);
        // The body has id 1 and Handler refers to it, so the obstacle drives the rigidbody on its
        // own object. movingType is pasted in as a JSON object and fields as bare members, so
        // fields must be non-empty and have no trailing comma.
        WriteAsset(path, R"({"$type": "Engine.Template", "root": {"name": "Obstacle",
          "transform": {"position": [)" +
                             Vec(position) + R"(]},
          "components": [{"$type": "Engine.Rigidbody", "$id": 1, "isKinematic": )" +
                             (kinematic ? "true" : "false") +
                             R"(, "useGravity": false},
            {"$type": "Engine.BoxCollider"},
            {"$type": "Misc.Entities.DynamicObstacles.DynamicObstacle", "Handler": {"$ref": 1},
             "_movingType": )" +
                             movingType + ", " + fields + "}]}}");
        return *Resources::Load<Template>(path)->Instantiate()->GetComponent<DynamicObstacle>();
    }

    /// A body of `team` with 10 hit points at `position`.
    Damageable& Victim(const std::string& name, Vector3 position, Damageable::Team team = Damageable::Team::Enemy)
    {
        // Victims of one team can share a path because their JSON is the same; the name and
        // position are given to each copy afterwards.
        const std::string path = "Test/Templates/Victim" + EnumName(team);
        WriteAsset(path, R"({"$type": "Engine.Template", "root": {"name": "Victim",
          "components": [{"$type": "Engine.SphereCollider", "radius": 0.5},
                         {"$type": "Core.Damagables.Damageable", "_maxHp": 10, "_team": ")" +
                             EnumName(team) + R"("}]}})");
        SceneObject* object = Resources::Load<Template>(path)->Instantiate(position, Quat::Identity);
        object->SetName(name);
        return *object->GetComponent<Damageable>();
    }

    // Numbers the template paths, so two obstacles in one test never load each other's cached
    // JSON.
    int obstacles = 0;

    static std::string Vec(Vector3 v)
    {
        // std::to_string writes six decimals, so a coordinate finer than 0.000001 is rounded in
        // the template.
        return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z);
    }
};

} // namespace

TEST_F(ObstacleTest, PingPongSweepsTheValueThereAndBackAndRepeatWrapsToZero)
{
    const std::string moving =
        R"({"$type": "Misc.Entities.DynamicObstacles.Moving", "_min": [0, 0, 0], "_max": [4, 0, 0]})";
    DynamicObstacle& pingPong = Obstacle(moving, R"("_speed": 0.5, "StartMoveFromThisPosition": false)");
    DynamicObstacle& repeat = Obstacle(moving, R"("_speed": 0.5, "_autoLoopType": "Repeat",
                                                 "StartMoveFromThisPosition": false)");
    // The first physics step leaves the value at 0, so the counts below start from here: n steps
    // later the upward sweep stands at n/128.
    Steps(2); // started in the first frame, first physics step in the second
    EXPECT_EQ(pingPong.GetValue(), 0.0f);
    // 128 steps are 2 s: up in 2 s, down in 2 s.
    for (float expected : {0.5f, 1.0f, 0.5f, 0.0f}) {
        Steps(64);
        // Exact comparison works because each step adds 0.5 / 64 = 1/128, which a float holds
        // without rounding.
        EXPECT_EQ(pingPong.GetValue(), expected);
        if (expected == 1.0f) {
            // The body follows one step behind the value it was given.
            EXPECT_NEAR(pingPong.Handler->GetPosition().x, 4.0f * 127.0f / 128.0f, 1e-4f);
            // At 128 steps the two loop types part: ping-pong shows 1 and turns back, while repeat
            // already shows 0.
            EXPECT_EQ(repeat.GetValue(), 0.0f);
        }
        if (expected == 0.5f) {
            EXPECT_EQ(repeat.GetValue(), 0.5f);
        }
    }
    // The loop ended after 256 steps, two full repeats, so 127 more bring the value to 127/128 and
    // the next one wraps it to 0.
    Steps(127);
    EXPECT_EQ(repeat.GetValue(), 127.0f / 128.0f);
    Steps(1);
    EXPECT_EQ(repeat.GetValue(), 0.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ObstacleTest, AMovingObstacleThatStartsFromItsPoseBeginsHalfwayWithoutAJump)
{
    DynamicObstacle& obstacle =
        Obstacle(R"({"$type": "Misc.Entities.DynamicObstacles.Moving", "_min": [-2, 0, 0], "_max": [2, 0, 0]})",
                 R"("_speed": 0.5)", {3, 1, 0});
    Steps(2);
    // The range is laid around the placed pose: with x = 3 it runs from 1 to 5, and the value 0.5
    // is its middle, where the obstacle already stands.
    EXPECT_EQ(obstacle.GetValue(), 0.5f);
    Steps(1);
    EXPECT_NEAR(obstacle.Handler->GetPosition().x, 3.0f, 1e-5f);
    Steps(31);
    // A quarter of the way on after half a second, with the body one step behind.
    EXPECT_EQ(obstacle.GetValue(), 0.75f);
    // The value has moved 32/128 = 0.25 since the start. The body shows the value before that,
    // 0.7421875, which gives x = 1 + 4 * 0.7421875 = 3.96875.
    EXPECT_NEAR(obstacle.Handler->GetPosition().x, 1.0f + 4.0f * (0.75f - 1.0f / 128.0f), 1e-4f);
    EXPECT_EQ(obstacle.Handler->GetPosition().y, 1.0f);
}

TEST_F(ObstacleTest, ValueIsClampedAndBadSetupsAreReported)
{
    DynamicObstacle& obstacle =
        Obstacle(R"({"$type": "Misc.Entities.DynamicObstacles.Moving", "_min": [0, 0, 0], "_max": [1, 0, 0]})",
                 R"("_autoMove": false, "StartMoveFromThisPosition": false)", {0, 0, 0}, false);
    // No frame has been stepped, so the obstacle must already be set up by the time this call
    // returns. It was built with a non-kinematic body, which is reported and switched to
    // kinematic.
    obstacle.SetValue(1.7f);
    EXPECT_EQ(obstacle.GetValue(), 1.0f);
    EXPECT_TRUE(log.Contains("Динамическим препядствиям запрещено иметь физику"));
    EXPECT_TRUE(obstacle.Handler->IsKinematic());
    obstacle.SetValue(-3.0f);
    EXPECT_EQ(obstacle.GetValue(), 0.0f);
    // Counted after the second SetValue as well, so the setup and its warning must not be repeated
    // by each call.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    obstacle.SetMovingType(nullptr);
    try {
        obstacle.SetValue(0.5f);
        // Reached only when SetValue returns normally; the try block is there so that the exact
        // message can be compared as well as the exception type.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "тип передвижения не задан");
    }
}

TEST_F(ObstacleTest, ARotatingObstacleTurnsFromItsPlacedRotation)
{
    DynamicObstacle& obstacle = Obstacle(R"({"$type": "Misc.Entities.DynamicObstacles.Rotating", "_axis": [0, 1, 0]})",
                                         R"("_autoMove": false)");
    // Set before the first SetValue, so that the turn is measured from this tilt and not from the
    // template's rotation.
    obstacle.Handler->SetRotation(Quat::Euler(30, 0, 0));
    obstacle.SetValue(0.25f);
    // A rotating type cannot start from the pose it stands in.
    EXPECT_TRUE(log.Contains("этот тип передвижение не умеет начинать движение с стартовой позиции"));
    EXPECT_EQ(obstacle.GetValue(), 0.25f);
    Steps(1);
    // A value of 0.25 is a quarter of 360 degrees, so 90. The placed rotation stands on the left,
    // which makes the turn go about the obstacle's own tilted Y axis; the other order would turn
    // it about the world's Y.
    Quaternion expected = Quat::Euler(30, 0, 0) * Quat::Euler(0, 90, 0);
    EXPECT_LT(Quat::Angle(obstacle.Handler->GetRotation(), expected), 0.01f);
}

TEST_F(ObstacleTest, TheSpeedCurveScalesTheObstacleWhileEnabled)
{
    DynamicObstacle& obstacle =
        Obstacle(R"({"$type": "Misc.Entities.DynamicObstacles.Moving", "_min": [0, 0, 0], "_max": [1, 0, 0]})",
                 R"("_speed": 0.5, "StartMoveFromThisPosition": false)");
    auto& speed =
        obstacle.GetSceneObject().AddComponent<Misc::Entities::DynamicObstacles::Extentions::ObstacleMultiplySpeed>();
    // The component is added from code, not from a template, so its curve is filled from JSON
    // through the reader registered for that field.
    ReadContext context("test");
    TypeRegistry::Main()
        .FindOf(speed)
        ->FindField("_speedMultiply")
        ->read(&speed, Json::parse(R"({"keys": [[0, 1], [1, 3]]})"), context);
    Steps(1);  // started
    Steps(33); // half a second of curve
    // Halfway between the keys (0, 1) and (1, 3) the curve gives 2, so the base speed 0.5 becomes
    // 1.0.
    EXPECT_EQ(obstacle.GetSpeed(), 0.5f * 2.0f);
    speed.SetEnabled(false);
    // No step runs in between: disabling the component has to restore the base speed at once.
    EXPECT_EQ(obstacle.GetSpeed(), 0.5f);
}

TEST_F(ObstacleTest, AnExplosionHurtsTheBodiesItReachesButNotItself)
{
    WriteAsset("Test/Templates/Bomb", R"({"$type": "Engine.Template", "root": {"name": "Bomb",
      "components": [{"$type": "Engine.SphereCollider", "radius": 0.2},
                     {"$type": "Core.Damagables.Damageable", "_maxHp": 10, "_team": "Enemy"},
                     {"$type": "Misc.Entities.Explosion", "_radius": 2, "_damage": 4}]}})");
    SceneObject& bomb = *Resources::Load<Template>("Test/Templates/Bomb")->Instantiate({0, 1, 0}, Quat::Identity);
    Damageable& near = Victim("Near", {1, 1, 0});
    Damageable& below = Victim("Below", {0, -20, 0}); // in the downward sweep, however far
    Damageable& friendly = Victim("Friendly", {-1, 1, 0}, Damageable::Team::Player);
    Damageable& far = Victim("Far", {6, 1, 0});
    Steps(1);

    auto& explosion = *bomb.GetComponent<Misc::Entities::Explosion>();
    explosion.Boom();
    // The bomb is on the Enemy team like the victims that are hurt, so its team does not spare it;
    // it has to be left out as the source of the blast.
    EXPECT_EQ(bomb.GetComponent<Damageable>()->GetHP(), 10.0f);
    // Near is 1 unit away, inside the radius of 2, and drops from 10 to 6. Far is 6 units away and
    // keeps its 10.
    EXPECT_EQ(near.GetHP(), 6.0f);
    EXPECT_EQ(below.GetHP(), 6.0f);
    EXPECT_EQ(friendly.GetHP(), 10.0f); // the Player team's own blast
    EXPECT_EQ(far.GetHP(), 10.0f);

    // Moved beside the far body alone: the hits of the first blast are not read again.
    bomb.GetTransform().SetPosition({6, 1, 0});
    // No physics step runs between the move and the blast, so the new transform has to be pushed
    // into the physics world first, or the queries could still see the bomb's old place.
    Physics::SyncTransforms();
    explosion.Boom();
    EXPECT_EQ(far.GetHP(), 6.0f);
    // A stale hit would take these two down to 2. Near is now 5 units from the bomb, and Below is
    // 6 units to the side of its downward sweep.
    EXPECT_EQ(near.GetHP(), 6.0f);
    EXPECT_EQ(below.GetHP(), 6.0f);
}

TEST_F(ObstacleTest, ABoosterThrowsThePlayerOntoItsTarget)
{
    // The expected launch speed is worked out from this gravity, so the test sets it instead of
    // relying on the default.
    Physics::SetGravity({0, -9.81f, 0});
    WriteAsset("Test/Templates/Booster", R"({"$type": "Engine.Template", "root": {"name": "Booster",
      "children": [{"name": "Target", "transform": {"$id": 2, "position": [10, 0, 0]}}],
      "components": [{"$type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                     {"$type": "lumo.Entities.Booster", "_target": {"$ref": 2}}]}})");
    Resources::Load<Template>("Test/Templates/Booster")->Instantiate();

    SceneObject& player = SceneObject::Create("Player");
    player.GetTransform().SetPosition({0, 5, 0});
    auto& body = player.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    player.AddComponent<SphereCollider>();
    player.AddComponent<Keelhart::Core::Runtime::Player::Logic::SinglePlayer>();
    body.SetKinematic(false);
    // Without gravity on the body, the velocity read after a step is the launch velocity itself,
    // with no fall mixed in.
    body.SetUseGravity(false);
    Steps(1);
    EXPECT_EQ(body.GetVelocity(), Vector3(0.0f)); // not on the pad yet

    body.SetPosition({0, 0, 0});
    Steps(1);
    Vector3 velocity = body.GetVelocity();
    // On level ground a 45 degree throw has the range v * v / g, so 10 units need v = sqrt(98.1),
    // about 9.9. Equal x and y confirm the angle, about 7 each.
    EXPECT_NEAR(Vec3::Magnitude(velocity), std::sqrt(10.0f * 9.81f), 1e-3f);
    EXPECT_NEAR(velocity.x, velocity.y, 1e-3f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-5f);
}

TEST_F(ObstacleTest, ABoosterTouchedByAPlayerWithoutABodyOrOutOfReachLaunchesNothing)
{
    WriteAsset("Test/Templates/Booster", R"({"$type": "Engine.Template", "root": {"name": "Booster",
      "children": [{"name": "Target", "transform": {"$id": 2, "position": [3, -50, 0]}}],
      "components": [{"$type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                     {"$type": "lumo.Entities.Booster", "_target": {"$ref": 2}}]}})");
    auto& booster =
        *Resources::Load<Template>("Test/Templates/Booster")->Instantiate()->GetComponent<lumo::Entities::Booster>();

    // The player's collider sits on a child of the moving body, so the player object itself has none.
    SceneObject& carrier = SceneObject::Create("Carrier");
    carrier.GetTransform().SetPosition({0, 5, 0});
    // The child's collider belongs to this body, so the pad is touched although the player object
    // has no Rigidbody of its own.
    carrier.AddComponent<Rigidbody>().SetKinematic(true);
    SceneObject& player = SceneObject::Create("Hero");
    player.GetTransform().SetParent(&carrier.GetTransform(), false);
    player.AddComponent<SphereCollider>();
    player.AddComponent<Keelhart::Core::Runtime::Player::Logic::SinglePlayer>();
    Steps(1);
    carrier.GetTransform().SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_TRUE(log.Contains("у Hero отсутсвтует риджетбоди, без него бустер работать не может"));

    // The target 50 below and 3 across: no arc at 45 degrees reaches it.
    SceneObject& falling = SceneObject::Create("Falling");
    auto& body = falling.AddComponent<Rigidbody>();
    // An arbitrary non-zero velocity tells a Jump that leaves the body alone from one that resets
    // it to zero.
    body.SetVelocity({1, 2, 3});
    booster.Jump(body);
    EXPECT_EQ(body.GetVelocity(), Vector3(1, 2, 3));
}

TEST_F(ObstacleTest, DesignerHooksCreateAndDestroyObjects)
{
    WriteAsset("Test/Templates/Crate", R"({"$type": "Engine.Template", "root": {"name": "Crate",
      "transform": {"position": [9, 9, 9]}}})");
    SceneObject& parent = SceneObject::Create("Spawner");
    parent.GetTransform().SetPositionAndRotation({1, 2, 3}, Quat::Euler(0, 45, 0));
    SceneObject& spawner = SceneObject::Create("Hook");
    spawner.GetTransform().SetParent(&parent.GetTransform(), false);
    spawner.GetTransform().SetLocalPosition({0, 0, 2});
    auto& create = spawner.AddComponent<Misc::Entities::CreateObject>();
    create.Template = Resources::Load<Template>("Test/Templates/Crate");
    SceneObject* copy = create.Invoke();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().GetParent(), nullptr);
    // The parent's turn carries the local (0, 0, 2) to about (2.41, 2, 4.41) in the world. The
    // copy must appear there and not at the template's own (9, 9, 9).
    EXPECT_LT(Vec3::Distance(copy->GetTransform().GetPosition(), spawner.GetTransform().GetPosition()), 1e-5f);
    // Only the position is taken from the spawner; its inherited 45 degree turn is not.
    EXPECT_LT(Quat::Angle(copy->GetTransform().GetRotation(), Quat::Identity), 1e-3f);

    auto& destroyOther = spawner.AddComponent<lumo::Entities::DestroyObject>();
    destroyOther.DestroySelfObject = false;
    destroyOther.Target = copy;
    // Taken before Invoke, since the raw pointer must not be used once the object is gone.
    Ref<SceneObject> copyRef = copy;
    destroyOther.Invoke();
    Step();
    EXPECT_FALSE(copyRef.IsAlive());
    EXPECT_TRUE(Object::IsAlive(&spawner));

    Ref<SceneObject> self = &parent;
    auto& destroySelf = parent.AddComponent<lumo::Entities::DestroyObject>();
    // DestroySelfObject is left at its default here, and that default removes the component's own
    // object.
    destroySelf.Invoke();
    Step();
    EXPECT_FALSE(self.IsAlive());
}
