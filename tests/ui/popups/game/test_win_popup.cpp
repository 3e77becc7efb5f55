// The results popup on its shipped template: the level coins, the record, the multiplier paid after
// a rewarded video, the automatic exit and the ways out.
#include "engine/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/pendulum/pendulum_handler.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/run/distance_holder.h"
#include "services/economy/currency.h"
#include "ui/counters/digital_counter.h"
#include "ui/popups/game/win_popup.h"

#include <algorithm>

#include "game_popups_fixture.h"

using namespace GamePopupTests;
using Core::UI::Popups::WinPopup;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using Keelhart::Tidewall::Runtime::DistanceHolder;
using Keelhart::Tidewall::Runtime::Data::ProgressData;
using namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils;

namespace {

// Opens the popup and answers it through the game's own events. The order matters: Prepare sets
// the reward config, wave, record and distance, then OpenResults opens the popup on that state,
// then StopPendulum and VideoResult play the player and the ad service.
class WinPopupTest : public GamePopupsTest {
protected:
    // Not zero, so that a payment that replaced the balance would show: with 7 level coins the
    // balance must be 107, not 7.
    static constexpr int StartCoins = 100;

    void SetUp() override
    {
        GamePopupsTest::SetUp();
        Coins().SetCount(StartCoins);
    }
    // Both rely on Load returning the same object for the same path, which is how the count set in
    // SetUp and the popup's payments meet in one balance.
    static Currency& Coins() { return *Engine::Resources::Load<Currency>("Currencies/Coins"); }
    static Currency& LevelCoins() { return *Engine::Resources::Load<Currency>("Currencies/LevelCoins"); }

    /// The run's state before the popup opens.
    void Prepare(int coinsPerLevel, int wave, int record, int distance)
    {
        WriteAsset("Configs/LevelRewardConfig",
                   R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.LevelRewardConfig", "CoinsPerLevel": )" +
                       std::to_string(coinsPerLevel) + "}");
        ProgressData::SetCurrentWave(wave);
        ProgressData::SetRecordDistance(record);
        Engine::Resources::Load<DistanceHolder>("Data/DistanceHolder")->SetDistance(distance);
    }
    /// Opens the popup as the game loop does and lets it show (0.2 s fade).
    WinPopup& OpenResults(int runCoins = 25)
    {
        // The run's coins are only displayed here: with 25 run coins and 7 level coins the balance
        // goes from 100 to 107, not to 132.
        EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, CurrencyReward(&Coins(), runCoins));
        WinPopup* popup = Open<WinPopup>();
        EXPECT_NE(popup, nullptr);
        StepSeconds(0.3);
        return *popup;
    }
    // The multiplier is written after the press, replacing whatever the swing stopped on with a
    // fixed value. The popup uses it only when the video result arrives, so the later write still
    // counts.
    static void StopPendulum(WinPopup& popup, float multiplier)
    {
        popup._pendulumHandler->_button->Press();
        popup._pendulumHandler->Multiplier = multiplier;
    }
    // Plays the ad service's answer; no video is involved, and type and success can be combined
    // freely.
    static void VideoResult(RewardType type, bool success)
    {
        EventManager::Invoke<RewardedVideoResult>(PeltraSDKEvents::AdsRewardedVideoResult,
                                                  RewardedVideoResult{type, success, {}});
    }
    int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

// The expected values follow from the inputs. levelCoins is coinsPerLevel times (wave + 1), as
// waves count from 0: 50 at wave 2 gives 150. multiplied is levelCoins times multiplier as a whole
// number: 7 times 1.5 is 10.5 and pays 10. newRecord needs a distance strictly above the record,
// so 10 against 10 is false.
struct PaidCase {
    const char* name;
    int coinsPerLevel, wave, record, distance;
    float multiplier;
    int levelCoins, multiplied;
    bool newRecord;
};

class WinPopupPaysTest : public WinPopupTest, public ::testing::WithParamInterface<PaidCase> {};

} // namespace

// The balance moves twice. In the first case it goes from 100 to 107 on opening, stays there while
// the video is pending, and reaches 117 after it: the multiplied amount comes on top of the level
// coins and does not replace them.
TEST_P(WinPopupPaysTest, TheLevelCoinsAtOnceTheRecordAndTheMultiplierAfterAWatchedVideo)
{
    const PaidCase& c = GetParam();
    Prepare(c.coinsPerLevel, c.wave, c.record, c.distance);
    WinPopup& popup = OpenResults(25);
    EXPECT_EQ(popup.GetSceneObject().GetName(), "WinPopup");
    EXPECT_EQ(popup._cointsCount->GetText(), "25") << "the run's own coins";
    EXPECT_EQ(LevelCoins().Count(), c.levelCoins);
    EXPECT_EQ(Coins().Count(), StartCoins + c.levelCoins) << "the level coins are paid at once";
    EXPECT_EQ(popup._newRecordLabel->GetText(), c.newRecord ? "NEW RECORD!" : "");
    EXPECT_EQ(ProgressData::GetRecordDistance(), c.newRecord ? c.distance : c.record);
    EXPECT_FALSE(popup._noThanksButton->IsActiveSelf());
    // OpenResults has already spent 0.3 s, so this check falls at 4.8 s and the next at 5.1 s, on
    // either side of the 5 s mark.
    StepSeconds(4.5);
    EXPECT_FALSE(popup._noThanksButton->IsActiveSelf());
    StepSeconds(0.3);
    EXPECT_TRUE(popup._noThanksButton->IsActiveSelf()) << "no thanks shows after 5 s";

    StopPendulum(popup, c.multiplier);
    EXPECT_EQ(events, (Journal{"HandClick", "AdsShowReward MultiplyCoins"}));
    EXPECT_EQ(Coins().Count(), StartCoins + c.levelCoins) << "nothing more before the video";
    VideoResult(RewardType::MultiplyCoins, true);
    EXPECT_EQ(Coins().Count(), StartCoins + c.levelCoins + c.multiplied);
    EXPECT_FALSE(popup._noThanksButton->IsActiveSelf()) << "hidden for good once paid";
    EXPECT_EQ(popup._rewardCoinsCounter->GetTargetValue(), c.multiplied) << "the counter rolls to the paid amount";
    EXPECT_EQ(Count("Restart"), 0) << "the close waits for the counter";

    // The popup is destroyed after its close, so the counter is held by a Ref that can be tested
    // before it is read.
    Engine::Ref<Core::UI::Counters::DigitalCounter> counter = popup._rewardCoinsCounter;
    // Stops at the frame that raises Restart, while the popup is still hiding and the counter can
    // be read. The limit of 900 frames turns a close that never comes into a failure instead of an
    // endless loop.
    for (int frame = 0; frame < 60 * 15 && Count("Restart") == 0; ++frame)
        Step();
    ASSERT_TRUE(counter) << "the popup is still hiding";
    EXPECT_EQ(counter->GetCurrentValue(), c.multiplied) << "closed when the counter arrived";
    EXPECT_EQ(events, (Journal{"HandClick", "AdsShowReward MultiplyCoins", "Restart"}));
    StepSeconds(0.5);
    EXPECT_EQ(Open<WinPopup>(), nullptr) << "closed";
    EXPECT_EQ(Errors(), 0);
}

// 1.9f is 1.89999998: 1899.99998 in double precision, 1900 once rounded to single precision.
INSTANTIATE_TEST_SUITE_P(Cases, WinPopupPaysTest,
                         ::testing::Values(PaidCase{"OneAndAHalfOnSeven", 7, 0, 0, 10, 1.5f, 7, 10, true},
                                           PaidCase{"DistanceEqualToTheRecord", 7, 0, 10, 10, 2.0f, 7, 14, false},
                                           PaidCase{"BelowTheRecord", 50, 2, 300, 120, 3.0f, 150, 450, false},
                                           PaidCase{"SinglePrecision", 500, 1, 5, 6, 1.9f, 1000, 1900, true},
                                           PaidCase{"NoLevelCoins", 0, 4, 0, 3, 5.0f, 0, 0, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The three results cover a failed video for the right reward, a watched one for another reward,
// and a failed one for another reward. None may pay, and each must leave the popup ready for
// another try.
TEST_F(WinPopupTest, AnyOtherVideoResultSwingsThePendulumAgainAndMovesNoCoins)
{
    Prepare(10, 0, 0, 1);
    WinPopup& popup = OpenResults();
    // The stop button's interactable flag serves as the sign of the pendulum's state: false while
    // stopped, true while swinging.
    Engine::Button& stop = *popup._pendulumHandler->_button;
    struct Case {
        RewardType type;
        bool success;
    };
    for (Case c : {Case{RewardType::MultiplyCoins, false}, Case{RewardType::AddCoins, true},
                   Case{RewardType::UpgradeOne, false}}) {
        SCOPED_TRACE(Engine::EnumName(c.type) + (c.success ? " watched" : " skipped"));
        events.clear();
        StopPendulum(popup, 3.0f);
        EXPECT_FALSE(stop.interactable) << "stopped";
        VideoResult(c.type, c.success);
        EXPECT_TRUE(stop.interactable) << "swinging again";
        EXPECT_EQ(Coins().Count(), StartCoins + 10);
        EXPECT_EQ(events, (Journal{"HandClick", "AdsShowReward MultiplyCoins"}));
    }
    // The player can still take the multiplier.
    StopPendulum(popup, 2.0f);
    VideoResult(RewardType::MultiplyCoins, true);
    // 100 at the start, 10 level coins and 10 times 2.0 for the video make 130; the three earlier
    // rounds added nothing.
    EXPECT_EQ(Coins().Count(), StartCoins + 10 + 20);
    // Stopping the pendulum again asks for no more videos.
    events.clear();
    // The pendulum is resumed by hand here, because the press is meant to reach a popup that has
    // already paid. The click is still reported, but no second video is requested.
    popup._pendulumHandler->Resume();
    popup._pendulumHandler->_button->Press();
    EXPECT_EQ(events, (Journal{"HandClick"}));
}

TEST_F(WinPopupTest, TheAutomaticExitLeavesForTheNextLevelUnlessTheMultiplierWasChosen)
{
    Prepare(10, 0, 0, 1);
    struct Case {
        const char* name;
        double stopPendulumAt; // seconds after the open; negative: never
        Journal expected;
    };
    for (const Case& c : {Case{"untouched", -1, {"NextLevel"}},
                          Case{"stopped at 1 s", 1.0, {"HandClick", "AdsShowReward MultiplyCoins"}}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        double level = GlobalParameters::GetDoubleLevelNumber();
        // Opened directly on the screen, not through OpenResults, because _needExitTime has to be
        // set in the opener's callback, before the popup starts.
        auto* popup = screen->OpenPopup<WinPopup>(
            "WinPopup",
            [](WinPopup* opened) {
                opened->_needExitTime = true;
                opened->Initialize(CurrencyReward(&Coins(), 0));
            },
            nullptr, true);
        Engine::Ref<WinPopup> alive(popup);
        Step();
        if (c.stopPendulumAt >= 0) {
            StepSeconds(c.stopPendulumAt);
            StopPendulum(*popup, 2.0f);
        }
        // Brings both cases to the same moment. The max turns the -1 of the untouched case into 0,
        // so it waits 1.95 s, while the other waits 0.95 s after its 1.0 s.
        StepSeconds(1.95 - std::max(c.stopPendulumAt, 0.0));
        EXPECT_EQ(Count("NextLevel"), 0) << "not before 2 s";
        StepSeconds(3.0);
        EXPECT_EQ(events, c.expected);
        // The level number goes up by one only when the automatic exit ran; a popup whose pendulum
        // was stopped must not advance it.
        EXPECT_EQ(GlobalParameters::GetDoubleLevelNumber(), level + (c.stopPendulumAt < 0 ? 1 : 0));
        EXPECT_EQ(!alive, c.stopPendulumAt < 0) << "the exit closed the popup";
        // The popup that stayed is closed by hand, so that no case leaves one open.
        if (alive) alive->NextLevel();
        StepSeconds(0.5);
    }
}

TEST_F(WinPopupTest, ItsWayOutActsOnceAndIsIgnoredWhileItCloses)
{
    Prepare(10, 0, 0, 1);
    struct Case {
        const char* name;
        // Plain function pointers are enough because the lambdas below capture nothing; the
        // helpers they call are static.
        std::vector<void (*)(WinPopup&)> presses;
        Journal expected;
        double levels;
    };
    auto next = [](WinPopup& p) { p.NextLevel(); };
    auto restart = [](WinPopup& p) { p.RestartLevel(); };
    auto paid = [](WinPopup& p) {
        StopPendulum(p, 2.0f);
        VideoResult(RewardType::MultiplyCoins, true);
    };
    // In each case the first action decides and the later ones add nothing. Restart reports a
    // HandClick and next does not; in the paid case the HandClick comes from stopping the
    // pendulum, and Restart follows by itself.
    for (const Case& c : {Case{"next twice", {next, next, restart}, {"NextLevel"}, 1},
                          Case{"restart twice", {restart, restart, next}, {"HandClick", "Restart"}, 0},
                          Case{"paid, then the buttons",
                               {paid, next, restart},
                               {"HandClick", "AdsShowReward MultiplyCoins", "Restart"},
                               0}}) {
        SCOPED_TRACE(c.name);
        double level = GlobalParameters::GetDoubleLevelNumber();
        WinPopup& popup = OpenResults();
        // Cleared only after the opening, so the journal holds what the presses caused and nothing
        // from the case before.
        events.clear();
        Engine::Ref<WinPopup> alive(&popup);
        for (auto press : c.presses) {
            press(popup);
            Step(); // the popup is hiding meanwhile
        }
        // Long enough for the paid case, whose close waits for the coin counter to finish rolling.
        StepSeconds(15.0);
        EXPECT_FALSE(alive);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(GlobalParameters::GetDoubleLevelNumber(), level + c.levels);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(WinPopupTest, BackgroundTapsAreIgnored)
{
    Prepare(10, 0, 0, 1);
    WinPopup& popup = OpenResults();
    // Lets the fade in finish first, so the tap meets a fully shown popup; the wait after it gives
    // a wrongly started close time to show.
    StepSeconds(0.5);
    Tap({540, 60}); // below the panel
    StepSeconds(0.5);
    EXPECT_FALSE(popup.IsClosed());
    EXPECT_TRUE(events.empty());
}
