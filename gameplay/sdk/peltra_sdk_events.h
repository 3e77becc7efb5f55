// peltra_sdk_events.h: the event keys and payloads of the publisher-SDK bridge.
//
//   AnalyticsLevelStart, AnalyticsLevelFail, AnalyticsLevelWin   no payload
//   AdsShowInterstitial                                           std::string placement ("-")
//   AdsShowReward                                                 RewardRequest
//   AdsRewardedVideoResult                                        RewardedVideoResult
// Only AdsPresenter and AnalyticsEventsSender talk to the SDK; everything else raises or hears these.
#pragma once

#include "engine/component.h"
#include "engine/types/enum_table.h"

namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils {

ENG_ENUM(PeltraSDKEvents, int, AnalyticsLevelStart = 0, AnalyticsLevelFail = 1, AnalyticsLevelWin = 2,
         AdsShowInterstitial = 3, AdsShowReward = 4, AdsRewardedVideoResult = 5)

/// What a rewarded video pays for; the member's name is also the video's placement.
ENG_ENUM(RewardType, int, MultiplyCoins = 0, AddCoins = 1, UpgradeMany = 2, UpgradeOne = 3)

struct RewardRequest {
    RewardType Type = RewardType::MultiplyCoins;
    /// The bonus item that asked, or none (the results popup).
    Engine::Ref<Engine::Component> BonusItemBase;
};

struct RewardedVideoResult {
    RewardType Type = RewardType::MultiplyCoins;
    bool Success = false;
    /// Copied from the request.
    Engine::Ref<Engine::Component> BonusItem;
};

struct PlacementNames {
    /// The placement of every interstitial the game asks for.
    static constexpr const char* Interstitial = "-";
};

} // namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils
