// The level template of the real game (Templates/Levels/TankLevel) with the real pools: waves, the
// boss, landing events and the buy button, driven through the run controller.
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/resources/template.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/enemies/enemies_handler.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/enemies/events/event_base.h"
#include "gameplay/enemies/events/events_handler.h"
#include "gameplay/enemies/wave/enemies_wave_base.h"
#include "gameplay/pools/pools_handler.h"
#include "gameplay/pools/providers/bullet_pool_provider.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/projectiles/bullet_handler.h"
#include "gameplay/run/currency_handler.h"
#include "gameplay/run/run_report.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/targeting/targets_container.h"
#include "gameplay/towers/button_3d.h"
#include "gameplay/towers/shooting/tower_shooting_settings.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/towers_spawn_handler.h"
#include "gameplay/waves/wave_config.h"
#include "services/economy/currency.h"
#include "services/events/event_manager.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using Enemies::Enemy::EnemyHandler;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Tidewall::Runtime::Data::ProgressData;

namespace {

class LevelTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteAsset("Test/Templates/Stage", R"({"$type": "Engine.Template", "root": {"name": "Stage", "children": [
            {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 15, -10], "euler": [48, 0, 0]},
             "components": [{"$type": "Engine.Camera"}]},
            {"name": "Pools", "components": [{"$type": "Keelhart.Tidewall.Runtime.Pools.PoolsHandler", "_poolProviders": [
              {"$asset": "Pools/TowerPool"}, {"$asset": "Pools/BulletPool"}, {"$asset": "Pools/EnemyPool"}]}]}]}})");
        RunReport::Raised.Add(Delegate<const RunEventInfo&>([this](const RunEventInfo& e) { reports.push_back(e); }));
    }
    void TearDown() override
    {
        RunReport::Raised.Clear();
        GameTest::TearDown();
    }

    /// Quick waves with the default hit points and prices.
    void FastWaves()
    {
        WriteAsset("Configs/WaveConfig", R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.WaveConfig",
            "_enemyPoolProvider": {"$asset": "Pools/EnemyPool"}, "_levelWaveDurationSeconds": 0.9,
            "_levelSpawningDelaySeconds": 0.3, "_bossSpawningDelaySeconds": 0.3, "_bossAimStartDelay": 0.1,
            "_levelEnemiesSpeed": 0.5, "_bossEnemiesSpeed": 0.5, "_enemyMaterials": [
            {"$type": "Engine.Material", "color": [1, 0, 0, 1]}, {"$type": "Engine.Material", "color": [0, 0, 1, 1]}]})");
    }

    void Build()
    {
        Resources::Load<Engine::Template>("Test/Templates/Stage")->Instantiate();
        level = Ref<SceneObject>(Resources::Load<Engine::Template>("Templates/Levels/TankLevel")->Instantiate());
        ASSERT_TRUE(level);
        enemies = Ref<Enemies::EnemiesHandler>(level->GetComponentInChildren<Enemies::EnemiesHandler>());
        Step(); // the run controller's first frame
    }
    void StartGame()
    {
        EventManager::Invoke(GameStatesEM::StartGame);
        Step();
    }
    static Currency& Coins() { return *Resources::Load<Currency>("Currencies/Coins"); }
    static int EnemiesInPlay()
    {
        return static_cast<int>(
            Resources::Load<Pools::PoolProviders::EnemyPoolProvider>("Pools/EnemyPool")->GetPool()->GetInGame().size());
    }
    /// Kills every targetable enemy of the current wave, each frame for `seconds` or until `done`.
    int KillFor(double seconds, const std::function<bool()>& done = {})
    {
        int killed = 0;
        double end = world.GetTime().time + seconds;
        while (world.GetTime().time < end && !(done && done())) {
            for (EnemyHandler* enemy : enemies->GetCurrentWave()->Enemies())
                if (auto* body = enemy->GetComponent<Core::Damagables::Damageable>(); body && body->IsAlive())
                    killed += body->TryKill() ? 1 : 0;
            Step();
        }
        return killed;
    }
    int Reported(RunEventKind kind) const
    {
        return static_cast<int>(std::count_if(reports.begin(), reports.end(), [&](auto& r) { return r.kind == kind; }));
    }

    Ref<SceneObject> level;
    Ref<Enemies::EnemiesHandler> enemies;
    std::vector<RunEventInfo> reports;
};

} // namespace

TEST_F(LevelTest, HitPointsPricesAndTheBossWaveFollowTheWaveNumber)
{
    FastWaves();
    struct Case {
        int wave, hp, price, bossEnemies;
        float red; // of the wave's colour: the materials cycle
    };
    for (Case c : {Case{0, 2, 10, 5, 1.0f}, Case{3, 5, 25, 20, 0.0f}}) {
        SCOPED_TRACE(c.wave);
        ProgressData::SetCurrentWave(c.wave);
        Coins().SetCount(0);
        Build();
        StartGame();
        auto* levelWave = enemies->GetLevelWave();
        ASSERT_EQ(levelWave->Enemies().size(), 1u) << "the first enemy comes at once";
        EnemyHandler& first = *levelWave->Enemies()[0];
        EXPECT_EQ(first.GetComponent<Core::Damagables::Damageable>()->GetMAXHp(), c.hp);
        EXPECT_EQ(first.GetDeathCost(), c.price);

        int levelKills = KillFor(2.0); // the level wave (0.9 s), then the boss walks in (3 s)
        EXPECT_EQ(enemies->GetCurrentWave(), static_cast<Enemies::Wave::EnemiesWaveBase*>(enemies->GetBossWave()));
        const auto& waveMaterial = Configurations::WaveConfig::Instance()->GetWaveMaterial();
        ASSERT_NE(waveMaterial, nullptr);
        EXPECT_EQ(waveMaterial->GetColor().r, c.red);
        for (auto* part : SceneObject::Find("Boss Model")->GetComponentsInChildren<MeshRenderer>())
            EXPECT_EQ(part->GetSharedMaterial().get(), waveMaterial.get()) << "the boss wears the wave's colour";
        StepSeconds(3.0); // the boss's walk of 3 s ends
        ASSERT_TRUE(enemies->GetBossWave()->IsSpawning());
        EXPECT_EQ(enemies->GetBossWave()->TotalEnemiesCount(), c.bossEnemies);
        int bossKills = KillFor(0.3 * c.bossEnemies + 1.0, [&] { return Reported(RunEventKind::LevelWon) > 0; });
        EXPECT_EQ(Reported(RunEventKind::LevelWon), 1);
        EXPECT_EQ(ProgressData::GetCurrentWave(), c.wave + 1);
        EXPECT_EQ(bossKills, c.bossEnemies);
        EXPECT_EQ(Coins().Count(), (levelKills + bossKills) * c.price) << "each kill paid once";
        EXPECT_EQ(Reported(RunEventKind::WaveStarted), 2) << "the next level wave has begun";
        Destroy(level);
        Step();
        reports.clear();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LevelTest, ARaftLandsItsEnemiesOnTheTanksSideOfTheWater)
{
    WriteAsset("Data/Events/RaftEventSettings",
               R"({"$type": "Keelhart.Tidewall.Runtime.Enemies.Events.Settings.RaftEventSettings",
        "_delayMinSeconds": 0, "_delayMaxSeconds": 0, "_enemiesCount": 3, "_appearDuration": 1,
        "_disappearDuration": 1, "_landingEnemiesIntervalSeconds": 0.8})");
    Build();
    StartGame();
    auto* events = level->GetComponentInChildren<Enemies::Events::EventsHandler>();
    events->StopSpawning(); // whichever event began: the raft goes next
    auto* raft = level->GetComponentInChildren<Enemies::Events::RaftEvent>();
    raft->StartSpawn();
    StepSeconds(0.1);
    std::vector<EnemyHandler*> carried = raft->GetEnemies();
    ASSERT_EQ(carried.size(), 3u);
    std::vector<Ref<EnemyHandler>> load(carried.begin(), carried.end());
    auto& targets = *Resources::Load<AIFieldOfView::TargetsContainer>("Data/TargetsContainer");
    for (EnemyHandler* enemy : carried)
        EXPECT_FALSE(targets.Contains(*enemy)) << "not a target while carried";

    StepSeconds(4.0); // the raft comes in (1 s), three jumps of 1 s, 0.8 s apart
    float side = raft->IsLeftSide() ? -1.0f : 1.0f;
    for (const auto& enemy : load) {
        ASSERT_TRUE(enemy);
        Vector3 at = enemy->GetTransform().GetPosition();
        EXPECT_GT(at.x * side, 0.0f) << "on the raft's side of the road";
        EXPECT_LT(std::abs(at.x), 4.0f) << "on the road, off the water";
        EXPECT_EQ(enemy->GetTransform().GetParent(), &enemies->GetLevelWave()->GetTransform());
        EXPECT_TRUE(targets.Contains(*enemy)) << "a target once landed";
    }
    float z = load[0]->GetTransform().GetPosition().z;
    StepSeconds(1.0);
    EXPECT_LT(load[0]->GetTransform().GetPosition().z, z) << "walking to the tank";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LevelTest, AnEnemyKilledOrHandedOutAgainOnTheRaftDoesNotJump)
{
    WriteAsset("Data/Events/RaftEventSettings",
               R"({"$type": "Keelhart.Tidewall.Runtime.Enemies.Events.Settings.RaftEventSettings",
        "_delayMinSeconds": 0, "_delayMaxSeconds": 0, "_enemiesCount": 3, "_appearDuration": 1,
        "_disappearDuration": 1, "_landingEnemiesIntervalSeconds": 0.2})");
    Build();
    StartGame();
    level->GetComponentInChildren<Enemies::Events::EventsHandler>()->StopSpawning();
    auto* raft = level->GetComponentInChildren<Enemies::Events::RaftEvent>();
    raft->StartSpawn();
    StepSeconds(0.1);
    std::vector<EnemyHandler*> carried = raft->GetEnemies();
    ASSERT_EQ(carried.size(), 3u);
    Ref<EnemyHandler> killed(carried[0]), taken(carried[1]), kept(carried[2]);
    killed->GetComponent<Core::Damagables::Damageable>()->TryKill();
    // Back to the pool and out again for someone else, standing elsewhere.
    taken->SetToPool();
    auto& pool = *Resources::Load<Pools::PoolProviders::EnemyPoolProvider>("Pools/EnemyPool");
    EnemyHandler* again = nullptr;
    for (int i = 0; i < 20 && again != taken.Get(); ++i)
        again = &pool.GetAndShow({20, 0, 20}, Quat::Identity);
    ASSERT_EQ(again, taken.Get());

    StepSeconds(3.0);
    EXPECT_EQ(taken->GetTransform().GetPosition(), Vector3(20, 0, 20)) << "the other owner's enemy stayed put";
    EXPECT_LT(std::abs(kept->GetTransform().GetPosition().x), 4.0f) << "the one still carried landed";
    EXPECT_FALSE(raft->IsInProgress());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LevelTest, ACarrierWithoutLandingPointsForEachSideIsRefused)
{
    WriteAsset("Test/Templates/BadRaft", R"({"$type": "Engine.Template", "root": {"name": "Bad Raft", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.Enemies.Events.RaftEvent",
         "_eventSettings": {"$asset": "Data/Events/RaftEventSettings"}, "_spawnPointMin": {"$ref": 2},
         "_spawnPointMax": {"$ref": 2}, "_landingPoints": [{"$ref": 2}], "_raftTransform": {"$ref": 2}}],
        "children": [{"name": "Point", "transform": {"$id": 2}}]}})");
    SceneObject* bad = Resources::Load<Engine::Template>("Test/Templates/BadRaft")->Instantiate();
    auto* raft = bad->GetComponent<Enemies::Events::RaftEvent>();
    EXPECT_FALSE(raft->IsValid());
    EXPECT_EQ(log.Count(LogLevel::Error, "Bad Raft"), 1);
    raft->StartSpawn();
    StepSeconds(1.0);
    EXPECT_FALSE(raft->IsInProgress());
}

TEST_F(LevelTest, AProjectileThatMissesGoesBackToItsPoolAtTheEdgeOfThePlayArea)
{
    Build();
    auto& pool = *Resources::Load<Pools::PoolProviders::BulletPoolProvider>("Pools/BulletPool");
    std::vector<std::shared_ptr<const Towers::Projectiles::Projectile>> kinds;
    for (const auto& settings : Configurations::TowersConfig::Instance()->Towers)
        if (auto kind = std::dynamic_pointer_cast<const Towers::Projectiles::Projectile>(settings->Bullet))
            kinds.push_back(kind);
    ASSERT_GE(kinds.size(), 3u) << "bullets, piercing bullets and rockets";
    const Vector3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -0.6f, 0.8f}};
    for (const auto& kind : kinds)
        for (Vector3 direction : directions)
            pool.GetAndShow({0, 3, 6}, Quat::Identity).InitProjectile(kind, 25.0f, direction);
    ASSERT_EQ(pool.GetPool()->GetInGame().size(), kinds.size() * std::size(directions));
    StepSeconds(3.0);
    EXPECT_EQ(pool.GetPool()->GetInGame().size(), 0u) << "every miss reached an edge";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LevelTest, TheBuyButtonShowsWhetherTheCoinsCoverThePrice)
{
    Coins().SetCount(4);
    Data::Towers::TowersData::SetSpawnedCount(1); // price 15
    Build();
    StartGame();
    auto* button = level->GetComponentInChildren<Button3D>();
    auto* animator = button->GetComponent<Animator>();
    Coins().SetCount(14);
    Step();
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Unavailable"));
    level->GetComponentInChildren<CurrencyHandler>()->Add(1); // a kill's coin
    Step();
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Available"));

    // Spending the last coins: the button goes dark and stays dark once its click has played.
    button->Click();
    StepSeconds(0.5);
    EXPECT_EQ(Coins().Count(), 0);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Unavailable"));
    EXPECT_FALSE(button->GetTransform().Find("Lit")->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(button->GetTransform().Find("Dim")->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
