#include "gameplay/projectiles/bullet_handler.h"
#include "gameplay/targeting/field_of_view.h"
#include "gameplay/tools/my_math.h"
#include "gameplay/tools/smart_timer.h"

#include <cmath>
#include <functional>
#include <limits>

#include "support/combat_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using AIFieldOfView::AIShooting;
using AIFieldOfView::FieldOfView;
using AIFieldOfView::ITargetAi;
using Towers::Shooting::BulletShootingSettings;
using Towers::Shooting::LaserShootingSettings;

namespace {

/// A standing target for the acceptance rule.
class Dummy final : public Behaviour, public ITargetAi {
    ENG_OBJECT(Dummy, Behaviour)
public:
    Rigidbody* GetRigidBody() const override { return GetComponent<Rigidbody>(); }
};

class TargetingTest : public CombatTest {
protected:
    Dummy& Place(Vector3 position)
    {
        SceneObject& object = SceneObject::Create("Dummy");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Rigidbody>().SetKinematic(true);
        Dummy& dummy = object.AddComponent<Dummy>();
        Targets().AddTarget(dummy);
        return dummy;
    }
    static FieldOfView& View(TowerShooting& tower) { return *tower.GetComponent<FieldOfView>(); }
    /// Bullet settings of a test burst, with the level-1 projectile.
    std::shared_ptr<BulletShootingSettings> Burst(int count, float perBullet, float reload)
    {
        auto settings = std::make_shared<BulletShootingSettings>(
            *std::dynamic_pointer_cast<BulletShootingSettings>(Towers().GetTowerShooting(1)));
        settings->BulletQueueCount = count;
        settings->PerBulletDelay = perBullet;
        settings->ReloadDelay = reload;
        return settings;
    }
    /// Frames whose bullets-in-play count rose, as game times, over `seconds`.
    std::vector<double> ShotTimes(double seconds)
    {
        std::vector<double> times;
        int last = BulletsInPlay();
        for (double t = 0; t < seconds; t += Dt) {
            Step();
            int now = BulletsInPlay();
            for (int i = last; i < now; ++i)
                times.push_back(world.GetTime().time);
            last = now;
        }
        return times;
    }
};

} // namespace

TEST(MyMathTest, SolveQuadraticCountsAndOrdersTheRealRoots)
{
    struct Case {
        float a, b, c;
        int count;
        float root1, root2;
    } cases[] = {{1, 0, -4, 2, 2, -2},
                 {1, 2, 1, 1, -1, -1},
                 {1, 0, 1, 0, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}};
    for (const Case& c : cases) {
        float r1 = 0, r2 = 0;
        EXPECT_EQ(Tools::MyMath::SolveQuadratic(c.a, c.b, c.c, r1, r2), c.count);
        EXPECT_EQ(r1, c.root1);
        EXPECT_EQ(r2, c.root2);
    }
}

TEST_F(TargetingTest, TheNearestAcceptableTargetIsChosen)
{
    // The tower's muzzle is at (0, 1, 0) looking along +z.
    struct Case {
        const char* name;
        std::vector<Vector3> targets;
        int chosen; // index into targets, -1 for none
    } cases[] = {
        {"31 units ahead is out of range", {{0, 1, 31}}, -1},
        {"exactly 30 units ahead is in range", {{0, 1, 30}}, 0},
        {"in the lane behind the muzzle", {{0.3f, 1, -2}}, 0},
        {"on the lane border", {{0.4f, 1, -2}}, 0},
        {"2 to the side 10 ahead is outside the view angle", {{2, 1, 10}}, -1},
        {"the nearer of two", {{0, 1, 12}, {0.2f, 1, 6}, {0, 1, 20}}, 1},
        {"equal distances: the later one", {{0.1f, 1, 8}, {-0.1f, 1, 8}}, 1},
        {"an unacceptable nearer one is passed over", {{3, 1, 3}, {0, 1, 15}}, 1},
    };
    // The cases are those of the default view (30 units, a 0.4 lane, a 10-degree cone), whatever
    // the shipped configuration says.
    WriteAsset("Configs/TowersShootingConfig",
               R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.TowersShootingConfig",
        "_shootingRadiusFarAI": 30, "_shootingRadiusNearAI": 0.4, "_shootingAngleAI": 10, "_aimingOffsetY": 1})");
    TowerShooting& tower = MakeTower(1, {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Targets().Clear();
        std::vector<Dummy*> placed;
        for (Vector3 position : c.targets)
            placed.push_back(&Place(position));
        ITargetAi* found = nullptr;
        bool any = View(tower).TryGetNearestTarget(found);
        EXPECT_EQ(any, c.chosen >= 0);
        EXPECT_EQ(found, c.chosen >= 0 ? static_cast<ITargetAi*>(placed[static_cast<size_t>(c.chosen)]) : nullptr);
    }
}

TEST_F(TargetingTest, InterceptionLeadsAMovingTargetAndFallsBackToADirectShot)
{
    struct Case {
        const char* name;
        Vector3 target, velocity;
        float speed;
        bool led; // false: straight at the target
    } cases[] = {
        {"standing", {0, 1, 10}, {0, 0, 0}, 20, false},
        {"crossing", {0, 1, 10}, {3, 0, 0}, 20, true},
        {"coming closer at an angle", {4, 1, 12}, {-1, 0, -2}, 15, true},
        {"as fast as the projectile", {0, 1, 10}, {20, 0, 0}, 20, false},
        {"faster than the projectile", {0, 1, 10}, {30, 0, 0}, 20, false},
        {"no projectile speed", {0, 1, 10}, {3, 0, 0}, 0, false},
    };
    Vector3 shooter{0, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 direction;
        ASSERT_TRUE(AIShooting::TryInterceptionDirection(c.target, shooter, c.velocity, c.speed, direction));
        ASSERT_FALSE(std::isnan(direction.x) || std::isnan(direction.y) || std::isnan(direction.z));
        EXPECT_NEAR(Vec3::Magnitude(direction), 1.0f, 1e-4f);
        if (!c.led) {
            EXPECT_LT(Vec3::Angle(direction, c.target - shooter), 0.01f);
            continue;
        }
        // Projectile and target reach the same point at the same time.
        float t = 0.0f, best = 1e9f;
        for (float s = 0; s < 5.0f; s += 0.0005f) {
            float gap = Vec3::Distance(shooter + direction * c.speed * s, c.target + c.velocity * s);
            if (gap < best) best = gap, t = s;
        }
        EXPECT_LT(best, 0.02f) << "closest at " << t;
    }
}

TEST_F(TargetingTest, ATowerHitsAWalkerCrossingInFrontOfIt)
{
    Pools();
    EnemyHandler& walker = SpawnEnemy({-6, 0, 16});
    walker.Initialize(10, 4.0f, {1, 0, 0}, 5);
    walker.StartMove();
    Targets().AddTarget(walker);
    TowerShooting& tower = MakeTower(1, {0, 0, 0});
    // The first shot leaves while the walker is outside the lane but within the view angle.
    auto settings = Burst(1, 0.0f, 10.0f);
    tower.Init(settings);
    StepSeconds(1.1); // the walker enters the view cone
    tower.SetEnableShooting(true);
    StepSeconds(1.5);
    EXPECT_EQ(walker.GetDamageable()->GetHP(), 10 - 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TargetingTest, ABurstFiresOnItsRhythmAndRestartingFireNeverRunsTwoLoops)
{
    Pools();
    Place({0, 1, 10});
    TowerShooting& tower = MakeTower(1, {0, 0, 0});
    tower.Init(Burst(3, 0.2f, 1.0f));
    tower.SetEnableShooting(true);
    double start = world.GetTime().time;
    std::vector<double> times = ShotTimes(2.1);
    std::vector<double> expected = {0.0, 0.2, 0.4, 1.6, 1.8, 2.0};
    ASSERT_EQ(times.size(), expected.size() - 1); // the first shot left inside SetEnableShooting
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - start, expected[i + 1], Dt + 1e-6);

    // Off and on again while the loop waits, then a change of kind and back while firing: the tower
    // still fires one burst at a time.
    struct Switch {
        const char* name;
        std::function<void()> apply;
    } switches[] = {
        {"off and on", [&] { tower.SetEnableShooting(false), tower.SetEnableShooting(true); }},
        {"laser and back", [&] { tower.Init(Towers().GetTowerShooting(4)), tower.Init(Burst(3, 0.2f, 1.0f)); }},
        {"off, laser, on, bullets",
         [&] {
             tower.SetEnableShooting(false), tower.Init(Towers().GetTowerShooting(4));
             tower.SetEnableShooting(true), tower.Init(Burst(3, 0.2f, 1.0f));
         }},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        StepSeconds(0.3);
        int before = BulletsInPlay();
        s.apply();
        ShotTimes(1.7);
        // One fresh burst: at once, 0.2 and 0.4 s, then 1.6 s after the reload. A second loop
        // would add its own shots.
        EXPECT_EQ(BulletsInPlay() - before, 4);
        EXPECT_TRUE(tower.IsLoopRunning());
    }
    EXPECT_EQ(Errors(), 0);
}
