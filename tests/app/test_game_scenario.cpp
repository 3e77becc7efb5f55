// One run of the real game, headless: start-up, the loading scene, the game scene from data, the
// level built from its asset, play started, the run won and the results popup asked for.
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/run_events.h"

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Core::Runtime::Game::GameLogic;
using Keelhart::Core::Runtime::Levels::LevelManager;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;

namespace {

class GameScenarioTest : public GameTest {
protected:
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(GameScenarioTest, ARunFromStartUpToTheResultsPopup)
{
    int startPopups = 0;
    std::vector<CurrencyReward> results;
    EventSystem::Runtime::Core::Dispose::EventDisposal disposal;
    EventManager::Add(PopupsEnum::OpenStartGame, Delegate<>([&] { ++startPopups; })).AddTo(disposal);
    EventManager::Add<CurrencyReward>(
        PopupsEnum::OpenWinPopup, Delegate<CurrencyReward>([&](CurrencyReward reward) { results.push_back(reward); }))
        .AddTo(disposal);

    Tidewall::RegisterGame(world);
    world.Boot();
    ASSERT_EQ(SceneManager::GetActiveScene().GetName(), "Loading");

    // What the loading screen does: open the game scene named by the loading configuration.
    SceneManager::LoadScene(Keelhart::Core::Runtime::App::LoadingConfig::Instance()->GameSceneName);
    EXPECT_EQ(startPopups, 0);
    Step(); // the loop's first frame: Restart
    ASSERT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    EXPECT_EQ(startPopups, 1);
    ASSERT_NE(LevelManager::GetCurrentLevelData(), nullptr);
    EXPECT_EQ(Resources::GetPath(*LevelManager::GetCurrentLevelData()), "Levels/Level_1");
    SceneObject* level = SceneObject::Find("Tank Level");
    ASSERT_NE(level, nullptr) << "the level's template was built";
    // tank, road, fake moving, drag and drop, enemies, bullet bounds, distance display, win particles,
    // crosshair, bonuses, bonus popups, the advertising-video hand
    EXPECT_EQ(level->ChildCount(), 12u);
    EXPECT_EQ(Core::Player::PlayerStats::GetPlaysCount(), 1.0);

    EventManager::Invoke(GameStatesEM::StartGame); // the start popup closes
    ASSERT_TRUE(GameLogic::Instance()->States->IsStarted);
    StepSeconds(2.0);

    auto* coins = Resources::Load<Currency>("Currencies/Coins");
    ASSERT_NE(coins, nullptr);
    EventManager::Invoke(MainEnumEvent::Win);
    EXPECT_FALSE(GameLogic::Instance()->States->IsStarted);
    coins->SetCount(coins->Count() + 25);
    StepSeconds(2.9);
    EXPECT_TRUE(results.empty());
    StepSeconds(0.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Currency.Get(), coins);
    EXPECT_EQ(results[0].Count, 25);
    EXPECT_EQ(Core::Player::PlayerStats::GetWinsCount(), 1.0);

    // The results popup's "restart" prepares the next run in the same scene.
    EventManager::Invoke(MainEnumEvent::Restart);
    Step();
    EXPECT_EQ(startPopups, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    EXPECT_EQ(Errors(), 0);
}
