/*
 * Checks how transforms combine through a hierarchy, how child lists and active state follow
 * re-parenting, and the vector and rotation conventions beneath. Scene tests build small trees,
 * change one node and read another, which exposes stale cached poses or child indices. The second
 * argument of SetParent matters throughout: by default the world pose is kept, with false the
 * local one. The longest test drives the engine and a simple model side by side through the same
 * random steps.
 */
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// Compares each axis on its own, so a failure names the component that is off. The tolerance is
// absolute and suits the small coordinates used here.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public EngineTest {};

} // namespace

TEST_F(TransformTest, WorldPoseComposesThroughParents)
{
    auto& parent = SceneObject::Create("parent").GetTransform();
    auto& child = SceneObject::Create("child").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    // With false the child keeps its local pose. Its world position is then (0,0,1) scaled to
    // (0,0,2), turned to (2,0,0) and moved by 10 to (12,0,0).
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});

    ExpectNear(child.GetPosition(), {12, 0, 0}); // forward of a 90° yaw is +x, scaled by 2
    // A direction takes the rotation but not the scale, so its length stays 1.
    ExpectNear(child.GetForward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.GetPosition()), {0, 0, 1});

    // Only the parent changes, after the child's pose has been read; a stale child would still
    // report 12 - 0 along x.
    parent.SetPosition({0, 0, 0});
    ExpectNear(child.GetPosition(), {2, 0, 0}); // the cached child follows its parent
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnlessAskedNotTo)
{
    auto& parent = SceneObject::Create("parent").GetTransform();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 45, 0});
    auto& a = SceneObject::Create("a").GetTransform();
    a.SetPosition({1, 2, 3});
    // The local pose is recomputed so that the object stays put in the world, rotation included:
    // its yaw still reads 0 under a parent turned by 45 degrees.
    a.SetParent(&parent);
    ExpectNear(a.GetPosition(), {1, 2, 3});
    EXPECT_NEAR(a.GetEulerAngles().y, 0.0f, 1e-3f);

    auto& b = SceneObject::Create("b").GetTransform();
    b.SetPosition({1, 2, 3});
    // The same numbers now stay local, so the object moves in the world instead.
    b.SetParent(&parent, false);
    ExpectNear(b.GetLocalPosition(), {1, 2, 3});
}

// Versions and world poses against a model, over a long mixed run of moves, reads and a
// re-parenting: a version read before a change of the transform or an ancestor differs after it,
// one with no change in between stays, and every world position is right whatever was read last.
TEST_F(TransformTest, VersionsAndPosesFollowEveryChangeOfTheTransformOrItsAncestors)
{
    // root ─ mid ─ leaf, root ─ side; leaf moves under side half-way through.
    std::vector<Transform*> nodes;
    // The index in this list is shared by parentOf, local, changed and seen below.
    for (const char* name : {"root", "mid", "leaf", "side"})
        nodes.push_back(&SceneObject::Create(name).GetTransform());
    // -1 marks the top node and ends the upward walks in the two lambdas.
    std::vector<int> parentOf = {-1, 0, 1, 0};
    for (size_t i = 1; i < nodes.size(); ++i)
        nodes[i]->SetParent(nodes[static_cast<size_t>(parentOf[i])], false);
    std::vector<Vector3> local(nodes.size(), Vec3::Zero);
    std::vector<bool> changed(nodes.size(), true); // since the last version read
    // 0 means that no version has been read yet, so there is nothing to compare with.
    std::vector<uint64_t> seen(nodes.size(), 0);
    // Walks upwards from the node itself, so a node counts as being under itself and a move marks
    // the mover as well as its descendants.
    auto isUnder = [&](size_t node, size_t ancestor) {
        for (int n = static_cast<int>(node); n >= 0; n = parentOf[static_cast<size_t>(n)])
            if (static_cast<size_t>(n) == ancestor) return true;
        return false;
    };
    // Adding local offsets is a full model only because no node here is rotated or scaled.
    auto modelPosition = [&](size_t node) {
        Vector3 sum = Vec3::Zero;
        for (int n = static_cast<int>(node); n >= 0; n = parentOf[static_cast<size_t>(n)])
            sum += local[static_cast<size_t>(n)];
        return sum;
    };

    uint32_t seed = 12345;
    // A small generator with wrapping unsigned arithmetic repeats the same run everywhere. The
    // shift drops the low bits, which cycle quickly in this kind of generator and would show up in
    // the choice among four nodes.
    auto next = [&seed](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        if (step == 300) { // leaf under side, keeping its local pose
            // Engine and model must switch parent in the same step. Only the leaf is marked as
            // changed, since nothing hangs below it.
            nodes[2]->SetParent(nodes[3], false);
            parentOf[2] = 3;
            changed[2] = true;
        }
        size_t node = next(static_cast<uint32_t>(nodes.size()));
        switch (next(3)) {
        case 0: { // move
            // Using the step as y gives each move a new position, so a move is a real change and
            // the version has to differ.
            local[node] = Vector3(static_cast<float>(next(100)), static_cast<float>(step), 1.0f);
            nodes[node]->SetLocalPosition(local[node]);
            for (size_t other = 0; other < nodes.size(); ++other)
                if (isUnder(other, node)) changed[other] = true;
            break;
        }
        case 1: { // version
            uint64_t version = nodes[node]->GetVersion();
            if (seen[node] != 0) {
                // Checks both directions: the version must differ after a change and must stay
                // equal without one.
                EXPECT_EQ(version != seen[node], changed[node]) << nodes[node]->GetName();
            }
            seen[node] = version;
            changed[node] = false;
            break;
        }
        default: // pose
            // A pose read does not clear the changed flag: refreshing a cached pose must not hide
            // the change from the next version read.
            ExpectNear(nodes[node]->GetPosition(), modelPosition(node));
            break;
        }
    }
}

TEST_F(TransformTest, EulerAnglesFollowTheEngineOrderAndReadBackInRange)
{
    struct Case {
        Vector3 euler;
        Vector3 forward;
    };
    // A yaw of 90 degrees turns forward to +x, a pitch of 90 points it down, and a roll spins
    // around it and leaves it alone.
    for (Case c : {Case{{0, 90, 0}, {1, 0, 0}}, Case{{90, 0, 0}, {0, -1, 0}}, Case{{0, 0, 90}, {0, 0, 1}},
                   Case{{0, -90, 0}, {-1, 0, 0}}}) {
        ExpectNear(Quat::Euler(c.euler) * Vec3::Forward, c.forward);
    }
    // z, then x, then y: rolling first leaves the yawed forward unchanged.
    ExpectNear(Quat::Euler(30, 40, 50) * Vec3::Forward,
               Quat::Euler(0, 40, 0) * (Quat::Euler(30, 0, 0) * (Quat::Euler(0, 0, 50) * Vec3::Forward)));
    // Different angle triples can describe one rotation, so the result is compared as a rotation,
    // not number by number. The -10 must come back as a non-negative x, such as 350.
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 270, 5}, Vector3{-10, 0, 0}}) {
        Vector3 back = Quat::ToEuler(Quat::Euler(e));
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
        EXPECT_LT(Quat::Angle(Quat::Euler(back), Quat::Euler(e)), 0.01f);
    }
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCannotFormCycles)
{
    auto& root = SceneObject::Create("root").GetTransform();
    auto& a = SceneObject::Create("a").GetTransform();
    auto& b = SceneObject::Create("b").GetTransform();
    a.SetParent(&root);
    b.SetParent(&root);
    EXPECT_EQ(root.GetChild(0), &a);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // The new parent is already a child of root, so the request would close a loop. It is refused
    // with a logged error and root stays without a parent.
    root.SetParent(&a);
    EXPECT_EQ(root.GetParent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "descendant"), 1);
}

// Children leave holes that the next read closes: order, indices and lookups stay right whatever
// mix of removals, moves and reads comes.
TEST_F(TransformTest, RemovedChildrenLeaveTheRestInOrder)
{
    auto& root = SceneObject::Create("root").GetTransform();
    std::vector<Transform*> kids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        kids.push_back(&SceneObject::Create(name).GetTransform());
        kids.back()->SetParent(&root);
    }
    auto names = [&root] {
        std::string out;
        for (Transform* child : root.GetChildren())
            out += child->GetName();
        return out;
    };
    // Letters a to f are kids 0 to 5. Removing b by destruction and d by detaching leaves a, c, e,
    // f, which moves e from index 4 to 2.
    DestroyImmediate(&kids[1]->GetSceneObject());
    kids[3]->SetParent(nullptr);
    EXPECT_EQ(names(), "acef");
    EXPECT_EQ(root.GetChildCount(), 4);
    EXPECT_EQ(kids[4]->GetSiblingIndex(), 2);
    EXPECT_EQ(root.Find("f"), kids[5]);
    EXPECT_EQ(root.Find("b"), nullptr);

    kids[0]->SetParent(nullptr); // a hole again, then a move before any read
    // Without a, the rest is c, e, f. Moving f to the front must not count the hole, so the order
    // is f, c, e.
    kids[5]->SetAsFirstSibling();
    EXPECT_EQ(names(), "fce");
    kids[2]->SetParent(nullptr);
    // d comes back after c has left and joins at the end, not at its old place: f, e, d.
    kids[3]->SetParent(&root);
    EXPECT_EQ(names(), "fed");
    EXPECT_EQ(root.GetChild(2), kids[3]);
    EXPECT_EQ(kids[3]->GetSiblingIndex(), 2);

    // Moving every child while walking the list moves all of them.
    auto& other = SceneObject::Create("other").GetTransform();
    // Each SetParent takes a child out of the list being walked. An index walk over a shrinking
    // list would skip the next child, so the counts below prove that all three moved.
    for (Transform* child : root.GetChildren())
        child->SetParent(&other);
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_EQ(other.GetChildCount(), 3);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates)
{
    auto& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    auto& child = SceneObject::Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // Nothing sets the child active again, so its own flag must have stayed on while the parent
    // held it inactive.
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.IsActiveInHierarchy());
}

TEST(MathTest, VectorConventions)
{
    // A vector this short has no reliable direction and becomes zero, not a unit vector.
    EXPECT_EQ(Vec3::Normalize({1e-6f, 0, 0}), Vec3::Zero);
    EXPECT_FLOAT_EQ(Vec3::Magnitude(Vec3::Normalize({3, 0, 4})), 1.0f);
    // Rounding can lift the cosine just above 1, where acos returns NaN.
    EXPECT_FLOAT_EQ(Vec3::Angle({1, 0, 0}, {1.0000001f, 0, 0}), 0.0f) << "the cosine is clamped";
    EXPECT_FLOAT_EQ(Vec3::Angle({1, 0, 0}, {-1, 0, 0}), 180.0f);
    // A zero vector has no direction; the angle is defined as 0, where a plain division by its
    // length would give NaN.
    EXPECT_FLOAT_EQ(Vec3::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    struct Case {
        float value;
        int rounded;
    };
    // Halves go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2. Text formatting differs:
    // there 2.5 prints as 3.
    for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{1.49f, 1}})
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
    // A plain cast of a double outside the int range is undefined in C++, so the result is held at
    // the nearest limit.
    EXPECT_EQ(Mathf::SaturatingToInt(1e20), 2147483647);
    EXPECT_EQ(Mathf::SaturatingToInt(-1e20), -2147483647 - 1);
}

TEST(MathTest, LookRotationPointsForwardAlongTheDirection)
{
    // Straight up is the hard case, because it is parallel to the usual up axis and their cross
    // product vanishes. (1,1,1) covers a direction that is not of unit length.
    for (Vector3 d : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{1, 1, 1}, Vector3{0, 1, 0}}) {
        Vector3 f = Quat::LookRotation(d) * Vec3::Forward;
        ExpectNear(f, Vec3::Normalize(d));
    }
    // Without a direction the result leaves forward unchanged.
    ExpectNear(Quat::LookRotation({0, 0, 0}) * Vec3::Forward, Vec3::Forward);
}
