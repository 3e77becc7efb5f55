/*
 * Follows pooled enemies through walking, damage, death and return, and checks that a reused unit
 * carries nothing over from its last life. The fixture fills the pools and hands out initialised
 * units; a test registers them as targets and starts them moving itself where it needs that. The
 * three tests cover a death that runs its course, one cut short by a pool reset, and the results
 * popup clearing enemies and projectiles together.
 */
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "gameplay/enemies/ai_config.h"
#include "gameplay/enemies/death_animation.h"
#include "gameplay/enemies/hp_bar.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/projectiles/bullet_handler.h"
#include "gameplay/projectiles/movable_object.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/waves/wave_config.h"
#include "services/events/event_manager.h"

#include "support/combat_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using Core::Damagables::Damageable;
using Enemies::Enemy::DeathAnimation;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using Pools::PoolProviders::EnemyPoolProvider;

namespace {

// Shared set-up and shortcuts for the enemy tests. The pools are filled before a test body runs,
// so units can be taken at once.
class EnemyUnitTest : public CombatTest {
protected:
    void SetUp() override
    {
        CombatTest::SetUp();
        Pools(R"({"$asset": "Pools/BulletPool"}, {"$asset": "Pools/EnemyPool"})");
        Ground();
    }
    // Looked up anew on each call. The tests count on getting the same pool every time, since they
    // take a unit through one call and reset through another.
    static EnemyPoolProvider& EnemyPool() { return *Resources::Load<EnemyPoolProvider>("Pools/EnemyPool"); }
    // The unit faces and heads along -z at 2 units a second. It is neither a target nor moving
    // until the test says so.
    EnemyHandler& Take(Vector3 position, int hp = 3, int price = 15)
    {
        EnemyHandler& enemy = EnemyPool().GetAndShow(position, Quat::Euler(0, 180, 0));
        enemy.Initialize(hp, 2.0f, {0, 0, -1}, price);
        return enemy;
    }
    // The path must exist under the enemy, as the result is dereferenced at once.
    static SceneObject& Child(const EnemyHandler& enemy, const char* path)
    {
        return enemy.GetTransform().Find(path)->GetSceneObject();
    }
    // Judges the whole ragdoll by its hips: a body that is not kinematic is driven by physics.
    static bool RagdollOn(const EnemyHandler& enemy)
    {
        return !Child(enemy, "Stickman/Hips").GetComponent<Rigidbody>()->IsKinematic();
    }
    // 100 damage is more than any hp the tests hand out, the highest being 10.
    static void Kill(EnemyHandler& enemy) { enemy.DealDamage(100, Damageable::Team::Player, {0, 0, 1}, 1); }
    /// Steps until the enemy is back in its pool; false when it is not within `seconds`.
    bool UntilReturned(const EnemyHandler& enemy, double seconds)
    {
        // Looks before each step, so a unit already returned costs no time; the check after the
        // loop catches a return in the very last step.
        for (double t = 0; t < seconds; t += Dt) {
            if (!enemy.GetSceneObject().IsActiveSelf()) return true;
            Step();
        }
        return !enemy.GetSceneObject().IsActiveSelf();
    }
};

} // namespace

TEST_F(EnemyUnitTest, AUnitWalksShowsItsBarOnceHurtDiesIntoARagdollSinksAndGoesBack)
{
    EnemyHandler& enemy = Take({0, 0, 10});
    EXPECT_EQ(enemy.GetDeathAnimation()->GetRenderer()->GetSharedMaterial(),
              Configurations::WaveConfig::Instance()->GetWaveMaterial());
    Targets().AddTarget(enemy);
    enemy.StartMove();
    StepSeconds(0.5);
    // Half a second at 2 units a second along -z brings z from 10 to about 9.
    EXPECT_NEAR(enemy.GetTransform().GetPosition().z, 9.0f, 0.1f);

    SceneObject& bar = Child(enemy, "HpBar");
    enemy.DealDamage(0, Damageable::Team::Player, {0, 0, 1}, 1); // a rocket's contact
    EXPECT_FALSE(bar.IsActiveSelf());
    enemy.DealDamage(1, Damageable::Team::Player, {0, 0, 1}, 1);
    EXPECT_TRUE(bar.IsActiveSelf());
    // Of 3 hp, the zero-damage hit took nothing and the second took 1, leaving 2/3 of the bar.
    EXPECT_NEAR(enemy.GetHpBar()->GetProgress()->GetFillAmount(), 2.0f / 3.0f, 1e-5f);

    std::vector<int> paid;
    enemy.OnDeath.Add([&](int cost, EnemyHandler& unit) {
        EXPECT_EQ(&unit, &enemy);
        // Payments are collected in a list, so a second one would show as an extra element even if
        // its cost were 0.
        paid.push_back(cost);
    });
    Kill(enemy);
    Kill(enemy); // a corpse is not paid twice
    EXPECT_EQ(paid, std::vector<int>{15});
    EXPECT_FALSE(bar.IsActiveSelf());
    EXPECT_TRUE(RagdollOn(enemy));
    EXPECT_FALSE(enemy.GetComponent<CapsuleCollider>()->IsEnabled());
    EXPECT_TRUE(Child(enemy, "Price").IsActiveSelf());
    EXPECT_EQ(Child(enemy, "Price").GetComponent<Text3D>()->GetText(), "15");
    EXPECT_FALSE(Child(enemy, "Shadow").IsActiveSelf());
    enemy.StopMoving(); // the end of a wave leaves a corpse as it is
    EXPECT_TRUE(RagdollOn(enemy));

    // The corpse lies CorpseTime, comes to rest, then sinks over DisposeTime to DisposeYPoint.
    const auto& ai = *Cobaltine::Enemies::AIConfig::Instance();
    StepSeconds(ai.CorpseTime() - 0.1);
    EXPECT_TRUE(RagdollOn(enemy));
    // The extra 3 seconds leave room for the corpse to come to rest, which has no fixed length,
    // between lying and sinking.
    EXPECT_TRUE(UntilReturned(enemy, ai.CorpseTime() + ai.DisposeTime() + 3.0));
    // This flag is false for a unit back in the pool and true for one in play, as the next test
    // checks.
    EXPECT_FALSE(enemy.ReturnToPool);
    EXPECT_FALSE(Targets().Contains(enemy));
    // Alive again although nobody has taken or initialised it since: the return itself revives it.
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EnemyUnitTest, AUnitReturnedDuringItsDeathComesBackCleanAndIsNotSentBackByTheOldDeath)
{
    const auto& ai = *Cobaltine::Enemies::AIConfig::Instance();
    struct Case {
        const char* name;
        bool sinking; // reset once the corpse has begun to sink, else half a second after the kill
    } cases[] = {{"while the corpse lies", false}, {"while it sinks", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyHandler& enemy = Take({0, 0, 10});
        // Copied before the kill, so the start poses compared below cannot be altered by the death
        // that follows.
        std::vector<DeathAnimation::BonesInfo> bones = enemy.GetDeathAnimation()->GetBonesInfo();
        Targets().AddTarget(enemy);
        enemy.DealDamage(1, Damageable::Team::Player, {0, 0, 1}, 1);
        Kill(enemy);
        if (!c.sinking) StepSeconds(0.5);
        // Runs for the sinking case alone and stops once the unit is half a unit below ground. The
        // cap of 1000 frames keeps a corpse that never sinks from hanging the test.
        for (int frame = 0; c.sinking && enemy.GetTransform().GetPosition().y > -0.5f && frame < 1000; ++frame)
            Step();
        // The reset must strike in the middle of the death; a unit already returned would make the
        // checks below pass for the wrong reason.
        ASSERT_TRUE(enemy.GetSceneObject().IsActiveSelf());
        // Set so that the reset has something to undo here too.
        enemy.SetImmortal(true);
        EnemyPool().Reset(); // the level goes away mid-death

        EXPECT_FALSE(Targets().Contains(enemy));
        EXPECT_FALSE(enemy.GetDamageable()->IsImmortal());
        EnemyHandler& again = Take({3, 0, 12}, 4);
        ASSERT_EQ(&again, &enemy);
        EXPECT_TRUE(again.IsAlive());
        // Taken with 4 hp this time, not the default 3, so a value left from the first life cannot
        // pass.
        EXPECT_EQ(again.GetDamageable()->GetHP(), 4.0f);
        EXPECT_FALSE(again.GetHpBar()->IsShown());
        EXPECT_FALSE(RagdollOn(again));
        EXPECT_TRUE(again.GetComponent<CapsuleCollider>()->IsEnabled());
        EXPECT_FALSE(Child(again, "Price").IsActiveSelf());
        EXPECT_TRUE(Child(again, "Shadow").IsActiveSelf());
        for (const auto& bone : bones) {
            // Checked before any step, so the pose is the one restored by the pool and not one set
            // later by an animation.
            EXPECT_TRUE(Vec3::Equal(bone.Bone->GetLocalPosition(), bone.StartLocalPosition));
            EXPECT_LT(Quat::Angle(bone.Bone->GetLocalRotation(), bone.StartLocalRotation), 0.01f);
        }

        // Longer than a whole death. If the old one were still running, it would by now have
        // lowered the unit or sent it back.
        StepSeconds(ai.CorpseTime() + ai.DisposeTime() + 2.0);
        EXPECT_TRUE(again.GetSceneObject().IsActiveSelf());
        EXPECT_TRUE(again.ReturnToPool);
        EXPECT_NEAR(again.GetTransform().GetPosition().y, 0.0f, 1e-3f);
        again.SetToPool();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EnemyUnitTest, OpeningTheResultsPopupReturnsEveryEnemyCorpseAndProjectileAndNoTowerReachesThemLater)
{
    // Three enemies in different states: a walking target, a corpse in mid-death and an immortal
    // one standing still.
    EnemyHandler& walker = Take({0, 0, 12}, 10);
    walker.StartMove();
    Targets().AddTarget(walker);
    EnemyHandler& corpse = Take({2, 0, 12});
    Kill(corpse);
    EnemyHandler& standing = Take({-2, 0, 12});
    standing.SetImmortal(true); // left at the end of a wave
    TowerShooting& laser = MakeTower(4, {0, 0, 0});
    laser.SetEnableShooting(true);
    // Fired by hand with the level 1 tower's projectile, so an ordinary bullet is in flight
    // besides the laser's beam.
    BulletHandler& flying = BulletPool().GetAndShow({5, 1, 0}, Quat::Identity);
    flying.InitProjectile(
        std::dynamic_pointer_cast<const Towers::Projectiles::Projectile>(Towers().GetTowerShooting(1)->Bullet), 5.0f,
        {0, 0, 1});
    StepSeconds(0.5);
    ASSERT_NE(laser.GetLaserBullet(), nullptr);
    // More than one, so that both the beam and the flying bullet are there for the popup to clear.
    ASSERT_GT(BulletsInPlay(), 1);

    EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, CurrencyReward{});
    // No step comes between the event and these checks: everything has to be returned before
    // Invoke comes back.
    EXPECT_TRUE(EnemyPool().GetPool()->GetInGame().empty());
    EXPECT_EQ(BulletsInPlay(), 0);
    for (EnemyHandler* enemy : {&walker, &corpse, &standing}) {
        EXPECT_FALSE(enemy->GetSceneObject().IsActiveSelf());
        EXPECT_FALSE(enemy->GetDamageable()->IsImmortal());
        EXPECT_FALSE(Targets().Contains(*enemy));
    }
    // A returned body must be at rest, or its next user would start with the old speed.
    EXPECT_TRUE(Vec3::Equal(flying.GetMovable()->GetRigidbody()->GetVelocity(), Vec3::Zero));

    // The beam object handed to someone else is left alone by the tower that held it before.
    BulletHandler& next = BulletPool().GetAndShow({0, 1, 0}, Quat::Identity);
    next.InitProjectile(
        std::dynamic_pointer_cast<const Towers::Projectiles::Projectile>(Towers().GetTowerShooting(1)->Bullet), 1.0f,
        {1, 0, 0});
    // Time enough for a shooting loop still running in the tower to touch the bullet just handed
    // out.
    StepSeconds(0.5);
    EXPECT_TRUE(next.GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(laser.IsShooting());
    EXPECT_FALSE(laser.IsLoopRunning());
    EXPECT_EQ(Errors(), 0);
}
