/*
 * Runs weapons and projectiles in a stepped scene and checks reload timing, targeting, bullet
 * counts, team rules, range and setup errors. Weapon tests turn spell JSON into an armed weapon,
 * then either call OnStartUse and StartShot and let time pass, or call Shot directly to bypass the
 * reload. Projectile tests instantiate a template, call InitBase and, where damage matters, Init,
 * and mostly deliver contacts by hand through LifecycleAccess::TriggerEnter. Destroyed objects go
 * away in a later Step, so loops that reuse the scene step once after destroying.
 */
#include "combat_kit/spells/kinds/lighting.h"
#include "combat_kit/spells/kinds/water.h"
#include "combat_kit/spells/projectile_emit_weapon.h"

#include <cmath>
#include <string>
#include <vector>

#include "support/sound_recorder.h"
#include "support/spell_kit_test.h"

using namespace Engine;
using namespace Cobaltine::Weapons;
using Cobaltine::Weapons::ProjectileEmitWeapon::SimpleProjectileWeapon;
using Core::Damagables::Damageable;

namespace {

// Gives the tests a chain of templates: BoltGun shoots Bolt, and Bolt spawns Spark as its hit
// effect. A test can replace a link by writing the same path again before it is loaded.
class WeaponTest : public SpellKitTest {
protected:
    void SetUp() override
    {
        SpellKitTest::SetUp();
        WriteAsset("Templates/Bolt", ProjectileTemplate("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectile",
                                                        R"("_hitTemplate": {"$asset": "Templates/Spark"})"));
        WriteAsset("Templates/Spark", R"({"$type": "Engine.Template", "root": {"name": "Spark"}})");
        WriteAsset("Templates/BoltGun", WeaponTemplate("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectileWeapon",
                                                       R"("_template": {"$asset": "Templates/Bolt"})"));
    }

    /// A simple spell shooting Templates/Bolt; `stats` are JSON members of its StatBase.
    static SpellData BoltSpell(const std::string& stats, bool infinite = false)
    {
        return Spell(R"({"name": "Bolt", "_isInfinityAmmo": )" + std::string(infinite ? "true" : "false") +
                     R"(, "_spellData": {"$type": "Cobaltine.Weapons.SimpleSpellData",
                     "_weaponBaseTemplate": {"$asset": "Templates/BoltGun"}, "_stats": {)" +
                     stats + "}}}");
    }
};

} // namespace

TEST_F(WeaponTest, AFiringWeaponShootsTheNearestFoeOncePerReload)
{
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    // The box of 20 by 20 reaches 10 each way, so both foes are in range and only the distance, 4
    // against 6, decides.
    Damageable& near = Body("near", Team::Enemy, 10, {0, 0, 4});
    Damageable& far = Body("far", Team::Enemy, 10, {0, 0, -6});
    auto& weapon = Arm<SimpleProjectileWeapon>(
        BoltSpell(R"("_damage": 3, "_shotDelayInMiliSecond": 500, "_shotSpeed": 20, "_cubicDistance": [20, 20],
                     "_bulletCount": 5, "_ragdollVelocity": 2)"),
        owner);
    int shots = 0;
    weapon.OnShot.Add([&] { ++shots; });
    weapon.OnStartUse();
    weapon.StartShot();
    EXPECT_EQ(weapon.BulletCount(), 5);

    std::vector<double> shotTimes;
    double start = world.GetTime().time;
    // The window fits exactly three shots: with 0.06 s of slack each, the third comes by 1.68 s,
    // and a fourth cannot come before 2 s.
    while (world.GetTime().time - start < 1.7) {
        int before = shots;
        Step();
        if (shots != before) shotTimes.push_back(world.GetTime().time - start);
    }
    // About 0.5 s after the start of use, then about every 0.5 s: each reload ends on a frame and the
    // shot waits for the physics step after it.
    ASSERT_EQ(shotTimes.size(), 3u);
    for (size_t i = 0; i < shotTimes.size(); ++i) {
        double gap = shotTimes[i] - (i == 0 ? 0.0 : shotTimes[i - 1]);
        EXPECT_GE(gap, 0.5 - 1e-6) << "shot " << i;
        EXPECT_LE(gap, 0.5 + 0.06) << "shot " << i;
    }
    EXPECT_EQ(weapon.BulletCount(), 2);
    // The last bolt needs 0.2 s to cover 4 units at speed 20, so the hits are checked only after
    // it has had time to land.
    StepSeconds(0.3);
    EXPECT_EQ(near.GetHP(), 1.0f) << "three bolts of 3 hit the nearer foe";
    EXPECT_EQ(far.GetHP(), 10.0f);
    // Stops the test here if no hit was recorded, because the next lines index the first one.
    ASSERT_FALSE(Hits(near).empty());
    EXPECT_EQ(Hits(near)[0].team, Team::Player);
    EXPECT_NEAR(Hits(near)[0].push.z, 2.0f, 0.2f) << "pushed away from the bolt";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(WeaponTest, DeadFoesAndFoesOutsideTheBoxAreNeverTargetedButTheReloadStillRuns)
{
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    Damageable& dead = Body("dead", Team::Enemy, 10, {0, 0, 1});
    // The dead body is the closest of all, so a shot would go to it if death were not checked.
    dead.ForceKill();
    Body("outside", Team::Enemy, 10, {0, 0, 4}); // the box reaches 3 along z
    auto& weapon = Arm<SimpleProjectileWeapon>(
        BoltSpell(R"("_damage": 1, "_shotDelayInMiliSecond": 1000, "_shotSpeed": 20, "_cubicDistance": [6, 6])"),
        owner);
    int shots = 0;
    weapon.OnShot.Add([&] { ++shots; });
    weapon.OnStartUse();
    weapon.StartShot();
    StepSeconds(1.5); // the first (empty) shot at 1 s started a reload until 2 s
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(CountNamed("Projectile"), 0);

    // The distance is about 3.5, more than 3, but each coordinate stays within 3. Only a box test,
    // not a circle of radius 3, accepts this foe.
    Body("inside", Team::Enemy, 10, {2.5f, 0, 2.5f});
    // This brings the clock to about 1.9 s, just short of the reload's end at 2 s; the next 0.2 s
    // passes it.
    StepSeconds(0.4);
    EXPECT_EQ(shots, 0) << "still reloading after the empty shot";
    StepSeconds(0.2);
    EXPECT_EQ(shots, 1);
}

TEST_F(WeaponTest, BulletCountChangesAreAnnouncedBeforeTheyAreStoredAndPlayTheShotSound)
{
    // One recorder serves both cases. The second case again expects silence at its start, so
    // Played() has to report only what was played since the last read.
    SoundRecorder sounds(world);
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    struct Case {
        bool infinite;
        int countAfterTwoShots;
        std::vector<int> announced;
    };
    // A start count of 4 is announced by OnStartUse, then 3 and 2 by the shots. With infinite ammo
    // nothing is announced and the count stays 0.
    const Case cases[] = {{false, 2, {4, 3, 2}}, {true, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.infinite ? "infinite" : "counted");
        auto& weapon = Arm<SimpleProjectileWeapon>(BoltSpell(R"("_bulletCount": 4)", c.infinite), owner);
        std::vector<int> announced;
        std::vector<int> storedAtAnnouncement;
        // Subscribed before OnStartUse, or the announcement of the start count would be missed.
        weapon.OnBulletCountChange.Add([&](int count) {
            announced.push_back(count);
            storedAtAnnouncement.push_back(weapon.BulletCount());
        });
        weapon.OnStartUse(); // sets the start count without a sound
        EXPECT_EQ(sounds.Played(), "");
        // Shot is called directly, so neither a reload nor a target is needed and two shots can
        // follow each other at once.
        weapon.Shot(Vector2(0, 1), nullptr);
        weapon.Shot(Vector2(0, 1), nullptr);
        EXPECT_EQ(sounds.Played(), "Shot Shot");
        EXPECT_EQ(weapon.BulletCount(), c.countAfterTwoShots);
        EXPECT_EQ(announced, c.announced);
        if (!c.infinite) {
            // The stored value trails the announced one: 0 while 4 is announced, 4 while 3 is, 3
            // while 2 is. A listener must use its argument, not BulletCount().
            EXPECT_EQ(storedAtAnnouncement, (std::vector<int>{0, 4, 3}));
        }
        // The handler refers to vectors local to this pass of the loop, so the weapon has to be
        // gone before they are.
        Destroy(&weapon.GetSceneObject());
        Step();
    }
}

TEST_F(WeaponTest, AProjectileHitsOtherTeamsOnlyUnlessItIsNeitral)
{
    WriteAsset("Templates/Plain", ProjectileTemplate("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectile"));
    StatBase stat;
    struct Case {
        Team projectile;
        Team body;
        bool hits;
    };
    // Equal teams block a hit except for Neitral, whose projectiles hit all three teams, their own
    // included.
    const Case cases[] = {
        {Team::Player, Team::Player, false}, {Team::Player, Team::Enemy, true},  {Team::Enemy, Team::Enemy, false},
        {Team::Neitral, Team::Player, true}, {Team::Neitral, Team::Enemy, true}, {Team::Neitral, Team::Neitral, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.projectile) + " projectile, " + EnumName(c.body) + " body");
        Damageable& body = Body("body", c.body, 10, {0, 0, 0});
        SceneObject& object = *Resources::Load<Template>("Templates/Plain")->Instantiate({0, 0, 0}, Quat::Identity);
        auto& projectile = *object.GetComponent<SimpleProjectile>();
        projectile.InitBase(c.projectile, &stat, nullptr, nullptr);
        // Four points in damage mode: a body with 10 HP drops to 6 on a hit. With false as the
        // second argument the amount heals.
        projectile.Init(4, true);
        LifecycleAccess::TriggerEnter(projectile, *body.GetComponent<Collider>());
        EXPECT_EQ(body.GetHP(), c.hits ? 6.0f : 10.0f);
        EXPECT_EQ(object.IsDestroyQueued(), c.hits) << "a hit ends the projectile";
        Destroy(&body.GetSceneObject());
        // After a hit the projectile is already queued for destruction. This call clears away
        // those that passed through, before the next case places its pair at the same spot.
        Destroy(&object);
        Step();
    }
}

TEST_F(WeaponTest, AnEndedProjectileHitsNothingMoreAndSpawnsItsHitEffectOnHitAndOnDestruction)
{
    StatBase stat;
    Damageable& first = Body("first", Team::Enemy, 10, {0, 0, 0});
    Damageable& second = Body("second", Team::Enemy, 10, {0, 0, 0});
    SceneObject& object = *Resources::Load<Template>("Templates/Bolt")->Instantiate({0, 0, 0}, Quat::Identity);
    auto& projectile = *object.GetComponent<SimpleProjectile>();
    projectile.InitBase(Team::Player, &stat, nullptr, nullptr);
    projectile.Init(4, true);
    LifecycleAccess::TriggerEnter(projectile, *first.GetComponent<Collider>());
    LifecycleAccess::TriggerEnter(projectile, *second.GetComponent<Collider>()); // same step, already ended
    EXPECT_EQ(first.GetHP(), 6.0f);
    EXPECT_EQ(second.GetHP(), 10.0f);
    EXPECT_EQ(CountNamed("Spark"), 1);
    // The hit only queues the destruction. The step carries it out, which brings the second Spark.
    Step();
    EXPECT_EQ(CountNamed("Spark"), 2) << "the destruction spawns it again";

    SceneObject& healer = *Resources::Load<Template>("Templates/Bolt")->Instantiate({0, 0, 0}, Quat::Identity);
    first.SetCurrentTeam(Team::Player);
    auto& heal = *healer.GetComponent<SimpleProjectile>();
    heal.InitBase(Team::Player, &stat, nullptr, nullptr);
    heal.Init(3, false);
    // DealDamage is called without a contact, on a body now in the projectile's own team. It has 6
    // HP left from the first hit, and 3 more make 9.
    heal.DealDamage(first);
    EXPECT_EQ(first.GetHP(), 9.0f) << "heal mode heals its own team";
}

TEST_F(WeaponTest, AProjectileDiesWhenItLeavesItsAxisAlignedBox)
{
    WriteAsset("Templates/Plain", ProjectileTemplate("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectile"));
    SpellData spell = BoltSpell(R"("_shotSpeed": 5, "_cubicDistance": [4, 6])");
    // A reference into the spell's own data, so the spell must outlive the projectiles of the
    // loop.
    const StatBase& stat = static_cast<const SimpleSpellData*>(spell.Data())->Stats();
    struct Case {
        Vector3 direction;
        float limit; // distance from the start along the direction at which it must be gone
    };
    // The limits are half the box sides: 4 along x gives 2 and 6 along z gives 3.
    const Case cases[] = {{{1, 0, 0}, 2.0f}, {{-1, 0, 0}, 2.0f}, {{0, 0, 1}, 3.0f}, {{0, 0, -1}, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Vec3::ToString(c.direction));
        // Launched away from the world origin, so the box has to be centred on the starting point
        // for the limits to hold.
        SceneObject& object = *Resources::Load<Template>("Templates/Plain")->Instantiate({10, 0, 10}, Quat::Identity);
        object.GetTransform().SetForward(c.direction);
        auto& projectile = *object.GetComponent<SimpleProjectile>();
        projectile.InitBase(Team::Player, &stat, spell.SharedData(), nullptr);
        // The handle turns false once the object is destroyed. The loop tests it before touching
        // the plain reference, which would dangle by then.
        Ref<SceneObject> alive(&object);
        float lastSeen = 0.0f;
        for (int i = 0; i < 120 && alive; ++i) {
            // Read before the step, so at the end it holds the last position at which the
            // projectile still existed.
            lastSeen = Vec3::Distance(object.GetTransform().GetPosition(), {10, 0, 10});
            Step();
        }
        EXPECT_FALSE(alive);
        EXPECT_LE(lastSeen, c.limit + 0.11f) << "gone one step after crossing";
        EXPECT_GT(lastSeen, c.limit - 0.11f);
    }
}

TEST_F(WeaponTest, ASpellOfAnotherKindIsALoggedSetupErrorAndTheWeaponStaysSilent)
{
    WriteAsset("Templates/WaterGun",
               WeaponTemplate("Cobaltine.Weapons.Water.WaterWeapon", R"("_template": {"$asset": "Templates/Bolt"})"));
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    // The foe stands 2 away, within the reach of 5, so silence cannot be explained by a lack of
    // targets.
    Body("foe", Team::Enemy, 10, {0, 0, 2});
    SpellData spell = Spell(R"({"name": "Fake", "_spellData": {"$type": "Cobaltine.Weapons.SimpleSpellData",
        "_weaponBaseTemplate": {"$asset": "Templates/WaterGun"}, "_stats": {"_cubicDistance": [10, 10]}}})");
    auto& weapon = Arm<Water::WaterWeapon>(spell, owner);
    EXPECT_EQ(weapon.BaseStats(), nullptr);
    weapon.OnStartUse();
    weapon.StartShot();
    StepSeconds(1.0);
    EXPECT_EQ(CountNamed("Projectile"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "needs spell data of kind WaterData"), 1) << "reported once";
    // The mismatch must cause no follow-on errors, although the weapon is started and runs for a
    // second without stats.
    EXPECT_EQ(Errors(), 1);
}

TEST_F(WeaponTest, AWaterWeaponShootingAPlainProjectileReportsIt)
{
    WriteAsset("Templates/WaterGun",
               WeaponTemplate("Cobaltine.Weapons.Water.WaterWeapon", R"("_template": {"$asset": "Templates/Bolt"})"));
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    SpellData spell = Spell(R"({"_spellData": {"$type": "Cobaltine.Weapons.WaterData",
        "_weaponBaseTemplate": {"$asset": "Templates/WaterGun"}, "_stats": {"_damage": 2}}})");
    // Here the spell kind fits the weapon. What does not fit is the template, since Templates/Bolt
    // carries a SimpleProjectile.
    auto& weapon = Arm<Water::WaterWeapon>(spell, owner);
    weapon.Shot(Vector2(1, 0), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "needs WaterProjectile"), 1);
    EXPECT_EQ(CountNamed("Projectile"), 1) << "the shot still leaves as a plain bolt";
}

TEST_F(WeaponTest, AZeroAimLeavesTheProjectileFacingAsItWas)
{
    // Replaces the Bolt written by SetUp, so the same path now yields a lightning projectile.
    WriteAsset("Templates/Bolt", ProjectileTemplate("Cobaltine.Weapons.Lighting.LightingProjectile"));
    SpellData spell = Spell(R"({"_spellData": {"$type": "Cobaltine.Weapons.LightingData", "_maxDistanceToRicochet": 5,
        "_stats": {"_damage": 1, "_cubicDistance": [50, 50]}}})");
    const auto& stat = static_cast<const LightingData*>(spell.Data())->Stats();
    Damageable& first = Body("first", Team::Enemy, 10, {2, 0, 0});
    Body("above", Team::Enemy, 10, {2, 3, 0}); // straight above the first: no horizontal direction
    SceneObject& object = *Resources::Load<Template>("Templates/Bolt")->Instantiate({2, 0, 0}, Quat::Identity);
    object.GetTransform().SetForward({1, 0, 0});
    auto& bolt = *object.GetComponent<Lighting::LightingProjectile>();
    bolt.InitBase(Team::Player, &stat, spell.SharedData(), nullptr);
    // One ricochet is allowed. Taking it brings the count to 0, which is how the test knows that
    // the turn was made.
    bolt.InitLighting(1);
    first.ForceKill(); // the body just hit is no candidate; the one above is nearest
    // The other foe is 3 away, within the ricochet distance of 5, but at the same x and z. The
    // flat direction to it is zero and gives no heading to turn to.
    LifecycleAccess::TriggerEnter(bolt, *first.GetComponent<Collider>());
    EXPECT_EQ(bolt.CurrentRicochetCount(), 0) << "it turned";
    EXPECT_NEAR(object.GetTransform().GetForward().x, 1.0f, 1e-5f) << "and kept its heading";
}
