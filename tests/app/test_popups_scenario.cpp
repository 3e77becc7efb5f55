// The road of one run through the real popups, headless, from the default start on a fresh install:
// the loading screen, the terms accepted and the tutorial ended by scripted taps, the start popup
// closed by a scripted tap, a run played to its end, the results popup with
// its reward, the multiplier swung again after a skipped video and paid after a watched one, and the
// next run prepared in the same scene.
#include "engine/input/scripted_input.h"
#include "engine/sdk/simulated_sdk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "gameplay/pendulum/pendulum_handler.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/run/distance_holder.h"
#include "gameplay/run/run_report.h"
#include "gameplay/startup/level_configs.h"
#include "services/economy/currency.h"
#include "services/save/save_manager.h"
#include "ui/popups/game/simple_popups.h"
#include "ui/popups/game/win_popup.h"
#include "ui/screens/base_screen.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "support/game_test.h"
#include "support/ui_taps.h"

using namespace Engine;
using Core::UI::Popups::WinPopup;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::Tidewall::Runtime::DistanceHolder;
using Keelhart::Tidewall::Runtime::RunEventInfo;
using Keelhart::Tidewall::Runtime::RunReport;
using Keelhart::UI::Popups::Abstract::Popup;
using Keelhart::UI::Popups::DifferentPopups::StartGamePopup;

namespace {

class PopupsScenarioTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        RunReport::Raised.Add(
            Delegate<const RunEventInfo&>([this](const RunEventInfo& e) { lines.push_back(e.ToString()); }));
        // What the runner prints of the popups.
        popupLines = Core::UI::Screens::Base::BaseScreen::PopupOpened.Subscribe(Delegate<Popup*>([this](Popup* popup) {
            std::string name = popup->GetSceneObject().GetName();
            lines.push_back("Popup opened: " + name);
            popup->GetCallbacks().Closed.AddListener(
                Delegate<>([this, name] { lines.push_back("Popup closed: " + name); }));
        }));
    }
    void TearDown() override
    {
        RunReport::Raised.Clear();
        Startup::Clear();
        GameTest::TearDown();
    }

    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool HasStart(const std::string& start) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
    }
    /// Steps frames until `done` or `seconds` of game time have passed; true when done.
    bool StepUntil(const std::function<bool()>& done, double seconds)
    {
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame)
            Step();
        return done();
    }
    /// A scripted tap at the centre of `object`'s rect through the player's input, then 3 frames.
    void Tap(const SceneObject& object)
    {
        ASSERT_TRUE(TestTaps::ScheduleTap(world, object));
        Step(3);
    }
    void Tap(int x, int y)
    {
        ASSERT_TRUE(TestTaps::ScheduleTap(world, x, y));
        Step(3);
    }
    static Currency& Coins() { return *Resources::Load<Currency>("Currencies/Coins"); }

    std::vector<std::string> lines;
    Subscription<Popup*> popupLines;
};

} // namespace

TEST_F(PopupsScenarioTest, FromTheLoadingScreenThroughTheStartAndResultsPopupsToTheNextRun)
{
    Tidewall::RegisterGame(world);
    Sdk::SimulatedSdk& sdk = Sdk::SimulatedSdk::Of(world);
    world.Boot();
    ASSERT_EQ(SceneManager::GetActiveScene().GetName(), "Loading");
    Sdk::SimulatedSdkSettings settings = sdk.GetSettings();
    settings.videoWatched = false;
    settings.adSeconds = 0.5f;
    sdk.SetSettings(settings);

    // The loading screen hands over to the game scene, whose loop asks for the start popup; on a
    // fresh install the flow graph puts the terms over it.
    ASSERT_TRUE(StepUntil([] { return StartGamePopup::Instance() != nullptr; }, 10));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    StepSeconds(0.5);
    EXPECT_EQ(lines, (std::vector<std::string>{"Popup opened: StartGamePopup", "Popup opened: LicensePopup"}));
    Tap(SceneObject::Find("LicensePopup")->GetTransform().Find("Body/Panel/Accept Button")->GetSceneObject());
    EXPECT_EQ(SaveManager::Load("LicenseAccept", 0), 1);
    ASSERT_TRUE(StepUntil([&] { return Has("Popup opened: TutorialPopup"); }, 1));
    StepSeconds(0.5);
    Tap(540, 200); // the tutorial ends on a tap
    ASSERT_TRUE(StepUntil([&] { return Has("Popup closed: TutorialPopup"); }, 1));
    StepSeconds(0.5);
    EXPECT_FALSE(HasStart("Run started")) << "the run waits for the player";

    // A tap on the start popup's background starts the run once the popup has gone.
    size_t before = lines.size();
    Tap(540, 200);
    ASSERT_TRUE(StepUntil([&] { return HasStart("Run started"); }, 2));
    ASSERT_GE(lines.size(), before + 2);
    EXPECT_EQ(lines[before], "Popup closed: StartGamePopup");
    const int startCoins = Coins().StartCount; // a fresh install's balance
    EXPECT_EQ(lines[before + 1], "Run started: wave 1, distance -2, coins " + std::to_string(startCoins) + ", kills 0");

    // No towers, no coins: the first enemy walks up to the tank; the results popup follows.
    ASSERT_TRUE(StepUntil([&] { return Has("Popup opened: WinPopup"); }, 90));
    EXPECT_TRUE(HasStart("Run ended: wave 1"));
    auto* winObject = SceneObject::Find("WinPopup");
    ASSERT_NE(winObject, nullptr);
    Ref<WinPopup> win(winObject->GetComponent<WinPopup>());
    StepSeconds(0.5);
    int distance = Resources::Load<DistanceHolder>("Data/DistanceHolder")->GetDistance();
    EXPECT_GT(distance, 20);
    EXPECT_EQ(SaveManager::Load("RecordDistance", 0), distance) << "a first run is a record";
    EXPECT_EQ(win->_newRecordLabel->GetText(), "NEW RECORD!");
    const int levelCoins = Keelhart::Tidewall::Runtime::Configurations::LevelRewardConfig::Instance()->CoinsPerLevel;
    EXPECT_EQ(Coins().Count(), startCoins + levelCoins) << "the level coins (level 1) are paid at once";

    // Stopping the arrow asks for the video; the player skips it and the arrow swings again.
    Button& stop = *win->_pendulumHandler->_button;
    Tap(stop.GetSceneObject());
    EXPECT_FALSE(stop.interactable);
    StepSeconds(1.0);
    EXPECT_TRUE(stop.interactable) << "swinging again after the skipped video";
    EXPECT_EQ(Coins().Count(), startCoins + levelCoins);
    EXPECT_TRUE(win) << "still open";

    // The second time the video is watched: the multiplier is paid on top, then the next run.
    settings.videoWatched = true;
    sdk.SetSettings(settings);
    before = lines.size();
    Tap(stop.GetSceneObject());
    float multiplier = win->_pendulumHandler->Multiplier;
    EXPECT_GT(multiplier, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return Coins().Count() > startCoins + levelCoins; }, 2));
    EXPECT_EQ(Coins().Count(), startCoins + levelCoins + static_cast<int>(multiplier * static_cast<float>(levelCoins)));
    ASSERT_TRUE(StepUntil([&] { return !win; }, 30)) << "closes once the reward counter arrives";
    ASSERT_TRUE(StepUntil([&] { return Has("Popup closed: WinPopup") && StartGamePopup::Instance(); }, 2));
    std::vector<std::string> tail(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
    // Restart comes first (the next start popup opens), then the results popup hides and closes.
    EXPECT_EQ(tail, (std::vector<std::string>{"Popup opened: StartGamePopup", "Popup closed: WinPopup"}));

    // The next run is prepared in the same scene, from the saved progress.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    ForgetSavedProgress();
    EXPECT_EQ(Keelhart::Tidewall::Runtime::Data::ProgressData::GetRecordDistance(), distance);
    Tap(540, 200);
    auto runs = [&] {
        std::vector<std::string> started;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(started),
                     [](const std::string& l) { return l.starts_with("Run started"); });
        return started;
    };
    ASSERT_TRUE(StepUntil([&] { return runs().size() == 2; }, 2));
    EXPECT_EQ(runs()[1], "Run started: wave 1, distance -2, coins " + std::to_string(Coins().Count()) + ", kills 0");
    EXPECT_EQ(Errors(), 0);
}
