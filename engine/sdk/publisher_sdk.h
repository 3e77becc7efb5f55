// publisher_sdk.h: the publisher's advertising and level-tracking SDK, as the game sees it.
//
//   Sdk::PublisherSdk& sdk = Sdk::PublisherSdk::Current();
//   sdk.ShowRewardedVideo("MultiplyCoins", [](bool watched) { ... });
//
// - These are the only operations the game uses. The build links the simulated SDK
//   (simulated_sdk.h), installed into a world on first use.
// - The completion callback of a rewarded video is called exactly once, on the main thread, from a
//   later frame (never inside ShowRewardedVideo): true when the video was watched to its reward,
//   false when it was skipped, failed or could not be shown.
// - Requests in flight are independent: each callback belongs to its own request, whatever order
//   they finish in. Pending callbacks are dropped when the world ends.
// Sections: PublisherSdk
#pragma once

#include <functional>
#include <string>

namespace Engine {
class World;
}

namespace Engine::Sdk {

class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    /// The SDK of `world`, installed on first use.
    static PublisherSdk& Of(World& world);
    /// Of(World::Current()).
    static PublisherSdk& Current();

    /// Shows an interstitial when the SDK allows it; unless `ignoreInterval`, one shown less than the
    /// SDK's minimum interval ago declines it. No result is reported.
    virtual void ShowInterstitial(const std::string& placement, bool ignoreInterval) = 0;
    /// Shows a rewarded video; `onComplete(watched)` is called once, later, on the main thread.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool watched)> onComplete) = 0;
    /// True when a rewarded video can be shown now.
    virtual bool IsRewardedVideoAvailable() const = 0;

    /// Level tracking; the two texts are free-form extra data.
    virtual void TrackLevelStart(int level, const std::string& extra1, const std::string& extra2) = 0;
    virtual void TrackLevelComplete(int level, const std::string& extra1, const std::string& extra2) = 0;
    virtual void TrackLevelFail(int level, const std::string& extra1, const std::string& extra2) = 0;

    /// The A/B test group the SDK put this player in.
    virtual int GetActiveTestGroupIndex() const = 0;
};

} // namespace Engine::Sdk
