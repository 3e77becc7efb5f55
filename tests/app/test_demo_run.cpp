// The shipped demo run, end to end and headless: the real assets, a fresh data folder and the demo
// script played into the input as the runner plays it. The run wins a level and is lost, the
// results popup pays the level coins and the watched video's multiplier, the saved keys hold what
// the run produced, and the next start of the game puts the saved towers back on their cells.
#include "engine/application.h"
#include "engine/input/scripted_input.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "engine/sdk/simulated_sdk.h"
#include "gameplay/pendulum/pendulum_handler.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/run/distance_holder.h"
#include "gameplay/run/level_handler.h"
#include "gameplay/run/run_report.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "services/economy/currency.h"
#include "services/save/save_manager.h"
#include "ui/popups/game/win_popup.h"
#include "ui/screens/base_screen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "app/runner.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::Tidewall::Runtime::Data::ProgressData;
using Keelhart::Tidewall::Runtime::Data::Towers::TowerCellData;
using Keelhart::Tidewall::Runtime::Data::Towers::TowersData;
using Keelhart::UI::Popups::Abstract::Popup;

namespace {

class DemoRunTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        savedDataPath = Application::PersistentDataPath();
        ASSERT_FALSE(data.path.empty());
        Application::SetPersistentDataPath(data.path);
        Prefs::SetStore(nullptr); // the preference file in the data folder, as the game opens it
        RunReport::Raised.Add(Delegate<const RunEventInfo&>([this](const RunEventInfo& e) {
            events.push_back(e);
            lines.push_back(e.ToString());
            times.push_back(world.GetTime().time);
        }));
        popupLines = Core::UI::Screens::Base::BaseScreen::PopupOpened.Subscribe(Delegate<Popup*>([this](Popup* popup) {
            std::string name = popup->GetSceneObject().GetName();
            lines.push_back("Popup opened: " + name);
            times.push_back(world.GetTime().time);
            popup->GetCallbacks().Closed.AddListener(Delegate<>([this, name] {
                lines.push_back("Popup closed: " + name);
                times.push_back(World::Current().GetTime().time);
            }));
        }));
    }
    void TearDown() override
    {
        RunReport::Raised.Clear();
        Startup::Clear();
        GameTest::TearDown();
        Prefs::SetStore(std::make_unique<MemoryPrefsStore>()); // closes the file before its folder goes
        Application::SetPersistentDataPath(savedDataPath);
    }

    /// Starts the game as the runner does, with the demo script (the SDK's videos watched).
    void StartGame(World& into, bool withScript)
    {
        Tidewall::RegisterGame(into);
        std::string error;
        ASSERT_TRUE(SaveManager::Initialize(error)) << error;
        Sdk::SimulatedSdkOverrides sdk;
        sdk.videoWatched = true;
        Sdk::SimulatedSdk::Of(into).Override(sdk);
        if (withScript) {
            auto script = std::make_unique<ScriptedInput>();
            ASSERT_TRUE(script->LoadFile((Application::DataPath() / "Demo/demo_run.txt").string(), error)) << error;
            Tidewall::PlayScriptedInput(into, std::move(script));
        }
        into.Boot();
    }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    int Count(RunEventKind kind) const
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](auto& e) { return e.kind == kind; }));
    }
    const RunEventInfo* Last(RunEventKind kind) const
    {
        auto found = std::find_if(events.rbegin(), events.rend(), [&](auto& e) { return e.kind == kind; });
        return found == events.rend() ? nullptr : &*found;
    }
    static Currency& Coins() { return *Resources::Load<Currency>("Currencies/Coins"); }
    static Towers::TowersGridHandler* Grid()
    {
        SceneObject* level = SceneObject::Find("Tank Level");
        return level ? level->GetComponentInChildren<Towers::TowersGridHandler>() : nullptr;
    }
    /// The grid's towers as saved: level, column, row, in cell order.
    static std::vector<std::array<int, 3>> Layout()
    {
        std::vector<std::array<int, 3>> layout;
        for (Towers::TowerCell* cell : Grid()->GetCellsAll())
            if (cell->HasTower()) layout.push_back({cell->GetLevel(), cell->IndexX, cell->IndexY});
        return layout;
    }

    TempFolder data;
    std::filesystem::path savedDataPath;
    std::vector<RunEventInfo> events;
    std::vector<std::string> lines;
    std::vector<double> times; // game seconds of each line
    Subscription<Popup*> popupLines;
};

} // namespace

TEST_F(DemoRunTest, TheDemoScriptWinsALevelLosesTheRunIsPaidAndTheNextStartBringsTheTowersBack)
{
    StartGame(world, true);
    const int coinsPerLevel = Configurations::LevelRewardConfig::Instance()->CoinsPerLevel;

    // Played frame by frame until the results popup has closed; the coins are read as it pays.
    int coinsAtEnd = -1, levelCoins = -1, levelAtEnd = 0, mergedSeen = 0, distance = -1;
    float multiplier = 0.0f; // the pendulum's last selected value
    for (int frame = 0; frame < 60 * 300 && !Has("Popup closed: WinPopup"); ++frame) {
        Step();
        if (Grid() != nullptr) {
            auto layout = Layout();
            mergedSeen = std::max(mergedSeen, static_cast<int>(std::count_if(layout.begin(), layout.end(),
                                                                             [](auto& t) { return t[0] >= 2; })));
        }
        if (coinsAtEnd < 0 && Count(RunEventKind::RunEnded) == 1) {
            coinsAtEnd = Coins().Count();
            levelAtEnd = ProgressData::GetCurrentLevel();
        } else if (coinsAtEnd >= 0 && levelCoins < 0 && Coins().Count() != coinsAtEnd) {
            levelCoins = Coins().Count() - coinsAtEnd;
        }
        if (distance < 0 && Has("Popup opened: WinPopup"))
            distance = Resources::Load<DistanceHolder>("Data/DistanceHolder")->GetDistance();
        if (SceneObject* results = SceneObject::Find("WinPopup"))
            multiplier = results->GetComponent<Core::UI::Popups::WinPopup>()->_pendulumHandler->Multiplier;
    }
    std::string story;
    for (size_t i = 0; i < lines.size(); ++i)
        story += std::to_string(static_cast<int>(times[i])) + " s: " + lines[i] + "\n";
    SCOPED_TRACE(story);
    ASSERT_TRUE(Has("Popup closed: WinPopup")) << "the demo reaches the end of the results popup";

    // Terms, tutorial and start popup, one run: a level won (towers bought and merged), then the loss.
    EXPECT_TRUE(Has("Popup closed: LicensePopup"));
    EXPECT_TRUE(Has("Popup closed: TutorialPopup"));
    EXPECT_EQ(Count(RunEventKind::RunStarted), 1);
    EXPECT_EQ(Count(RunEventKind::RunEnded), 1);
    const int won = Count(RunEventKind::LevelWon);
    ASSERT_GE(won, 1);
    EXPECT_LT(std::find_if(events.begin(), events.end(), [](auto& e) { return e.kind == RunEventKind::LevelWon; }) -
                  events.begin(),
              Last(RunEventKind::RunEnded) - events.data());
    EXPECT_GE(mergedSeen, 1) << "a merged tower stood on the grid";
    EXPECT_GE(TowersData::GetSpawnedCount(), 2) << "towers were bought";
    EXPECT_TRUE(Has("Popup opened: WinPopup"));

    // The results popup paid the level coins first, then the watched video's multiplier on top.
    EXPECT_EQ(levelAtEnd, won + 1);
    EXPECT_EQ(levelCoins, coinsPerLevel * levelAtEnd);
    EXPECT_GT(multiplier, 1.0f);
    const int coins = coinsAtEnd + levelCoins + static_cast<int>(multiplier * static_cast<float>(levelCoins));
    EXPECT_EQ(Coins().Count(), coins) << "the multiplier is paid after the video";

    // The saved keys hold the run.
    EXPECT_GE(distance, Last(RunEventKind::RunEnded)->distance);
    EXPECT_EQ(SaveManager::Load("CurrentWave", -1), won);
    EXPECT_EQ(SaveManager::Load("WaveDistance", -1),
              Last(RunEventKind::LevelWon)->distance + LevelHandler::NewWaveDistanceOffset);
    EXPECT_EQ(SaveManager::Load("RecordDistance", -1), distance) << "a first run is a record";
    EXPECT_EQ(SaveManager::Load("Currency." + Coins().GetName(), -1), coins);
    std::vector<std::array<int, 3>> layout = Layout();
    ASSERT_FALSE(layout.empty());
    nlohmann::json saved = nlohmann::json::parse(SaveManager::LoadRaw("BoughtTowers"));
    std::vector<std::array<int, 3>> savedLayout;
    for (const auto& tower : saved.at("_towers"))
        savedLayout.push_back(
            {tower.at("_level").get<int>(), tower.at("_indexX").get<int>(), tower.at("_indexY").get<int>()});
    EXPECT_EQ(savedLayout, layout);
    EXPECT_EQ(Errors(), 0);

    // The next start: a fresh world on the same data folder, the towers back on their cells.
    popupLines = {};
    RunReport::Raised.Clear();
    Startup::Clear();
    StaticState::ResetAll();
    Prefs::SetStore(nullptr);
    {
        World next;
        StartGame(next, false);
        for (int frame = 0; frame < 60 * 10 && (Grid() == nullptr || Grid()->GetTowers().empty()); ++frame)
            next.Frame(Dt);
        ASSERT_NE(Grid(), nullptr);
        EXPECT_EQ(Layout(), layout);
        for (Towers::TowerCell* cell : Grid()->GetCellsAll()) {
            if (cell->HasTower()) {
                EXPECT_EQ(cell->GetTower()->GetTransform().GetPosition(), cell->GetTransform().GetPosition());
            }
        }
        EXPECT_EQ(Coins().Count(), coins);
        EXPECT_EQ(ProgressData::GetRecordDistance(), distance);
        Startup::Clear();
    }
    EXPECT_EQ(Errors(), 0);
}
