// One run of the real game, headless: start-up, the loading scene, the game scene from data, the
// level built from its asset, play started, the run won and the results popup asked for; then a
// second run in which a bonus pick-up is tapped, its video watched and its reward paid.
#include "engine/camera/camera.h"
#include "engine/input/scripted_input.h"
#include "engine/sdk/simulated_sdk.h"
#include "engine/ui/ui_system.h"
#include "gameplay/bonuses/bonus_items.h"
#include "gameplay/bonuses/bonuses_handler.h"
#include "gameplay/bonuses/popups/bonus_popup.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_grid_handler.h"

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

    // The results popup's "restart" prepares the next run in the same scene, with a tower on the grid.
    using Keelhart::Tidewall::Runtime::Data::Towers::TowersData;
    TowersData::SetBoughtTowers({{1, 0, 0}});
    EventManager::Invoke(MainEnumEvent::Restart);
    Step();
    EXPECT_EQ(startPopups, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    level = SceneObject::Find("Tank Level");
    ASSERT_NE(level, nullptr);
    auto* grid = level->GetComponentInChildren<Keelhart::Tidewall::Runtime::Towers::TowersGridHandler>();
    ASSERT_EQ(grid->GetTowers().size(), 1u);
    EventManager::Invoke(GameStatesEM::StartGame);
    Step();

    // A pick-up drifts in within the configured delay while the SDK has a video.
    using Keelhart::Tidewall::Runtime::Bonuses::BonusItemBase;
    auto* bonuses = level->GetComponentInChildren<Keelhart::Tidewall::Runtime::Bonuses::BonusesHandler>();
    ASSERT_NE(bonuses, nullptr);
    BonusItemBase* item = nullptr;
    for (int guard = 0; guard < 60 * 26 && item == nullptr; ++guard) {
        Step();
        item = bonuses->GetComponentInChildren<BonusItemBase>();
    }
    ASSERT_NE(item, nullptr);
    Ref<BonusItemBase> pickUp(item);

    // Tapped through the camera's ray: its offer opens and the game freezes.
    Vector3 screen = Camera::GetMain()->WorldToScreenPoint(item->GetTransform().GetPosition());
    auto input = std::make_unique<ScriptedInput>();
    std::string error;
    ASSERT_TRUE(input->Parse("@" + std::to_string(world.GetTime().frameCount + 1) + " tap " +
                                 std::to_string(static_cast<int>(screen.x)) + " " +
                                 std::to_string(static_cast<int>(screen.y)),
                             error))
        << error;
    EnsureInput(world).SetSource(std::move(input));
    Step(2);
    using Keelhart::Tidewall::Runtime::Bonuses::Popups::BonusPopup;
    BonusPopup* offer = nullptr;
    for (BonusPopup* popup : level->GetComponentsInChildren<BonusPopup>(true))
        if (popup->GetBonusItem() == item) offer = popup;
    ASSERT_NE(offer, nullptr) << "the pick-up's popup is open";
    EXPECT_EQ(Time::TimeScale(), 0.0f);

    // "Watch" pressed through the UI pointer, as the window would; the simulated SDK plays the video.
    Vector3 watch = offer->GetTransform().Find("Panel/Get Button")->GetPosition();
    UiSystem& ui = UiSystem::Of(world);
    ui.SetPointer({Vector2(watch.x, watch.y), true, false, true});
    Step();
    ui.SetPointer({Vector2(watch.x, watch.y), false, true, false});
    Step();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    ASSERT_EQ(Sdk::SimulatedSdk::Of(world).GetShownAds().size(), 1u);

    int coinsBefore = coins->Count();
    int levelBefore = grid->GetTowers()[0]->GetLevel();
    auto type = item->Type();
    for (int guard = 0; guard < 60 * 3 && Time::TimeScale() != 0.0f; ++guard)
        Step();
    ASSERT_EQ(Time::TimeScale(), 0.0f) << "the watched video's payout freezes the game";
    coinsBefore = coins->Count(); // kills during the video are not the bonus's
    for (int guard = 0; guard < 60 * 3 && Time::TimeScale() == 0.0f; ++guard)
        Step();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    int coinsPaid = coins->Count() - coinsBefore; // nothing else paid while frozen
    StepSeconds(1.0);                             // the last rockets land
    using Keelhart::Tidewall::Runtime::PeltraSDKUtils::RewardType;
    int levelAfter = grid->GetTowers()[0]->GetLevel();
    if (type == RewardType::AddCoins) {
        EXPECT_EQ(coinsPaid, 50) << "level 1: 50 coins";
        EXPECT_EQ(levelAfter, levelBefore);
    } else {
        EXPECT_EQ(coinsPaid, 0);
        EXPECT_EQ(levelAfter, type == RewardType::UpgradeOne ? 5 : 6) << "one tower: +4, or 5 rockets to the top";
    }
    EXPECT_FALSE(pickUp) << "paid and gone";
    EXPECT_EQ(Errors(), 0);
}
