/*
 * Drives a complete game loop, built from a JSON template, with global events and simulated
 * frames, and checks what it raises, when it does so and what it saves. The fixture subscribes to
 * the loop's outgoing events before the loop is instantiated and notes them in one list, so the
 * tests can compare exact order. A typical test calls StartRun, invokes a run event such as Win,
 * steps past a configured delay and compares the noted events and rewards. Take empties the list,
 * so each comparison covers the stretch since the previous one. The last tests cover counter
 * parsing, the relay to asset events and transform roots.
 */
#include "engine/resources/template.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/game_loop/so_game_events_provider.h"
#include "gameplay/game_loop/transform_context.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/startup/run_events.h"

#include "support/game_test.h"
#include "support/sound_recorder.h"

using namespace Engine;
using Core::Player::PlayerStats;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Core::Runtime::Game::GameLogic;
using Keelhart::Core::Runtime::Levels::LevelManager;
using Keelhart::Core::Runtime::Levels::Data::LevelDataBase;
using Keelhart::Core::Runtime::Player::Logic::SinglePlayer;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using Keelhart::Modules::Saving::Runtime::SaveManager;

namespace {

// The game scene's loop objects, as a level designer lays them out.
constexpr const char* GameLoopTemplate = R"({"$type": "Engine.Template", "root": {
    "$id": 1, "name": "Game", "components": [
        {"$type": "Keelhart.Core.Runtime.Game.GameStateHandler", "$id": 2},
        {"$type": "Core.Game.InGameEarnedCurrency", "$id": 3, "ObservedCurrency": {"$asset": "Currencies/TestCoins"}},
        {"$type": "Keelhart.Core.Runtime.Game.GameLogic", "States": {"$ref": 2}, "_earned": {"$ref": 3}},
        {"$type": "Keelhart.Core.Runtime.Player.Logic.PlayerLogic"},
        {"$type": "Keelhart.Core.Runtime.Levels.Generation.Template.SimpleLevelGenerator", "$id": 4},
        {"$type": "Keelhart.Core.Runtime.Levels.LevelManager", "Generators": [{"$ref": 4}]}],
    "children": [{"name": "Player", "components": [{"$type": "Keelhart.Core.Runtime.Player.Logic.SinglePlayer"}]}]}})";

// The delays written here (1.5 s after a win, 0.5 s after a fail) let the tests step to just
// before and just after a deadline. SetUp only instantiates the loop; nothing is raised until a
// test steps the first frame, directly or through StartRun.
class GameLoopTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteAsset("Currencies/TestCoins",
                   R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency", "StartCount": 10})");
        WriteAsset("Templates/TestLevel", R"({"$type": "Engine.Template", "root": {"name": "Test Level"}})");
        WriteAsset("Levels/TestLevel", R"({"$type": "Keelhart.Core.Runtime.Levels.Data.TemplateLevelData",
            "Template": {"$asset": "Templates/TestLevel"}})");
        // With no tutorials and one main level, positions wrap around the main list, so index 1
        // builds TestLevel again and NextLevel needs no second asset.
        WriteAsset("Configs/LevelsConfig", R"({"$type": "Keelhart.Core.Runtime.Levels.Configuration.LevelsConfig",
            "Tutorial": [], "Main": [{"$asset": "Levels/TestLevel"}]})");
        WriteAsset("Configs/GameLoopDelaysConfig", R"({"$type": "Keelhart.Core.Runtime.Game.GameLoopDelaysConfig",
            "AfterWin": 1.5, "AfterLose": 0.5})");
        // The lambda copies the key pointer and not its text, which holds because string literals
        // live as long as the program.
        for (const char* key :
             {"Clear", "PrepareGame", "GeneratePlayer", "OpenStartGame", "EndGame", "OnWin", "OnFail", "OpenLosePopup"})
            EventManager::Add(key, Delegate<>([this, key] { Note(key); })).AddTo(disposal);
        // The level data is null until a level has been built, so the noted suffix tells a first
        // preparation from a repeated one.
        for (const char* key : {"PrepareLevel", "PreparePlayer"})
            EventManager::Add<LevelDataBase*>(key, Delegate<LevelDataBase*>([this, key](LevelDataBase* data) {
                                                  Note(std::string(key) + (data ? " with data" : " without data"));
                                              }))
                .AddTo(disposal);
        EventManager::Add<SinglePlayer*>("SetPlayer", Delegate<SinglePlayer*>([this](SinglePlayer* player) {
                                             Note(player ? "SetPlayer" : "SetPlayer without player");
                                         }))
            .AddTo(disposal);
        EventManager::Add<CurrencyReward>("OpenWinPopup", Delegate<CurrencyReward>([this](CurrencyReward reward) {
                                              rewards.push_back(reward);
                                              Note("OpenWinPopup");
                                          }))
            .AddTo(disposal);
        onLevelLoaded = LevelManager::LevelLoaded.Subscribe([this] { Note("LevelLoaded"); });

        // The inline template is a fallback for when the asset can't be loaded. After writing it
        // the load must be repeated, as prototype is still null.
        auto* prototype = Resources::Load<Template>("Templates/GameLoop");
        if (prototype == nullptr) {
            WriteAsset("Templates/GameLoop", GameLoopTemplate);
            prototype = Resources::Load<Template>("Templates/GameLoop");
        }
        game = prototype->Instantiate();
        coins = Resources::Load<Currency>("Currencies/TestCoins");
    }

    void Note(std::string what) { events.push_back(std::move(what)); }

    /// Events noted since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    /// Runs the first frame (Restart) and starts play as the start popup would.
    void StartRun()
    {
        // The frame has to come before StartGame, because its preparation leaves the run not
        // started. The last Take drops the preparation events, so a test's list begins with what
        // the test triggers itself.
        Step();
        EventManager::Invoke(GameStatesEM::StartGame);
        Take();
    }

    bool IsStarted() { return GameLogic::Instance()->States->IsStarted; }

    SceneObject* game = nullptr;
    Currency* coins = nullptr;
    std::vector<std::string> events;
    // Take does not clear this list, so the rewards add up over a whole test.
    std::vector<CurrencyReward> rewards;
    // Holds the subscriptions whose lambdas capture this. They must not outlive the fixture, or a
    // later event would call into a destroyed object.
    EventSystem::Runtime::Core::Dispose::EventDisposal disposal;
    Engine::Subscription<> onLevelLoaded;
};

} // namespace

// Pins the full order of one preparation, with the start popup last, when level and player are
// already there. Preparing does not start the run, yet it already counts as a play and as an
// attempt at level 0.
TEST_F(GameLoopTest, TheFirstFramePreparesARunAndOpensTheStartPopup)
{
    EXPECT_TRUE(Take().empty()) << "nothing before the first frame";
    Step();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Clear", "PrepareLevel without data", "PreparePlayer without data",
                                        "GeneratePlayer", "SetPlayer", "PrepareGame", "LevelLoaded", "OpenStartGame"}));
    EXPECT_NE(SceneObject::Find("Test Level"), nullptr);
    EXPECT_FALSE(IsStarted());
    EXPECT_EQ(SaveManager::LoadRaw("PlaysCount"), "1");
    EXPECT_EQ(SaveManager::Load("ATTEMPT_COUNT_0", 0), 1);
    EXPECT_EQ(GlobalParameters::GetDoubleLevelNumber(), 1.0);

    // Later preparations hand out the level built last and rebuild it.
    EventManager::Invoke(MainEnumEvent::Restart);
    auto second = Take();
    EXPECT_EQ(second[1], "PrepareLevel with data");
    EXPECT_EQ(SaveManager::LoadRaw("PlaysCount"), "2");
    EXPECT_EQ(SaveManager::Load("ATTEMPT_COUNT_0", 0), 2);
    // The replaced level stays in the scene until the frame ends, so a Step must come before the
    // roots are counted. The player is a child of the loop object and adds no root.
    Step();
    EXPECT_EQ(world.GetActiveScene().GetRootCount(), 2) << "the loop and one level";
    EXPECT_EQ(Errors(), 0);
}

// The first Win raises EndGame, which clears IsStarted, so the second Win finds no started run and
// is ignored. That gives one OnWin and a wins count of 1 for two invocations.
TEST_F(GameLoopTest, AWinCountsOnceAndOpensTheResultsAfterTheConfiguredDelay)
{
    SoundRecorder sounds(world);
    StartRun();
    EXPECT_TRUE(IsStarted());
    EventManager::Invoke(MainEnumEvent::Win);
    EventManager::Invoke(MainEnumEvent::Win);
    EXPECT_EQ(Take(), (std::vector<std::string>{"EndGame", "OnWin"}));
    EXPECT_EQ(PlayerStats::GetWinsCount(), 1.0);
    EXPECT_FALSE(IsStarted());

    // 1.4 s falls short of the 1.5 s delay, so neither popup nor sound may have come yet. The next
    // 0.15 s brings the total to 1.55 s, just past it.
    StepSeconds(1.4);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(sounds.Played(), "");
    StepSeconds(0.15);
    EXPECT_EQ(Take(), std::vector<std::string>{"OpenWinPopup"});
    EXPECT_EQ(sounds.Played(), "Win");
    StepSeconds(5.0);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(PlayerStats::GetWinsCount(), 1.0);
}

TEST_F(GameLoopTest, AWinOrFailWhileNoRunIsStartedDoesNothing)
{
    Step(); // the start popup is open: not started
    Take();
    EventManager::Invoke(MainEnumEvent::Win);
    EventManager::Invoke(MainEnumEvent::Fail);
    // Longer than both configured delays, so a popup scheduled by either event would have shown up
    // by now.
    StepSeconds(3.0);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PlayerStats::GetWinsCount(), 0.0);
}

// The 40 coins gained during play drop out when EndGame resets the earned amount. After that +7
// and -2 leave 5, so spending lowers the reward, and changes made after Win still count until the
// popup opens.
TEST_F(GameLoopTest, TheRewardHoldsWhatTheCurrencyGainedSinceTheRunEnded)
{
    StartRun();
    coins->SetCount(coins->Count() + 40); // during play: cleared by EndGame
    EventManager::Invoke(MainEnumEvent::Win);
    coins->SetCount(coins->Count() + 7);
    coins->SetCount(coins->Count() - 2);
    StepSeconds(1.6);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Currency.Get(), coins);
    EXPECT_EQ(rewards[0].Count, 5);
}

// Restarting a started run raises EndGame before Clear, so the run is closed before anything is
// rebuilt. A late Win or Fail then meets the same IsStarted check as an event sent before play.
// The second pass reuses the loop object and starts play from the preparation its predecessor left
// behind.
TEST_F(GameLoopTest, ARestartDuringPlayEndsTheRunSoItsWinOrFailNoLongerCounts)
{
    for (MainEnumEvent late : {MainEnumEvent::Win, MainEnumEvent::Fail}) {
        StartRun();
        EventManager::Invoke(MainEnumEvent::Restart); // the pause popup's "home"
        std::vector<std::string> restart = Take();
        ASSERT_GE(restart.size(), 2u);
        EXPECT_EQ(restart[0], "EndGame");
        EXPECT_EQ(restart[1], "Clear");
        EXPECT_FALSE(IsStarted());
        EventManager::Invoke(late);
        StepSeconds(2.0);
        EXPECT_TRUE(Take().empty()) << "no OnWin, OnFail or popup";
        EXPECT_TRUE(rewards.empty());
        EXPECT_EQ(PlayerStats::GetWinsCount(), 0.0);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameLoopTest, AFailOpensTheLosePopupAfterItsOwnDelay)
{
    SoundRecorder sounds(world);
    StartRun();
    EventManager::Invoke(MainEnumEvent::Fail);
    EXPECT_EQ(Take(), (std::vector<std::string>{"EndGame", "OnFail"}));
    // 0.55 s is past AfterLose (0.5 s) but well short of AfterWin (1.5 s), so the popup would be
    // missing here if the two delays were swapped.
    StepSeconds(0.55);
    EXPECT_EQ(Take(), std::vector<std::string>{"OpenLosePopup"});
    EXPECT_EQ(sounds.Played(), "Lose");
    EXPECT_EQ(PlayerStats::GetWinsCount(), 0.0);
}

TEST_F(GameLoopTest, TheDelayedPopupDiesWithTheLoop)
{
    StartRun();
    EventManager::Invoke(MainEnumEvent::Win);
    Destroy(game);
    StepSeconds(2.0);
    EXPECT_TRUE(rewards.empty());
    EventManager::Invoke(MainEnumEvent::Restart);
    // The list still holds EndGame and OnWin from the Win above, because Take was not called. The
    // check therefore looks for Clear, the first event of a preparation, instead of expecting an
    // empty list.
    EXPECT_TRUE(std::find(events.begin(), events.end(), "Clear") == events.end()) << "unsubscribed when destroyed";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameLoopTest, NextLevelAdvancesTheLevelAndPreparesAgain)
{
    StartRun();
    EventManager::Invoke(MainEnumEvent::NextLevel);
    EXPECT_EQ(LevelManager::GetLastOpenedLevelIndex(), 1);
    EXPECT_EQ(LevelManager::GetCurrentLevelIndex(), 1);
    EXPECT_EQ(Take().back(), "OpenStartGame");
    // The attempt key ends in the level index, so moving from level 0 to level 1 begins a separate
    // count at 1.
    EXPECT_EQ(SaveManager::Load("ATTEMPT_COUNT_1", 0), 1) << "attempts count per level";
}

TEST_F(GameLoopTest, PauseToggles)
{
    StartRun();
    EventManager::Invoke(MainEnumEvent::Pause);
    EXPECT_TRUE(GameLogic::Instance()->States->IsPaused);
    EventManager::Invoke(MainEnumEvent::Pause);
    EXPECT_FALSE(GameLogic::Instance()->States->IsPaused);
}

// Counters are stored as text, so reading one can fail. "2.5" reads as 2.5, while "1,5" is
// rejected as a whole instead of being cut to 1; rejected text gives 0 and one warning. A start
// then adds 1 to that 0 and overwrites the damaged text.
TEST_F(GameLoopTest, SavedCounterTextsAreReadWithoutTheLocaleAndBadOnesCountAsZero)
{
    struct Case {
        const char* stored;
        double read;
        bool warned;
    };
    for (Case c : {Case{"41", 41, false}, Case{"2.5", 2.5, false}, Case{"1,5", 0, true}, Case{"lots", 0, true},
                   Case{"", 0, true}}) {
        SaveManager::Save(PlayerStats::PlaysCountKey, std::string(c.stored));
        log.Clear();
        EXPECT_EQ(PlayerStats::GetPlaysCount(), c.read) << c.stored;
        EXPECT_EQ(log.Count(LogLevel::Warning, "PlaysCount"), c.warned ? 1 : 0) << c.stored;
    }
    SaveManager::Save(PlayerStats::PlaysCountKey, std::string("garbage"));
    Step(); // a start with a damaged counter still prepares the run
    EXPECT_EQ(SaveManager::LoadRaw("PlaysCount"), "1");
    PlayerStats::SetWinsCount(2.5);
    EXPECT_EQ(SaveManager::LoadRaw("WinsCount"), "2.5");
}

// Follows StartGame from the global event to a VoidEvent asset and its listener. Only _gameStarted
// is assigned, so EndGame also exercises a provider slot without an asset, which must be skipped
// without an error.
TEST_F(GameLoopTest, TheRunStateReachesTheAssetEvents)
{
    struct Counter : Utils::SO::Events::IGameEventListener<Utils::SO::Events::Void> {
        int calls = 0;
        void OnEventInvoked(Utils::SO::Events::Void) override { ++calls; }
    } started;
    WriteAsset("Events/Started", R"({"$type": "Utils.SO.Events.VoidEvent"})");
    WriteAsset("Templates/Provider", R"({"$type": "Engine.Template", "root": {"name": "Provider", "components": [
        {"$type": "Keelhart.Core.Runtime.Game.GameStateHandler"},
        {"$type": "Core.Game.Events.SoGameEventsProvider", "_gameStarted": {"$asset": "Events/Started"}}]}})");
    auto* event = Resources::Load<Utils::SO::Events::VoidEvent>("Events/Started");
    ASSERT_NE(event, nullptr);
    // The listener is registered by reference and is a local, so it has to be unregistered before
    // the test returns.
    event->RegisterListener(started);
    SceneObject& object = *Resources::Load<Template>("Templates/Provider")->Instantiate();
    auto& handler = *object.GetComponent<Keelhart::Core::Runtime::Game::GameStateHandler>();
    int ended = 0;
    handler.Ended.Add([&] { ++ended; });
    EventManager::Invoke(GameStatesEM::StartGame);
    EXPECT_TRUE(handler.IsStarted);
    EXPECT_EQ(started.calls, 1);
    EventManager::Invoke(GameStatesEM::EndGame);
    EXPECT_FALSE(handler.IsStarted);
    EXPECT_EQ(ended, 1);
    object.SetActive(false);
    EventManager::Invoke(GameStatesEM::StartGame);
    EXPECT_EQ(started.calls, 1) << "a disabled provider relays nothing";
    event->UnregisterListener(started);
    EXPECT_EQ(Errors(), 0) << "the unassigned end event is skipped";
}

// The router returns null while no global provider exists, but that answer is not final: the same
// router finds the provider added later. A local provider names its own transform and leaves the
// router's answer unchanged.
TEST_F(GameLoopTest, TransformContextsNameTheirRoots)
{
    using namespace Keelhart::Common::Runtime::Api::Context;
    auto& router = SceneObject::Create("router").AddComponent<GlobalTransformContextRouter>();
    EXPECT_EQ(router.GetRoot(), nullptr);
    auto& global = SceneObject::Create("global").AddComponent<GlobalTransformContextProvider>();
    auto& local = SceneObject::Create("local").AddComponent<LocalTransformContextProvider>();
    EXPECT_EQ(router.GetRoot(), &global.GetTransform());
    EXPECT_EQ(local.GetRoot(), &local.GetTransform());
}
