#include "combat_kit/motion/deformation_object.h"
#include "combat_kit/motion/jelly_object.h"

#include "support/game_test.h"

using namespace Engine;
using Core::Entity::Jelly::JellyObject;
using Core::Entity::Jelly::JellyVertex;

namespace {

class DeformationTest : public GameTest {
protected:
    /// A unit cube at `position` with the component T.
    template <class T> T& Cube(Vector3 position)
    {
        SceneObject& object = SceneObject::Create("Cube");
        object.GetTransform().SetPosition(position);
        object.AddComponent<MeshFilter>().SetPrimitive(PrimitiveKind::Cube);
        T& component = object.AddComponent<T>();
        Step(); // started: the vertices are taken
        return component;
    }
    static bool Near(Vector3 a, Vector3 b) { return Vec3::Distance(a, b) < 1e-5f; }
};

} // namespace

TEST_F(DeformationTest, ADentMovesOnlyAlongAxesWhereThePointIsPositiveAndStopsAtTheLimit)
{
    auto& dents = Cube<DeformationObject>({2, 0, 0});
    std::shared_ptr<Mesh> shared = Mesh::CreatePrimitive(PrimitiveKind::Cube);
    const std::vector<Vector3> start = dents.GetVertices();
    ASSERT_FALSE(start.empty());

    // The corner (0.5, 0.5, -0.5) in local space: k = 1 there, so x and y move by maxDeform and
    // z (negative) stays.
    dents.AddDepresion(Vector3(2, 0, 0) + Vector3(0.5f, 0.5f, -0.5f), 1.0f, 1.0f);
    const std::vector<Vector3>& after = dents.GetVertices();
    int moved = 0;
    for (size_t i = 0; i < start.size(); ++i) {
        if (Near(start[i], {0.5f, 0.5f, -0.5f})) {
            ++moved;
            EXPECT_TRUE(Near(after[i], {0.4f, 0.4f, -0.5f})) << Vec3::ToString(after[i]);
        } else if (Vec3::Distance(start[i], {0.5f, 0.5f, -0.5f}) >= 1.0f) {
            EXPECT_EQ(after[i], start[i]); // out of reach
        }
        EXPECT_LE(after[i].z, start[i].z + 1e-6f);
        EXPECT_GE(after[i].z, start[i].z - 1e-6f);
    }
    EXPECT_EQ(moved, 3); // the three faces meeting at the corner
    EXPECT_EQ(dents.GetComponent<MeshFilter>()->GetMesh()->GetVertices(), after);

    // Moved 0.14 from its start, past maxDeform: the corner dents no further.
    std::vector<Vector3> once = after;
    dents.AddDepresion(Vector3(2, 0, 0) + Vector3(0.5f, 0.5f, -0.5f), 1.0f, 1.0f);
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_EQ(dents.GetVertices()[i], once[i]) << "vertex " << i;
    EXPECT_EQ(shared->GetVertices(), start); // dents stay on the object's own mesh
}

TEST_F(DeformationTest, WithoutAMeshNothingIsDentedAndTheFaultIsReported)
{
    SceneObject& object = SceneObject::Create("Bare");
    auto& dents = object.AddComponent<DeformationObject>();
    Step();
    EXPECT_EQ(Errors(), 1);
    dents.AddDepresion({0, 0, 0}, 1.0f, 1.0f);
    EXPECT_TRUE(dents.GetVertices().empty());
}

TEST_F(DeformationTest, JellyPressureFallsWithOneOverOnePlusDistanceSquaredAndSpringsBack)
{
    Transform& holder = SceneObject::Create("Holder").GetTransform();
    holder.SetPosition({0, 5, 0});
    Step(); // the frame time is now Dt
    JellyVertex near(0, {1, 0, 0}, {1, 0, 0});
    JellyVertex far(1, {3, 0, 0}, {3, 0, 0});
    near.ApplyPressureToVertex(holder, {0, 5, 0}, 6.0f);
    far.ApplyPressureToVertex(holder, {0, 5, 0}, 6.0f);
    EXPECT_NEAR(near.currentVelocity.x, 6.0f / 2.0f * Dt, 1e-6f);
    EXPECT_NEAR(far.currentVelocity.x, 6.0f / 10.0f * Dt, 1e-6f);
    EXPECT_EQ(near.currentVelocity.y, 0.0f);

    auto& jelly = Cube<JellyObject>({0, 0, 0});
    jelly.bounceSpeed = 40.0f;
    jelly.stiffness = 2.0f;
    ASSERT_EQ(jelly.GetJellyVertices().size(), 24u);
    jelly.ApplyPressureToPoint({0, 0, 0}, 50.0f); // from the centre: every vertex is pushed out
    Step();
    for (const JellyVertex& vertex : jelly.GetJellyVertices())
        EXPECT_GT(Vec3::Magnitude(vertex.currentVertexPosition), Vec3::Magnitude(vertex.initialVertexPosition));
    EXPECT_EQ(jelly.GetComponent<MeshFilter>()->GetMesh()->GetVertices()[5],
              jelly.GetJellyVertices()[5].currentVertexPosition);
    Step(600);
    for (const JellyVertex& vertex : jelly.GetJellyVertices())
        EXPECT_LT(Vec3::Magnitude(vertex.GetCurrentDisplacement()), 1e-3f);
}
