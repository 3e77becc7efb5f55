/*
 * Tests the enemy components together: path following, melee and ranged attacks, death and corpse
 * disposal, and the visuals tied to them. Spawn builds a foe from a generated template with a
 * Damageable and an Enemy, to which each test adds the components it needs. Attacks and deaths
 * pass through the Enemy's OnAttack and Dead events, which the tests count or raise by hand. The
 * delays that the tests wait for come from the AIConfig asset or from the JSON of the component,
 * so changing those values means changing the waits too.
 */
#include "combat_kit/enemies/ai_follow_player.h"
#include "combat_kit/enemies/close_combat_enemy.h"
#include "combat_kit/enemies/enemy.h"
#include "combat_kit/enemies/enemy_animator.h"
#include "combat_kit/enemies/enemy_death_animation.h"
#include "combat_kit/enemies/enemy_visuals.h"
#include "combat_kit/enemies/range_attack_enemy.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "gameplay/damage/ragdoll.h"
#include "gameplay/game_loop/player_logic.h"

#include <cmath>
#include <string>
#include <vector>

#include "support/spell_kit_test.h"

using namespace Engine;
using Core::Damagables::Damageable;
using Misc::Enemies::Enemy;

namespace {

class EnemyKitTest : public SpellKitTest {
protected:
    void SetUp() override
    {
        SpellKitTest::SetUp();
        WriteAsset("Templates/Bolt", ProjectileTemplate("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectile"));
        WriteAsset("Templates/Sling", WeaponTemplate("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectileWeapon",
                                                     R"("_template": {"$asset": "Templates/Bolt"})"));
        // The ranged enemy's spell refers to the Sling weapon, which in turn refers to the Bolt
        // projectile. Tests below depend on these numbers: corpses wait 0.5 s, the skill effect
        // comes 0.3 s after death, and a body slower than 0.1 counts as at rest.
        WriteAsset("Configs/AIConfig", R"({"$type": "Cobaltine.Enemies.AIConfig",
            "_deathMaterial": {"$type": "Engine.Material", "color": [0.3, 0.3, 0.3, 1]},
            "_corpseTime": 0.5, "_disposeYPoint": -2, "_minVelocity": 0.1, "_disposeTimeInMilisecond": 400,
            "_startSkillVFXDelayInMilisecond": 300,
            "_rangeEnemySpell": {"name": "Sling", "_spellData": {"$type": "Cobaltine.Weapons.SimpleSpellData",
                "_weaponBaseTemplate": {"$asset": "Templates/Sling"},
                "_stats": {"_damage": 1, "_shotDelayInMiliSecond": 300, "_shotSpeed": 10, "_cubicDistance": [30, 30],
                           "_bulletCount": 9}}}})");
    }

    /// An enemy template: a kinematic body, its box, a Damageable of 10 HP and the kit's Enemy, with
    /// `components` (JSON list members) added; the Damageable has "$id" 2.
    SceneObject& Spawn(const std::string& components, Vector3 position, const std::string& children = "")
    {
        std::string path = "Templates/Foe" + std::to_string(spawned++); // each its own asset: loads are cached
        // Besides the Damageable, the collider has "$id" 3 and the Enemy 5, so added components
        // can refer to them. Ids in `components` and `children` must avoid 2, 3 and 5.
        WriteAsset(path, R"({"$type": "Engine.Template", "root": {"name": "Foe", "components": [
            {"$type": "Engine.Rigidbody", "isKinematic": true, "useGravity": false},
            {"$type": "Engine.BoxCollider", "$id": 3},
            {"$type": "Core.Damagables.Damageable", "$id": 2, "_team": "Enemy", "_maxHp": 10},
            {"$type": "Misc.Enemies.Enemy", "$id": 5})" +
                             (components.empty() ? "" : ", " + components) + "]" +
                             (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}}");
        return *Resources::Load<Template>(path)->Instantiate(position, Quat::Identity);
    }
    int spawned = 0;

    /// A player the kit can find: SinglePlayer with a body on a kinematic box (not part of the mesh).
    Damageable& Player(Vector3 position)
    {
        SceneObject& object = SceneObject::Create("player");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Rigidbody>().SetKinematic(true);
        object.AddComponent<BoxCollider>();
        object.AddComponent<HitRecorder>();
        auto& body = object.AddComponent<Damageable>();
        body.SetCurrentTeam(Team::Player);
        body.SetMAXHp(100);
        // The body is refilled after the maximum is raised, so it starts with all 100 HP.
        body.ResetHP();
        // This component is how the kit's "Player" target finds the body. The tests create the
        // player before the foes that aim at it.
        object.AddComponent<Keelhart::Core::Runtime::Player::Logic::SinglePlayer>().Damageable = &body;
        return body;
    }

    // The collider has no Rigidbody, which is what makes it part of the navigation mesh, unlike
    // the player's kinematic box.
    static void Block(const char* name, Vector3 position, Vector3 size)
    {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
    }

    // Returns a single JSON list member for Spawn. It refers to the foe's own Damageable by id 2,
    // which lets the attack depend on the attacker being alive.
    static std::string Melee(float range, const char* target = "Player")
    {
        return R"({"$type": "Misc.Enemies.CloseCombatEnemy", "_target": ")" + std::string(target) +
               R"(", "_damage": 5, "_delayBetweenAttack": 0.5, "_rangeToAttack": )" + std::to_string(range) +
               R"(, "_damagable": {"$ref": 2}})";
    }
};

} // namespace

TEST_F(EnemyKitTest, AFollowerWalksAroundAWallToThePlayerAndHitsItInRange)
{
    // The top of the floor lies at y = 0. Both bodies have their centres at 0.5, the height the
    // foe must keep on its way.
    Block("floor", {0, -0.5f, 0}, {20, 1, 20});
    Block("wall", {0, 1, 0}, {1, 2, 8}); // across the straight line, from z = -4 to 4
    Damageable& player = Player({5, 0.5f, 0});
    SceneObject& foe = Spawn(R"({"$type": "Engine.NavMeshAgent"},
        {"$type": "Misc.Enemies.AIFollowPlayer", "_movementSpeed": 4, "_recalulatePathTime": 0.5},
        )" + Melee(1.5f),
                             {-5, 0.5f, 0});
    int attacks = 0;
    foe.GetComponent<Enemy>()->OnAttack.Add([&] { ++attacks; });
    auto* follower = foe.GetComponent<Misc::Enemies::AIFollowPlayer>();
    // No frame has run yet: the first path is already there after instantiation.
    EXPECT_TRUE(follower->IsFollowing());
    EXPECT_GE(follower->Path().GetCorners().size(), 3u) << "the path turns around an end of the wall";

    bool enteredWall = false;
    double start = world.GetTime().time;
    double reached = -1.0;
    float facing = 0.0f; // cosine between its forward axis and the way to the player, when it arrives
    // Runs the full eight seconds instead of stopping on arrival, so that attacks have time to add
    // up.
    while (world.GetTime().time - start < 8.0) {
        Step();
        Vector3 p = foe.GetTransform().GetPosition();
        // Tests the foe's centre against the wall's footprint of x within 0.5 and z within 4; its
        // own box may still brush the wall.
        enteredWall |= std::fabs(p.x) < 0.5f && std::fabs(p.z) < 4.0f;
        EXPECT_NEAR(p.y, 0.5f, 1e-4f) << "it keeps its own height";
        Vector3 toPlayer = player.GetTransform().GetPosition() - p;
        // The negative start value lets only the first arrival be recorded, together with the
        // facing at that moment.
        if (reached < 0 && Vec3::Magnitude(toPlayer) < 1.5f) {
            reached = world.GetTime().time - start;
            facing = Vec3::Dot(foe.GetTransform().GetForward(), Vec3::Normalize({toPlayer.x, 0, toPlayer.z}));
        }
    }
    EXPECT_FALSE(enteredWall);
    ASSERT_GT(reached, 0.0) << "it reached the player";
    // Round the wall's end the way is about 13 units. Less the 1.5 of reach, that is 11.5 units,
    // or some 2.9 s at speed 4, against 2.5 s for the whole straight line.
    EXPECT_GT(reached, 10.0 / 4.0) << "the way round is longer than the straight line";
    EXPECT_GT(attacks, 0);
    // At one hit per 0.5 s there is time for about ten hits after arrival. The player keeps well
    // above 0 HP, so the sum is not cut off by a death.
    EXPECT_EQ(player.GetHP(), 100.0f - 5.0f * float(attacks)) << "a hit per attack, none out of range";
    EXPECT_GT(facing, 0.99f) << "it faces the player";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EnemyKitTest, AFollowerTakesTheNextCornerWithinItsTolerance)
{
    Block("floor", {0, -0.5f, 0}, {20, 1, 20});
    Player({4, 0.5f, 3});
    // With 100 s between recalculations the path is computed once. `corners` below is a reference
    // into the follower, so a new path during the walk would change what the test compares with.
    SceneObject& foe = Spawn(R"({"$type": "Engine.NavMeshAgent"},
        {"$type": "Misc.Enemies.AIFollowPlayer", "_movementSpeed": 4, "_recalulatePathTime": 100})",
                             {-4, 0.5f, -3});
    auto* follower = foe.GetComponent<Misc::Enemies::AIFollowPlayer>();
    const auto& corners = follower->Path().GetCorners();
    ASSERT_GE(corners.size(), 2u);
    Vector3 end = corners.back();
    // The index moves past the last corner when the path is finished. The wait also ends after
    // five seconds, hence the assertion that follows.
    StepUntil([&] { return follower->IndexInPath() >= int(corners.size()); }, 5.0);
    ASSERT_EQ(follower->IndexInPath(), int(corners.size()));
    Vector3 p = foe.GetTransform().GetPosition();
    // Only x and z are compared, since the follower moves in the plane and keeps its own height.
    EXPECT_LT(std::hypot(p.x - end.x, p.z - end.z), 0.1f) << "within 0.1 of the last corner";
    StepSeconds(0.5);
    EXPECT_EQ(foe.GetTransform().GetPosition(), p) << "the path is done: it stands";
}

TEST_F(EnemyKitTest, AnEnemyDiesOnceAndIsDestroyedApart)
{
    SceneObject& foe = Spawn("", {0, 0, 0});
    auto* enemy = foe.GetComponent<Enemy>();
    auto* body = foe.GetComponent<Damageable>();
    // The list can be null, so this has to be asserted before it is dereferenced.
    ASSERT_NE(Enemy::All(), nullptr);
    EXPECT_EQ(Enemy::All()->size(), 1u);
    std::vector<Enemy::DeathState> states;
    enemy->Dead.Add([&](Enemy::DeathState state) { states.push_back(state); });

    // Three ways to die a second time are tried: refilled HP brought to 0 again, and a direct
    // Death call, after the first kill. Only the first may raise Die.
    body->DealDamage(10.0f, Team::Player);
    body->ResetHP();
    body->DealDamage(20.0f, Team::Player); // 0 again
    enemy->Death();
    EXPECT_EQ(states, std::vector<Enemy::DeathState>{Enemy::DeathState::Die});
    EXPECT_TRUE(enemy->IsDeadProgress());
    // The enemy leaves the shared list at its death, while its object still exists.
    EXPECT_TRUE(Enemy::All()->empty());
    EXPECT_FALSE(foe.GetComponent<BoxCollider>()->IsEnabled());
    EXPECT_EQ(foe.GetComponent<Rigidbody>()->GetConstraints(), RigidbodyConstraints::FreezeAll);

    enemy->Destroy();
    EXPECT_EQ(states, (std::vector<Enemy::DeathState>{Enemy::DeathState::Die, Enemy::DeathState::Destroy}));
    EXPECT_FALSE(enemy->IsDeadProgress());
    // Destruction is only queued at this point, which is why `foe` could still be used for the
    // checks above.
    EXPECT_TRUE(foe.IsDestroyQueued());

    SceneObject& later = Spawn("", {0, 0, 0});
    Ref<SceneObject> alive(&later);
    // The corpse time is 0.5 s, so the object must still be there at 0.45 s and gone at 0.55 s.
    later.GetComponent<Enemy>()->Death(true);
    StepSeconds(0.45);
    EXPECT_TRUE(alive);
    StepSeconds(0.1);
    EXPECT_FALSE(alive) << "Death(true) destroys after the corpse time";
}

TEST_F(EnemyKitTest, AMeleeAttackerHitsOnlyWhileItsOwnBodyLivesAndTheTargetIsStrictlyInRange)
{
    Damageable& player = Player({0, 0, 2});
    struct Case {
        const char* name;
        float range;
        bool selfDead;
        float hpAfter; // two attack periods
    };
    // The player stands 2 units away. In range, hits of 5 HP at 0.5 s and 1.0 s fall within the
    // 1.05 s wait and leave 90 HP. Range 2.0 equals the distance, and the comparison is strict, so
    // no hit lands.
    const Case cases[] = {
        {"in range", 2.5f, false, 90.0f},
        {"exactly at range: not closer", 2.0f, false, 100.0f},
        {"out of range", 1.0f, false, 100.0f},
        {"its own body dead", 2.5f, true, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.ResetHP();
        SceneObject& foe = Spawn(Melee(c.range), {0, 0, 0});
        // Kills the body but leaves the object in the world, so it is the dead Damageable that
        // stops the hits and not a missing attacker.
        if (c.selfDead) foe.GetComponent<Damageable>()->ForceKill();
        StepSeconds(1.05);
        EXPECT_EQ(player.GetHP(), c.hpAfter);
        for (const HitRecorder::Hit& hit : Hits(player))
            EXPECT_EQ(hit.team, Team::Enemy);
        // Without this the old attacker's loop would go on hitting the player during the next
        // case. The frame lets the queued destruction happen.
        Destroy(&foe);
        Step();
    }

    SceneObject& brawler = Spawn(Melee(2.5f, "NearestEnemy"), {0, 0, 0});
    // Created after the brawler, so the target must be looked up when attacking, not when
    // spawning. At distance 1 it is nearer than the player at 2.
    Damageable& other = Body("other", Team::Player, 20, {1, 0, 0});
    player.ResetHP();
    // One period passes: 20 - 5 = 15.
    StepSeconds(0.55);
    EXPECT_EQ(other.GetHP(), 15.0f) << "the nearest foe of its team";
    EXPECT_EQ(player.GetHP(), 100.0f);
    // The running loop hits at about 1.0 s and the added one at about 1.05 s, both within this
    // wait, so 15 - 10 = 5 HP remain.
    brawler.GetComponent<Misc::Enemies::CloseCombatEnemy>()->StartAttack(); // a second loop
    StepSeconds(0.6);
    EXPECT_EQ(other.GetHP(), 5.0f) << "two loops, two hits per period";
}

TEST_F(EnemyKitTest, ARangedEnemyFiresTheConfiguredSpellAndStopsWhenItDiesNotWhenItIsDestroyed)
{
    Player({0, 0, 6});
    SceneObject& foe = Spawn(R"({"$type": "Cobaltine.Enemies.RangeAttackEnemy"})", {0, 0, 0});
    int attacks = 0;
    foe.GetComponent<Enemy>()->OnAttack.Add([&] { ++attacks; });
    // The weapon is fetched only after a frame has run.
    Step();
    auto* weapon = foe.GetComponent<Cobaltine::Enemies::RangeAttackEnemy>()->Weapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->GetTransform().GetParent(), &foe.GetTransform());
    // The link to the foe's Damageable ties the weapon's shots to their owner.
    EXPECT_EQ(weapon->AttachedDamageable(), foe.GetComponent<Damageable>());
    EXPECT_EQ(weapon->AttachedSpell().Name(), "Sling");
    // With 300 ms between shots about three fit into a second; asking for two leaves room for the
    // first delay.
    StepSeconds(1.0);
    EXPECT_GE(attacks, 2) << "each shot is an attack";
    EXPECT_TRUE(weapon->IsShot());

    // No frame follows, so the foe is only queued for destruction and `weapon` still points to a
    // live object.
    foe.GetComponent<Enemy>()->Destroy();
    EXPECT_TRUE(weapon->IsShot()) << "destruction does not end the weapon";

    SceneObject& second = Spawn(R"({"$type": "Cobaltine.Enemies.RangeAttackEnemy"})", {3, 0, 0});
    Step();
    auto* secondWeapon = second.GetComponent<Cobaltine::Enemies::RangeAttackEnemy>()->Weapon();
    // Here the Die state is raised, and the weapon has to stop within the call itself, since no
    // frame runs before the check.
    second.GetComponent<Enemy>()->Death();
    EXPECT_FALSE(secondWeapon->IsShot());
}

TEST_F(EnemyKitTest, ACorpseThatStillSlidesWaitsBeforeItSinksAndIsDestroyed)
{
    // The ids tie the parts together: 7 and 8 are the Hip's body and collider for the ragdoll, 9
    // the renderer that gets the death material, 11 the shadow to hide and 12 the skill object.
    // The Hip has neither gravity nor drag, so once pushed it keeps its speed until the test
    // changes it.
    SceneObject& foe = Spawn(R"({"$type": "Misc.Physic.Ragdoll", "_mass": 1, "_rbs": [{"$ref": 7}],
            "_centerBody": {"$ref": 7}, "_colliders": [{"$ref": 8}]},
        {"$type": "Engine.MeshRenderer", "$id": 9},
        {"$type": "Cobaltine.Enemies.EnemyDeathAnimation", "_enemy": {"$ref": 5}, "_mainEnemyCollider": {"$ref": 3},
         "_rendererToChangeMaterial": {"$ref": 9}, "_disableShadowByDeath": {"$ref": 11}},
        {"$type": "Cobaltine.Enemies.SkillVFX", "_enemy": {"$ref": 5}, "_vfx": {"$ref": 12}})",
                             {0, 0, 0},
                             R"({"name": "Hip", "components": [
            {"$type": "Engine.Rigidbody", "$id": 7, "useGravity": false, "drag": 0},
            {"$type": "Engine.SphereCollider", "$id": 8, "radius": 0.2}]},
        {"name": "Shadow", "components": [{"$type": "Misc.FakeShadow.FakeShadow", "$id": 11}]},
        {"$id": 12, "name": "Skill"})");
    SceneObject* shadow = Named("Shadow")[0];
    SceneObject* skill = Named("Skill")[0];
    EXPECT_FALSE(skill->IsActiveSelf()) << "hidden from the start";
    auto* body = foe.GetComponent<Damageable>();
    auto* ragdoll = foe.GetComponent<Misc::Physic::Ragdoll>();
    // Must be set before the fatal hit, as the ragdoll is thrown when the body dies. With a mass
    // of 1 the push of 3 becomes a speed of 3.
    body->SetRagdollDir({3, 0, 0});
    Ref<SceneObject> alive(&foe);
    std::vector<Enemy::DeathState> states;
    foe.GetComponent<Enemy>()->Dead.Add([&](Enemy::DeathState state) { states.push_back(state); });

    // The material, collider, shadow and throw checked next are all handled inside this call; no
    // frame runs in between.
    body->DealDamage(10.0f, Team::Player);
    EXPECT_EQ(foe.GetComponent<Renderer>()->GetSharedMaterial()->GetColor(), Color(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_FALSE(foe.GetComponent<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(shadow->IsActiveSelf());
    EXPECT_NEAR(Vec3::Magnitude(ragdoll->GetCenterBody()->GetVelocity()), 3.0f, 1e-3f);
    StepSeconds(0.35);
    EXPECT_TRUE(skill->IsActiveSelf()) << "the skill effect shows 0.3 s after the death";

    // That makes 1.35 s since the death, well past the corpse time of 0.5 s. A speed of 3 is above
    // the 0.1 limit, so the foe must still wait.
    StepSeconds(1.0); // past the corpse time, still sliding at 3 units per second
    EXPECT_EQ(foe.GetTransform().GetPosition().y, 0.0f) << "no sinking while it slides";
    // Stopping the centre body is what lets the disposal begin.
    ragdoll->GetCenterBody()->SetVelocity({0, 0, 0});
    // Shorter than the 400 ms disposal time, so the foe is already lower but still exists to be
    // read.
    StepSeconds(0.2);
    EXPECT_LT(foe.GetTransform().GetPosition().y, 0.0f) << "sinking";
    StepUntil([&] { return !alive; }, 1.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(states, (std::vector<Enemy::DeathState>{Enemy::DeathState::Die, Enemy::DeathState::Destroy}));
}

TEST_F(EnemyKitTest, EffectsIgnoreADestroyAndTheBossRangeShowsBetweenItsAnimationEvents)
{
    SceneObject& foe = Spawn(R"({"$type": "Cobaltine.Enemies.SkillVFX", "_enemy": {"$ref": 5}, "_vfx": {"$ref": 12}},
        {"$type": "Cobaltine.Visual.Other.EnemyAnimator", "_enemy": {"$ref": 5}, "RangeOfAttack": {"$ref": 13}})",
                             {0, 0, 0}, R"({"$id": 12, "name": "Skill"}, {"$id": 13, "name": "Range"})");
    SceneObject* skill = Named("Skill")[0];
    SceneObject* range = Named("Range")[0];
    auto* enemy = foe.GetComponent<Enemy>();
    // The range is checked after a frame, whereas the skill object was already hidden by
    // instantiation in the test above.
    Step();
    EXPECT_FALSE(range->IsActiveSelf());
    auto* animator = foe.GetComponent<Cobaltine::Visual::Other::EnemyAnimator>();
    // Called directly in place of the animation event that would trigger it.
    animator->A_BossStartAttack();
    EXPECT_TRUE(range->IsActiveSelf());
    animator->A_BossEndAttackAnimation();
    EXPECT_FALSE(range->IsActiveSelf());

    animator->A_BossStartAttack();
    // Only the event is raised; the foe itself is not destroyed, so its components remain and can
    // be watched.
    enemy->Dead.Invoke(Enemy::DeathState::Destroy); // what Destroy() raises
    EXPECT_FALSE(range->IsActiveSelf()) << "any death state hides the range";
    // Longer than the 0.3 s delay of the skill effect, so a wrongly started countdown would have
    // shown it by now.
    StepSeconds(0.5);
    EXPECT_FALSE(skill->IsActiveSelf()) << "the skill effect ignores a destruction";
    enemy->Dead.Invoke(Enemy::DeathState::Die);
    // 0.25 s is still short of the 0.3 s delay, and the further 0.1 s passes it.
    StepSeconds(0.25);
    EXPECT_FALSE(skill->IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(skill->IsActiveSelf());
}

TEST_F(EnemyKitTest, LookingAtTheNearestLivingFoeAndTargetTypesOutsideTheEnum)
{
    Damageable& near = Body("near", Team::Player, 10, {3, 0, 0});
    Body("far", Team::Player, 10, {0, 0, -8});
    // The target "7" is a number with no matching name. It is accepted when the template loads and
    // the error comes only when GetTarget has to resolve it.
    SceneObject& turret = Spawn(R"({"$type": "Cobaltine.Enemies.LookAtNearestEnemy", "_damagable": {"$ref": 2}},
        {"$type": "Engine.NavMeshAgent"}, {"$type": "Misc.Enemies.AIFollowPlayer", "_target": "7"})",
                                {0, 0, 0});
    Step();
    // The near foe, 3 units away along +x, wins over the far one, 8 units away along -z.
    EXPECT_NEAR(turret.GetTransform().GetForward().x, 1.0f, 1e-5f);
    near.ForceKill();
    Step();
    EXPECT_NEAR(turret.GetTransform().GetForward().z, -1.0f, 1e-5f) << "dead foes are passed over";
    EXPECT_THROW(turret.GetComponent<Misc::Enemies::AIFollowPlayer>()->GetTarget(),
                 Keelhart::Modules::Extensions::Exceptions::ArgumentOutOfRangeError);
}
