/*
 * Exercises rigid bodies, colliders, joints, contact callbacks and scene queries by building small
 * scenes and stepping them. The fixture sets the fixed time step to 0.02 s and its Steps call runs
 * frames of that same length, so a count of frames is also a count of physics steps, which the
 * stay counts and travel distances rely on. Scenes combine static boxes with dynamic balls, and
 * components that log contact calls as strings let a test check which calls came and how often.
 * Queries see a moved transform after a step or a sync.
 */
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/engine_test.h"
#include "support/temp_folder.h"

using namespace Engine;

namespace {

// Records every contact call it hears, with the other collider's object name.
class ContactLog : public Behaviour {
    ENG_OBJECT(ContactLog, Behaviour)
public:
    std::vector<std::string> calls;
    // Set on enter and left alone by stay and exit, so it keeps the impact itself, with the speed
    // at landing.
    Collision lastCollision;

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

protected:
    void OnTriggerEnter(Collider& other) override { calls.push_back("trigger enter " + other.GetName()); }
    void OnTriggerStay(Collider& other) override { calls.push_back("trigger stay " + other.GetName()); }
    void OnTriggerExit(Collider& other) override { calls.push_back("trigger exit " + other.GetName()); }
    void OnCollisionEnter(const Collision& c) override
    {
        calls.push_back("collision enter " + c.collider->GetName());
        lastCollision = c;
    }
    void OnCollisionStay(const Collision& c) override { calls.push_back("collision stay " + c.collider->GetName()); }
    void OnCollisionExit(const Collision& c) override { calls.push_back("collision exit " + c.collider->GetName()); }
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr float FixedStep = 0.02f;

    // Must match the frame length that Steps passes. With a longer frame, one frame would hold
    // several physics steps and the counted stays would change.
    void SetUp() override { Time::SetFixedDeltaTime(FixedStep); }

    // Frames of exactly one physics step each.
    void Steps(int count) { Step(count, FixedStep); }

    // A collider without a Rigidbody is static: it stays where it is put, and the scene's body
    // count does not include it.
    static SceneObject& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false)
    {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return object;
    }

    static SceneObject& Ball(const std::string& name, Vector3 position, float radius = 0.5f)
    {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        object.AddComponent<Rigidbody>();
        return object;
    }

    // Finds a hit by name, so tests don't depend on the order in which the query filled the
    // buffer. Entries from count onwards are not looked at, as they may be left from an earlier
    // query. The result points into the caller's buffer and changes when that is reused.
    static const RaycastHit* HitOn(const std::span<RaycastHit> hits, int count, const std::string& name)
    {
        for (int i = 0; i < count; ++i)
            if (hits[static_cast<size_t>(i)].collider->GetName() == name) return &hits[static_cast<size_t>(i)];
        return nullptr;
    }
};

} // namespace

TEST_F(PhysicsTest, FallingSphereLandsOnABox)
{
    Box("ground", {0, 0, 0}, {10, 1, 10});
    SceneObject& ball = Ball("ball", {0, 5, 0});
    auto& contacts = ball.AddComponent<ContactLog>();

    StepSeconds(3.0, FixedStep);

    // At 9.81 m/s² the 4 m drop takes about 0.9 s and lands at about 8.9 m/s, so 3 s leave about
    // two for the ball to come to rest.
    Vector3 rest = ball.GetTransform().GetPosition();
    EXPECT_NEAR(rest.y, 1.0f, 0.05f); // box top at 0.5 plus the radius
    EXPECT_NEAR(rest.x, 0.0f, 1e-3f);
    EXPECT_LT(Vec3::Magnitude(ball.GetComponent<Rigidbody>()->GetVelocity()), 0.05f);
    EXPECT_EQ(contacts.Count("collision enter ground"), 1);
    EXPECT_EQ(contacts.Count("collision exit ground"), 0);
    EXPECT_GT(contacts.lastCollision.GetContactCount(), 0);
    EXPECT_GT(contacts.lastCollision.GetContact(0).normal.y, 0.9f); // from the ground towards the ball
    EXPECT_GT(contacts.lastCollision.relativeVelocity.y, 5.0f);     // the ground rushing up at the ball
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, TriggerReportsEnterStayAndExitOnceEachAsABodyPassesThrough)
{
    SceneObject& gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true);
    auto& gateLog = gate.AddComponent<ContactLog>();
    SceneObject& ball = Ball("ball", {-4, 0, 0}, 0.25f);
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({5, 0, 0});
    auto& ballLog = ball.AddComponent<ContactLog>();

    // At 0.1 m a step the ball goes from x = −4 to 6. It overlaps the gate while |x| < 1 + 0.25,
    // which is about 25 steps, so there are many stays, but their exact number is left open.
    StepSeconds(2.0, FixedStep);

    EXPECT_EQ(gateLog.Count("trigger enter ball"), 1);
    EXPECT_EQ(gateLog.Count("trigger exit ball"), 1);
    EXPECT_GE(gateLog.Count("trigger stay ball"), 1);
    // Stays only between the enter and the exit.
    ASSERT_FALSE(gateLog.calls.empty());
    EXPECT_EQ(gateLog.calls.front(), "trigger enter ball");
    EXPECT_EQ(gateLog.calls.back(), "trigger exit ball");
    // The body's side hears the same, about the gate; a trigger never pushes it.
    EXPECT_EQ(ballLog.Count("trigger enter gate"), 1);
    EXPECT_EQ(ballLog.Count("trigger exit gate"), 1);
    EXPECT_NEAR(body.GetVelocity().x, 5.0f, 1e-3f);
}

TEST_F(PhysicsTest, DisabledColliderOrObjectLeavesItsTriggersWithAnExit)
{
    SceneObject& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    // Both balls lie inside the zone, and with centres 2 m apart and radii of 0.5 they don't touch
    // each other.
    SceneObject& a = Ball("a", {1, 0, 0});
    SceneObject& b = Ball("b", {-1, 0, 0});
    a.GetComponent<Rigidbody>()->SetUseGravity(false);
    b.GetComponent<Rigidbody>()->SetUseGravity(false);
    auto& aLog = a.AddComponent<ContactLog>();
    // The first step brings the enter and the next two a stay each, which gives the 2 stays
    // checked further down.
    Steps(3);
    ASSERT_EQ(zoneLog.Count("trigger enter a"), 1);
    ASSERT_EQ(zoneLog.Count("trigger enter b"), 1);

    a.GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(zoneLog.Count("trigger exit a"), 1); // at once, not a step later
    EXPECT_EQ(aLog.Count("trigger exit zone"), 1); // its object is still active, so it hears it too
    b.SetActive(false);
    EXPECT_EQ(zoneLog.Count("trigger exit b"), 1);
    Steps(3);
    EXPECT_EQ(zoneLog.Count("trigger exit a"), 1);
    EXPECT_EQ(zoneLog.Count("trigger exit b"), 1);
    EXPECT_EQ(zoneLog.Count("trigger stay a"), 2); // the steps before it left

    a.GetComponent<SphereCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(zoneLog.Count("trigger enter a"), 2);
}

TEST_F(PhysicsTest, RayThroughStackedBoxesHitsTheNearerFirstAndReportsAllWithTheirDistances)
{
    Box("low", {0, 0.5f, 0}, {1, 1, 1});
    Box("high", {0, 1.5f, 0}, {1, 1, 1});
    // low fills y = 0 to 1 and high y = 1 to 2, so from y = 5 their tops are 4 and 3 away.
    Ray down({0, 5, 0}, {0, -1, 0});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider->GetName(), "high");
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.transform.Get(), &hit.collider->GetTransform()); // static: its own transform

    std::array<RaycastHit, 4> all;
    int count = Physics::RaycastAll(down, all);
    ASSERT_EQ(count, 2);
    ASSERT_NE(HitOn(all, count, "high"), nullptr);
    ASSERT_NE(HitOn(all, count, "low"), nullptr);
    EXPECT_NEAR(HitOn(all, count, "high")->distance, 3.0f, 1e-3f);
    EXPECT_NEAR(HitOn(all, count, "low")->distance, 4.0f, 1e-3f);

    // A buffer of one holds one of them; a short ray stops before the lower box.
    std::array<RaycastHit, 1> one;
    EXPECT_EQ(Physics::RaycastAll(down, one), 1);
    EXPECT_EQ(Physics::RaycastAll(down, all, 3.5f), 1);
    // The first segment ends at y = 2.5, above the stack's top at 2; the second ends at 1.5,
    // inside the upper box.
    EXPECT_FALSE(Physics::Linecast({0, 5, 0}, {0, 2.5f, 0}, hit));
    EXPECT_TRUE(Physics::Linecast({0, 5, 0}, {0, 1.5f, 0}, hit));
}

TEST_F(PhysicsTest, ShortSegmentsJustAboveASurfaceHitItWhereItIs)
{
    // Segments that start inside the shapes' collision margin (a few centimetres) still hit,
    // at the surface itself: trajectory previews step a few millimetres at a time.
    Box("floor", {0, -0.5f, 0}, {2, 1, 2});
    for (float start : {0.03f, 0.01f, 0.004f}) {
        SCOPED_TRACE(start);
        RaycastHit hit;
        // Each segment runs 5 cm straight down, so the one from 0.03 ends at −0.02 and must report
        // a distance of 0.03, the gap to the top at y = 0.
        ASSERT_TRUE(Physics::Linecast({0.3f, start, -0.2f}, {0.3f, start - 0.05f, -0.2f}, hit));
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
        EXPECT_NEAR(hit.distance, start, 1e-4f);
    }
    RaycastHit hit;
    // The direction is not of unit length. Falling 0.01 along (1, −1, 0) also moves 0.01 along +x,
    // hence the point's x.
    ASSERT_TRUE(Physics::Raycast({0, 0.01f, 0}, {1, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 0.01f, 1e-4f);
}

TEST_F(PhysicsTest, BouncySurfacesThrowABallBackUp)
{
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    float highest[2] = {};
    for (int withMaterial = 0; withMaterial < 2; ++withMaterial) {
        SceneObject& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
        SceneObject& ball = Ball("ball", {0, 2, 0});
        if (withMaterial) {
            floor.GetComponent<BoxCollider>()->SetSharedMaterial(bouncy);
            ball.GetComponent<SphereCollider>()->SetSharedMaterial(bouncy);
        }
        auto& body = *ball.GetComponent<Rigidbody>();
        // The ball starts at rest, so upward speed can come from a bounce alone, and the highest y
        // velocity over the 2 s measures how hard it was thrown back.
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            highest[withMaterial] = std::max(highest[withMaterial], body.GetVelocity().y);
        }
        DestroyImmediate(&floor);
        DestroyImmediate(&ball);
    }
    EXPECT_LT(highest[0], 0.5f); // a dead landing
    EXPECT_GT(highest[1], 4.0f); // back up at most of the landing speed (about 6.3)
}

TEST_F(PhysicsTest, QueriesFollowMasksTheIgnoreRaycastLayerAndTheTriggerSwitch)
{
    SceneObject& solid = Box("solid", {0, 0, 10}, {2, 2, 1});
    SceneObject& ghost = Box("ghost", {0, 0, 5}, {2, 2, 1}, true);
    RaycastHit hit;
    // Seen from the origin, ghost's near face is at z = 4.5 and solid's at 9.5, so ghost wins
    // whenever triggers count.
    Ray ahead({0, 0, 0}, {0, 0, 1});

    ASSERT_TRUE(Physics::Raycast(ahead, hit));
    EXPECT_EQ(hit.collider->GetName(), "ghost"); // triggers are hit by default
    ASSERT_TRUE(Physics::Raycast(ahead, hit, Mathf::Infinity, DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetName(), "solid");
    // The switch sets what a query does when it is given no interaction. An explicit Ignore or
    // Collide wins over it, as the calls on either side show.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(ahead, hit));
    EXPECT_EQ(hit.collider->GetName(), "solid");
    ASSERT_TRUE(Physics::Raycast(ahead, hit, Mathf::Infinity, DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->GetName(), "ghost");
    Physics::SetQueriesHitTriggers(true);

    ghost.SetLayer(Layers::IgnoreRaycast);
    ASSERT_TRUE(Physics::Raycast(ahead, hit));
    EXPECT_EQ(hit.collider->GetName(), "solid");
    ASSERT_TRUE(Physics::Raycast(ahead, hit, Mathf::Infinity, LayerMask::Everything()));
    EXPECT_EQ(hit.collider->GetName(), "ghost");

    solid.SetLayer(8);
    EXPECT_FALSE(Physics::Raycast(ahead, hit, Mathf::Infinity, ~(LayerMask::Of(8) | LayerMask::Of(2))));
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    // An unknown name adds no bit: Water is 4 and UI is 5, giving 16 + 32 = 48.
    EXPECT_EQ(LayerMask::GetMask({"Water", "UI", "no such layer"}).value, (1u << 4) | (1u << 5));
}

TEST_F(PhysicsTest, LayerCollisionMatrixLetsBodiesPassThroughEachOther)
{
    Layers::SetName(9, "Ghosts");
    SceneObject& floor = Box("floor", {0, 0, 0}, {10, 1, 10});
    floor.SetLayer(LayerMask::NameToLayer("Ghosts"));
    SceneObject& ball = Ball("ball", {0, 2, 0});
    Physics::IgnoreLayerCollision(0, 9);
    // In 1 s the ball falls about 4.9 m, from 2 to −2.9, while a landing on the floor would hold
    // it at y = 1.
    StepSeconds(1.0, FixedStep);
    EXPECT_LT(ball.GetTransform().GetPosition().y, -1.0f);
    Physics::IgnoreLayerCollision(0, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 0));
    Layers::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ghosts"), -1);
}

TEST_F(PhysicsTest, LayerPairsInTheSettingsAssetNeverTouch)
{
    // The world's physics starts after the asset is in place: the pairs it lists are read then.
    TempFolder folder;
    std::filesystem::create_directories(folder.path / "Configs");
    std::ofstream(folder.path / "Configs" / "PhysicsSettings.json")
        << R"({"$type": "Engine.PhysicsSettings", "ignoreLayerCollisions": [{"layerA": 9, "layerB": 9}]})";
    // Setting the time step in SetUp does not start physics. The first collider made below does,
    // and by then the root has been added.
    Resources::AddRoot(folder.path);

    struct Case {
        int layerA, layerB;
        bool touch;
    };
    // The listed pair, then a pair that shares one layer with it, then a pair that shares none.
    // Only the first may be kept apart.
    const Case cases[] = {{9, 9, false}, {9, 0, true}, {0, 0, true}};
    // Cases stand 10 m apart along x so that they can't touch each other.
    float x = 0.0f;
    std::vector<std::pair<ContactLog*, ContactLog*>> logs;
    for (const Case& c : cases) {
        // Two moving triggers and a ball on a floor, per case.
        SceneObject& first = Ball("first", {x, 0, 0});
        first.GetComponent<SphereCollider>()->SetTrigger(true);
        first.GetComponent<Rigidbody>()->SetUseGravity(false);
        first.SetLayer(c.layerA);
        // Half a metre from first with radii of 0.5, so the two spheres overlap from the start and
        // enter at once if their layers may touch.
        SceneObject& second = Ball("second", {x + 0.5f, 0, 0});
        second.GetComponent<SphereCollider>()->SetTrigger(true);
        second.GetComponent<Rigidbody>()->SetUseGravity(false);
        second.SetLayer(c.layerB);
        SceneObject& floor = Box("floor", {x, -10, 0}, {2, 1, 2});
        floor.SetLayer(c.layerA);
        SceneObject& ball = Ball("ball", {x, -8, 0});
        ball.SetLayer(c.layerB);
        logs.emplace_back(&first.AddComponent<ContactLog>(), &ball.AddComponent<ContactLog>());
        x += 10.0f;
    }
    StepSeconds(1.5, FixedStep);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 9));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "layers " << cases[i].layerA << " and " << cases[i].layerB);
        EXPECT_EQ(logs[i].first->Count("trigger enter second"), cases[i].touch ? 1 : 0);
        EXPECT_EQ(logs[i].second->Count("collision enter floor"), cases[i].touch ? 1 : 0);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, SphereSweepReportsABodyItStartsInsideAtDistanceZero)
{
    SceneObject& crate = Box("crate", {0, 0, 0}, {2, 2, 2});
    // Having a body, even a kinematic one, is what gives the hit a rigidbody to report; the wall
    // has none.
    crate.AddComponent<Rigidbody>().SetKinematic(true);
    Box("wall", {0, 0, 6}, {4, 4, 1});

    std::array<RaycastHit, 8> hits;
    // The sphere starts at the crate's centre. Such a start has no surface point to report, so the
    // hit gets distance 0, a zero point and a normal against the sweep, here −z.
    int count = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, hits, 20.0f);
    ASSERT_EQ(count, 2);
    const RaycastHit* crateHit = HitOn(hits, count, "crate");
    ASSERT_NE(crateHit, nullptr);
    EXPECT_EQ(crateHit->distance, 0.0f);
    EXPECT_EQ(crateHit->point, Vec3::Zero);
    EXPECT_NEAR(crateHit->normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(crateHit->transform.Get(), &crate.GetTransform());
    EXPECT_EQ(crateHit->rigidbody.Get(), crate.GetComponent<Rigidbody>());
    const RaycastHit* wallHit = HitOn(hits, count, "wall");
    ASSERT_NE(wallHit, nullptr);
    EXPECT_NEAR(wallHit->distance, 5.0f, 0.02f); // wall face at 5.5, minus the radius
    EXPECT_NEAR(wallHit->point.z, 5.5f, 0.02f);

    // Box sweeps and overlaps see the same things.
    EXPECT_EQ(Physics::BoxCastAll({0, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, hits, Quat::Identity, 20.0f), 2);
    std::array<Ref<Collider>, 4> touching;
    // The sphere spans z = 0.8 to 3.2, past the crate's face at 1 and short of the wall's at 5.5.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2.0f}, 1.2f, touching), 1);
    EXPECT_EQ(touching[0]->GetName(), "crate");
    // These are half extents: the box spans z = 0.95 to 5.55 and so dips 5 cm into both.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 3.25f}, {0.5f, 0.5f, 2.3f}, touching), 2);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.0f}, 0.5f, touching), 0);
}

namespace {
// Asks its kinematic body to move by a fixed velocity times the step, 0.06 m in x and −0.02 m in
// z, starting from the body's own position so that the moves add up. The body should then report
// (3, 0, −1) as its velocity.
class Mover : public Behaviour {
    ENG_OBJECT(Mover, Behaviour)
protected:
    void OnPhysicsStep() override
    {
        auto* body = GetComponent<Rigidbody>();
        body->MovePosition(body->GetPosition() + Vector3(3, 0, -1) * Time::FixedDeltaTime());
    }
};
} // namespace

TEST_F(PhysicsTest, KinematicBodyMovedAlongALineReportsItsVelocity)
{
    SceneObject& carried = SceneObject::Create("carried");
    carried.AddComponent<SphereCollider>().SetTrigger(true);
    auto& body = carried.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    carried.AddComponent<Mover>();

    Steps(10);
    EXPECT_NEAR(body.GetVelocity().x, 3.0f, 1e-3f);
    EXPECT_NEAR(body.GetVelocity().z, -1.0f, 1e-3f);
    EXPECT_NEAR(carried.GetTransform().GetPosition().x, 3.0f * FixedStep * 8,
                1e-3f); // moves start with its second frame

    // Moved by its transform instead, once per step.
    carried.GetComponent<Mover>()->SetEnabled(false);
    // A kinematic body's velocity follows from how far its transform was moved: 0.04 m over 0.02 s
    // is 2 m/s. Mover is off, since its MovePosition would mix in a second movement.
    for (int i = 0; i < 5; ++i) {
        carried.GetTransform().SetPosition(carried.GetTransform().GetPosition() + Vector3(0, 0.04f, 0));
        Steps(1);
    }
    EXPECT_NEAR(body.GetVelocity().y, 2.0f, 1e-3f);
    EXPECT_NEAR(body.GetVelocity().x, 0.0f, 1e-3f);
    Steps(1);
    EXPECT_EQ(body.GetVelocity(), Vec3::Zero); // standing still again
}

TEST_F(PhysicsTest, ExplosionForceFallsOffLinearlyWithDistanceToTheSurface)
{
    struct Case {
        float surfaceDistance;
        float expectedImpulse;
    };
    // The push is 10 · (1 − distance / 10), so 2.5 m gives 7.5 and 9 m gives 1. Past the radius,
    // at 10.5, it stays at 0 and doesn't turn into a pull.
    const Case cases[] = {{0.0f, 10.0f}, {2.5f, 7.5f}, {5.0f, 5.0f}, {9.0f, 1.0f}, {10.5f, 0.0f}};
    Physics::SetGravity(Vec3::Zero);
    for (const Case& c : cases) {
        // A unit box whose near face is `surfaceDistance` from the blast along +x.
        SceneObject& crate = Box("crate", {c.surfaceDistance + 0.5f, 0, 0}, {1, 1, 1});
        auto& body = crate.AddComponent<Rigidbody>();
        body.SetMass(2.0f);
        // An impulse changes the velocity at once, so no step is needed before reading it. At full
        // strength the mass of 2 gets 5 m/s, and multiplying by the mass gives back the impulse of
        // 10.
        body.AddExplosionForce(10.0f, Vec3::Zero, 10.0f, 0.0f, ForceMode::Impulse);
        Vector3 push = body.GetVelocity() * body.GetMass();
        EXPECT_NEAR(Vec3::Magnitude(push), c.expectedImpulse, 1e-4f) << "distance " << c.surfaceDistance;
        if (c.expectedImpulse > 0.0f) {
            EXPECT_NEAR(Vec3::Normalize(push).x, 1.0f, 1e-5f);
        }
        DestroyImmediate(&crate);
    }

    // The upward modifier lowers the centre, so the push tilts up; radius 0 is full force anywhere.
    SceneObject& far = Box("far", {50, 0, 0}, {1, 1, 1});
    auto& body = far.AddComponent<Rigidbody>();
    // Lowered by 50, the blast centre is at (0, −50, 0), and from there the body at (50, 0, 0)
    // lies 50 across and 50 up. A velocity change leaves mass out, so the speed is the full 4.
    body.AddExplosionForce(4.0f, Vec3::Zero, 0.0f, 50.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(Vec3::Magnitude(body.GetVelocity()), 4.0f, 1e-4f);
    EXPECT_NEAR(body.GetVelocity().y, body.GetVelocity().x, 1e-4f); // 45 degrees up
    // A force waits for the step: 1 s of 2 N on 1 kg over one 0.02 s step.
    body.SetVelocity(Vec3::Zero);
    body.AddExplosionForce(2.0f, Vector3(49, 0, 0), 0.0f);
    EXPECT_EQ(body.GetVelocity(), Vec3::Zero);
    Steps(1);
    EXPECT_NEAR(body.GetVelocity().x, 2.0f * FixedStep, 1e-5f);
    // Kinematic bodies are not pushed.
    body.SetKinematic(true);
    body.AddExplosionForce(4.0f, Vec3::Zero, 0.0f, 0.0f, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_EQ(body.GetVelocity(), Vec3::Zero);
}

TEST_F(PhysicsTest, RagdollOfThreeBodiesAndTwoJointsSettles)
{
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    // Makes one 0.8 m high box with a body. Its ends lie 0.4 above and below the centre, which the
    // joint anchors and the gap check rely on.
    auto bone = [&](const std::string& name, Vector3 position) -> Rigidbody& {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize({0.3f, 0.8f, 0.2f});
        auto& body = object.AddComponent<Rigidbody>();
        body.SetAngularDrag(0.5f);
        return body;
    };
    // Centres 0.8 apart put the bones end to end, so the joints start with no gap to close: the
    // pelvis ends at 3.4, where the spine begins.
    Rigidbody& pelvis = bone("pelvis", {0, 3.0f, 0});
    Rigidbody& spine = bone("spine", {0, 3.8f, 0});
    Rigidbody& head = bone("head", {0, 4.6f, 0});
    // The joint sits on the child, and its anchor at −0.4 is the child's lower end, where the
    // parent's upper end is.
    for (auto [child, parent] : {std::pair{&spine, &pelvis}, std::pair{&head, &spine}}) {
        auto& joint = child->GetSceneObject().AddComponent<CharacterJoint>();
        joint.SetConnectedBody(parent);
        joint.SetAnchor({0, -0.4f, 0});
        joint.SetAxis({0, 1, 0});
        joint.SetSwingAxis({1, 0, 0});
    }
    spine.AddForce({3, 0, 1}, ForceMode::VelocityChange); // knock it over

    Steps(1);
    EXPECT_TRUE(spine.GetComponent<CharacterJoint>()->IsActive());
    StepSeconds(6.0, FixedStep);

    // An upright stack would rest with its centres at 0.4, 1.2 and 2.0, so a head below 1.2 shows
    // that it toppled.
    for (Rigidbody* body : {&pelvis, &spine, &head}) {
        EXPECT_LT(Vec3::Magnitude(body->GetVelocity()), 0.1f) << body->GetName();
        EXPECT_GT(body->GetPosition().y, 0.05f) << body->GetName();
        EXPECT_LT(body->GetPosition().y, 1.2f) << body->GetName(); // it fell down
    }
    // The joints kept the anchors together: each bone end meets its neighbour's.
    auto anchorGap = [](Rigidbody& child, Rigidbody& parent) {
        Vector3 childEnd = child.GetTransform().TransformPoint({0, -0.4f, 0});
        Vector3 parentEnd = parent.GetTransform().TransformPoint({0, 0.4f, 0});
        return Vec3::Distance(childEnd, parentEnd);
    };
    EXPECT_LT(anchorGap(spine, pelvis), 0.05f);
    EXPECT_LT(anchorGap(head, spine), 0.05f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, ABodyWithoutASolidColliderFallsThroughUntilItGetsOne)
{
    // Bodies with only a trigger touch nothing solid, still fall, and their triggers still report;
    // a solid collider added once they are in the world makes them land.
    Box("floor", {0, 0, 0}, {40, 1, 10});
    Box("zone", {0, 2.5f, 0}, {40, 1, 10}, true);
    struct Case {
        const char* name;
        bool solidLater;
        int zoneEnters; // the trigger's, and the solid collider's once it has one
    };
    const Case cases[] = {{"hollow", false, 1}, {"filled later", true, 2}};
    std::vector<SceneObject*> drops;
    float x = -10.0f;
    for (const Case& c : cases) {
        SceneObject& drop = SceneObject::Create(c.name);
        drop.GetTransform().SetPosition({x, 4, 0});
        drop.AddComponent<SphereCollider>().SetTrigger(true);
        drop.AddComponent<Rigidbody>();
        drop.AddComponent<ContactLog>();
        drops.push_back(&drop);
        x += 20.0f;
    }
    // Puts the bodies into the world first, so that the solid collider joins a body that is
    // already falling.
    Steps(1);
    for (size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].solidLater) drops[i]->AddComponent<SphereCollider>().SetRadius(0.5f);
    StepSeconds(2.0, FixedStep);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto* contacts = drops[i]->GetComponent<ContactLog>();
        // Enters are counted by collider, so the drop's trigger and its later solid sphere each
        // enter the zone.
        EXPECT_EQ(contacts->Count("trigger enter zone"), cases[i].zoneEnters);
        float y = drops[i]->GetTransform().GetPosition().y;
        if (cases[i].solidLater) {
            EXPECT_NEAR(y, 1.0f, 0.05f);
            EXPECT_EQ(contacts->Count("collision enter floor"), 1);
        } else {
            EXPECT_LT(y, -5.0f);
            EXPECT_EQ(contacts->Count("collision enter floor"), 0);
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, SettledBodiesFallAsleepAndWakeWhenPushedOrHit)
{
    // The sleep threshold is kinetic energy per unit mass: a small ball still rolling slowly
    // (0.3 rad/s, 0.0039 J/kg with its turning) is below the default and sleeps too.
    Box("floor", {0, 0, 0}, {20, 1, 20});
    Rigidbody& resting = *Ball("resting", {-3, 1.0f, 0}).GetComponent<Rigidbody>();
    Rigidbody& rolling = *Ball("rolling", {3, 0.75f, 0}, 0.25f).GetComponent<Rigidbody>();
    // Turning at 0.3 rad/s with a radius of 0.25 matches 0.075 m/s along +x, so the ball rolls
    // without slipping. Per kilogram that is about 0.0028 J of motion plus 0.0011 J of turning.
    rolling.SetAngularVelocity({0, 0, -0.3f});
    rolling.SetVelocity({0.075f, 0, 0});
    StepSeconds(4.0, FixedStep);
    EXPECT_TRUE(resting.IsSleeping());
    EXPECT_TRUE(rolling.IsSleeping());
    Vector3 restingAt = resting.GetPosition();

    resting.AddForce({0, 0, 1}, ForceMode::VelocityChange);
    // 0.35 is the sum of the two radii, so the hammer starts just touching the ball and wakes it
    // by contact, with no force called on it.
    Vector3 above = rolling.GetPosition() + Vector3(0, 0.35f, 0);
    Ball("hammer", above, 0.1f);
    StepSeconds(0.5, FixedStep);
    EXPECT_FALSE(resting.IsSleeping());
    EXPECT_GT(resting.GetPosition().z - restingAt.z, 0.3f);
    EXPECT_FALSE(rolling.IsSleeping());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, ABodyWithNothingToTouchMovesAndSleepsAsOneThatTouchesNothing)
{
    // A shapeless body is moved outside the Bullet world; a ball on a layer that touches no layer
    // is moved inside it. With the same mass, inertia (a 0.5 m ball's is 0.1 m) and settings
    // they go the same way, and fall asleep and wake on the same steps.
    for (int layer = 0; layer < Layers::Count; ++layer)
        Physics::IgnoreLayerCollision(9, layer);
    SceneObject& ghost = Ball("ghost", {0, 0, 0});
    ghost.SetLayer(9);
    SceneObject& shapeless = SceneObject::Create("shapeless");
    // Index 0 is the ball inside the Bullet world and index 1 the body with no shape. The loops
    // below treat them the same, so a difference has to come from the way they are moved.
    std::array<Rigidbody*, 2> bodies{ghost.GetComponent<Rigidbody>(), &shapeless.AddComponent<Rigidbody>()};
    for (Rigidbody* body : bodies) {
        body->SetDrag(0.5f);
        body->SetAngularDrag(0.2f);
        body->SetVelocity({1, 4, 0});
        body->SetAngularVelocity({0, 2, 1});
    }
    auto expectAlike = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bodies[0]->GetPosition()[axis], bodies[1]->GetPosition()[axis], 1e-4f);
            EXPECT_NEAR(bodies[0]->GetVelocity()[axis], bodies[1]->GetVelocity()[axis], 1e-4f);
            EXPECT_NEAR(bodies[0]->GetAngularVelocity()[axis], bodies[1]->GetAngularVelocity()[axis], 1e-4f);
        }
        EXPECT_LT(Quat::Angle(bodies[0]->GetRotation(), bodies[1]->GetRotation()), 0.05f);
        EXPECT_EQ(bodies[0]->IsSleeping(), bodies[1]->IsSleeping());
    };
    for (int i = 0; i < 60; ++i) {
        for (Rigidbody* body : bodies) {
            body->AddForce({0, 0, 3});
            body->AddTorque({0.5f, 0, 0});
        }
        Steps(1);
    }
    expectAlike("pushed and falling");
    // Rules out a pass in which neither body moved.
    EXPECT_LT(bodies[1]->GetPosition().y, -1.0f);

    for (Rigidbody* body : bodies) {
        body->SetUseGravity(false);
        // Slow enough to fall asleep: 0.05 m/s is 0.00125 J/kg, below the 0.0039 at which the
        // rolling ball of the sleep test falls asleep.
        body->SetVelocity({0, 0, 0.05f});
        body->SetAngularVelocity(Vec3::Zero);
    }
    // −1 means not asleep yet; otherwise it is the step on which the body was first seen asleep.
    int asleep[2] = {-1, -1};
    for (int step = 0; step < 400 && (asleep[0] < 0 || asleep[1] < 0); ++step) {
        Steps(1);
        for (size_t i = 0; i < 2; ++i)
            if (asleep[i] < 0 && bodies[i]->IsSleeping()) asleep[i] = step;
    }
    // Needed beside the comparison, as two bodies that stayed awake would both hold −1 and count
    // as equal.
    EXPECT_GT(asleep[1], 0);
    EXPECT_EQ(asleep[0], asleep[1]);
    expectAlike("asleep");

    for (Rigidbody* body : bodies)
        body->AddForce({2, 0, 0}, ForceMode::Impulse);
    Steps(5);
    expectAlike("woken by a push");
    EXPECT_FALSE(bodies[1]->IsSleeping());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, HandSteppedSceneDoesNotAdvanceWithTheMainOne)
{
    PhysicsSystem& physics = Physics::Get();
    PhysicsScene& preview = physics.CreateScene("preview");
    // Made in the main scene and then moved, so it must stop being stepped with the main scene
    // from here on.
    SceneObject& ghost = Ball("ghost", {0, 10, 0});
    physics.MoveToScene(ghost, preview);
    SceneObject& real = Ball("real", {5, 10, 0});

    Steps(25);
    EXPECT_FLOAT_EQ(ghost.GetTransform().GetPosition().y, 10.0f);
    EXPECT_LT(real.GetTransform().GetPosition().y, 9.0f);
    EXPECT_EQ(preview.GetStepCount(), 0);

    // The same 25 steps of 0.02 s, given by hand, have to bring the same fall as the main scene's
    // body had.
    for (int i = 0; i < 25; ++i)
        preview.Simulate(FixedStep);
    EXPECT_NEAR(ghost.GetTransform().GetPosition().y, real.GetTransform().GetPosition().y, 1e-4f);

    // The main scene can be stepped by hand too, with automatic stepping off.
    Physics::SetAutoSimulation(false);
    float before = real.GetTransform().GetPosition().y;
    Steps(10);
    EXPECT_EQ(real.GetTransform().GetPosition().y, before);
    Physics::Simulate(FixedStep);
    EXPECT_LT(real.GetTransform().GetPosition().y, before);
    // A ray in the main scene does not see the preview's body.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(preview.Raycast({0, 20, 0}, {0, -1, 0}, hit));
}

TEST_F(PhysicsTest, SameInputsGiveTheSameResults)
{
    // Builds a world, runs it and returns the final positions by value, so the result holds
    // nothing that belongs to the world, which is destroyed when the call ends. Both runs issue
    // the same calls in the same order, which is what makes their results comparable.
    auto run = [] {
        World other;
        Time::SetFixedDeltaTime(FixedStep);
        Box("ground", {0, 0, 0}, {10, 1, 10});
        std::vector<SceneObject*> balls;
        for (int i = 0; i < 6; ++i) {
            float f = static_cast<float>(i);
            // Each ball starts 1 m above the last and a little to the side, so they knock into
            // each other as they land, and a small difference in contact handling would show in
            // the end positions.
            balls.push_back(&Ball("ball", {0.3f * f, 2.0f + f, 0.1f * f}));
        }
        for (int i = 0; i < 120; ++i)
            other.Frame(FixedStep);
        std::vector<Vector3> out;
        for (SceneObject* ball : balls)
            out.push_back(ball->GetTransform().GetPosition());
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsTest, ChildCollidersFormOneBodyAndContactsReachTheBodysObject)
{
    Box("ground", {0, 0, 0}, {10, 1, 10});
    SceneObject& cart = SceneObject::Create("cart");
    cart.GetTransform().SetPosition({0, 3, 0});
    auto& cartLog = cart.AddComponent<ContactLog>();
    auto& body = cart.AddComponent<Rigidbody>();
    // The wheels are children with colliders but no body of their own, so they become part of the
    // cart's body.
    for (float x : {-1.0f, 1.0f}) {
        SceneObject& wheel = SceneObject::Create(x < 0 ? "left" : "right");
        wheel.GetTransform().SetParent(&cart.GetTransform(), false);
        wheel.GetTransform().SetLocalPosition({x, 0, 0});
        wheel.AddComponent<SphereCollider>().SetRadius(0.5f);
    }
    EXPECT_EQ(Physics::GetDefaultScene().GetBodyCount(), 1);
    EXPECT_EQ(cart.GetTransform().GetChild(0)->GetSceneObject().GetComponent<SphereCollider>()->GetAttachedRigidbody(),
              &body);

    StepSeconds(2.0, FixedStep);
    EXPECT_NEAR(cart.GetTransform().GetPosition().y, 1.0f, 0.05f);
    EXPECT_NEAR(std::fabs(cart.GetTransform().GetRotation().w), 1.0f, 1e-3f); // landed level on both wheels
    EXPECT_EQ(cartLog.Count("collision enter ground"), 2);                    // one per wheel

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->GetName(), "right");
    EXPECT_EQ(hit.transform.Get(), &cart.GetTransform()); // the body's transform

    // Without its body the wheels stay where they are, static.
    DestroyImmediate(&body);
    EXPECT_EQ(Physics::GetDefaultScene().GetBodyCount(), 0);
    EXPECT_EQ(Physics::GetDefaultScene().GetColliderCount(), 3);
    ASSERT_TRUE(Physics::Raycast({-1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->GetName(), "left");
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);
}

namespace {
// Fails in its own hook, to show that the exception is caught, logged with its message and kept
// from the other listener on the object.
class Thrower : public Behaviour {
    ENG_OBJECT(Thrower, Behaviour)
protected:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad trigger"); }
};
} // namespace

TEST_F(PhysicsTest, ExceptionInAContactHookIsLoggedAndOthersStillHearIt)
{
    SceneObject& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    zone.AddComponent<Thrower>();
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Ball("ball", {0, 0, 0}).GetComponent<Rigidbody>()->SetUseGravity(false);
    Steps(1);
    EXPECT_EQ(zoneLog.Count("trigger enter ball"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "bad trigger"), 1);
}

namespace {
// Hears only entries and exits, of both kinds.
class EdgeLog : public Behaviour {
    ENG_OBJECT(EdgeLog, Behaviour)
public:
    std::vector<std::string> calls;

protected:
    void OnTriggerEnter(Collider& other) override { calls.push_back("trigger enter " + other.GetName()); }
    void OnTriggerExit(Collider& other) override { calls.push_back("trigger exit " + other.GetName()); }
    void OnCollisionEnter(const Collision& c) override { calls.push_back("collision enter " + c.collider->GetName()); }
    void OnCollisionExit(const Collision& c) override { calls.push_back("collision exit " + c.collider->GetName()); }
};

// Hears only stays.
class StayLog : public Behaviour {
    ENG_OBJECT(StayLog, Behaviour)
public:
    int stays = 0;

protected:
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnCollisionStay(const Collision&) override { ++stays; }
};
} // namespace

// A component that handles some contacts hears each of those every time, next to one that handles
// all, however often the others went by; one added while a contact goes on hears its stays.
TEST_F(PhysicsTest, ComponentsHearTheContactsTheyHandleEveryTimeAndLateOnesJoinAContact)
{
    for (bool trigger : {true, false}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        std::string kind = trigger ? "trigger " : "collision ";
        SceneObject& wall = Box("wall", {0, 0, 0}, {2, 2, 2}, trigger);
        auto& all = wall.AddComponent<ContactLog>();
        auto& edges = wall.AddComponent<EdgeLog>();
        // Placed by hand, in and out: inside the trigger, or resting on the box.
        Vector3 in = trigger ? Vector3(0, 0.5f, 0) : Vector3(0, 1.25f, 0);
        SceneObject& ball = Ball("ball", {0, 5, 0}, 0.25f);
        auto& body = *ball.GetComponent<Rigidbody>();
        // On the box, gravity keeps the ball pressed down so the contact lasts; in the trigger,
        // nothing would hold it up.
        body.SetUseGravity(!trigger);
        auto& ballEdges = ball.AddComponent<EdgeLog>();
        // Clearing the velocity keeps the speed gained while falling from carrying over into the
        // next placement.
        auto place = [&](Vector3 at) {
            ball.GetTransform().SetPosition(at);
            body.SetVelocity(Vec3::Zero);
        };
        for (int pass = 0; pass < 2; ++pass) {
            place(in);
            // Four steps inside give an enter and three stays, so two passes give the 6 stays
            // below. The exit comes within the two steps outside.
            Steps(4);
            place({0, 5, 0});
            Steps(2);
        }
        std::vector<std::string> expected = {kind + "enter ball", kind + "exit ball", kind + "enter ball",
                                             kind + "exit ball"};
        EXPECT_EQ(edges.calls, expected);
        EXPECT_EQ(all.Count(kind + "enter ball"), 2);
        EXPECT_EQ(all.Count(kind + "stay ball"), 6);
        EXPECT_EQ(ballEdges.calls.size(), 4u);

        place(in);
        // The enter is already past when the late components are added, so they must hear a stay
        // for each of the next 3 steps and no enter.
        Steps(2);
        auto& late = wall.AddComponent<StayLog>();
        auto& lateAll = ball.AddComponent<ContactLog>();
        Steps(3);
        EXPECT_EQ(late.stays, 3);
        EXPECT_EQ(lateAll.calls, std::vector<std::string>(3, kind + "stay wall"));
        DestroyImmediate(&wall);
        DestroyImmediate(&ball);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, WorldsThatNeverTouchPhysicsHaveNoPhysicsSystem)
{
    SceneObject::Create("plain");
    Step(3);
    // The system is made on first use, and the fixture's setting of the time step does not count
    // as one.
    EXPECT_EQ(world.GetSystem<PhysicsSystem>(), nullptr);
    SceneObject::Create("crate").AddComponent<BoxCollider>();
    EXPECT_NE(world.GetSystem<PhysicsSystem>(), nullptr);
}

TEST_F(PhysicsTest, QueriesSeeMovedTransformsAfterASyncOrAStep)
{
    SceneObject& post = Box("post", {0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    // The ray runs along x = 5 towards −z, so it misses the post at the origin and hits it once
    // physics knows it was moved to x = 5.
    auto seen = [&] { return Physics::Raycast({5, 0, 5}, {0, 0, -1}, hit, 10.0f); };
    ASSERT_FALSE(seen());

    post.GetTransform().SetPosition({5, 0, 0});
    EXPECT_FALSE(seen()); // as of the last step
    Physics::SyncTransforms();
    EXPECT_TRUE(seen());

    post.GetTransform().SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_FALSE(seen());

    Physics::SetAutoSyncTransforms(true);
    post.GetTransform().SetPosition({5, 0, 0});
    EXPECT_TRUE(seen());
}

TEST_F(PhysicsTest, ABodyThatGoesInactiveWithItsCollidersLeavesNothingBehindAndComesBackWhole)
{
    SceneObject& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    // The body before its collider, as in a pooled projectile: the body goes first on deactivation.
    SceneObject& shot = SceneObject::Create("shot");
    auto& body = shot.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    shot.AddComponent<SphereCollider>().SetRadius(0.5f);
    Steps(2);
    ASSERT_EQ(zoneLog.Count("trigger enter shot"), 1);
    RaycastHit hit;
    // Triggers are ignored, as the zone lies across the ray and would otherwise answer for the
    // shot.
    auto solidAhead = [&] {
        return Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 10.0f, DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore);
    };
    ASSERT_TRUE(solidAhead());

    // With the body gone first, the collider is for a moment one without a body. It must not be
    // taken for a static one and left in the world.
    shot.SetActive(false);
    EXPECT_EQ(zoneLog.Count("trigger exit shot"), 1);
    EXPECT_FALSE(solidAhead()) << "no static leftover where the shot was";
    Steps(2);
    EXPECT_EQ(zoneLog.Count("trigger enter shot"), 1);

    shot.SetActive(true);
    body.SetVelocity({10, 0, 0});
    Steps(1);
    // Still inside the zone after one step of 0.2 m, the shot counts as newly arrived.
    EXPECT_EQ(zoneLog.Count("trigger enter shot"), 2);
    EXPECT_EQ(shot.GetComponent<SphereCollider>()->GetAttachedRigidbody(), &body);
    // 26 steps at 10 m/s cover 5.2 m, and the shot is clear of the zone after 2 + 0.5 = 2.5 m.
    Steps(25);
    EXPECT_EQ(zoneLog.Count("trigger exit shot"), 2) << "it flies as a body again and leaves the zone";

    // Only the body goes, its object still active: the collider stays, as a static one.
    DestroyImmediate(&body);
    // Back to the origin, in the ray's path; without the sync the query would still look for the
    // collider at its old place.
    shot.GetTransform().SetPosition({0, 0, 0});
    Physics::SyncTransforms();
    EXPECT_TRUE(solidAhead());
    EXPECT_EQ(shot.GetComponent<SphereCollider>()->GetAttachedRigidbody(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, APooledBodyComesBackAsANewOneWouldWithWhatChangedWhileAway)
{
    // A solid ball with a larger trigger on a child, as a pooled projectile with its sensor.
    SceneObject& shot = Ball("shot", {0, 0, 0}, 0.5f);
    auto& body = *shot.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    SceneObject& sensor = SceneObject::Create("sensor");
    // A collider on a child belongs to the parent's body, so ball and sensor go away and return
    // together.
    sensor.GetTransform().SetParent(&shot.GetTransform());
    auto& sensorShape = sensor.AddComponent<SphereCollider>();
    sensorShape.SetTrigger(true);
    sensorShape.SetRadius(1.0f);
    Steps(1);
    // Probes a sphere's size: a ray along x at a given height hits a sphere centred at the origin
    // when the height is below its radius. The trigger choice tells the ball from the sensor.
    auto hitsAt = [](float height, QueryTriggerInteraction triggers) {
        RaycastHit hit;
        return Physics::Raycast({-10, height, 0}, {1, 0, 0}, hit, 20.0f, DefaultRaycastLayers, triggers);
    };
    ASSERT_TRUE(hitsAt(0.75f, QueryTriggerInteraction::Collide));

    body.AddForce({100, 0, 0}); // waits for a step it never gets
    shot.SetActive(false);
    EXPECT_FALSE(hitsAt(0.0f, QueryTriggerInteraction::Collide)) << "nothing is hit while it is away";
    // Changed while out of the world, so the new sizes have to be taken up on return: 2 for the
    // ball and 3 for the sensor. The heights 1.5, 2.5 and 3.5 fall on either side of them.
    shot.GetComponent<SphereCollider>()->SetRadius(2.0f);
    sensorShape.SetRadius(3.0f);
    shot.SetActive(true);
    Physics::SyncTransforms();

    EXPECT_TRUE(hitsAt(1.5f, QueryTriggerInteraction::Ignore)) << "the ball has its new radius";
    EXPECT_FALSE(hitsAt(2.5f, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(hitsAt(2.5f, QueryTriggerInteraction::Collide)) << "and so has the sensor";
    EXPECT_FALSE(hitsAt(3.5f, QueryTriggerInteraction::Collide));
    // This step would turn a kept 100 N into 2 m/s on 1 kg. Gravity is off, so the velocity has to
    // be exactly zero.
    Steps(1);
    EXPECT_EQ(body.GetVelocity(), Vec3::Zero) << "no force is left over from before it went away";
    EXPECT_EQ(Errors(), 0);
}
