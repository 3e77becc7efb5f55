/*
 * Raises gameplay events through the event manager and checks what the ads presenter and the
 * analytics sender make of them in a simulated SDK. A test requests an advert, reads the adverts
 * on show, finishes one by its id, then steps the world so that the SDK's callback can run and a
 * result event can come back. The fixture listens for these results and keeps them in arrival
 * order. Analytics events go one way, so their test reads the levels that the SDK recorded.
 */
#include "engine/sdk/simulated_sdk.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/sdk/ads_presenter.h"
#include "gameplay/sdk/analytics_events_sender.h"

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Tidewall::Runtime::Data::ProgressData;

namespace {

class SdkBridgeTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        sdk = &Sdk::SimulatedSdk::Of(world);
        Sdk::SimulatedSdkSettings settings;
        // Long enough that no video ends by itself while a test steps a few frames; the tests
        // choose the moment and the outcome with FinishVideo.
        settings.adSeconds = 100.0f;
        sdk->SetSettings(settings);
        auto& bridge = SceneObject::Create("SDK");
        bridge.AddComponent<AdsPresenter>();
        bridge.AddComponent<AnalyticsEventsSender>();
        // The fixture listens for itself and not through a component on the "SDK" object, so
        // results are still collected after a test destroys that object.
        EventManager::Add<RewardedVideoResult>(
            PeltraSDKEvents::AdsRewardedVideoResult,
            Delegate<RewardedVideoResult>([this](RewardedVideoResult r) { results.push_back(r); }))
            .AddTo(disposal);
    }

    void Request(RewardType type, Component* bonus)
    {
        EventManager::Invoke<RewardRequest>(PeltraSDKEvents::AdsShowReward, RewardRequest{type, bonus});
    }

    Sdk::SimulatedSdk* sdk = nullptr;
    std::vector<RewardedVideoResult> results;
    // Declared after results and so destroyed before it, since the subscribed lambda writes to
    // results through this.
    EventSystem::Runtime::Core::Dispose::EventDisposal disposal;
};

} // namespace

TEST_F(SdkBridgeTest, ARewardRequestComesBackWithItsTypeItsBonusItemAndTheSdksVerdict)
{
    auto& bonus = SceneObject::Create("bonus").AddComponent<Behaviour>();
    struct Case {
        RewardType type;
        Component* bonus;
        bool watched;
        const char* placement;
    };
    for (Case c : {Case{RewardType::UpgradeOne, &bonus, true, "UpgradeOne"},
                   Case{RewardType::UpgradeOne, &bonus, false, "UpgradeOne"},
                   Case{RewardType::MultiplyCoins, nullptr, true, "MultiplyCoins"},
                   Case{RewardType::AddCoins, &bonus, true, "AddCoins"},
                   Case{RewardType::UpgradeMany, nullptr, false, "UpgradeMany"}}) {
        // Results pile up over the loop, so the size check below counts this case alone only after
        // clearing.
        results.clear();
        Request(c.type, c.bonus);
        auto shown = sdk->GetShownAds();
        // One advert in every round also shows that the advert finished in the previous round has
        // left the list.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].placement, c.placement);
        sdk->FinishVideo(shown[0].id, c.watched);
        EXPECT_TRUE(results.empty()) << "the result waits for the SDK's callback";
        Step();
        ASSERT_EQ(results.size(), 1u) << c.placement;
        EXPECT_EQ(results[0].Type, c.type);
        EXPECT_EQ(results[0].Success, c.watched);
        EXPECT_EQ(results[0].BonusItem.Get(), c.bonus);
    }
}

TEST_F(SdkBridgeTest, RequestsCompletedOutOfOrderReachTheRightHandlers)
{
    auto& bonus = SceneObject::Create("bonus").AddComponent<Behaviour>();
    Request(RewardType::UpgradeOne, &bonus);
    Request(RewardType::MultiplyCoins, nullptr);
    auto shown = sdk->GetShownAds();
    ASSERT_EQ(shown.size(), 2u);
    // The second request finishes first. Results follow the order of completion, so results[0]
    // belongs to shown[1], and each must carry the type and bonus of its own request.
    sdk->FinishVideo(shown[1].id, false);
    Step();
    sdk->FinishVideo(shown[0].id, true);
    Step();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Type, RewardType::MultiplyCoins);
    EXPECT_FALSE(results[0].Success);
    EXPECT_FALSE(results[0].BonusItem);
    EXPECT_EQ(results[1].Type, RewardType::UpgradeOne);
    EXPECT_TRUE(results[1].Success);
    EXPECT_EQ(results[1].BonusItem.Get(), &bonus);
}

TEST_F(SdkBridgeTest, AVideoThatCannotBeShownReportsFailure)
{
    Sdk::SimulatedSdkSettings settings = sdk->GetSettings();
    settings.rewardedAvailable = false;
    sdk->SetSettings(settings);
    Request(RewardType::MultiplyCoins, nullptr);
    // With no advert on show there is nothing to finish; the failure arrives by itself within one
    // step.
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Success);
}

TEST_F(SdkBridgeTest, AResultAfterThePresenterIsGoneStillReachesTheListeners)
{
    Request(RewardType::AddCoins, nullptr);
    // The presenter goes while its advert is still on show, so delivering the result must not
    // depend on it being alive.
    DestroyImmediate(SceneObject::Find("SDK"));
    sdk->FinishVideo(sdk->GetShownAds()[0].id, true);
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    // Gone presenters hear nothing more.
    Request(RewardType::AddCoins, nullptr);
    // Zero covers two things: the finished advert has left the list, and the second request opened
    // no new one.
    EXPECT_EQ(sdk->GetShownAds().size(), 0u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SdkBridgeTest, InterstitialsUseThePlacementAndLogTheTestGroup)
{
    EventManager::Invoke<std::string>(PeltraSDKEvents::AdsShowInterstitial, PlacementNames::Interstitial);
    auto shown = sdk->GetShownAds();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, Sdk::AdKind::Interstitial);
    EXPECT_EQ(shown[0].placement, "-");
    EXPECT_TRUE(log.Contains("Active test group: 0"));
}

TEST_F(SdkBridgeTest, TwoInterstitialRequestsInsideTheMinimumIntervalShowOneAdvert)
{
    Sdk::SimulatedSdkSettings settings = sdk->GetSettings();
    settings.minInterstitialInterval = 30.0f;
    settings.adSeconds = 1.0f;
    sdk->SetSettings(settings);
    auto request = [] {
        EventManager::Invoke<std::string>(PeltraSDKEvents::AdsShowInterstitial, PlacementNames::Interstitial);
    };
    request();
    StepSeconds(5.0); // the first advert is over; the interval is not
    request();
    EXPECT_EQ(sdk->GetInterstitialsShown(), 1);
    EXPECT_TRUE(log.Contains("declined: the minimum interval has not passed"));
    // The third request comes 5 + 26 = 31 seconds after the first, just past the interval of 30.
    // The declined request at 5 seconds must not restart the wait, or only 26 seconds would have
    // passed.
    StepSeconds(26.0);
    request();
    EXPECT_EQ(sdk->GetInterstitialsShown(), 2) << "once the interval has passed";
}

TEST_F(SdkBridgeTest, AWonLevelIsTrackedAsCompleteUnderItsNumberAndTheNextAsStarted)
{
    // The tracked number is the stored wave plus one: wave 2 completes as level 3, wave 3 starts
    // and fails as level 4. The wave has to be set before each event, as the event itself carries
    // no number.
    ProgressData::SetCurrentWave(2);
    EventManager::Invoke(PeltraSDKEvents::AnalyticsLevelWin);
    ProgressData::SetCurrentWave(3);
    EventManager::Invoke(PeltraSDKEvents::AnalyticsLevelStart);
    EventManager::Invoke(PeltraSDKEvents::AnalyticsLevelFail);
    std::vector<Sdk::TrackedLevel> expected{
        {Sdk::LevelEvent::Complete, 3}, {Sdk::LevelEvent::Start, 4}, {Sdk::LevelEvent::Fail, 4}};
    EXPECT_EQ(sdk->GetTrackedLevels(), expected);
}
