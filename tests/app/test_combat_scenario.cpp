// Combat on the real game scene, headless: towers bought and merged through scripted pointer input
// (rays from the camera through the pointer), the wave killed by the towers, coins paid, and the
// layout back on the next start; and a level rebuilt in the middle of a run.
#include "engine/camera/camera.h"
#include "engine/input/scripted_input.h"
#include "engine/render/line_renderer.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/enemies/enemies_handler.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/enemies/wave/enemies_wave_base.h"
#include "gameplay/pools/providers/bullet_pool_provider.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/pools/providers/tower_pool_provider.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/run/distance_holder.h"
#include "gameplay/run/run_report.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "services/analytics/variable_tracker.h"
#include "services/economy/currency.h"
#include "services/economy/rewards.h"
#include "services/events/event_manager.h"
#include "services/save/save_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::Tidewall::Runtime::Data::Towers::TowerCellData;
using Keelhart::Tidewall::Runtime::Data::Towers::TowersData;

namespace {

class CombatScenarioTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        RunReport::Raised.Add(
            Delegate<const RunEventInfo&>([this](const RunEventInfo& e) { lines.push_back(e.ToString()); }));
    }
    void TearDown() override
    {
        RunReport::Raised.Clear();
        Startup::Clear();
        GameTest::TearDown();
    }

    /// Boots the game into its game scene with the level built and its first frame run.
    void OpenGame()
    {
        Tidewall::RegisterGame(world);
        world.Boot("Game");
        Step(2);
        ASSERT_NE(Grid(), nullptr);
    }
    static Towers::TowersGridHandler* Grid()
    {
        SceneObject* level = SceneObject::Find("Tank Level");
        return level ? level->GetComponentInChildren<Towers::TowersGridHandler>() : nullptr;
    }
    static Currency& Coins() { return *Resources::Load<Currency>("Currencies/Coins"); }
    static std::string Point(Vector3 world)
    {
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(world);
        return std::to_string(static_cast<int>(screen.x)) + " " + std::to_string(static_cast<int>(screen.y));
    }
    /// Plays `script` from the next frame on, until it is done.
    void Play(const std::string& script)
    {
        auto input = std::make_unique<ScriptedInput>();
        std::string error;
        ASSERT_TRUE(input->Parse(script, error)) << error;
        ScriptedInput* playing = input.get();
        // Script frames count from the world's first frame.
        EnsureInput(world).SetSource(std::move(input));
        for (int guard = 0; guard < 600 && !playing->IsFinished(); ++guard)
            Step();
    }
    static std::string At(int64_t frame) { return "@" + std::to_string(frame) + " "; }
    int64_t Frame() { return world.GetTime().frameCount; }
    static int InPlay(const char* pool)
    {
        auto* provider = Resources::Load<Pools::PoolProviderBase>(pool);
        if (auto* towers = dynamic_cast<Pools::PoolProviders::TowerPoolProvider*>(provider))
            return static_cast<int>(towers->GetPool()->GetInGame().size());
        if (auto* bullets = dynamic_cast<Pools::PoolProviders::BulletPoolProvider*>(provider))
            return static_cast<int>(bullets->GetPool()->GetInGame().size());
        auto* enemies = dynamic_cast<Pools::PoolProviders::EnemyPoolProvider*>(provider);
        return enemies ? static_cast<int>(enemies->GetPool()->GetInGame().size()) : -1;
    }
    static int Kills()
    {
        return VariableTracker::GetDataAnyWay(Core::Damagables::Damageable::EnemyKillsAnalyticsKey).CurrentIntValue;
    }

    std::vector<std::string> lines;
};

} // namespace

TEST_F(CombatScenarioTest, TowersBoughtAndMergedByPointerHoldTheWavesWinALevelAndComeBackOnTheNextStart)
{
    // A front row of level-3 towers from an earlier run, one per column.
    TowersData::SetBoughtTowers({{3, 0, 3}, {3, 1, 3}, {3, 2, 3}, {3, 3, 3}});
    Coins().SetCount(25); // enough for two more towers (10 and 15)
    OpenGame();
    ASSERT_EQ(Grid()->GetTowers().size(), 4u) << "the saved towers are back on the first frame";
    EventManager::Invoke(GameStatesEM::StartGame);
    Step();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Run started: wave 1, distance -2, coins 25, kills 0");
    EXPECT_EQ(lines[1], "Wave started: wave 1, distance -2, coins 25, kills 0");

    Vector3 button = SceneObject::Find("Buy Button")->GetTransform().GetPosition();
    Play(At(Frame() + 1) + "tap " + Point(button) + "\n" + At(Frame() + 4) + "tap " + Point(button) + "\n");
    std::vector<Towers::Tower*> bought;
    for (Towers::Tower* tower : Grid()->GetTowers())
        if (tower->GetLevel() == 1) bought.push_back(tower);
    ASSERT_EQ(bought.size(), 2u) << "two taps on the button bought two towers";
    EXPECT_EQ(Coins().Count(), 0);
    EXPECT_EQ(TowersData::GetSpawnedCount(), 2);

    // Drag the first bought tower onto the second: one level-2 tower.
    Vector3 from = bought[0]->GetTransform().GetPosition(), to = bought[1]->GetTransform().GetPosition();
    Play(At(Frame() + 1) + "drag " + Point(from) + " " + Point(to) + " 10\n");
    std::vector<Towers::Tower*> towers = Grid()->GetTowers();
    ASSERT_EQ(towers.size(), 5u) << "the drop merged them";
    EXPECT_EQ(std::count_if(towers.begin(), towers.end(), [](auto* t) { return t->GetLevel() == 2; }), 1);
    ASSERT_EQ(TowersData::GetBoughtTowers().size(), 5u);

    // The level wave, the boss and the boss wave come; the towers hold them and the level is won.
    auto won = [&] {
        return std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("Level won"); });
    };
    for (int second = 0; second < 120 && !won(); ++second)
        StepSeconds(1.0);
    ASSERT_TRUE(won());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("Boss started"); }));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("Run ended"); }), 0)
        << "no enemy reached the tank";
    EXPECT_EQ(Data::ProgressData::GetCurrentWave(), 1);
    EXPECT_GE(Kills(), 6 + 5) << "the level wave and the boss wave";
    EXPECT_EQ(Coins().Count(), Kills() * 10) << "every kill of wave 0 pays 10 coins, once";

    // The next start of the game brings the layout back on its cells.
    std::vector<TowerCellData> saved = TowersData::GetBoughtTowers();
    EventManager::Invoke(MainEnumEvent::Restart);
    ForgetSavedProgress();
    Step(2);
    ASSERT_EQ(Grid()->GetTowers().size(), saved.size());
    size_t index = 0;
    for (Towers::TowerCell* cell : Grid()->GetCellsAll()) {
        if (!cell->HasTower()) continue;
        SCOPED_TRACE(index);
        ASSERT_LT(index, saved.size());
        EXPECT_EQ(cell->IndexX, saved[index]._indexX);
        EXPECT_EQ(cell->IndexY, saved[index]._indexY);
        EXPECT_EQ(cell->GetLevel(), saved[index]._level);
        EXPECT_EQ(cell->GetTower()->GetTransform().GetPosition(), cell->GetTransform().GetPosition());
        ++index;
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CombatScenarioTest, ALevelRebuiltMidRunPaysNoKillTwiceAndLeavesNothingInPlay)
{
    TowersData::SetBoughtTowers({{3, 0, 0}, {2, 3, 3}});
    OpenGame();
    EventManager::Invoke(GameStatesEM::StartGame);
    StepSeconds(12.0); // enemies walking, towers firing, a carrier maybe on its way
    ASSERT_GT(InPlay("Pools/EnemyPool"), 0);

    EventManager::Invoke(MainEnumEvent::Restart); // the pause popup's "home"
    EXPECT_EQ(InPlay("Pools/EnemyPool"), 0);
    EXPECT_EQ(InPlay("Pools/BulletPool"), 0);
    EXPECT_EQ(InPlay("Pools/TowerPool"), 0);
    Step(2); // the old level goes, the new one places the saved towers
    EXPECT_EQ(InPlay("Pools/EnemyPool"), 0);
    EXPECT_EQ(InPlay("Pools/TowerPool"), 2);
    EXPECT_EQ(Grid()->GetTowers().size(), 2u);

    // The next run: an enemy (maybe the old one, out of the pool again) pays once when it dies.
    EventManager::Invoke(GameStatesEM::StartGame);
    Step();
    auto* enemies = SceneObject::Find("Tank Level")->GetComponentInChildren<Enemies::EnemiesHandler>();
    ASSERT_EQ(enemies->GetLevelWave()->Enemies().size(), 1u);
    auto* enemy = enemies->GetLevelWave()->Enemies()[0];
    int coins = Coins().Count();
    enemy->GetComponent<Core::Damagables::Damageable>()->TryKill();
    EXPECT_EQ(Coins().Count(), coins + 10);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CombatScenarioTest, ARunWinsALevelEndsAtTheTankAndTheNextStartGoesOnFromItsCheckpoint)
{
    std::vector<CurrencyReward> results;
    EventSystem::Runtime::Core::Dispose::EventDisposal disposal;
    EventManager::Add<CurrencyReward>(
        PopupsEnum::OpenWinPopup, Delegate<CurrencyReward>([&](CurrencyReward reward) { results.push_back(reward); }))
        .AddTo(disposal);
    // Two rows of level-3 towers from earlier runs.
    TowersData::SetBoughtTowers(
        {{3, 0, 2}, {3, 0, 3}, {3, 1, 2}, {3, 1, 3}, {3, 2, 2}, {3, 2, 3}, {3, 3, 2}, {3, 3, 3}});
    OpenGame();
    auto& distance = *Resources::Load<DistanceHolder>("Data/DistanceHolder");
    EXPECT_EQ(distance.GetDistance(), -2);
    EventManager::Invoke(GameStatesEM::StartGame);
    auto has = [&](const char* line) {
        return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.starts_with(line); });
    };
    // The towers fire; whatever slips through near the tank, or is knocked out of the play area, is
    // finished off by hand.
    auto* enemies = SceneObject::Find("Tank Level")->GetComponentInChildren<Enemies::EnemiesHandler>();
    for (int frame = 0; frame < 120 * 60 && !has("Level won"); ++frame) {
        for (auto* enemy : enemies->GetCurrentWave()->Enemies())
            if (float z = enemy->GetTransform().GetPosition().z; z < 8.0f || z > 60.0f)
                enemy->GetComponent<Core::Damagables::Damageable>()->TryKill();
        Step();
    }
    ASSERT_TRUE(has("Level won"));
    int wonAt = distance.GetDistance();
    EXPECT_GT(wonAt, 20) << "the world scrolled while the level was played";
    EXPECT_EQ(SaveManager::Load("CurrentWave", 0), 1);
    EXPECT_EQ(SaveManager::Load("WaveDistance", 0), wonAt + 16);

    // The towers fall silent: the next enemy walks up to the tank and the run ends.
    Grid()->StopShooting();
    for (int second = 0; second < 60 && !has("Run ended"); ++second)
        StepSeconds(1.0);
    ASSERT_TRUE(has("Run ended"));
    int endedAt = distance.GetDistance();
    // The counter may add the 1 it was waiting for after the end.
    bool reported = false;
    for (int d : {endedAt - 1, endedAt})
        reported |= lines.back() == "Run ended: wave 2, distance " + std::to_string(d) + ", coins " +
                                        std::to_string(Coins().Count()) + ", kills " + std::to_string(Kills());
    EXPECT_TRUE(reported) << lines.back();
    EXPECT_EQ(SaveManager::Load("RecordDistance", 0), 0) << "written by the results popup, not the run";
    StepSeconds(3.5); // the loop's delay after Win
    ASSERT_EQ(results.size(), 1u) << "the results popup is asked for once";
    EXPECT_EQ(results[0].Currency.Get(), &Coins());
    StepSeconds(2.0);
    EXPECT_EQ(distance.GetDistance(), endedAt) << "the world stands still after the run";
    EXPECT_EQ(SaveManager::Load("CurrentWave", 0), 1);
    EXPECT_EQ(SaveManager::Load("WaveDistance", 0), wonAt + 16);
    EXPECT_EQ(SaveManager::Load("RecordDistance", 0), endedAt) << "the results popup saw a new record";
    std::string expected = "{\"_towers\":[";
    for (int x = 0; x < 4; ++x)
        for (int y = 2; y < 4; ++y)
            expected += std::string(x + y > 2 ? "," : "") + "{\"_level\":3,\"_indexX\":" + std::to_string(x) +
                        ",\"_indexY\":" + std::to_string(y) + "}";
    EXPECT_EQ(SaveManager::LoadRaw("BoughtTowers"), expected + "]}") << "the layout the run played with";

    // The next start goes on two short of the checkpoint, one level further, with the same towers.
    EventManager::Invoke(MainEnumEvent::Restart);
    ForgetSavedProgress();
    lines.clear();
    Step(2);
    EXPECT_EQ(distance.GetDistance(), wonAt + 16 - 2);
    EXPECT_EQ(Grid()->GetTowers().size(), 8u);
    EXPECT_EQ(SceneObject::Find("Checkpoint Flag")->GetComponentInChildren<Text3D>()->GetText(), "WAVE 2");
    EventManager::Invoke(GameStatesEM::StartGame);
    Step();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Run started: wave 2, distance " + std::to_string(wonAt + 14) + ", coins " +
                            std::to_string(Coins().Count()) + ", kills " + std::to_string(Kills()));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CombatScenarioTest, TheCrosshairFollowsADragAndStopsAtTheEdgeOfItsBox)
{
    WriteAsset("Configs/CreativeConfig", R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.CreativeConfig",
        "EnableCrosshair": true})");
    OpenGame();
    Transform& target = SceneObject::Find("Crosshair")->GetTransform().Find("Target")->GetTransform();
    Vector3 from = target.GetPosition();
    // Well to the right of the box (x at most 5) and a little nearer the tank.
    Vector3 to = from + Vector3(12, 0, -2);
    Play(At(Frame() + 1) + "drag " + Point(from) + " " + Point(to) + " 10\n");
    Step(2);
    Vector3 at = target.GetPosition();
    EXPECT_NEAR(at.x, 5.0f, 1e-3f) << "held on the box's edge";
    // The finger is followed at the crosshair's screen depth, not on the ground: near, not exact.
    EXPECT_LT(at.z, from.z) << "following the finger towards the tank";
    EXPECT_GT(at.z, from.z - 3);
    EXPECT_NEAR(at.y, from.y, 1e-3f);
    EXPECT_EQ(Errors(), 0);
}
