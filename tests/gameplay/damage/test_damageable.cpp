/*
 * Checks how bodies lose, regain and run out of hit points, and what the code around them does in
 * response. Most tests take bodies from the Body helper, which sets them up while inactive and
 * then wakes them, hit them directly or through a collider, and read back hit points, life state,
 * events and sounds. Record writes a body's events as text into one list, so order is compared as
 * well as content. The team registry and the global events are static and shared by all bodies.
 * The ragdoll switch is tested on its own, without a damageable body.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/template.h"
#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damagable_killer.h"
#include "gameplay/damage/damagable_with_shield.h"
#include "gameplay/damage/damage_collider.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/damage/ragdoll.h"
#include "gameplay/levels/level_manager.h"
#include "services/analytics/variable_tracker.h"

#include <stdexcept>

#include "support/game_test.h"
#include "support/sound_recorder.h"

using namespace Engine;
using Core::Damagables::Damageable;
using Core::Damagables::DamageParameters;
using Misc::Damagables::Effects::RepulsionParameter;
using Team = Damageable::Team;

namespace {

/// Counts the hits it sees.
class CountingEffect final : public Core::Damagables::DamagablesEffect {
    ENG_OBJECT(CountingEffect, Core::Damagables::DamagablesEffect)
public:
    // Rises with each call that reaches the effect, so 0 after a hit means the hit was turned away
    // before the reactions.
    int hits = 0;
    void TakeDamage(float, Damageable::Team, const DamageParameters&) override { ++hits; }
};

class DamageableTest : public GameTest {
protected:
    /// A body of `team` with `maxHp` points, configured before it wakes.
    template <class T = Damageable> T& Body(Team team, int maxHp, const char* name = "body")
    {
        // Kept inactive during setup: the body wakes only at the last call, with its team and
        // maximum already in place, so it starts with `maxHp` hit points and registers under
        // `team`. The effect is added first, so it is there when the body wakes.
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        object.AddComponent<CountingEffect>();
        T& body = object.AddComponent<T>();
        body.SetCurrentTeam(team);
        body.SetMAXHp(maxHp);
        object.SetActive(true);
        return body;
    }

    /// Records every event of `body` as text.
    void Record(Damageable& body)
    {
        // Events that carry a value are written as the name and the number, 3.0f as "3", in the
        // order they are raised.
        body.TakeDamage.Add([this](float d) { events.push_back("TakeDamage " + Text::Format("{0}", d)); });
        body.OnHPChange.Add([this](float hp) { events.push_back("OnHPChange " + Text::Format("{0}", hp)); });
        body.OnHeal.Add([this](float v) { events.push_back("OnHeal " + Text::Format("{0}", v)); });
        body.OnDeath.Add([this] { events.push_back("OnDeath"); });
        body.GetEvents().OnDead.AddListener([this] { events.push_back("OnDead"); });
        body.GetEvents().OnTakeDamage.AddListener([this] { events.push_back("OnTakeDamage"); });
        body.OnDeathDamagable.Add([this](Damageable&) { events.push_back("OnDeathDamagable"); });
    }

    static int Hits(Damageable& body) { return body.GetComponent<CountingEffect>()->hits; }

    static int EnemyKills()
    {
        return Keelhart::Meta::Runtime::Analytics::VariableTracker::GetDataAnyWay(Damageable::EnemyKillsAnalyticsKey)
            .CurrentIntValue;
    }

    // Shared by all recorded bodies, and the entries do not say which body raised them. Clear it
    // before recording the next body or starting a new phase.
    std::vector<std::string> events;
};

// Turns a view into plain pointers for comparing. A null view and an empty one both give an empty
// vector, so a test that cares about the difference has to look at the view itself.
std::vector<Damageable*> Bodies(const Damageable::TeamView& view)
{
    std::vector<Damageable*> result;
    if (view)
        for (const auto& body : *view)
            result.push_back(body.Get());
    return result;
}

} // namespace

TEST_F(DamageableTest, AHitLowersTheHitPointsAndTellsTheListeners)
{
    Damageable& body = Body(Team::Enemy, 10);
    EXPECT_TRUE(body.IsAlive());
    EXPECT_EQ(body.GetHP(), 10.0f);
    Record(body);
    body.DealDamage(3.0f, Team::Player);
    EXPECT_EQ(body.GetHP(), 7.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"TakeDamage 3", "OnTakeDamage", "OnHPChange 7"}));
    EXPECT_TRUE(body.IsAlive());
}

TEST_F(DamageableTest, TheTeamRuleDecidesWhoHurtsWhom)
{
    // [attacker][body], in the order Player, Enemy, Neitral.
    const bool hurts[3][3] = {{false, true, true}, {true, false, true}, {true, true, true}};
    // The casts rely on the team values running 0, 1, 2 in that order. Every pair gets a new body,
    // so each starts from 10 points and no hits. A team spares its own, except the third, which
    // hurts its own side too.
    for (int attacker = 0; attacker < 3; ++attacker)
        for (int target = 0; target < 3; ++target) {
            Damageable& body = Body(static_cast<Team>(target), 10);
            body.DealDamage(4.0f, static_cast<Team>(attacker));
            bool hurt = hurts[attacker][target];
            EXPECT_EQ(body.GetHP(), hurt ? 6.0f : 10.0f) << "attacker " << attacker << " body " << target;
            EXPECT_EQ(Hits(body), hurt ? 1 : 0) << "attacker " << attacker << " body " << target;
        }
}

TEST_F(DamageableTest, AnImmortalBodyIgnoresHitsAndIsRefilledByAnySet)
{
    SoundRecorder sounds(world);
    Damageable& body = Body(Team::Enemy, 10);
    // Lowered before the body becomes immortal, because a set afterwards refills it: the set to 2
    // further down stores 10.
    body.SetHP(4.0f);
    body.SetImmortal(true);
    // An attacker the team rule would let through, so immortality alone can be what stops the hit.
    body.DealDamage(3.0f, Team::Neitral);
    EXPECT_EQ(Hits(body), 0) << "the reactions never see the hit";
    EXPECT_EQ(sounds.Played(), "") << "no hit sound";
    EXPECT_EQ(body.GetHP(), 4.0f);
    body.SetHP(2.0f);
    EXPECT_EQ(body.GetHP(), 10.0f);
}

TEST_F(DamageableTest, TheHitPointSetterClampsAndRaisesOnlyWhatChanged)
{
    struct Case {
        float start;
        float set;
        float stored;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {7, 7, 7, {}},
        {7, 15, 10, {"OnHPChange 10"}},
        {7, 10, 10, {"OnHPChange 10"}},
        {7, 5, 5, {"TakeDamage 2", "OnTakeDamage", "OnHPChange 5"}},
        {7, -4, 0, {"TakeDamage 7", "OnTakeDamage", "OnHPChange 0"}},
        {0, -4, 0, {"OnHPChange 0"}},
    };
    // The loss reported is what was really taken: from 7 to -4 is stored as 0 and reported as 7,
    // not 11. A rise reports no damage. Setting the value already held raises nothing, yet -4 on a
    // body at 0 does raise the change event, although 0 stays stored.
    for (const Case& c : cases) {
        Damageable& body = Body(Team::Enemy, 10);
        body.SetHP(c.start);
        events.clear();
        Record(body);
        body.SetHP(c.set);
        EXPECT_EQ(body.GetHP(), c.stored) << c.start << " -> " << c.set;
        EXPECT_EQ(events, c.raised) << c.start << " -> " << c.set;
        EXPECT_TRUE(body.IsAlive()) << "setting the hit points never kills";
    }
}

TEST_F(DamageableTest, MaximumChangesReportTheDifferenceAndLeaveTheHitPoints)
{
    Damageable& body = Body(Team::Player, 10);
    std::vector<int> changes;
    body.MaxHPChanged.Add([&](int d) { changes.push_back(d); });
    // Each change is measured from the maximum before it: 25 - 10 = 15, then 5 - 25 = -20. The hit
    // points are not cut to the new maximum, so the body ends with 10 points and a maximum of 5.
    body.SetMAXHp(25);
    body.SetMAXHp(5);
    EXPECT_EQ(changes, (std::vector<int>{15, -20}));
    EXPECT_EQ(body.GetHP(), 10.0f);
}

TEST_F(DamageableTest, OverkillDiesOnceInOrderAndCountsOneEnemyKill)
{
    SoundRecorder sounds(world);
    Damageable& body = Body(Team::Enemy, 5);
    Record(body);
    // Only 5 points were there to lose, so 5 is reported for a hit of 8. The death events come
    // after the change to 0 has been reported.
    body.DealDamage(8.0f, Team::Player);
    EXPECT_EQ(body.GetHP(), 0.0f);
    EXPECT_FALSE(body.IsAlive());
    EXPECT_EQ(events, (std::vector<std::string>{"TakeDamage 5", "OnTakeDamage", "OnHPChange 0", "OnDeath", "OnDead",
                                                "OnDeathDamagable"}));
    EXPECT_EQ(EnemyKills(), 1);
    // Played() returns only what sounded since the last call, so the second reading below holds
    // just the second hit.
    EXPECT_EQ(sounds.Played(), "EnemyHit EnemyDie");

    events.clear();
    body.DealDamage(8.0f, Team::Player);
    EXPECT_EQ(Hits(body), 2) << "a dead body still reacts";
    EXPECT_EQ(sounds.Played(), "EnemyHit");
    EXPECT_EQ(events, std::vector<std::string>{"OnHPChange 0"}) << "no second death";
    EXPECT_EQ(EnemyKills(), 1);

    // Player deaths are not enemy kills.
    Body(Team::Player, 1).DealDamage(1.0f, Team::Enemy);
    EXPECT_EQ(EnemyKills(), 1);
    EXPECT_EQ(sounds.Played(), "") << "player bodies are silent";
}

TEST_F(DamageableTest, HealingIsForTheOwnTeamAndNeverRevives)
{
    Damageable& body = Body(Team::Player, 10);
    body.SetHP(4.0f);
    Record(body);
    body.Heal(3, Team::Enemy);
    EXPECT_TRUE(events.empty());
    body.Heal(3, Team::Player);
    EXPECT_EQ(body.GetHP(), 7.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnHeal 3", "OnHPChange 7"}));

    body.DealDamage(7.0f, Team::Enemy);
    ASSERT_FALSE(body.IsAlive());
    body.Heal(5, Team::Player);
    // Being alive is kept apart from the hit points: healing lifts a dead body to 5 points without
    // reviving it, and the next fall to 0 raises no second OnDeath. ResetHP() brings back both
    // life and the full 10 points.
    EXPECT_EQ(body.GetHP(), 5.0f);
    EXPECT_FALSE(body.IsAlive());
    events.clear();
    body.DealDamage(5.0f, Team::Enemy);
    EXPECT_EQ(std::count(events.begin(), events.end(), "OnDeath"), 0) << "a drop to 0 when dead is no death";

    body.ResetHP();
    EXPECT_TRUE(body.IsAlive());
    EXPECT_EQ(body.GetHP(), 10.0f);
}

TEST_F(DamageableTest, TryKillSparesTheImmortalAndForceKillDoesNot)
{
    Damageable& body = Body(Team::Player, 10);
    body.SetImmortal(true);
    EXPECT_FALSE(body.TryKill());
    EXPECT_TRUE(body.IsAlive());
    EXPECT_EQ(body.GetHP(), 10.0f);
    body.ForceKill();
    EXPECT_FALSE(body.IsAlive());
    EXPECT_TRUE(body.IsImmortal());

    Damageable& mortal = Body(Team::Enemy, 3);
    EXPECT_TRUE(mortal.TryKill());
    EXPECT_FALSE(mortal.IsAlive());
}

TEST_F(DamageableTest, TheRegistryListsEnabledBodiesByTeam)
{
    // A team that never had an enabled body gives null, while one whose bodies have all left gives
    // an empty list, as the end of this test shows. Callers have to check for null before walking
    // the result.
    EXPECT_EQ(Damageable::GetAllEnemysOfTeam(Team::Player), nullptr) << "no enemy was ever enabled";
    EXPECT_EQ(Damageable::GetAll(Team::Enemy), nullptr);
    Damageable& a = Body(Team::Enemy, 1, "a");
    Damageable& b = Body(Team::Enemy, 1, "b");
    Damageable& p = Body(Team::Player, 1, "p");
    EXPECT_EQ(Bodies(Damageable::GetAllEnemysOfTeam(Team::Player)), (std::vector<Damageable*>{&a, &b}));
    EXPECT_EQ(Bodies(Damageable::GetAllEnemysOfTeam(Team::Enemy)), (std::vector<Damageable*>{&p}));
    // The player list comes before the enemy list here, although p was enabled last.
    EXPECT_EQ(Bodies(Damageable::GetAllEnemysOfTeam(Team::Neitral)), (std::vector<Damageable*>{&p, &a, &b}));
    EXPECT_THROW(Damageable::GetAllEnemysOfTeam(static_cast<Team>(7)), std::invalid_argument);

    a.DealDamage(1.0f, Team::Player);
    EXPECT_EQ(Bodies(Damageable::GetAll(Team::Enemy)).size(), 2u) << "the dead stay listed while enabled";
    a.SetEnabled(false);
    b.GetSceneObject().SetActive(false);
    auto emptied = Damageable::GetAllEnemysOfTeam(Team::Player);
    ASSERT_NE(emptied, nullptr);
    EXPECT_TRUE(emptied->empty());
}

TEST_F(DamageableTest, AViewStaysAsItWasWhileTheCallerChangesBodies)
{
    Damageable& a = Body(Team::Enemy, 1, "a");
    Damageable& b = Body(Team::Enemy, 1, "b");
    // The view is a snapshot. Each turn of the loop takes a body out and wakes a new one, so a
    // loop over the live list would keep meeting late bodies; here it ends after the two that were
    // listed at the start.
    Damageable::TeamView view = Damageable::GetAll(Team::Enemy);
    int visited = 0;
    for (const auto& body : *view) {
        ++visited;
        body->SetEnabled(false); // leaves the list while it is walked
        Body(Team::Enemy, 1, "late");
    }
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(Bodies(view), (std::vector<Damageable*>{&a, &b}));
    EXPECT_EQ(Bodies(Damageable::GetAll(Team::Enemy)).size(), 2u) << "the two late bodies";
}

TEST_F(DamageableTest, ChangingTeamMovesEnabledBodiesAndOnlyRelabelsDisabledOnes)
{
    Damageable& moving = Body(Team::Enemy, 1, "moving");
    moving.SetCurrentTeam(Team::Player);
    EXPECT_TRUE(Bodies(Damageable::GetAll(Team::Enemy)).empty());
    EXPECT_EQ(Bodies(Damageable::GetAll(Team::Player)), (std::vector<Damageable*>{&moving}));

    Damageable& sleeper = Body(Team::Enemy, 1, "sleeper");
    sleeper.SetEnabled(false);
    // The body is in no list at this point, so only its label changes; the new team takes effect
    // when it is enabled again.
    sleeper.SetCurrentTeam(Team::Player);
    EXPECT_EQ(Bodies(Damageable::GetAll(Team::Player)), (std::vector<Damageable*>{&moving}))
        << "not listed while disabled";
    // Going on, off and on again would show a double entry or one left behind.
    sleeper.SetEnabled(true);
    sleeper.SetEnabled(false);
    sleeper.SetEnabled(true);
    EXPECT_EQ(Bodies(Damageable::GetAll(Team::Player)), (std::vector<Damageable*>{&moving, &sleeper}));
    sleeper.SetEnabled(false);
    EXPECT_EQ(Bodies(Damageable::GetAll(Team::Player)), (std::vector<Damageable*>{&moving}));
    EXPECT_TRUE(Bodies(Damageable::GetAll(Team::Enemy)).empty());
}

TEST_F(DamageableTest, TheStaticEventsFollowEnablingAndDamage)
{
    std::vector<std::string> seen;
    Delegate<Damageable&> created([&](Damageable& d) { seen.push_back("create " + d.GetName()); });
    Delegate<Damageable&> destroyed([&](Damageable& d) { seen.push_back("destroy " + d.GetName()); });
    Delegate<Damageable&> hurt([&](Damageable& d) { seen.push_back("hurt " + d.GetName()); });
    {
        // The returned handles own the subscriptions, which end with this block. They need names,
        // since an unnamed handle would be gone at once and its events would be missed.
        auto onCreate = Damageable::OnCreate.Subscribe(created);
        auto onDestroy = Damageable::OnDestroy.Subscribe(destroyed);
        auto onHurt = Damageable::OnTakeDamageGlobal.Subscribe(hurt);
        Damageable& body = Body(Team::Enemy, 2, "x");
        body.DealDamage(1.0f, Team::Player);
        body.SetEnabled(false);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"create x", "hurt x", "destroy x"}));
    EXPECT_TRUE(Damageable::OnCreate.IsEmpty() && Damageable::OnDestroy.IsEmpty());

    // The static reset forgets the registry and the static events' handlers.
    Damageable& other = Body(Team::Player, 1, "y");
    // Added without keeping a handle, so the reset below is what removes it.
    Damageable::OnTakeDamageGlobal.Add(hurt);
    Engine::StaticState::ResetAll();
    EXPECT_EQ(Damageable::GetAll(Team::Player), nullptr);
    EXPECT_TRUE(Damageable::OnTakeDamageGlobal.IsEmpty());
    other.SetEnabled(false);
}

TEST_F(DamageableTest, AShieldedBodyLosesOnePointPerShield)
{
    using Misc::Damagables::DamagableWithShield;
    WriteAsset("Templates/ShieldedBody", R"({"$type": "Engine.Template", "root": {
        "$id": 1, "name": "Shielded", "components": [
            {"$type": "Misc.Damagables.DamagableWithShield", "_team": "Enemy", "_maxHp": 3, "_duration": 0.5,
             "_shieldVisual": {"$ref": 2}}],
        "children": [{"$id": 2, "name": "Shield"}]}})");
    auto* prototype = Resources::Load<Template>("Templates/ShieldedBody");
    ASSERT_NE(prototype, nullptr);
    SceneObject& object = *prototype->Instantiate();
    auto* body = object.GetComponent<DamagableWithShield>();
    ASSERT_NE(body, nullptr);
    SceneObject& visual = object.ChildAt(0);
    EXPECT_FALSE(visual.IsActiveSelf()) << "hidden when created";

    // The first hit costs 1 point whatever its size, 3 to 2, and raises the shield; the other two
    // fall on the shield and cost nothing.
    for (int i = 0; i < 3; ++i)
        body->DealDamage(50.0f, Team::Player);
    EXPECT_EQ(body->GetHP(), 2.0f);
    EXPECT_TRUE(body->IsShielded());
    EXPECT_TRUE(visual.IsActiveSelf());
    StepSeconds(0.55);
    EXPECT_FALSE(body->IsShielded());
    EXPECT_FALSE(visual.IsActiveSelf());

    body->DealDamage(1.0f, Team::Enemy); // own team: rejected, yet shielded
    EXPECT_EQ(body->GetHP(), 2.0f);
    EXPECT_TRUE(body->IsShielded());
    // No frame has run since the shield went up, so the level load, not the duration, is what ends
    // it.
    Keelhart::Core::Runtime::Levels::LevelManager::LevelLoaded.Invoke();
    EXPECT_FALSE(body->IsShielded()) << "a level load ends the shield";
    EXPECT_FALSE(visual.IsActiveSelf());

    // Takes the body from 2 to 1, which is why a single hit after the return from the pool reaches
    // 0.
    body->DealDamage(1.0f, Team::Player);
    ASSERT_TRUE(visual.IsActiveSelf());
    object.SetActive(false); // back to a pool
    EXPECT_FALSE(visual.IsActiveSelf()) << "a disabled body hides its shield";
    object.SetActive(true);
    EXPECT_FALSE(body->IsShielded()) << "a pooled body comes back unshielded";
    EXPECT_FALSE(visual.IsActiveSelf());
    body->DealDamage(1.0f, Team::Player);
    EXPECT_EQ(body->GetHP(), 0.0f) << "hits count again";

    // With 1 point the first hit kills instead of raising the shield. This body also has no shield
    // visual assigned, so hits must work without one.
    DamagableWithShield& weak = Body<DamagableWithShield>(Team::Enemy, 1, "weak");
    weak.DealDamage(9.0f, Team::Player);
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_FALSE(weak.IsShielded()) << "a body that dies shows no shield";
}

TEST_F(DamageableTest, TheKillerDealsTheLargestHitToWhatStillExists)
{
    using Misc::Damagables::DamagableKiller;
    Damageable& mortal = Body(Team::Player, 100000, "mortal");
    Damageable& immortal = Body(Team::Enemy, 10, "immortal");
    immortal.SetImmortal(true);
    auto& shielded = Body<Misc::Damagables::DamagableWithShield>(Team::Enemy, 5, "shielded");
    Damageable& gone = Body(Team::Enemy, 10, "gone");
    auto& killer = SceneObject::Create("killer").AddComponent<DamagableKiller>();
    // The destroyed body stands before the shielded one, so the shielded body's loss of one point,
    // 5 to 4, proves that the killer passes over the gap and goes on.
    killer.GetDamagablesToKill() = {&mortal, &immortal, &gone, &shielded};
    DestroyImmediate(&gone.GetSceneObject());
    killer.Kill();
    EXPECT_FALSE(mortal.IsAlive());
    EXPECT_TRUE(immortal.IsAlive());
    EXPECT_EQ(shielded.GetHP(), 4.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DamageableTest, RepulsionPushesOnlyHorizontallyAndFades)
{
    using Misc::Damagables::Effects::RepulsionDamagableEffect;
    SceneObject& object = SceneObject::Create("pushed");
    auto& rb = object.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    auto& effect = object.AddComponent<RepulsionDamagableEffect>();
    auto& ragdollDir = object.AddComponent<Misc::Damagables::Effects::RagdollDirectionDamagableEffect>();
    auto& body = object.AddComponent<Damageable>();
    body.SetCurrentTeam(Team::Enemy);
    body.SetMAXHp(100);
    // This object is active from the start, so raising the maximum after waking does not fill the
    // hit points; the reset does.
    body.ResetHP();

    // A direction of (0, -1, 0) with force 5 has no horizontal part, so the push is zero, while
    // the ragdoll effect keeps the full vector, (0, -5, 0).
    body.DealDamage(1.0f, Team::Player, {std::make_shared<RepulsionParameter>(Vector3(0, -1, 0), 5.0f)});
    EXPECT_EQ(effect.GetCurrentPunchForce(), Vector3(0.0f)) << "a hit from above pushes nothing";
    EXPECT_EQ(ragdollDir.GetRagdollPower(), Vector3(0, -5, 0));

    // The vertical part is dropped without stretching the rest to make up for it: (1, 1, 0) times
    // 2 becomes (2, 0, 0).
    body.DealDamage(1.0f, Team::Player, {std::make_shared<RepulsionParameter>(Vector3(1, 1, 0), 2.0f)});
    EXPECT_EQ(effect.GetCurrentPunchForce(), Vector3(2, 0, 0));
    // A frame does not have to contain a physics step, so frames run until the step count moves.
    // The force then fades by one fixed step: with a step of 0.02 s, for example, 2 becomes 2 *
    // 0.98 = 1.96.
    for (int64_t steps = world.GetTime().physicsStepCount; world.GetTime().physicsStepCount == steps;)
        Step();
    EXPECT_NEAR(effect.GetCurrentPunchForce().x, 2.0f * (1.0f - Time::FixedDeltaTime()), 1e-5f);
    EXPECT_NEAR(rb.GetVelocity().x, effect.GetCurrentPunchForce().x, 1e-4f);
}

TEST_F(DamageableTest, ADamageColliderHitsWhatItTouchesAndReportsWhere)
{
    using Misc::Damagables::DamageCollider;
    Damageable& target = Body(Team::Player, 10, "target");
    target.GetTransform().SetPosition({0, 0, 4});
    auto& targetCollider = target.GetSceneObject().AddComponent<BoxCollider>();
    SceneObject& bullet = SceneObject::Create("bullet");
    auto& damage = bullet.AddComponent<DamageCollider>();
    damage.ChangeDamage(3.0f);
    std::vector<Vector3> thrown;
    damage.OnDamageThrown.Add([&](Vector3 at) { thrown.push_back(at); });

    // Calls the trigger handler directly, without waiting for physics to find the overlap. The
    // point reported is the target's position, z = 4, not the bullet's.
    LifecycleAccess::TriggerEnter(damage, targetCollider);
    EXPECT_EQ(target.GetHP(), 7.0f);
    damage.SetAttachedTeam(Team::Player);
    LifecycleAccess::TriggerEnter(damage, targetCollider);
    EXPECT_EQ(target.GetHP(), 7.0f) << "own team";
    EXPECT_EQ(thrown, (std::vector<Vector3>{{0, 0, 4}, {0, 0, 4}})) << "reported either way";

    damage.SetAttachedTeam(Team::Enemy);
    damage.SetEnabled(false);
    LifecycleAccess::TriggerEnter(damage, targetCollider);
    EXPECT_EQ(target.GetHP(), 7.0f) << "a disabled collider deals nothing";
}

TEST_F(DamageableTest, ADamageColliderHitsThroughACollisionContact)
{
    using Misc::Damagables::DamageCollider;
    Damageable& target = Body(Team::Player, 10, "wall");
    // The wall's face is at x = -0.5, so the bullet of radius 0.25 touches when its centre reaches
    // -0.75. From -3 at 6 units a second that takes 2.25 / 6 = 0.375 s, well inside the 1.5 s run.
    target.GetSceneObject().AddComponent<BoxCollider>().SetSize({1, 4, 4});
    SceneObject& bullet = SceneObject::Create("bullet");
    bullet.GetTransform().SetPosition({-3, 0, 0});
    bullet.AddComponent<SphereCollider>().SetRadius(0.25f); // solid, not a trigger
    auto& rb = bullet.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({6, 0, 0});
    auto& damage = bullet.AddComponent<DamageCollider>();
    damage.ChangeDamage(4.0f);
    std::vector<Vector3> thrown;
    damage.OnDamageThrown.Add([&](Vector3 at) { thrown.push_back(at); });

    StepSeconds(1.5, 0.02f);
    EXPECT_EQ(target.GetHP(), 6.0f) << "one hit, on the contact's start";
    // The target's position again, not the contact point on the wall's face.
    EXPECT_EQ(thrown, (std::vector<Vector3>{{0, 0, 0}}));
    EXPECT_EQ(Hits(target), 1);
}

TEST_F(DamageableTest, TheRagdollSwitchSharesTheMassAndTogglesTheBones)
{
    // The mass of 6 is shared by the two listed bodies, 3 each.
    WriteAsset("Templates/Rag", R"({"$type": "Engine.Template", "root": {
        "$id": 1, "name": "Rag", "components": [
            {"$type": "Misc.Physic.Ragdoll", "_mass": 6, "_rbs": [{"$ref": 3}, {"$ref": 5}], "_centerBody": {"$ref": 3},
             "_colliders": [{"$ref": 4}, {"$ref": 6}]}],
        "children": [
            {"$id": 2, "name": "Hip", "components": [{"$type": "Engine.Rigidbody", "$id": 3}, {"$type": "Engine.BoxCollider", "$id": 4}]},
            {"$id": 7, "name": "Leg", "components": [{"$type": "Engine.Rigidbody", "$id": 5}, {"$type": "Engine.BoxCollider", "$id": 6}]}]}})");
    auto* prototype = Resources::Load<Template>("Templates/Rag");
    ASSERT_NE(prototype, nullptr);
    SceneObject& object = *prototype->Instantiate();
    auto* ragdoll = object.GetComponent<Misc::Physic::Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    auto bodies = object.GetComponentsInChildren<Rigidbody>();
    auto colliders = object.GetComponentsInChildren<BoxCollider>();
    ASSERT_EQ(bodies.size(), 2u);
    ASSERT_EQ(ragdoll->GetCenterBody(), bodies[0]);
    // Step 0 checks the state after creation. The second switch-on in a row matters because
    // sharing out the already divided mass again would give 1.5 instead of 3.
    for (int step = 0; step < 4; ++step) {
        bool on = step == 1 || step == 2; // created off, then on twice, then off
        if (step > 0) ragdoll->SetIsRagdollActive(on);
        for (auto* rb : bodies) {
            EXPECT_EQ(rb->IsKinematic(), !on);
            EXPECT_FLOAT_EQ(rb->GetMass(), 3.0f);
        }
        for (auto* collider : colliders)
            EXPECT_EQ(collider->IsEnabled(), on);
    }
    EXPECT_EQ(Errors(), 0);
}
