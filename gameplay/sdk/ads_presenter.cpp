/*
 * Passes the game's ad requests from the event manager to the publisher SDK. An interstitial is a
 * one-way request, while a rewarded video answers later, when the SDK runs the callback that
 * raises the result event. Both subscriptions last from OnCreated to OnDestroyed.
 */
#include "gameplay/sdk/ads_presenter.h"

#include "engine/log.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/types/type_registry.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/sdk/analytics_events_sender.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils {

using EventSystem::Runtime::Core::Managers::EventManager;

namespace {

// Looks up the current instance on each call and keeps no reference to it.
Engine::Sdk::PublisherSdk& Sdk()
{
    return Engine::Sdk::PublisherSdk::Current();
}

} // namespace

void AdsPresenter::OnCreated()
{
    EventManager::Add<std::string>(PeltraSDKEvents::AdsShowInterstitial,
                                   Engine::Delegate<std::string>(this, &AdsPresenter::ShowInterstitial))
        .AddTo(_disposal);
    EventManager::Add<RewardRequest>(PeltraSDKEvents::AdsShowReward,
                                     Engine::Delegate<RewardRequest>(this, &AdsPresenter::ShowReward))
        .AddTo(_disposal);
}

void AdsPresenter::OnDestroyed()
{
    _disposal.Dispose();
}

void AdsPresenter::ShowInterstitial(std::string placementName)
{
    Engine::Log::Info("Active test group: " + std::to_string(Sdk().GetActiveTestGroupIndex()));
    // The false keeps the SDK's minimum interval in force, so asking doesn't guarantee an ad.
    Sdk().ShowInterstitial(placementName, false);
}

void AdsPresenter::ShowReward(RewardRequest rewardRequest)
{
    // The callback keeps its own request and needs nothing of this component.
    Sdk().ShowRewardedVideo(Engine::EnumName(rewardRequest.Type), [rewardRequest](bool success) {
        // Success is passed on, not tested, so a failed video is reported to listeners as well.
        EventManager::Invoke<RewardedVideoResult>(
            PeltraSDKEvents::AdsRewardedVideoResult,
            RewardedVideoResult{rewardRequest.Type, success, rewardRequest.BonusItemBase});
    });
}

} // namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils
