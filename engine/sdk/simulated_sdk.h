// simulated_sdk.h: a stand-in for the publisher's SDK with the behaviour the game relies on.
//
// - Settings come from the data asset "Configs/SimulatedSdkConfig" (when present) and then from the
//   command line (SimulatedSdk::Override); tests set them directly.
// - An ad stays "on screen" for `adSeconds` of real (unscaled) time; with a window and no headless
//   run it covers the screen with a full-screen overlay canvas that also swallows the pointer.
// - A rewarded video ends with `videoWatched` as its result unless a test finishes it first with
//   FinishVideo. An unavailable video reports false on the next frame.
// - Results are delivered in OnFrameBegin of a later frame, in the order the requests end; a
//   callback that throws is logged and the others still run. FinishVideo may be called from any
//   thread: delivery always happens on the thread that steps the world.
// - Every call is logged ("SDK: ...") and level-tracking calls are kept for inspection.
// Sections: SimulatedSdkSettings, SimulatedSdkConfig, SimulatedSdk
#pragma once

#include "engine/engine_system.h"
#include "engine/object.h"
#include "engine/resources/data_asset.h"
#include "engine/sdk/publisher_sdk.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
class TypeRegistry;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Engine::Sdk {

struct SimulatedSdkSettings {
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    bool videoWatched = true;             ///< result of a rewarded video that runs to its end
    float adSeconds = 1.0f;               ///< real seconds an ad stays on screen
    float minInterstitialInterval = 0.0f; ///< real seconds between two interstitials
    int testGroupIndex = 0;
};

/// What the command line may change; unset members keep the asset's value.
struct SimulatedSdkOverrides {
    std::optional<bool> adsAvailable; ///< both interstitials and rewarded videos
    std::optional<bool> videoWatched;
    std::optional<float> adSeconds;
};

class SimulatedSdkConfig final : public DataAsset {
    ENG_OBJECT(SimulatedSdkConfig, DataAsset)
public:
    static constexpr const char* Path = "Configs/SimulatedSdkConfig";
    SimulatedSdkSettings settings;
    static void Bind(TypeBuilder<SimulatedSdkConfig>& type);
};

enum class AdKind { Interstitial, RewardedVideo };
enum class LevelEvent { Start, Complete, Fail };

struct TrackedLevel {
    LevelEvent event = LevelEvent::Start;
    int level = 0;
    bool operator==(const TrackedLevel&) const = default;
};

class SimulatedSdk final : public EngineSystem, public PublisherSdk {
public:
    explicit SimulatedSdk(World& world);
    ~SimulatedSdk() override;

    /// The simulated SDK of `world`, installed on first use with the asset's settings.
    static SimulatedSdk& Of(World& world);

    const SimulatedSdkSettings& GetSettings() const { return settings; }
    void SetSettings(const SimulatedSdkSettings& value) { settings = value; }
    void Override(const SimulatedSdkOverrides& overrides);

    void ShowInterstitial(const std::string& placement, bool ignoreInterval) override;
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool watched)> onComplete) override;
    bool IsRewardedVideoAvailable() const override { return settings.rewardedAvailable; }
    void TrackLevelStart(int level, const std::string& extra1, const std::string& extra2) override;
    void TrackLevelComplete(int level, const std::string& extra1, const std::string& extra2) override;
    void TrackLevelFail(int level, const std::string& extra1, const std::string& extra2) override;
    int GetActiveTestGroupIndex() const override { return settings.testGroupIndex; }

    /// An ad on screen (or a video result waiting for delivery).
    struct ShownAd {
        uint64_t id = 0;
        AdKind kind = AdKind::Interstitial;
        std::string placement;
    };
    /// Ads on screen now, oldest first.
    std::vector<ShownAd> GetShownAds() const;
    /// Ends the rewarded video `id` with `watched`; its callback runs in the next frame. False when
    /// no such video is on screen. Safe from any thread.
    bool FinishVideo(uint64_t id, bool watched);
    const std::vector<TrackedLevel>& GetTrackedLevels() const { return tracked; }
    int GetInterstitialsShown() const { return interstitialsShown; }
    /// The overlay object while one is shown (window runs only).
    SceneObject* GetOverlay() const;

    void OnFrameBegin() override;

private:
    struct Request {
        ShownAd ad;
        std::function<void(bool)> onComplete;
        double endTime = 0.0; // unscaled clock
        int64_t frame = 0;    // frame of the request: results wait for a later one
        bool watched = false;
        bool finished = false; // FinishVideo or an unavailable video: deliver at once
    };

    void Track(LevelEvent event, int level);
    void RefreshOverlay();

    World& world;
    SimulatedSdkSettings settings;
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::vector<Request> due;
    std::vector<TrackedLevel> tracked;
    uint64_t nextId = 1;
    std::optional<double> lastInterstitial;
    int interstitialsShown = 0;
    Ref<Object> overlay;
};

} // namespace Engine::Sdk
