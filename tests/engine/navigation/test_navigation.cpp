/*
 * Drives the navigation mesh and its agent through the engine's public calls, on one small floor
 * split by a wall. SetUp builds the colliders before a test asks for a path. An agent added to a
 * scene object then turns a destination into a path and moves that object's transform while frames
 * are stepped. The agent's path is worked out during a frame, so a test has to step between
 * setting a destination and looking at the corners.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

#include "support/engine_test.h"

using namespace Engine;

namespace {

class NavigationTest : public EngineTest {
protected:
    // A 20 × 20 floor with its top at y = 0 and a wall across the middle, from z = −4 to 4.
    void SetUp() override
    {
        Block("floor", {0, -0.5f, 0}, {20, 1, 20});
        Block("wall", {0, 1, 0}, {1, 2, 8});
    }

    static void Block(const char* name, Vector3 position, Vector3 size)
    {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
    }

    // The comparisons are strict, so a point on the wall's face counts as outside. Height is left
    // out because the agent walks on the floor.
    static bool InsideWall(Vector3 p) { return std::fabs(p.x) < 0.5f && std::fabs(p.z) < 4.0f; }
};

} // namespace

TEST_F(NavigationTest, AgentReachesAPointAroundAnObstacle)
{
    SceneObject& walker = SceneObject::Create("walker");
    walker.GetTransform().SetPosition({-5, 0, 0});
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.SetSpeed(4.0f);
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent.IsPathPending());
    EXPECT_EQ(agent.GetRemainingDistance(), Mathf::Infinity);

    Step(1);
    EXPECT_FALSE(agent.IsPathPending());
    ASSERT_TRUE(agent.HasPath());
    EXPECT_GE(agent.GetPath().GetCorners().size(), 3u); // it has to turn around an end of the wall
    // Straight across is 10 m, but the wall ends at z = ±4, so the way round is at least 2 · √(5²
    // + 4²) ≈ 12.8 m.
    EXPECT_GT(agent.GetRemainingDistance(), 10.0f + 2.0f);

    bool enteredWall = false;
    float topSpeed = 0.0f;
    // The frame cap keeps an agent that gets stuck from looping forever; the checks of the end
    // position then fail instead.
    for (int i = 0; i < 600 && agent.GetRemainingDistance() > 0.01f; ++i) {
        Step(1);
        enteredWall |= InsideWall(walker.GetTransform().GetPosition());
        topSpeed = std::max(topSpeed, Vec3::Magnitude(agent.GetVelocity()));
    }
    Vector3 end = walker.GetTransform().GetPosition();
    EXPECT_NEAR(end.x, 5.0f, 0.1f);
    EXPECT_NEAR(end.z, 0.0f, 0.1f);
    EXPECT_NEAR(end.y, 0.0f, 0.3f);
    EXPECT_FALSE(enteredWall);
    EXPECT_LE(topSpeed, 4.0f + 1e-3f);
    EXPECT_GT(topSpeed, 3.5f);
    Step(5);
    EXPECT_LT(Vec3::Magnitude(agent.GetVelocity()), 1e-3f); // stopped on arrival
    // It turned to face its last leg, towards +x.
    EXPECT_GT(walker.GetTransform().GetForward().x, 0.5f);
}

TEST_F(NavigationTest, PathsStartAndEndOnTheMeshAndStopShortByTheStoppingDistance)
{
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 2}, {5, 0, 2}, path));
    ASSERT_GE(path.GetCorners().size(), 3u);
    EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::Complete);
    EXPECT_NEAR(Vec3::Distance(path.GetCorners().front(), Vector3(-5, 0, 2)), 0.0f, 0.3f);
    EXPECT_NEAR(Vec3::Distance(path.GetCorners().back(), Vector3(5, 0, 2)), 0.0f, 0.3f);
    for (const Vector3& corner : path.GetCorners())
        EXPECT_FALSE(InsideWall(corner));
    EXPECT_FALSE(NavMesh::CalculatePath({-50, 0, 0}, {5, 0, 0}, path)); // far off the mesh

    SceneObject& walker = SceneObject::Create("walker");
    walker.GetTransform().SetPosition({3, 0, 6});
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.SetStoppingDistance(2.0f);
    agent.SetDestination({-3, 0, 6});
    StepSeconds(5.0);
    // z = 6 is past the wall's end at 4, so the way is straight and stops 2 short of −3, at −1.
    EXPECT_NEAR(walker.GetTransform().GetPosition().x, -1.0f, 0.1f);

    // Warp moves at once and drops the path; a stopped agent stands still.
    EXPECT_TRUE(agent.Warp({6, 0, -6}));
    EXPECT_FALSE(agent.HasPath());
    // Compared exactly: Warp has to leave the transform and the agent's own position at the same
    // x.
    EXPECT_EQ(walker.GetTransform().GetPosition().x, agent.GetNextPosition().x);
    agent.SetStopped(true);
    agent.SetDestination({-6, 0, -6});
    StepSeconds(1.0);
    EXPECT_NEAR(walker.GetTransform().GetPosition().x, 6.0f, 1e-3f);
}
