// The level template of the real game (Templates/Levels/TankLevel) with the real pools: waves, the
// boss, landing events and the buy button, driven through the run controller.
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/resources/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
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
#include "gameplay/progress/towers_data.h"
#include "gameplay/projectiles/bullet_handler.h"
#include "gameplay/run/currency_handler.h"
#include "gameplay/run/distance_holder.h"
#include "gameplay/run/run_report.h"
#include "gameplay/sdk/peltra_sdk_events.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/targeting/targets_container.h"
#include "gameplay/towers/button_3d.h"
#include "gameplay/towers/shooting/tower_shooting_settings.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/tower_cell.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "gameplay/towers/towers_spawn_handler.h"
#include "gameplay/waves/wave_config.h"
#include "services/economy/currency.h"
#include "services/events/event_manager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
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

// Builds the real level beside a small stage and records the run reports. A test writes configs
// and progress first, then calls Build, then StartGame; later calls read `level` and `enemies`,
// which Build fills. A test that builds more than once destroys the level and clears `reports`
// itself between rounds.
class LevelTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The level template is put beside this stage, which supplies the main camera and the
        // three pools that the tests draw from.
        WriteAsset("Test/Templates/Stage", R"({"$type": "Engine.Template", "root": {"name": "Stage", "children": [
            {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 15, -10], "euler": [48, 0, 0]},
             "components": [{"$type": "Engine.Camera"}]},
            {"name": "Pools", "components": [{"$type": "Keelhart.Tidewall.Runtime.Pools.PoolsHandler", "_poolProviders": [
              {"$asset": "Pools/TowerPool"}, {"$asset": "Pools/BulletPool"}, {"$asset": "Pools/EnemyPool"}]}]}]}})");
        RunReport::Raised.Add(Delegate<const RunEventInfo&>([this](const RunEventInfo& e) { reports.push_back(e); }));
    }
    void TearDown() override
    {
        // The listener added in SetUp holds `this`, so it has to go before the fixture does.
        RunReport::Raised.Clear();
        GameTest::TearDown();
    }

    /// Quick waves with the default hit points and prices.
    void FastWaves()
    {
        // Written before Build so that the level starts with it. The level wave lasts 0.9 s, and
        // the two materials let a test tell odd waves from even ones.
        WriteAsset("Configs/WaveConfig", R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.WaveConfig",
            "_enemyPoolProvider": {"$asset": "Pools/EnemyPool"}, "_levelWaveDurationSeconds": 0.9,
            "_levelSpawningDelaySeconds": 0.3, "_bossSpawningDelaySeconds": 0.3, "_bossAimStartDelay": 0.1,
            "_levelEnemiesSpeed": 0.5, "_bossEnemiesSpeed": 0.5, "_enemyMaterials": [
            {"$type": "Engine.Material", "color": [1, 0, 0, 1]}, {"$type": "Engine.Material", "color": [0, 0, 1, 1]}]})");
    }

    void Build()
    {
        // The stage goes in first, because the level takes its enemies from the pools in it.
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
        // `done` is asked before a frame's kills, so nothing more is killed once it holds; without
        // it the whole time is used.
        while (world.GetTime().time < end && !(done && done())) {
            // The wave is asked for anew in each frame, so the kills carry over from the level
            // wave to the boss wave.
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

// Plays a whole level at two wave numbers. Both cases fit hit points of wave + 2, a price of 5 x
// wave + 10 and 5 x wave + 5 boss enemies: wave 3 gives 5, 25 and 20. With two materials the
// colour goes by the wave modulo 2, so wave 0 wears the first one, with red 1, and wave 3 the
// second, with red 0.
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
        // Starting from no coins lets the sum below count only this case's kills.
        Coins().SetCount(0);
        Build();
        StartGame();
        auto* levelWave = enemies->GetLevelWave();
        ASSERT_EQ(levelWave->Enemies().size(), 1u) << "the first enemy comes at once";
        EnemyHandler& first = *levelWave->Enemies()[0];
        EXPECT_EQ(first.GetComponent<Core::Damagables::Damageable>()->GetMAXHp(), c.hp);
        EXPECT_EQ(first.GetDeathCost(), c.price);

        // Two seconds outlast the 0.9 s level wave and end inside the boss's walk, so the boss
        // wave is current but has not begun to spawn.
        int levelKills = KillFor(2.0); // the level wave (0.9 s), then the boss walks in (3 s)
        EXPECT_EQ(enemies->GetCurrentWave(), static_cast<Enemies::Wave::EnemiesWaveBase*>(enemies->GetBossWave()));
        const auto& waveMaterial = Configurations::WaveConfig::Instance()->GetWaveMaterial();
        ASSERT_NE(waveMaterial, nullptr);
        EXPECT_EQ(waveMaterial->GetColor().r, c.red);
        int painted = 0;
        bool crowned = false;
        for (auto* part : SceneObject::Find("Boss Model")->GetComponentsInChildren<MeshRenderer>()) {
            const std::string& name = part->GetSceneObject().GetName();
            // Compares the material objects, not their colours, so an equal-looking copy would not
            // count as the wave's.
            bool wearsWave = part->GetSharedMaterial().get() == waveMaterial.get();
            if (name == "Body" || name == "Head") {
                EXPECT_TRUE(wearsWave) << name << ": the boss wears the wave's colour";
                ++painted;
            } else {
                EXPECT_FALSE(wearsWave) << name << ": the boss's look keeps its own colours";
            }
            crowned |= name == "Crown";
        }
        // The count keeps the loop from passing when Body or Head is missing from the model.
        EXPECT_EQ(painted, 2);
        EXPECT_TRUE(crowned) << "the boss wears the crown of the enemy boss";
        StepSeconds(3.0); // the boss's walk of 3 s ends
        ASSERT_TRUE(enemies->GetBossWave()->IsSpawning());
        EXPECT_EQ(enemies->GetBossWave()->TotalEnemiesCount(), c.bossEnemies);
        // The limit allows 0.3 s for an enemy and one second over: 2.5 s for 5 enemies, 7 s for
        // 20. Stopping at the win keeps the enemies of the next wave, which are worth another
        // price, out of the sum.
        int bossKills = KillFor(0.3 * c.bossEnemies + 1.0, [&] { return Reported(RunEventKind::LevelWon) > 0; });
        EXPECT_EQ(Reported(RunEventKind::LevelWon), 1);
        EXPECT_EQ(ProgressData::GetCurrentWave(), c.wave + 1);
        EXPECT_EQ(bossKills, c.bossEnemies);
        // For wave 3 the 20 boss enemies alone bring 20 x 25 = 500 coins; a kill paid twice or not
        // at all breaks the equality.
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
    // Kept as Refs, so that after the landing the test can ask whether an enemy still exists.
    std::vector<Ref<EnemyHandler>> load(carried.begin(), carried.end());
    auto& targets = *Resources::Load<AIFieldOfView::TargetsContainer>("Data/TargetsContainer");
    for (EnemyHandler* enemy : carried)
        EXPECT_FALSE(targets.Contains(*enemy)) << "not a target while carried";

    // The third jump starts 1 + 2 x 0.8 = 2.6 s after the raft sets out and ends at 3.6 s, so 4 s
    // see the last enemy ashore.
    StepSeconds(4.0); // the raft comes in (1 s), three jumps of 1 s, 0.8 s apart
    // The sign folds both sides into one check: an enemy at x = -2 from a raft on the left gives
    // 2, while one on the wrong side gives a negative number.
    float side = raft->IsLeftSide() ? -1.0f : 1.0f;
    for (const auto& enemy : load) {
        ASSERT_TRUE(enemy);
        Vector3 at = enemy->GetTransform().GetPosition();
        EXPECT_GT(at.x * side, 0.0f) << "on the raft's side of the road";
        EXPECT_LT(std::abs(at.x), 4.0f) << "on the road, off the water";
        EXPECT_EQ(enemy->GetTransform().GetParent(), &enemies->GetLevelWave()->GetTransform());
        EXPECT_TRUE(targets.Contains(*enemy)) << "a target once landed";
    }
    // The tank lies towards smaller z, so a landed enemy's z has to fall within the next second.
    float z = load[0]->GetTransform().GetPosition().z;
    StepSeconds(1.0);
    EXPECT_LT(load[0]->GetTransform().GetPosition().z, z) << "walking to the tank";
    EXPECT_EQ(Errors(), 0);
}

// Only an enemy that is still alive and still in the raft's hands may jump ashore. One of the
// three is killed, one is returned to the pool and given out again, and one is left as it was.
TEST_F(LevelTest, AnEnemyKilledOrHandedOutAgainOnTheRaftDoesNotJump)
{
    // With 0.2 s between landings the last jump would end 1 + 2 x 0.2 + 1 = 2.4 s after the raft
    // starts, inside the 3.1 s the test waits.
    WriteAsset("Data/Events/RaftEventSettings",
               R"({"$type": "Keelhart.Tidewall.Runtime.Enemies.Events.Settings.RaftEventSettings",
        "_delayMinSeconds": 0, "_delayMaxSeconds": 0, "_enemiesCount": 3, "_appearDuration": 1,
        "_disappearDuration": 1, "_landingEnemiesIntervalSeconds": 0.2})");
    Build();
    StartGame();
    level->GetComponentInChildren<Enemies::Events::EventsHandler>()->StopSpawning();
    auto* raft = level->GetComponentInChildren<Enemies::Events::RaftEvent>();
    raft->StartSpawn();
    // At 0.1 s the raft is still in its 1 s arrival, so nobody has jumped yet.
    StepSeconds(0.1);
    std::vector<EnemyHandler*> carried = raft->GetEnemies();
    ASSERT_EQ(carried.size(), 3u);
    Ref<EnemyHandler> killed(carried[0]), taken(carried[1]), kept(carried[2]);
    killed->GetComponent<Core::Damagables::Damageable>()->TryKill();
    // Back to the pool and out again for someone else, standing elsewhere.
    taken->SetToPool();
    auto& pool = *Resources::Load<Pools::PoolProviders::EnemyPoolProvider>("Pools/EnemyPool");
    EnemyHandler* again = nullptr;
    // The pool may hand out other enemies first, so it is asked up to 20 times until the same
    // object comes back. That object is then in play again, and only its new use tells it from the
    // one the raft loaded.
    for (int i = 0; i < 20 && again != taken.Get(); ++i)
        again = &pool.GetAndShow({20, 0, 20}, Quat::Identity);
    ASSERT_EQ(again, taken.Get());

    StepSeconds(3.0);
    EXPECT_EQ(taken->GetTransform().GetPosition(), Vector3(20, 0, 20)) << "the other owner's enemy stayed put";
    EXPECT_LT(std::abs(kept->GetTransform().GetPosition().x), 4.0f) << "the one still carried landed";
    EXPECT_FALSE(raft->IsInProgress());
    EXPECT_EQ(Errors(), 0);
}

// A carrier needs landing points for the left and the right side; this one lists a single point.
// It is then invalid, logs one error with its name, and StartSpawn leaves it idle. The test
// expects that error, so it has no check for zero errors.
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
    // Forward, back, both sides, up and slanting down. The last has length 1 like the others,
    // since 0.36 + 0.64 = 1.
    const Vector3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -0.6f, 0.8f}};
    for (const auto& kind : kinds)
        for (Vector3 direction : directions)
            pool.GetAndShow({0, 3, 6}, Quat::Identity).InitProjectile(kind, 25.0f, direction);
    // Three kinds in six directions make 18. This has to hold first, or the zero below would also
    // pass with nothing ever fired.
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
    // One coin short of the price of 15; the button has to notice a count that changes after it
    // was built.
    Coins().SetCount(14);
    Step();
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Unavailable"));
    // This brings the count to exactly 15, so a price that is just met counts as covered.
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

namespace {

/// The run's moving parts as the level template wires them.
namespace {

// Searches depth first, an object before its children, and returns the first match or null. The
// pointer leads into the caller's JSON, so that document has to outlive it and stay unchanged. An
// object without a name compares as empty text and does not match a real name.
const nlohmann::json* FindNamed(const nlohmann::json& objects, const std::string& name)
{
    for (const auto& object : objects) {
        if (object.value("name", "") == name) return &object;
        if (object.contains("children"))
            if (const auto* found = FindNamed(object["children"], name)) return found;
    }
    return nullptr;
}

/// The lowest and highest viewport points of the meshes under `object`.
struct Seen {
    Vector2 min{1e9f}, max{-1e9f};
    bool Inside(float top) const { return min.x >= 0 && max.x <= 1 && min.y >= 0 && max.y <= top; }
};

// Projects the eight corners of a mesh's world box instead of its vertices. The box encloses the
// mesh, so for objects in front of the camera the result can be larger than what is drawn but not
// smaller; a passing check therefore holds for the mesh too.
Seen SeenBy(const Camera& camera, const SceneObject& object)
{
    Seen seen;
    for (auto* renderer : object.GetComponentsInChildren<MeshRenderer>(true)) {
        Bounds box = renderer->GetWorldBounds();
        // The three low bits of the number pick the sign on x, y and z: corner 5 is binary 101, so
        // +x, -y, +z.
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 at =
                box.center + box.extents * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            Vector3 v = camera.WorldToViewportPoint(at);
            seen.min = {std::min(seen.min.x, v.x), std::min(seen.min.y, v.y)};
            seen.max = {std::max(seen.max.x, v.x), std::max(seen.max.y, v.y)};
        }
    }
    return seen;
}

} // namespace

// The game scene's camera looks down steeply: what stands far and high leaves the top of the
// screen first. The view here is the rig's, read from the game scene.
TEST_F(LevelTest, TheGameCameraSeesTheWholeBossItsCounterAndTheHelicopter)
{
    FastWaves();
    Screen::SetResolution(1080, 1920);
    // A std::string must not be built from a null pointer, so a missing variable ends the test at
    // the assert.
    const char* assets = std::getenv("TIDEWALL_ASSETS");
    ASSERT_NE(assets, nullptr);
    std::ifstream file(std::string(assets) + "/Scenes/Game.json");
    ASSERT_TRUE(file.good());
    // `rig` and `virtualCamera` below point into this document, so it has to stay alive while they
    // are read.
    const nlohmann::json scene = nlohmann::json::parse(file);
    const nlohmann::json* rig = FindNamed(scene["objects"], "Main Virtual Camera");
    ASSERT_NE(rig, nullptr);
    const nlohmann::json* virtualCamera = nullptr;
    for (const auto& component : (*rig)["components"])
        if (component["$type"] == "Engine.VirtualCamera") virtualCamera = &component;
    ASSERT_NE(virtualCamera, nullptr);

    Build();
    // This is the stage's camera. Its own pose is replaced by the rig's offset, angles and field
    // of view, so the checks follow whatever the game scene holds.
    Camera* camera = Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    const auto& offset = (*virtualCamera)["followOffset"];
    const auto& euler = (*rig)["transform"]["euler"];
    // The rig follows the tank, which stands at the level's origin.
    camera->GetTransform().SetPosition(level->GetTransform().GetPosition() +
                                       Vector3(offset[0].get<float>(), offset[1].get<float>(), offset[2].get<float>()));
    camera->GetTransform().SetEulerAngles({euler[0].get<float>(), euler[1].get<float>(), euler[2].get<float>()});
    camera->SetFieldOfView((*virtualCamera)["fieldOfView"].get<float>());
    StartGame();

    // GetWorldCorners puts the bottom left corner first, so hud[0].y over the screen height is the
    // lower edge of the distance text in viewport units: 1536 of 1920 would give 0.8.
    Vector3 hud[4];
    SceneObject::Find("Distance Display")
        ->GetComponentInChildren<TextLabel>()
        ->GetSceneObject()
        .GetComponent<RectTransform>()
        ->GetWorldCorners(hud);
    const float hudBottom = hud[0].y / static_cast<float>(Screen::GetHeight());
    ASSERT_GT(hudBottom, 0.5f);
    ASSERT_LT(hudBottom, 1.0f);

    Transform* model = level->GetTransform().Find("Enemies/Boss/Boss Model");
    ASSERT_NE(model, nullptr);
    SceneObject* boss = &model->GetSceneObject();
    KillFor(3.0, [&] { return boss->IsActiveInHierarchy(); }); // the level wave ends: the boss walks in
    ASSERT_TRUE(boss->IsActiveInHierarchy());
    int frames = 0;
    // The limit of 600 frames ends the loop for a boss that never arrives; the assert after it
    // then reports that.
    while (!enemies->GetBossWave()->IsSpawning() && frames < 600) {
        Seen seen = SeenBy(*camera, *boss);
        ASSERT_TRUE(seen.Inside(1.0f)) << "the boss walking in, frame " << frames << ": " << seen.min.y << ".."
                                       << seen.max.y;
        Step();
        ++frames;
    }
    ASSERT_TRUE(enemies->GetBossWave()->IsSpawning()) << "the boss stopped";
    // The loop leaves after its last step without looking again, so the stopping place needs a
    // check of its own.
    Seen stopped = SeenBy(*camera, *boss);
    EXPECT_TRUE(stopped.Inside(1.0f)) << "the boss at its stop: " << stopped.min.y << ".." << stopped.max.y;

    // Every enemy comes in in front of the boss, never inside it.
    float bossFront = 1e9f;
    for (auto* renderer : boss->GetComponentsInChildren<MeshRenderer>())
        bossFront = std::min(bossFront, renderer->GetWorldBounds().GetMin().z);
    for (const char* wave : {"Level Wave", "Boss Wave"})
        for (Transform* spawn : SceneObject::Find(wave)->GetTransform().GetChildren()) {
            SCOPED_TRACE(wave);
            EXPECT_LT(spawn->GetPosition().z, bossFront);
        }

    // The counter has to stay below the distance text, so its upper bound is hudBottom and not 1.
    Vector3 counter = camera->WorldToViewportPoint(SceneObject::Find("Remaining")->GetTransform().GetPosition());
    EXPECT_TRUE(counter.x > 0 && counter.x < 1 && counter.y > 0 && counter.y < hudBottom)
        << "the boss's counter, under the distance: " << counter.x << ", " << counter.y;

    // The helicopter along its crossing: never above or below the screen, whole at its middle.
    SceneObject* copter = &level->GetTransform().Find("Enemies/Events/Copter Event/Helicopter")->GetSceneObject();
    const Vector3 from = SceneObject::Find("Fly Start")->GetTransform().GetPosition();
    const Vector3 to = SceneObject::Find("Fly End")->GetTransform().GetPosition();
    // Away from the middle the helicopter may be cut off at the sides, so only its height is
    // checked there; halfway it has to fit in both directions.
    for (float k : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
        SCOPED_TRACE(k);
        copter->GetTransform().SetPosition(Vec3::Lerp(from, to, k));
        Seen seen = SeenBy(*camera, *copter);
        EXPECT_TRUE(seen.min.y >= 0 && seen.max.y <= 1) << seen.min.y << ".." << seen.max.y;
        if (k == 0.5f) {
            EXPECT_TRUE(seen.Inside(1.0f)) << seen.min.x << ".." << seen.max.x;
        }
    }
    Screen::Reset();
    EXPECT_EQ(Errors(), 0);
}

// Adds to LevelTest what the run sends out: interstitials with their times, wins, and the start
// and win analytics in order. Events are recorded from SetUp on, so a test that compares `tracked`
// first clears what the start of the run left in it.
class RunTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        EventManager::Add<std::string>(PeltraSDKUtils::PeltraSDKEvents::AdsShowInterstitial,
                                       Delegate<std::string>([this](std::string placement) {
                                           interstitials.push_back({world.GetTime().time, placement});
                                       }))
            .AddTo(disposal);
        EventManager::Add(MainEnumEvent::Win, Delegate<>([this] { ++wins; })).AddTo(disposal);
        EventManager::Add(PeltraSDKUtils::PeltraSDKEvents::AnalyticsLevelWin, Delegate<>([this] {
                              // The level is read when the event fires, so the text shows whether
                              // the wave had already been raised by then.
                              tracked.push_back("won " + std::to_string(ProgressData::GetCurrentLevel()));
                          }))
            .AddTo(disposal);
        EventManager::Add(PeltraSDKUtils::PeltraSDKEvents::AnalyticsLevelStart, Delegate<>([this] {
                              tracked.push_back("start " + std::to_string(ProgressData::GetCurrentLevel()));
                          }))
            .AddTo(disposal);
    }
    void TearDown() override
    {
        // The delegates hold `this` and go before the base class takes the rest down.
        disposal.Dispose();
        LevelTest::TearDown();
    }
    static DistanceHolder& Holder() { return *Resources::Load<DistanceHolder>("Data/DistanceHolder"); }
    // This hides LevelTest::Build, which is not virtual, so the tests of this class get the flag
    // as well.
    void Build()
    {
        LevelTest::Build();
        flag = Ref<SceneObject>(SceneObject::Find("Checkpoint Flag"));
        ASSERT_TRUE(flag);
    }
    Transform& Flag() { return flag->GetTransform(); }
    std::string FlagText() { return flag->GetComponentInChildren<Text3D>()->GetText(); }
    static std::string Display()
    {
        return SceneObject::Find("Distance Display")->GetComponentInChildren<TextLabel>()->GetText();
    }
    Ref<SceneObject> Enemy(Vector3 at)
    {
        auto& pool = *Resources::Load<Pools::PoolProviders::EnemyPoolProvider>("Pools/EnemyPool");
        return Ref<SceneObject>(&pool.GetAndShow(at, Quat::Identity).GetSceneObject());
    }

    struct Shown {
        double time;
        std::string placement;
    };
    std::vector<Shown> interstitials;
    std::vector<std::string> tracked;
    int wins = 0;
    Ref<SceneObject> flag;
    EventSystem::Runtime::Core::Dispose::EventDisposal disposal;
    static constexpr float FlagMarkZ = 0.0f; // where the template's flag stands
};

} // namespace

TEST_F(RunTest, TheFirstFrameOfAFreshInstallStartsTwoShortOfTheFlag)
{
    Holder().SetDistance(250); // left over from an earlier run
    Build();
    // With no saved progress the wave distance is 0 and the counter starts at 0 - 2 = -2. The flag
    // stands the same 2 ahead of its mark, because its offset is the wave distance minus the
    // counter.
    EXPECT_EQ(Holder().GetDistance(), -2);
    EXPECT_EQ(Display(), "0 m") << "negative distances show as 0";
    EXPECT_EQ(FlagText(), "WAVE 1");
    EXPECT_FLOAT_EQ(Flag().GetPosition().z, FlagMarkZ + 2);
    EXPECT_FALSE(level->GetTransform().Find("Crosshair")->GetSceneObject().IsActiveSelf()) << "off by default";
    StepSeconds(2.0);
    EXPECT_EQ(Holder().GetDistance(), -2) << "nothing moves before the start popup closes";
    EXPECT_FLOAT_EQ(Flag().GetPosition().z, FlagMarkZ + 2);
    for (auto* track : SceneObject::Find("Tank")->GetComponentsInChildren<Animator>())
        if (track->GetSceneObject().GetName().ends_with("Track")) {
            EXPECT_FALSE(track->IsEnabled()) << track->GetName();
        }
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(RunTest, TheWorldScrollsAtTheLevelSpeedOnceTheRunStarts)
{
    // Wave distance 40 puts the start at 38 with the flag 2 ahead; at speed 2 it is on its mark
    // after 1 s, when the counter reads 40.
    ProgressData::SetWaveDistance(40);
    Build();
    Transform& tiles = SceneObject::Find("Tiles")->GetTransform();
    float tilesZ = tiles.GetPosition().z;
    StartGame();
    int start = Holder().GetDistance();
    EXPECT_EQ(start, 38);
    StepSeconds(1.0);
    EXPECT_NEAR(Flag().GetPosition().z, FlagMarkZ, 0.05f) << "on its mark as the counter reads the wave distance";
    EXPECT_EQ(Holder().GetDistance(), 40);
    StepSeconds(4.0);
    EXPECT_EQ(Holder().GetDistance(), start + 10) << "speed 2: 10 in 5 s";
    EXPECT_EQ(Display(), "48 m");
    // The tiles jump back by one length of 6, so after 10 units of road they still lie less than 6
    // from where they began.
    float z = tiles.GetPosition().z;
    EXPECT_LE(z, tilesZ);
    EXPECT_GT(z, tilesZ - 6.0f) << "the road loops one tile length";
    int tracks = 0;
    for (auto* track : SceneObject::Find("Tank")->GetComponentsInChildren<Animator>())
        if (track->GetSceneObject().GetName().ends_with("Track")) {
            ++tracks;
            EXPECT_TRUE(track->IsEnabled());
            EXPECT_FLOAT_EQ(track->speed, 1.2f);
        }
    EXPECT_EQ(tracks, 2);
    StepSeconds(6.0);
    EXPECT_FALSE(Flag().GetSceneObject().IsActiveSelf()) << "hidden once past the tank";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RunTest, WinningALevelMovesTheNextCheckpointSixteenAhead)
{
    ProgressData::SetCurrentWave(4);
    Build();
    StartGame();
    StepSeconds(7.0); // the flag has gone past
    // A round distance in place of the played one: the next checkpoint then has to come at 100 +
    // 16 = 116.
    Holder().SetDistance(100);
    tracked.clear();
    enemies->OnLevelWin.Invoke();
    double wonAt = world.GetTime().time;
    EXPECT_EQ(ProgressData::GetWaveDistance(), 116);
    EXPECT_EQ(ProgressData::GetCurrentWave(), 5);
    // Wave 4 is level 5. The win is tracked before the wave is raised and the next start after it;
    // the other order would give other level numbers.
    EXPECT_EQ(tracked, (std::vector<std::string>{"won 5", "start 6"}));
    EXPECT_TRUE(Flag().GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(Flag().GetPosition().z, FlagMarkZ + 16);
    EXPECT_EQ(FlagText(), "WAVE 6");
    EXPECT_TRUE(SceneObject::Find("Confetti")->IsActiveSelf()) << "the win particles play";
    ASSERT_EQ(Reported(RunEventKind::LevelWon), 1);
    EXPECT_EQ(reports.back().distance, 100) << "run lines carry the distance";

    // The two waits bracket the 2 s delay: no interstitial at 1.9 s, one at 2.1 s.
    StepSeconds(1.9);
    EXPECT_TRUE(interstitials.empty());
    StepSeconds(0.2);
    ASSERT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(interstitials[0].placement, "-");
    EXPECT_NEAR(interstitials[0].time - wonAt, 2.0, 0.05);
    EXPECT_EQ(wins, 0) << "play goes on";
    // At speed 2 the 16 units take about 8 s; the guard of 1000 steps ends the loop if the counter
    // stands still.
    for (int guard = 0; guard < 1000 && Holder().GetDistance() < 116; ++guard)
        Step();
    // Within one count of the counter, which ticks on its own phase.
    EXPECT_NEAR(Flag().GetPosition().z, FlagMarkZ, 1.0f) << "reached as the counter reads the new wave distance";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RunTest, AnEnemyReachingTheTankBlowsItUpAndEndsTheRun)
{
    struct Case {
        int enemies, endings;
    };
    // Two in one step run the end twice; the game loop counts one win.
    for (Case c : {Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.enemies);
        // One bought tower gives the check of a cell with a tower something to look at. It is
        // saved before Build, so the level starts with it.
        Data::Towers::TowersData::SetBoughtTowers({{2, 1, 1}});
        Build();
        StartGame();
        // Without this an enemy of the level wave could reach the trigger and add an ending.
        enemies->StopSpawning();
        StepSeconds(1.0);
        auto* trigger = level->GetComponentInChildren<LevelEndTrigger>();
        Vector3 at = trigger->GetTransform().GetPosition();
        // The enemies are put at the trigger, one unit apart, so two of them reach it in the same
        // step.
        for (int i = 0; i < c.enemies; ++i)
            Enemy(at + Vector3(static_cast<float>(i), 0, 0));
        int distance = Holder().GetDistance();
        StepSeconds(0.1);
        EXPECT_EQ(wins, c.endings);
        EXPECT_EQ(Reported(RunEventKind::RunEnded), c.endings);
        Transform* boss = level->GetTransform().Find("Enemies/Boss/Boss Model");
        ASSERT_NE(boss, nullptr);
        EXPECT_TRUE(boss->GetComponent<Animator>()->GetBool("Boss_Dead"));
        auto* grid = level->GetComponentInChildren<Towers::TowersGridHandler>();
        for (auto* cell : grid->GetCellsAll()) {
            // A body that is not kinematic is moved by physics; the cells have to be let go before
            // they can fly apart.
            EXPECT_FALSE(cell->GetRigidbody()->IsKinematic());
            if (cell->HasTower()) {
                // The tower stays a child of its cell, so the two fly off together.
                EXPECT_EQ(cell->GetTower()->GetTransform().GetParent(), &cell->GetTransform());
            }
        }
        Vector3 cellAt = grid->GetCellsAll()[0]->GetTransform().GetPosition();
        StepSeconds(2.0);
        EXPECT_NE(grid->GetCellsAll()[0]->GetTransform().GetPosition(), cellAt) << "the cells fly apart";
        EXPECT_EQ(interstitials.size(), static_cast<size_t>(c.endings));
        // One count is allowed for a tick already on its way when the run ended.
        EXPECT_LE(Holder().GetDistance(), distance + 1) << "the world stopped";
        EXPECT_TRUE(Resources::Load<AIFieldOfView::TargetsContainer>("Data/TargetsContainer")->Targets().empty());
        Destroy(level);
        Step();
        reports.clear();
        interstitials.clear();
        wins = 0;
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RunTest, InCrosshairModeTheCrosshairIsTheOnlyTarget)
{
    WriteAsset("Configs/CreativeConfig", R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.CreativeConfig",
        "EnableCrosshair": true})");
    auto& targets = *Resources::Load<AIFieldOfView::TargetsContainer>("Data/TargetsContainer");
    Build();
    Transform* handler = level->GetTransform().Find("Crosshair");
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->GetSceneObject().IsActiveSelf());
    Rigidbody* crosshair = handler->Find("Target")->GetComponent<Rigidbody>();
    EXPECT_TRUE(crosshair->GetSceneObject().IsActiveSelf());
    StartGame();
    StepSeconds(1.0); // the first enemy of the level wave is out
    ASSERT_FALSE(enemies->GetLevelWave()->Enemies().empty());
    EnemyHandler& enemy = *enemies->GetLevelWave()->Enemies()[0];
    // The enemy is in play, yet it is kept out of the targets, where the crosshair's body is the
    // single entry.
    EXPECT_FALSE(targets.Contains(enemy));
    ASSERT_EQ(targets.Targets().size(), 1u);
    EXPECT_EQ(targets.Targets()[0].Get()->GetRigidBody(), crosshair);
    enemy.GetComponent<Core::Damagables::Damageable>()->TryKill();
    // Killing an enemy that was not a target must not take the crosshair out of the list.
    EXPECT_EQ(targets.Targets().size(), 1u) << "a death leaves the crosshair";
    EXPECT_EQ(Errors(), 0);
}
