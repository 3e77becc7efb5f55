// The peak combat frame on the real templates: the tank level with 16 towers at the highest level
// firing, 100 enemies walking at the tank, 300 projectiles in flight and 10 ragdolls on the ground.
//
// One iteration is one 1/60 s frame of game logic and physics (routines, tweens, animators,
// contacts, fire control), with no renderer. Counters: "allocs_per_frame" (heap allocations per
// steady frame, pools warmed) and the live counts. Goals: under 1 ms per frame, 0 allocations.
#include "combat_kit/register_combat_kit_types.h"
#include "core/register_core_types.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "gameplay/damage/ragdoll.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/pools/providers/bullet_pool_provider.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/pools/providers/tower_pool_provider.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/projectiles/bullet_handler.h"
#include "gameplay/register_gameplay_types.h"
#include "gameplay/targeting/targets_container.h"
#include "gameplay/towers/shooting/tower_shooting.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "services/register_services_types.h"
#include "ui/register_ui_types.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "alloc_counter.h"

namespace {

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using Enemies::Enemy::EnemyHandler;
using Pools::PoolProviders::BulletPoolProvider;
using Pools::PoolProviders::EnemyPoolProvider;
using Pools::PoolProviders::TowerPoolProvider;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int TowerCount = 16;
constexpr int EnemyCount = 100;
constexpr int ProjectileCount = 300;
constexpr int RagdollCount = 10;

// The game scene's camera and pools, around the level the level manager would build.
const char* StageTemplate = R"({"$type": "Engine.Template", "root": {"name": "Stage", "children": [
  {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 15, -10], "euler": [48, 0, 0]},
   "components": [{"$type": "Engine.Camera"}]},
  {"name": "Pools", "components": [{"$type": "Keelhart.Tidewall.Runtime.Pools.PoolsHandler", "_poolProviders": [
    {"$asset": "Pools/TowerPool"}, {"$asset": "Pools/BulletPool"}, {"$asset": "Pools/EnemyPool"}]}]}]}})";

class CombatScene {
public:
    explicit CombatScene(const std::filesystem::path& folder)
    {
        Prefs::SetStore(std::make_unique<MemoryPrefsStore>());
        std::filesystem::create_directories(folder / "Bench");
        std::ofstream(folder / "Bench" / "Stage.json") << StageTemplate;
        Resources::AddRoot(folder);

        // A full grid at the highest level, saved by an earlier run: the level places it on its first frame.
        const auto& config = *Configurations::TowersConfig::Instance();
        int highest = static_cast<int>(config.Towers.size());
        std::vector<Data::Towers::TowerCellData> layout;
        for (int i = 0; i < TowerCount; ++i)
            layout.push_back({highest, i / 4, i % 4});
        Data::Towers::TowersData::SetBoughtTowers(layout);
        Resources::Load<Template>("Bench/Stage")->Instantiate();
        level = Ref<SceneObject>(Resources::Load<Template>("Templates/Levels/TankLevel")->Instantiate());
        world.Frame(FrameSeconds);
        grid = Ref<Towers::TowersGridHandler>(level->GetComponentInChildren<Towers::TowersGridHandler>());
        grid->StartShooting();

        bullets = Resources::Load<BulletPoolProvider>("Pools/BulletPool");
        towers = Resources::Load<TowerPoolProvider>("Pools/TowerPool");
        auto& enemyPool = *Resources::Load<EnemyPoolProvider>("Pools/EnemyPool");
        auto& targets = *Resources::Load<AIFieldOfView::TargetsContainer>("Data/TargetsContainer");
        pierce = std::dynamic_pointer_cast<const Towers::Projectiles::Projectile>(config.GetTowerShooting(5)->Bullet);

        for (int i = 0; i < EnemyCount; ++i) {
            Vector3 at{-3.5f + static_cast<float>(i % 10) * 0.78f, 0, 10.0f + static_cast<float>(i / 10) * 2.0f};
            EnemyHandler& enemy = enemyPool.GetAndShow(at, Quat::Euler(0, 180, 0));
            enemy.Initialize(1'000'000, 1.0f, {0, 0, -1}, 5);
            enemy.StartMove();
            targets.AddTarget(enemy);
            enemies.emplace_back(enemy);
        }
        for (int i = 0; i < RagdollCount; ++i) {
            SceneObject* corpse =
                Resources::Load<Template>("Templates/Enemies/Soldier")
                    ->Instantiate({6.0f + static_cast<float>(i % 5) * 2.0f, 0.5f, 5.0f + 3.0f * (i / 5)},
                                  Quat::Identity);
            corpse->GetComponent<CapsuleCollider>()->SetEnabled(false);
            corpse->GetComponent<Misc::Physic::Ragdoll>()->SetIsRagdollActive(true);
        }
    }

    /// One frame: keeps the walkers coming and the sky full of projectiles, then steps the world.
    void Frame()
    {
        for (const auto& enemy : enemies)
            if (enemy && enemy->GetTransform().GetPosition().z < 6.0f) {
                Vector3 p = enemy->GetTransform().GetPosition();
                enemy->GetRigidbody()->SetPosition({p.x, p.y, p.z + 22.0f});
            }
        // Relaunch the fillers the edge sent back (their pool hands them out again).
        for (Filler& filler : fillers)
            if (filler.bullet == nullptr || !filler.bullet->ReturnToPool ||
                filler.bullet->GetLaunches() != filler.launch) {
                filler.bullet = &Launch();
                filler.launch = filler.bullet->GetLaunches();
            }
        world.Frame(FrameSeconds);
    }
    /// Projectiles and towers in play (allocates; not for the timed loop).
    int ProjectilesInPlay() const { return static_cast<int>(bullets->GetPool()->GetInGame().size()); }
    int TowersFiring() const { return static_cast<int>(towers->GetPool()->GetInGame().size()); }
    int HighestLevelTowers() const
    {
        int count = 0;
        for (Towers::Tower* tower : grid->GetTowers())
            count += tower->GetLevel() == static_cast<int>(Configurations::TowersConfig::Instance()->Towers.size());
        return count;
    }

    World world;

private:
    BulletHandler& Launch()
    {
        // Across the road, inside the level's bullet bounds, at walker height.
        lane = (lane + 7) % 60;
        BulletHandler& bullet = bullets->GetAndShow(
            {-23.0f, 0.8f + static_cast<float>(lane % 3) * 0.6f, 8.0f + static_cast<float>(lane) * 0.4f},
            Quat::Identity);
        bullet.InitProjectile(pierce, 30.0f, {1, 0, 0});
        return bullet;
    }

    Ref<SceneObject> level;
    Ref<Towers::TowersGridHandler> grid;
    Ref<BulletPoolProvider> bullets;
    Ref<TowerPoolProvider> towers;
    std::shared_ptr<const Towers::Projectiles::Projectile> pierce;
    std::vector<Ref<EnemyHandler>> enemies;
    struct Filler {
        BulletHandler* bullet = nullptr;
        uint32_t launch = 0; // a filler whose object was launched again since is gone
    };
    std::vector<Filler> fillers = std::vector<Filler>(ProjectileCount);
    int lane = 0;
};

void BM_CombatPeakFrame(benchmark::State& state)
{
    Tidewall::RegisterCoreTypes(TypeRegistry::Main());
    Tidewall::RegisterServicesTypes(TypeRegistry::Main());
    Tidewall::RegisterGameplayTypes(TypeRegistry::Main());
    Tidewall::RegisterUiTypes(TypeRegistry::Main());
    Tidewall::RegisterCombatKitTypes(TypeRegistry::Main());
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tidewall-bench-combat-" + std::to_string(::getpid()));
    {
        CombatScene scene(folder);
        for (int i = 0; i < 600; ++i) // warm the pools and let the fight settle
            scene.Frame();
        int64_t frames = 0;
        Bench::AllocationScope allocations;
        for (auto _ : state) {
            scene.Frame();
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations.Count()) / static_cast<double>(frames));
        state.counters["projectiles"] = scene.ProjectilesInPlay();
        state.counters["towers"] = scene.TowersFiring();
        state.counters["towers_at_highest"] = scene.HighestLevelTowers();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_CombatPeakFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
