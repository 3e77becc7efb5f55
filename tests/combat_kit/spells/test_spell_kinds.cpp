/*
 * Fires each kind of spell weapon in a small scene and checks the damage, pushes, movement and
 * lifetime that result. A test describes a spell in JSON, places an owner and some foes, arms the
 * owner with the weapon and shoots, then reads hit points, recorded hits and transforms. Where
 * flight and collision are the subject the simulation runs until something happens. Elsewhere the
 * test raises the trigger event itself through LifecycleAccess, which fixes who is touched and
 * when. Times are taken from the world's clock, so the results do not depend on how fast the
 * machine is.
 */
#include "combat_kit/spells/kinds/circul_impuls.h"
#include "combat_kit/spells/kinds/laser.h"
#include "combat_kit/spells/kinds/lighting.h"
#include "combat_kit/spells/kinds/lighting_air_strike.h"
#include "combat_kit/spells/kinds/meteor.h"
#include "combat_kit/spells/kinds/steam.h"
#include "combat_kit/spells/kinds/water.h"
#include "combat_kit/spells/kinds/water_cascade.h"
#include "engine/physics/physics_system.h"

#include <cmath>
#include <string>
#include <vector>

#include "support/spell_kit_test.h"

using namespace Engine;
using namespace Cobaltine::Weapons;
using Core::Damagables::Damageable;

namespace {

// Adds helpers for the common case of one weapon that creates one sort of projectile. Kinds built
// differently, such as the cascade, the air strike and the laser, write their own templates.
class SpellKindTest : public SpellKitTest {
protected:
    /// A weapon of `weaponType` shooting projectiles of `projectileType`, and a spell of `dataType`
    /// for it; `data` and `stats` are JSON members of the data and of its stats.
    SpellData Kind(const std::string& weaponType, const std::string& projectileType, const std::string& dataType,
                   const std::string& data, const std::string& stats)
    {
        // The parts find each other by path: the spell names Templates/Gun, and the gun names
        // Templates/Shot. Both paths are fixed, so another call in the same test writes the same
        // two assets again.
        WriteAsset("Templates/Shot", ProjectileTemplate(projectileType));
        WriteAsset("Templates/Gun", WeaponTemplate(weaponType, R"("_template": {"$asset": "Templates/Shot"})"));
        // An empty `data` has to drop its comma as well, or the JSON would have two in a row.
        // `stats` is placed alone between its braces and may be empty.
        return Spell(R"({"name": "Test", "_spellData": {"$type": ")" + dataType +
                     R"(", "_weaponBaseTemplate": {"$asset": "Templates/Gun"})" + (data.empty() ? "" : ", " + data) +
                     R"(, "_stats": {)" + stats + "}}}");
    }
    /// The projectile the last shot created.
    template <class P> P& LastShot()
    {
        // Counts on Named listing the newest object last, and on the projectile template naming
        // its root "Projectile".
        std::vector<SceneObject*> shots = Named("Projectile");
        EXPECT_FALSE(shots.empty());
        return *shots.back()->GetComponent<P>();
    }
};

} // namespace

TEST_F(SpellKindTest, WaterHitsThenPunchesTheBodyAwayHorizontally)
{
    SpellData spell = Kind("Cobaltine.Weapons.Water.WaterWeapon", "Cobaltine.Weapons.Water.WaterProjectile",
                           "Cobaltine.Weapons.WaterData", "",
                           R"("_damage": 3, "_ragdollVelocity": 2, "_punchForce": 5, "_shotSpeed": 10,
                              "_cubicDistance": [20, 20])");
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    // The foe is raised by 0.4 so that the two pushes can be told apart: the hit gets an upward
    // part, while the punch must stay flat.
    Damageable& foe = Body("foe", Team::Enemy, 10, {0, 0.4f, 4});
    auto& weapon = Arm<Water::WaterWeapon>(spell, owner);
    weapon.OnStartUse();
    weapon.Shot();
    // Waiting stops at the first recorded hit, yet exactly two are required right after, so hit
    // and punch have to arrive in the same step.
    StepUntil([&] { return !Hits(foe).empty(); }, 2.0);
    ASSERT_EQ(Hits(foe).size(), 2u);
    const HitRecorder::Hit& hit = Hits(foe)[0];
    const HitRecorder::Hit& punch = Hits(foe)[1];
    EXPECT_EQ(hit.damage, 3.0f);
    EXPECT_EQ(hit.team, Team::Player);
    // The length of the first push is _ragdollVelocity, 2, and that of the punch is _punchForce,
    // 5.
    EXPECT_NEAR(Vec3::Magnitude(hit.push), 2.0f, 1e-4f);
    EXPECT_GT(hit.push.y, 0.0f) << "the hit pushes straight away from the projectile";
    // The punch carries no damage and no side, so the foe loses only the 3 points of the hit: 10 -
    // 3 = 7.
    EXPECT_EQ(punch.damage, 0.0f);
    EXPECT_EQ(punch.team, Team::Neitral);
    EXPECT_EQ(punch.push, Vector3(0, 0, 5)) << "the punch is horizontal";
    EXPECT_EQ(foe.GetHP(), 7.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SpellKindTest, SteamStaysSpreadsOverItsLifetimeAndDisposesOnceAfterItsFirstTouch)
{
    // The spread follows from distance and lifetime: 4 units over 2000 ms make 2 units after one
    // second. The _shotSpeed of 9 is there to show that it plays no part, as it would give 9 units
    // by then.
    SpellData spell = Kind("Cobaltine.Weapons.Steam.SteamProjectileWeapon", "Cobaltine.Weapons.Steam.SteamProjectile",
                           "Cobaltine.Weapons.SteamData", R"("_disposeTime": 1)",
                           R"("_damage": 2, "_lifetimeInMilisecond": 2000, "_distance": 4, "_shotSpeed": 9,
                              "_cubicDistance": [10, 10])");
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    auto& weapon = Arm<Steam::SteamProjectileWeapon>(spell, owner);
    weapon.OnStartUse();
    weapon.Shot(Vector2(0, 1), nullptr);
    auto& cloud = LastShot<Steam::SteamProjectile>();
    // This reference turns false once the object is destroyed, so the waiting below can ask for
    // the cloud's end without touching the cloud.
    Ref<SceneObject> alive(&cloud.GetSceneObject());

    struct Moment {
        double at;     // seconds after the shot
        float covered; // CoveredDistance
    };
    double start = world.GetTime().time;
    for (Moment m : {Moment{1.0, 2.0f}, Moment{2.0, 4.0f}}) {
        // Waits for the time still missing up to the given moment, not for a fixed span, so an
        // overshoot in the first wait is not added to the second.
        StepSeconds(m.at - (world.GetTime().time - start));
        EXPECT_NEAR(cloud.CoveredDistance(), m.covered, 0.1f) << "after " << m.at << " s";
        EXPECT_EQ(cloud.GetTransform().GetPosition(), Vector3(0, 0, 0)) << "the cloud does not move";
    }

    // Both bodies are placed about 7 units from the cloud, so the touches are the ones raised by
    // hand. The cloud has finished spreading by now and is still there; the first touch is what
    // starts its disposal time of 1 second.
    Damageable& first = Body("first", Team::Enemy, 10, {5, 0, 5});
    Damageable& second = Body("second", Team::Enemy, 10, {-5, 0, 5});
    LifecycleAccess::TriggerEnter(cloud, *first.GetComponent<Collider>());
    double touched = world.GetTime().time;
    // The second touch comes half a second after the first. Had it restarted the disposal, the
    // cloud would end 1.5 seconds after the first touch and not 1.0.
    StepSeconds(0.5);
    LifecycleAccess::TriggerEnter(cloud, *second.GetComponent<Collider>());
    EXPECT_TRUE(alive) << "a touch does not end the cloud";
    StepUntil([&] { return !alive; }, 3.0);
    EXPECT_NEAR(world.GetTime().time - touched, 1.0, 0.05) << "the second touch did not restart the disposal";
    EXPECT_EQ(first.GetHP(), 8.0f);
    EXPECT_EQ(second.GetHP(), 8.0f);
}

TEST_F(SpellKindTest, ACascadeFiresItsChildrenAroundTheCompassWhateverTheTarget)
{
    WriteAsset("Templates/Drop", ProjectileTemplate("Cobaltine.Weapons.Water.WaterProjectile"));
    // The ids 10 to 13 given to the children here have to match the references in the cascade's
    // `weapons` list, whose order also decides which child gets which direction.
    std::string children;
    for (int i = 0; i < 4; ++i)
        children += std::string(i ? ", " : "") + R"({"name": "Child", "components": [{"$type":
            "Cobaltine.Weapons.Water.WaterWeapon", "$id": )" +
                    std::to_string(10 + i) + R"(, "_template": {"$asset": "Templates/Drop"}}]})";
    WriteAsset("Templates/Cascade", R"({"$type": "Engine.Template", "root": {"name": "Cascade", "components": [
        {"$type": "Cobaltine.Weapons.Water_Cascade.WaterCascadeWeapon",
         "weapons": [{"$ref": 10}, {"$ref": 11}, {"$ref": 12}, {"$ref": 13}]}], "children": [)" +
                                        children + "]}}");
    SpellData spell = Spell(R"({"_spellData": {"$type": "Cobaltine.Weapons.WaterCascadeData",
        "_weaponBaseTemplate": {"$asset": "Templates/Cascade"}, "_stats": {"_damage": 1, "_bulletCount": 3}}})");
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    auto& cascade = Arm<Water_Cascade::WaterCascadeWeapon>(spell, owner);
    cascade.OnStartUse();
    // The children must hold the very same data object as the cascade, which is why pointers are
    // compared and not contents.
    for (const auto& child : cascade.weapons) {
        EXPECT_FALSE(child->IsAutoShot);
        EXPECT_TRUE(child->UseCustomTearLevel);
        EXPECT_EQ(child->AttachedSpell().Data(), spell.Data()) << "children share the cascade's spell";
    }

    // Foe and aim both lie at 45 degrees, halfway between two compass directions. A volley that
    // followed either of them would miss all the expected values.
    Body("foe", Team::Enemy, 10, {3, 0, 3});
    cascade.Shot(Vector2(Vec2::Normalize({1, 1})), nullptr);
    std::vector<SceneObject*> drops = Named("Projectile");
    ASSERT_EQ(drops.size(), 4u);
    // Child i is turned by i times 90 degrees, and its forward vector is (sin yaw, 0, cos yaw);
    // for child 1 that gives (1, 0, 0).
    const Vector3 expected[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}; // yaw 0, 90, 180, 270
    for (size_t i = 0; i < 4; ++i) {
        Vector3 forward = drops[i]->GetTransform().GetForward();
        EXPECT_NEAR(forward.x, expected[i].x, 1e-5f) << "child " << i;
        EXPECT_NEAR(forward.z, expected[i].z, 1e-5f) << "child " << i;
    }
    // The four drops together cost the cascade one of its 3 bullets. A child's own count ends
    // below zero, and all four children fired nevertheless.
    EXPECT_EQ(cascade.BulletCount(), 2) << "one bullet per volley";
    EXPECT_EQ(cascade.weapons[0]->BulletCount(), -1) << "each child counts its own";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SpellKindTest, LightningRicochetsOnlyToLivingFoesWithinItsReach)
{
    // The spell allows 2 ricochets, but each case sets its own number on the bolt through
    // InitLighting, so one spell serves all the cases.
    SpellData spell = Kind("Cobaltine.Weapons.Lighting.LightingWeapon", "Cobaltine.Weapons.Lighting.LightingProjectile",
                           "Cobaltine.Weapons.LightingData", R"("_maxDistanceToRicochet": 5)",
                           R"("_damage": 1, "_ricochetCount": 2, "_cubicDistance": [50, 50])");
    struct Case {
        const char* name;
        int ricochets;
        Vector3 third;      // where the third foe stands
        int turns;          // ricochets spent
        bool endsOnTheLast; // destroyed by its last hit
    };
    // A stands 3 units from B, within the reach of 5. From B to C it is 4 units at (3, 0, 6) but 6
    // at (3, 0, 8), so in the last case one ricochet stays unspent and the bolt is not destroyed.
    const Case cases[] = {
        {"no ricochets: the first hit ends it", 0, {3, 0, 6}, 0, true},
        {"two ricochets: B, then C within reach", 2, {3, 0, 6}, 2, true},
        {"C out of reach: it flies on", 2, {3, 0, 8}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Damageable& owner = Body("owner", Team::Player, 10, {0, 0, -10});
        // One hit point against one damage means that each hit kills. After B is struck, A is
        // nearer than C but dead, so the bolt has to pass it over.
        Damageable& a = Body("a", Team::Enemy, 1, {0, 0, 2});
        Damageable& b = Body("b", Team::Enemy, 1, {3, 0, 2});
        Damageable& third = Body("c", Team::Enemy, 1, c.third);
        auto& weapon = Arm<Lighting::LightingWeapon>(spell, owner);
        weapon.Shot(Vector2(0, 1), nullptr);
        auto& bolt = LastShot<Lighting::LightingProjectile>();
        bolt.InitLighting(c.ricochets);
        Ref<SceneObject> alive(&bolt.GetSceneObject());

        // The bolt is put on the body before the touch is raised. The next turn then lies along a
        // single axis: +x from A to B, and +z from B to C.
        bolt.GetTransform().SetPosition(a.GetTransform().GetPosition());
        LifecycleAccess::TriggerEnter(bolt, *a.GetComponent<Collider>());
        if (c.ricochets > 0) {
            EXPECT_NEAR(bolt.GetTransform().GetForward().x, 1.0f, 1e-5f) << "turned to B";
            bolt.GetTransform().SetPosition(b.GetTransform().GetPosition());
            LifecycleAccess::TriggerEnter(bolt, *b.GetComponent<Collider>());
            LifecycleAccess::TriggerEnter(bolt, *b.GetComponent<Collider>()); // already hit: ignored
            if (c.turns == 2) {
                EXPECT_NEAR(bolt.GetTransform().GetForward().z, 1.0f, 1e-5f) << "turned to C";
                bolt.GetTransform().SetPosition(third.GetTransform().GetPosition());
                LifecycleAccess::TriggerEnter(bolt, *third.GetComponent<Collider>());
            }
        }
        // What remains is the given number less the turns made: 2 - 2 = 0 when C is in reach, 2 -
        // 1 = 1 when it is not.
        EXPECT_EQ(bolt.CurrentRicochetCount(), c.ricochets - c.turns);
        EXPECT_EQ(bolt.GetSceneObject().IsDestroyQueued(), c.endsOnTheLast);
        EXPECT_EQ(b.GetHP(), c.ricochets > 0 ? 0.0f : 1.0f);
        // The next case puts new bodies on the same spots, so the old ones have to be gone first.
        // Destroy only queues them; the step removes them.
        for (Damageable* body : {&owner, &a, &b, &third})
            Destroy(&body->GetSceneObject());
        Destroy(&bolt.GetSceneObject());
        Step();
    }
}

TEST_F(SpellKindTest, AMeteorArcsToItsAimAndHitsTheAreaBelowWhereItLands)
{
    // The aim: the target when within CircularDistance, else the point that far ahead.
    struct Aim {
        Vector3 target;
        Vector3 aim;
    };
    // With a _distance of 10, the target 20 units away is out of range and the meteor aims at the
    // point 10 ahead. The target at 6 is within range and is itself the aim.
    for (Aim c : {Aim{{0, 0, 20}, {0, 0, 10}}, Aim{{0, 0, 6}, {0, 0, 6}}}) {
        SCOPED_TRACE(Vec3::ToString(c.target));
        SpellData spell = Kind("Cobaltine.Weapons.Meteor.MeteorWeapon", "Cobaltine.Weapons.Meteor.MeteorProjectile",
                               "Cobaltine.Weapons.MeteorData", "",
                               R"("_damage": 5, "_distance": 10, "_angle": 45, "_aoe": 1.5, "_destoyYPos": -0.2,
                                  "_shotSpeed": 1, "_cubicDistance": [60, 60])");
        Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
        Damageable& target = Body("target", Team::Enemy, 10, c.target);
        // Stands 4 units beside the landing point, more than the _aoe of 1.5.
        Damageable& aside = Body("aside", Team::Enemy, 10, c.aim + Vector3(4, 0, 0));
        auto& weapon = Arm<Meteor::MeteorWeapon>(spell, owner);
        weapon.Shot(Vector2(0, 1), &target.GetTransform());
        auto& meteor = LastShot<Meteor::MeteorProjectile>();
        // The expected velocity comes from the same function the projectile offers, so this checks
        // which aim and angle were used. The formula itself is checked at the end of the test.
        Vector3 expected = Meteor::MeteorProjectile::CalculateVelocity({0, 0, 0}, c.aim, 45.0f);
        EXPECT_TRUE(Vec3::Equal(meteor.Velocity(), expected));
        Ref<SceneObject> alive(&meteor.GetSceneObject());
        // Keeps the position from the last step in which the meteor existed, since it can no
        // longer be asked once it has landed.
        Vector3 last;
        StepUntil([&] {
            if (alive) last = meteor.GetTransform().GetPosition();
            return !alive;
        });
        EXPECT_NEAR(last.z, c.aim.z, 0.4f) << "it lands at its aim";
        // If the aim fell short, the target stands 10 units beyond the landing point and keeps its
        // 10 points. Otherwise it loses 5.
        EXPECT_EQ(target.GetHP(), c.target == c.aim ? 5.0f : 10.0f) << "the area hit reaches the target";
        EXPECT_EQ(aside.GetHP(), 10.0f) << "4 units away is outside the area";
        for (Damageable* body : {&owner, &target, &aside})
            Destroy(&body->GetSceneObject());
        Step();
    }

    // Launches with no real answer stay finite (no velocity at all).
    struct Launch {
        Vector3 to;
        float angle;
    };
    // On level ground the squared speed is g·x² / (2·cos²·x·tan). At 0 degrees the divisor is
    // zero, at 90 the cosine is, and at 120 or -30 the tangent is negative, so the root would be
    // NaN. Only finite components are asserted here, not a particular velocity.
    for (Launch c : {Launch{{0, 0, 10}, 0.0f}, Launch{{0, 0, 10}, 90.0f}, Launch{{0, 0, 10}, 120.0f},
                     Launch{{0, 0, 10}, -30.0f}, Launch{{0, -100, 10}, 45.0f}}) {
        Vector3 v = Meteor::MeteorProjectile::CalculateVelocity({0, 0, 0}, c.to, c.angle);
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.angle;
    }
    // At 45 degrees on level ground the speed is the root of range times gravity: √(10 · 9.81) ≈
    // 9.9.
    Vector3 flat = Meteor::MeteorProjectile::CalculateVelocity({0, 0, 0}, {0, 0, 10}, 45.0f);
    EXPECT_NEAR(Vec3::Magnitude(flat), std::sqrt(10.0f * 9.81f), 1e-3f) << "the range formula";
}

TEST_F(SpellKindTest, APulseGrowsAlongItsCurveAndKeepsHittingWhatEntersIt)
{
    // The scale is _scaleMultiplay times the curve's value at covered distance over _distance. At
    // speed 1 the pulse has covered 0.5 of 2 after half a second, the curve gives 0.25, and 3 ×
    // 0.25 = 0.75.
    SpellData spell = Kind(
        "Cobaltine.Weapons.CirculImpuls.CirculImpulsWeapon", "Cobaltine.Weapons.CirculImpuls.CirculImpulsProjectile",
        "Cobaltine.Weapons.CirculImpulsData", R"("_sizeMultiplyOverLifetime": {"keys": [[0, 0], [1, 1]]})",
        R"("_damage": 2, "_distance": 2, "_shotSpeed": 1, "_scaleMultiplay": 3,
                              "_cubicDistance": [10, 10])");
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
    auto& weapon = Arm<CirculImpuls::CirculImpulsWeapon>(spell, owner);
    weapon.Shot(Vector2(0, 1), nullptr);
    auto& pulse = LastShot<CirculImpuls::CirculImpulsProjectile>();
    EXPECT_EQ(pulse.GetTransform().GetLocalScale(), Vector3(0.0f)) << "it starts at nothing";
    struct Moment {
        double at;
        float scale; // 3 × covered / 2
    };
    double start = world.GetTime().time;
    for (Moment m : {Moment{0.5, 0.75f}, Moment{1.0, 1.5f}, Moment{2.0, 3.0f}}) {
        StepSeconds(m.at - (world.GetTime().time - start));
        EXPECT_NEAR(pulse.GetTransform().GetLocalScale().x, m.scale, 0.08f) << "after " << m.at << " s";
        EXPECT_EQ(pulse.GetTransform().GetPosition(), Vector3(0, 0, 0));
    }
    Damageable& first = Body("first", Team::Enemy, 10, {4, 0, 4});
    Damageable& second = Body("second", Team::Enemy, 10, {-4, 0, 4});
    // Neither hit uses up the pulse: the second body is hurt like the first, and no destruction is
    // queued.
    LifecycleAccess::TriggerEnter(pulse, *first.GetComponent<Collider>());
    LifecycleAccess::TriggerEnter(pulse, *second.GetComponent<Collider>());
    EXPECT_EQ(first.GetHP(), 8.0f);
    EXPECT_EQ(second.GetHP(), 8.0f);
    EXPECT_FALSE(pulse.GetSceneObject().IsDestroyQueued());
}

TEST_F(SpellKindTest, AnAirStrikeDropsItsStrikesOnePerDelayThenEmptiesItsWeapon)
{
    WriteAsset("Templates/Strike", R"({"$type": "Engine.Template", "root": {"name": "Strike", "components": [
        {"$type": "Engine.Rigidbody", "isKinematic": true, "useGravity": false},
        {"$type": "Engine.SphereCollider", "isTrigger": true, "radius": 0.5},
        {"$type": "Cobaltine.Weapons.LightingAirStrike.LightingAirStrikeProjectile"}]}})");
    WriteAsset("Templates/Sky", WeaponTemplate("Cobaltine.Weapons.LightingAirStrike.LightingAirStrikeWeapon",
                                               R"("_projectile": {"$asset": "Templates/Strike"})"));
    SpellData spell = Spell(R"({"_spellData": {"$type": "Cobaltine.Weapons.LightingAirStrikeData",
        "_weaponBaseTemplate": {"$asset": "Templates/Sky"}, "_shotsCount": 3, "_shotLifetimeInMiliseconds": 500,
        "_stats": {"_damage": 4, "_shotDelayInMiliSecond": 1000, "_cubicDistance": [2, 3]}}})");
    // The owner stands away from the origin, so strikes scattered around (0, 0, 0) instead of
    // around the owner would fail the ellipse check below.
    Damageable& owner = Body("owner", Team::Player, 10, {10, 0, 10});
    auto& weapon = Arm<LightingAirStrike::LightingAirStrikeWeapon>(spell, owner);
    weapon.OnStartUse();
    // The whole series counts as one bullet: the weapon holds 1, and the 3 strikes are tracked
    // separately in RemainAmmo.
    EXPECT_EQ(weapon.BulletCount(), 1);
    EXPECT_EQ(weapon.RemainAmmo(), 3);
    weapon.StartShot();

    std::vector<double> strikeTimes;
    std::vector<double> emptied;
    weapon.OnBulletCountChange.Add([&](int count) {
        if (count == 0) emptied.push_back(world.GetTime().time);
    });
    double start = world.GetTime().time;
    int seen = 0;
    // The window of 4 seconds is one delay longer than the three strikes need, so a fourth strike
    // would show up in the count.
    while (world.GetTime().time - start < 4.0) {
        Step();
        for (SceneObject* strike : Named("Strike")) {
            auto* s = strike->GetComponent<LightingAirStrike::LightingAirStrikeProjectile>();
            // A strike lives for many steps and is found again in each of them. Comparing with the
            // highest id seen so far records it once, which relies on newer objects having higher
            // ids.
            if (s->GetInstanceId() <= seen) continue;
            seen = int(s->GetInstanceId());
            strikeTimes.push_back(world.GetTime().time - start);
            Vector3 p = strike->GetTransform().GetPosition();
            // The two numbers of _cubicDistance act as half axes, 2 along x and 3 along z,
            // measured from the owner. The small allowance covers rounding.
            float ellipse = std::pow((p.x - 10) / 2.0f, 2.0f) + std::pow((p.z - 10) / 3.0f, 2.0f);
            EXPECT_LE(ellipse, 1.0f + 1e-5f) << "inside the ellipse of the box size";
            EXPECT_EQ(s->Damage, 4);
            // The config gives 500 milliseconds, while the projectile holds seconds.
            EXPECT_EQ(s->Lifetime, 0.5f);
            EXPECT_EQ(s->Team, Team::Player);
        }
    }
    ASSERT_EQ(strikeTimes.size(), 3u);
    // Strike i is due after i + 1 delays of one second. The tolerance grows with it, as each delay
    // can end slightly late and the lateness adds up.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(strikeTimes[i], double(i + 1), 0.06 * double(i + 1)) << "strike " << i;
    ASSERT_EQ(emptied.size(), 1u);
    EXPECT_NEAR(emptied[0] - start, strikeTimes[2], 0.02) << "emptied with the last strike";
    EXPECT_EQ(CountNamed("Strike"), 0) << "each strike lives half a second";

    // The number passed does not matter as long as it is not zero: 7 gives back the configured 3
    // strikes, not 7.
    weapon.SetBulletCount(7);
    EXPECT_EQ(weapon.RemainAmmo(), 3) << "a non-zero count refills the strikes";
    // Creates a strike directly, without the delay, so its damage can be checked at once: 10 - 4 =
    // 6.
    LightingAirStrike::LightingAirStrikeProjectile* strike = weapon.CreateStrike();
    ASSERT_NE(strike, nullptr);
    Damageable& foe = Body("foe", Team::Enemy, 10, {10, 0, 10});
    LifecycleAccess::TriggerEnter(*strike, *foe.GetComponent<Collider>());
    EXPECT_EQ(foe.GetHP(), 6.0f);
}

TEST_F(SpellKindTest, ALaserHurtsTheFirstBodyOnItsRayEveryTickAndEveryTickCostsABullet)
{
    WriteAsset("Templates/Beam", R"({"$type": "Engine.Template", "root": {"name": "Laser", "components": [
        {"$type": "Cobaltine.Weapons.Laser.LaserWeapon", "_direction": [0, 0, 1], "_laserObj": {"$ref": 2}}],
        "children": [{"$id": 2, "name": "Beam"}]}})");
    SpellData spell = Spell(R"({"_spellData": {"$type": "Cobaltine.Weapons.LaserData",
        "_weaponBaseTemplate": {"$asset": "Templates/Beam"},
        "_stats": {"_damage": 2, "_shotDelayInMiliSecond": 250, "_bulletCount": 10, "_ragdollVelocity": 1,
                   "_scaleMultiplay": 2}}})");
    Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0}); // the ray starts inside it
    // The wall stands between owner and foe and has a collider, so the laser has to look past the
    // nearest collider to the first one that can take damage.
    SceneObject& wall = SceneObject::Create("wall");                // no Damageable: does not stop the beam
    wall.GetTransform().SetPosition({0, 0, 3});
    wall.AddComponent<BoxCollider>();
    Damageable& foe = Body("foe", Team::Enemy, 100, {0, 0, 6});
    auto& laser = Arm<Laser::LaserWeapon>(spell, owner);
    SceneObject& beam = laser.GetTransform().GetChild(0)->GetSceneObject();
    laser.OnStartUse();
    EXPECT_FALSE(beam.IsActiveSelf()) << "the beam shows only while firing";
    // Long enough for two ticks of 250 ms, so a laser that worked without being fired would
    // already have cost bullets and health.
    StepSeconds(0.6);
    EXPECT_EQ(foe.GetHP(), 100.0f);
    EXPECT_EQ(laser.BulletCount(), 10) << "ticks cost nothing while not firing";

    laser.StartShot();
    EXPECT_TRUE(beam.IsActiveSelf());
    // The ticks are counted by the bullets they cost, and the foe's loss is checked against that
    // same number. One second holds 3 or 4 ticks, depending on how far the current delay had run
    // when firing began.
    int before = laser.BulletCount();
    StepSeconds(1.0);
    int ticks = before - laser.BulletCount();
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 4);
    EXPECT_EQ(foe.GetHP(), 100.0f - 2.0f * float(ticks));
    EXPECT_EQ(owner.GetHP(), 10.0f);
    ASSERT_FALSE(Hits(foe).empty());
    // The push points along the beam and has the length of _ragdollVelocity, which is 1.
    EXPECT_NEAR(Hits(foe)[0].push.z, 1.0f, 1e-4f);
    EXPECT_EQ(beam.GetTransform().GetLocalScale(), Vector3(2.0f));

    // A second laser aimed where nothing stands: it reads only what its own query wrote.
    float hp = foe.GetHP();
    // One tick by hand, which also costs the foe 2 points. That is why hp - 2 is expected at the
    // end, and not hp.
    laser.ThrowDamage(); // fills the shared buffer with the wall and the foe
    auto& other = Arm<Laser::LaserWeapon>(spell, owner);
    // From x = 20 the ray along z meets neither the wall nor the foe. If this laser also read the
    // entries left by the first one, the foe would lose another 2 points.
    other.GetTransform().SetPosition({20, 0, 0});
    int count = other.BulletCount();
    other.ThrowDamage();
    EXPECT_EQ(foe.GetHP(), hp - 2.0f);
    EXPECT_EQ(other.BulletCount(), count - 1) << "a tick that hits nothing still costs a bullet";
    laser.EndShot();
    EXPECT_FALSE(beam.IsActiveSelf());
}
