// ads_presenter.h: shows interstitials and rewarded videos when the game asks through the event
// manager, and reports each video's result back as AdsRewardedVideoResult.
//
// - Each rewarded-video request keeps its own RewardRequest until its callback, so requests in
//   flight report their own type and bonus item whatever order they end in.
#pragma once

#include "gameplay/sdk/peltra_sdk_events.h"
#include "services/events/dispose.h"

#include <string>

namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils {

class AdsPresenter final : public Engine::Behaviour {
    ENG_OBJECT(AdsPresenter, Engine::Behaviour)
public:
    /// Logs the SDK's test group, then asks for an interstitial keeping the SDK's minimum interval.
    void ShowInterstitial(std::string placementName);
    /// Asks for a rewarded video placed under the name of `rewardRequest.Type`.
    void ShowReward(RewardRequest rewardRequest);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils
