#include "engine/sdk/simulated_sdk.h"
#include "engine/ui/graphic.h"

#include <stdexcept>
#include <thread>

#include "../resources/resource_test.h"

using namespace Engine;
using namespace Engine::Sdk;

namespace {

class SimulatedSdkTest : public ResourceTest {
protected:
    // Starts from default settings and changes only the ad length, so the tests using it do not
    // depend on the values in the shipped asset.
    SimulatedSdk& Sdk(float adSeconds = 1.0f)
    {
        SimulatedSdk& sdk = SimulatedSdk::Of(world);
        SimulatedSdkSettings settings;
        settings.adSeconds = adSeconds;
        sdk.SetSettings(settings);
        return sdk;
    }
};

// Collects the results a video reports, so a test can check both their values and how often the
// callback ran.
struct Results {
    std::vector<bool> calls;
    std::function<void(bool)> Callback()
    {
        // The callback keeps a pointer to this object, which therefore has to stay in place and
        // outlive any delivery of the result.
        return [this](bool watched) { calls.push_back(watched); };
    }
};

} // namespace

TEST_F(SimulatedSdkTest, ARewardedVideoReportsOnceAfterItsRealTimeEvenWhenTheGameIsFrozen)
{
    SimulatedSdk& sdk = Sdk(1.0f);
    // Code that asks for the general interface gets the same object as code that asks for the
    // simulated one.
    EXPECT_EQ(&PublisherSdk::Of(world), static_cast<PublisherSdk*>(&sdk));
    Results results;
    // Stops game time. The video must still end, so its length can't be measured in scaled time.
    Time::SetTimeScale(0.0f);
    sdk.ShowRewardedVideo("MultiplyCoins", results.Callback());
    EXPECT_TRUE(results.calls.empty()) << "never inside the request";
    ASSERT_EQ(sdk.GetShownAds().size(), 1u);
    EXPECT_EQ(sdk.GetShownAds()[0].placement, "MultiplyCoins");

    Step(59); // 59/60 s of real time
    EXPECT_TRUE(results.calls.empty());
    // The sixtieth frame completes the one second, and the result arrives in that frame.
    Step(1);
    EXPECT_EQ(results.calls, std::vector<bool>{true});
    // Two more seconds pass to show that the result is not delivered a second time.
    Step(120);
    EXPECT_EQ(results.calls.size(), 1u);
    EXPECT_TRUE(sdk.GetShownAds().empty());
}

TEST_F(SimulatedSdkTest, VideoResultsFollowTheSettings)
{
    struct Case {
        bool available, watched, expected;
    };
    // The third row has no video available. The callback still runs, with false, so a caller
    // waiting for an answer gets one even though videoWatched is true.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        // A length of zero still does not answer inside the request. The result waits for a frame.
        SimulatedSdk& sdk = Sdk(0.0f);
        SimulatedSdkSettings settings = sdk.GetSettings();
        settings.rewardedAvailable = c.available;
        settings.videoWatched = c.watched;
        sdk.SetSettings(settings);
        EXPECT_EQ(sdk.IsRewardedVideoAvailable(), c.available);
        Results results;
        sdk.ShowRewardedVideo("AddCoins", results.Callback());
        EXPECT_TRUE(results.calls.empty());
        Step(3);
        EXPECT_EQ(results.calls, std::vector<bool>{c.expected}) << c.available << c.watched;
    }
}

TEST_F(SimulatedSdkTest, VideosFinishedOutOfOrderCallTheirOwnCallbacks)
{
    // 100 seconds is far longer than the test runs, so the videos end only through FinishVideo.
    SimulatedSdk& sdk = Sdk(100.0f);
    Results first, second;
    sdk.ShowRewardedVideo("UpgradeOne", first.Callback());
    sdk.ShowRewardedVideo("MultiplyCoins", second.Callback());
    // A copy of the list, so both ids stay usable after the ads have been finished.
    auto shown = sdk.GetShownAds();
    ASSERT_EQ(shown.size(), 2u);
    // A finish may come from another thread; delivery waits for the frame.
    std::thread([&] { EXPECT_TRUE(sdk.FinishVideo(shown[1].id, true)); }).join();
    EXPECT_TRUE(second.calls.empty());
    Step();
    // The second video was finished first, and only its callback ran. Results are matched by id
    // and not by the order of the requests.
    EXPECT_EQ(second.calls, std::vector<bool>{true});
    EXPECT_TRUE(first.calls.empty());
    EXPECT_TRUE(sdk.FinishVideo(shown[0].id, false));
    EXPECT_FALSE(sdk.FinishVideo(shown[0].id, true)) << "finished once";
    // An id that was not handed out is refused with false.
    EXPECT_FALSE(sdk.FinishVideo(999, true));
    Step();
    EXPECT_EQ(first.calls, std::vector<bool>{false});
    EXPECT_EQ(second.calls.size(), 1u);
}

TEST_F(SimulatedSdkTest, AThrowingCallbackIsLoggedAndTheOthersStillRun)
{
    SimulatedSdk& sdk = Sdk(0.0f);
    Results results;
    // Both videos end in the same frame, with the throwing callback requested first, so B shows
    // that delivery goes on after the exception.
    sdk.ShowRewardedVideo("A", [](bool) { throw std::runtime_error("reward failed"); });
    sdk.ShowRewardedVideo("B", results.Callback());
    Step();
    EXPECT_EQ(results.calls, std::vector<bool>{true});
    EXPECT_EQ(log.Count(LogLevel::Error, "reward failed"), 1);

    // An int is not derived from std::exception, so it has no message to log and is reported as
    // unknown.
    sdk.ShowRewardedVideo("C", [](bool) { throw 42; });
    sdk.ShowRewardedVideo("D", results.Callback());
    Step();
    EXPECT_EQ(results.calls, (std::vector<bool>{true, true})) << "a throw of another kind is caught too";
    EXPECT_EQ(log.Count(LogLevel::Error, "callback: unknown exception"), 1);
}

TEST_F(SimulatedSdkTest, InterstitialsKeepTheMinimumIntervalUnlessToldToIgnoreIt)
{
    SimulatedSdk& sdk = Sdk(0.5f);
    SimulatedSdkSettings settings = sdk.GetSettings();
    // Long enough that the second request, five seconds later, falls inside the interval while the
    // first ad, at half a second, is already gone.
    settings.minInterstitialInterval = 10.0f;
    sdk.SetSettings(settings);
    sdk.ShowInterstitial("-", false);
    EXPECT_EQ(sdk.GetInterstitialsShown(), 1);
    StepSeconds(5.0);
    EXPECT_TRUE(sdk.GetShownAds().empty()) << "gone after its seconds";
    sdk.ShowInterstitial("-", false);
    EXPECT_EQ(sdk.GetInterstitialsShown(), 1) << "declined inside the interval";
    sdk.ShowInterstitial("-", true);
    EXPECT_EQ(sdk.GetInterstitialsShown(), 2);
    // 10.5 seconds exceeds the interval even when counted from the ad that ignored it.
    StepSeconds(10.5);
    sdk.ShowInterstitial("-", false);
    EXPECT_EQ(sdk.GetInterstitialsShown(), 3);

    settings.interstitialAvailable = false;
    sdk.SetSettings(settings);
    // Waits well past the interval, so only the missing availability can be the cause of the
    // refusal.
    StepSeconds(20.0);
    sdk.ShowInterstitial("-", false);
    EXPECT_EQ(sdk.GetInterstitialsShown(), 3);
}

TEST_F(SimulatedSdkTest, LevelTrackingAndTheTestGroupAreRecorded)
{
    SimulatedSdk& sdk = Sdk();
    // Events are kept in the order of the calls. Completing level 3 before starting level 4 is
    // recorded as it comes.
    sdk.TrackLevelComplete(3, "", "");
    sdk.TrackLevelStart(4, "", "");
    sdk.TrackLevelFail(4, "", "");
    std::vector<TrackedLevel> expected{{LevelEvent::Complete, 3}, {LevelEvent::Start, 4}, {LevelEvent::Fail, 4}};
    EXPECT_EQ(sdk.GetTrackedLevels(), expected);
    EXPECT_TRUE(log.Contains("SDK: level 3 complete"));
    EXPECT_EQ(sdk.GetActiveTestGroupIndex(), 0);
}

TEST_F(SimulatedSdkTest, SettingsComeFromTheAssetAndThenTheCommandLine)
{
    // Written before the SDK is first asked for in this test, so that the settings it starts with
    // come from this file.
    WriteAsset(SimulatedSdkConfig::Path, R"({"$type": "Engine.Sdk.SimulatedSdkConfig", "rewardedAvailable": false,
        "adSeconds": 4, "minInterstitialInterval": 30, "testGroupIndex": 2})");
    SimulatedSdk& sdk = SimulatedSdk::Of(world);
    EXPECT_FALSE(sdk.GetSettings().rewardedAvailable);
    // The file does not mention interstitials, so this keeps its default of true.
    EXPECT_TRUE(sdk.GetSettings().interstitialAvailable);
    EXPECT_FLOAT_EQ(sdk.GetSettings().adSeconds, 4.0f);
    EXPECT_FLOAT_EQ(sdk.GetSettings().minInterstitialInterval, 30.0f);
    EXPECT_EQ(sdk.GetActiveTestGroupIndex(), 2);

    // The single adsAvailable switch sets both kinds of ad, here turning rewarded videos back on
    // after the file turned them off.
    sdk.Override({.adsAvailable = true, .videoWatched = false, .adSeconds = 0.25f});
    EXPECT_TRUE(sdk.GetSettings().rewardedAvailable);
    EXPECT_FALSE(sdk.GetSettings().videoWatched);
    EXPECT_FLOAT_EQ(sdk.GetSettings().adSeconds, 0.25f);
    sdk.Override({.adsAvailable = false});
    EXPECT_FALSE(sdk.GetSettings().interstitialAvailable);
    EXPECT_FLOAT_EQ(sdk.GetSettings().adSeconds, 0.25f) << "unset overrides keep the value";
}

TEST_F(SimulatedSdkTest, TheShippedSettingsLoad)
{
    // No settings file is written here, so the lookup passes the temporary folder and reaches the
    // real asset.
    SimulatedSdk& sdk = SimulatedSdk::Of(world);
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
    EXPECT_GT(sdk.GetSettings().adSeconds, 0.0f);
    // Warnings count as well, so an unknown field in the shipped file would fail the test.
    EXPECT_EQ(Errors() + log.Count(LogLevel::Warning), 0);
}

TEST_F(SimulatedSdkTest, WithAWindowAnAdCoversTheScreenWhileItIsShown)
{
    // The overlay is made during the request, so a window is pretended only around that call. It
    // stays after the switch back.
    Application::SetHeadless(false);
    SimulatedSdk& sdk = Sdk(1.0f);
    // A null callback is accepted when the caller does not need the result.
    sdk.ShowRewardedVideo("MultiplyCoins", nullptr);
    Application::SetHeadless(true);
    SceneObject* overlay = sdk.GetOverlay();
    ASSERT_NE(overlay, nullptr);
    // It belongs to the persistent scene and not to the active one.
    EXPECT_EQ(overlay->GetScene(), &world.GetPersistentScene());
    Step(2);
    auto images = overlay->GetComponentsInChildren<Image>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0]->pointerTarget) << "the ad takes the pointer";
    // A reference that turns false once the object is destroyed, so the raw pointer is not touched
    // after the ad has ended.
    Ref<SceneObject> shown(overlay);
    StepSeconds(1.1);
    EXPECT_FALSE(shown) << "removed when the ad ends";
    EXPECT_EQ(sdk.GetOverlay(), nullptr);
}
