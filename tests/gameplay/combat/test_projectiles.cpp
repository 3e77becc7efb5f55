/*
 * Fires pooled bullets at enemies in a stepped world and checks hit points, knock-back and the
 * return to the pool, then tests MovableObject bodies and the reused hit parameters on their own.
 * A bullet test calls Pools, spawns its enemies, takes a bullet through Fire and steps until the
 * bullet's object goes inactive, which is how a return shows. Expected damage is read from the
 * same Projectile that was fired, so no damage figure is written down here.
 */
#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damage_collider.h"
#include "gameplay/projectiles/bullet_handler.h"
#include "gameplay/projectiles/movable_object.h"
#include "gameplay/towers/visual/visuals.h"

#include "support/combat_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using Misc::Damagables::Effects::RagdollDirectionDamagableEffect;
using Towers::Projectiles::Projectile;

namespace {

class ProjectileTest : public CombatTest {
protected:
    // The cast gives null when the level's bullet is not a Projectile, and callers use the result
    // unchecked, so pass a level that shoots projectiles.
    std::shared_ptr<const Projectile> Kind(int level)
    {
        return std::dynamic_pointer_cast<const Projectile>(Towers().GetTowerShooting(level)->Bullet);
    }
    BulletHandler& Fire(int level, Vector3 from, Vector3 direction, float speed = 20.0f)
    {
        BulletHandler& bullet = BulletPool().GetAndShow(from, Quat::Identity);
        bullet.InitProjectile(Kind(level), speed, direction);
        return bullet;
    }
    /// Steps until `bullet` is back in its pool (at most `seconds`).
    void UntilReturned(const BulletHandler& bullet, double seconds = 3.0)
    {
        // Running out of time is not reported here; a test that depends on the return checks
        // IsActiveSelf afterwards.
        for (double t = 0; t < seconds && bullet.GetSceneObject().IsActiveSelf(); t += Dt)
            Step();
    }
    // As a trigger the box notices a bullet without blocking it. It gives a shot that hits nobody,
    // or pierces everybody, a place to end its flight.
    static void Bounds(Vector3 position, Vector3 size)
    {
        SceneObject& edge = SceneObject::Create("Edge");
        edge.GetTransform().SetPosition(position);
        edge.AddComponent<BoxCollider>().SetSize(size);
        edge.GetComponent<BoxCollider>()->SetTrigger(true);
        edge.AddComponent<BulletBoundsTrigger>();
    }
    static float Hp(const EnemyHandler& enemy) { return enemy.GetDamageable()->GetHP(); }
};

} // namespace

TEST_F(ProjectileTest, EachPooledBulletHoldsOneLookPerLevelAndShowsTheKindsLook)
{
    Pools();
    ASSERT_EQ(Towers().Towers.size(), 6u);
    BulletHandler& bullet = BulletPool().Get();
    ASSERT_EQ(bullet.GetVisuals().size(), Towers().Towers.size());
    for (const auto& look : bullet.GetVisuals())
        EXPECT_FALSE(look->GetSceneObject().IsActiveSelf());

    // Get was used instead of GetAndShow, so the test has to activate the object itself.
    bullet.GetSceneObject().SetActive(true);
    bullet.InitProjectile(Kind(6), 10.0f, {0, 0, 1});
    int shown = 0;
    for (const auto& look : bullet.GetVisuals()) {
        bool active = look->GetSceneObject().IsActiveSelf();
        shown += active ? 1 : 0;
        EXPECT_EQ(active, look->IsFromTemplate(Kind(6)->TemplateVisual));
    }
    // The loop alone would also pass if no look matched the template and none was active; the
    // count rules that out.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(bullet.GetDamageCollider()->GetDamage(), 0.0f); // rockets deal no contact damage
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ProjectileTest, ARocketHurtsEveryBodyInItsRadiusOnceAndNothingFromAnEarlierBlast)
{
    Pools();
    EnemyHandler& touched = SpawnEnemy({0, 0, 10});
    EnemyHandler& right = SpawnEnemy({1.5f, 0, 10.5f});
    EnemyHandler& left = SpawnEnemy({-1.5f, 0, 9.5f});
    // Six units from the point of impact, while the two side bodies are about 1.6 units from the
    // touched one: sqrt(1.5² + 0.5²).
    EnemyHandler& far = SpawnEnemy({6, 0, 10});
    Step();
    float damage = Kind(6)->Damage;

    BulletHandler& rocket = Fire(6, {0, 1, 0}, {0, 0, 1});
    UntilReturned(rocket);
    ASSERT_FALSE(rocket.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Hp(touched), 10 - damage);
    EXPECT_EQ(Hp(right), 10 - damage);
    EXPECT_EQ(Hp(left), 10 - damage);
    EXPECT_EQ(Hp(far), 10);
    // Each knock-back points from the blast to the body.
    EXPECT_GT(right.GetComponent<RagdollDirectionDamagableEffect>()->GetRagdollPower().x, 0.0f);
    EXPECT_LT(left.GetComponent<RagdollDirectionDamagableEffect>()->GetRagdollPower().x, 0.0f);

    // A later, smaller blast reaches only its own body: the shared hit buffer still holds the
    // first blast's hits past this query's count.
    BulletHandler& second = Fire(6, {6, 1, 0}, {0, 0, 1});
    UntilReturned(second);
    EXPECT_EQ(Hp(far), 10 - damage);
    EXPECT_EQ(Hp(touched), 10 - damage);
    EXPECT_EQ(Hp(right), 10 - damage);
    EXPECT_EQ(Hp(left), 10 - damage);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ProjectileTest, APiercingBulletHurtsARowOnceEachAndGoesBackOnlyAtTheEdge)
{
    Pools();
    Bounds({0, 1, 20}, {10, 10, 1});
    std::vector<EnemyHandler*> row = {&SpawnEnemy({0, 0, 5}), &SpawnEnemy({0, 0, 9}), &SpawnEnemy({0, 0, 13})};
    Step();
    // At 25 units per second, 0.62 s carries the bullet 15.5 units: beyond the enemy at 13 and
    // before the edge at 20. Still being active there shows that three hits did not send it back.
    BulletHandler& bullet = Fire(3, {0, 1, 0}, {0, 0, 1}, 25.0f);
    StepSeconds(0.62); // past the last enemy, short of the edge
    EXPECT_TRUE(bullet.GetSceneObject().IsActiveSelf());
    UntilReturned(bullet);
    EXPECT_FALSE(bullet.GetSceneObject().IsActiveSelf());
    for (EnemyHandler* enemy : row)
        EXPECT_EQ(Hp(*enemy), 10 - Kind(3)->Damage);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ProjectileTest, ABulletThatMissedAndIsFiredAgainHitsItsNextTargetOnce)
{
    Pools();
    Bounds({12, 1, 0}, {1, 10, 10});
    EnemyHandler& enemy = SpawnEnemy({0, 0, 8});
    Step();
    // Flies along +x, away from the enemy on the z axis, and ends at the bounds 12 units out
    // without having hit anything.
    BulletHandler& missed = Fire(6, {0, 1, 0}, {1, 0, 0});
    UntilReturned(missed);
    ASSERT_FALSE(missed.GetSceneObject().IsActiveSelf());

    BulletHandler& again = Fire(6, {0, 1, 0}, {0, 0, 1});
    ASSERT_EQ(&again, &missed); // the pool hands the same object out again
    // Two InitProjectile calls on one object must leave one subscription. A leftover from the
    // missed flight would handle the coming hit a second time.
    EXPECT_EQ(again.GetDamageCollider()->OnDamageThrown.Count(), 1u);
    UntilReturned(again);
    EXPECT_EQ(Hp(enemy), 10 - Kind(6)->Damage);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ProjectileTest, ABodyBelowTheClampKeepsMovingSidewaysButStopsSinking)
{
    // The body starts at y = -1, already under the clamp height of 0, and gravity stays on, so
    // both the downward heading and gravity try to sink it.
    WriteAsset("Test/Templates/Mover", R"({"$type": "Engine.Template", "root": {"name": "Mover",
      "transform": {"position": [0, -1, 0]},
      "components": [{"$type": "Engine.Rigidbody", "$id": 1},
                     {"$type": "Keelhart.Tidewall.Runtime.MovableObject", "_rigidbody": {"$ref": 1},
                      "_isClampY": true, "_clampY": 0}]}})");
    SceneObject* mover = Resources::Load<Template>("Test/Templates/Mover")->Instantiate();
    mover->GetComponent<MovableObject>()->StartMove(2.0f, {1, -1, 0});
    StepSeconds(0.5);
    Vector3 velocity = mover->GetComponent<Rigidbody>()->GetVelocity();
    // The direction is used at its given length: x = 1 times speed 2 gives 2, where a normalised
    // (1, -1, 0) would give about 1.41.
    EXPECT_NEAR(velocity.x, 2.0f, 1e-3f);
    EXPECT_GE(velocity.y, -0.25f); // at most one step of gravity
    // Unclamped, a fall of 2 units per second would take the body from -1 to about -2 in this half
    // second.
    EXPECT_GT(mover->GetTransform().GetPosition().y, -1.3f);
}

TEST_F(ProjectileTest, AWalkerPushedAsideGoesOnWithItsHeadingAndAStoppedOneStaysPut)
{
    // Gravity is off so that the vertical speed given below can change only if the mover touches
    // it.
    WriteAsset("Test/Templates/Walker", R"({"$type": "Engine.Template", "root": {"name": "Walker",
      "components": [{"$type": "Engine.Rigidbody", "$id": 1, "useGravity": false},
                     {"$type": "Keelhart.Tidewall.Runtime.MovableObject", "_rigidbody": {"$ref": 1}}]}})");
    SceneObject* walker = Resources::Load<Template>("Test/Templates/Walker")->Instantiate();
    auto& mover = *walker->GetComponent<MovableObject>();
    auto& body = *walker->GetComponent<Rigidbody>();
    mover.StartMove(1.5f, {0, 0, -1});
    Step();
    body.SetVelocity({4, 0.5f, 3}); // what a shove from another body leaves
    StepSeconds(0.5);
    EXPECT_NEAR(body.GetVelocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body.GetVelocity().z, -1.5f, 1e-4f);
    EXPECT_NEAR(body.GetVelocity().y, 0.5f, 1e-4f) << "its vertical motion is its own";
    // At 4 units per second the shove would carry the walker 2 units in half a second if its
    // heading were not restored.
    EXPECT_LT(walker->GetTransform().GetPosition().x, 0.2f) << "one step of the shove at most";

    mover.StopMove();
    body.SetVelocity({2, 0, 0});
    Step();
    EXPECT_NEAR(body.GetVelocity().x, 2.0f, 1e-4f) << "a stopped body is not driven";
    mover.StartMove(1.0f, {1, 0, 0});
    // Set after StartMove, so the body has a heading and a speed that the flag must hold back;
    // otherwise x would become 1.
    mover.SetCalculateVelocity(true); // carried
    body.SetVelocity({0, 0, 0});
    Step();
    EXPECT_TRUE(Vec3::Equal(body.GetVelocity(), {0, 0, 0})) << "a carried body shows the carrier's motion";
    EXPECT_EQ(Errors(), 0);
}

TEST(RepulsionParametersTest, AReusedHitParameterNeverChangesUnderAReactionThatKeptIt)
{
    Misc::Damagables::Effects::RepulsionParameters parameters;
    const Core::Damagables::DamageParameters& first = parameters.With({1, 0, 0}, 2.0f);
    // A raw pointer on purpose: it identifies the object without owning it, so the parameter still
    // counts as kept by nobody.
    const auto* reused = first[0].get();
    EXPECT_EQ(parameters.With({0, 0, 1}, 3.0f)[0].get(), reused); // nobody kept it: refilled in place
    // Copying the smart pointer adds an owner. The next With call must therefore fill another
    // object; refilling this one would turn the kept values into (-1, 0, 0) and 4.
    auto kept = parameters.With({0, 0, 1}, 3.0f)[0];
    const auto& next = parameters.With({-1, 0, 0}, 4.0f);
    auto* keptRepulsion = static_cast<const Misc::Damagables::Effects::RepulsionParameter*>(kept.get());
    EXPECT_TRUE(Vec3::Equal(keptRepulsion->GetDirection(), {0, 0, 1}));
    EXPECT_EQ(keptRepulsion->GetPower(), 3.0f);
    auto* fresh = static_cast<const Misc::Damagables::Effects::RepulsionParameter*>(next[0].get());
    EXPECT_TRUE(Vec3::Equal(fresh->GetDirection(), {-1, 0, 0}));
    EXPECT_EQ(fresh->GetPower(), 4.0f);
}
