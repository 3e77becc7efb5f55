/*
 * Simulates ads as timed requests. The show calls stamp a request with its frame and end time and
 * queue it; OnFrameBegin later moves ended requests to a local list and runs their callbacks, and
 * RefreshOverlay makes the screen match what is still queued. The mutex covers both queues and the
 * id counter, since FinishVideo may come from another thread; settings, tracked levels and the
 * overlay are used without it and belong to the world's thread.
 */
#include "engine/sdk/simulated_sdk.h"

#include "engine/application.h"
#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/scene_object.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"

#include <algorithm>
#include <string>

namespace Engine::Sdk {

namespace {
const char* KindName(AdKind kind)
{
    return kind == AdKind::Interstitial ? "interstitial" : "rewarded video";
}
} // namespace

// Negative durations become 0 here, as in Override; SetSettings stores its values unchanged.
void SimulatedSdkConfig::Bind(TypeBuilder<SimulatedSdkConfig>& type)
{
    type.Property(
            "interstitialAvailable", [](const SimulatedSdkConfig& c) { return c.settings.interstitialAvailable; },
            [](SimulatedSdkConfig& c, bool v) { c.settings.interstitialAvailable = v; })
        .Property(
            "rewardedAvailable", [](const SimulatedSdkConfig& c) { return c.settings.rewardedAvailable; },
            [](SimulatedSdkConfig& c, bool v) { c.settings.rewardedAvailable = v; })
        .Property(
            "videoWatched", [](const SimulatedSdkConfig& c) { return c.settings.videoWatched; },
            [](SimulatedSdkConfig& c, bool v) { c.settings.videoWatched = v; })
        .Property(
            "adSeconds", [](const SimulatedSdkConfig& c) { return c.settings.adSeconds; },
            [](SimulatedSdkConfig& c, float v) { c.settings.adSeconds = std::max(0.0f, v); })
        .Property(
            "minInterstitialInterval", [](const SimulatedSdkConfig& c) { return c.settings.minInterstitialInterval; },
            [](SimulatedSdkConfig& c, float v) { c.settings.minInterstitialInterval = std::max(0.0f, v); })
        .Property(
            "testGroupIndex", [](const SimulatedSdkConfig& c) { return c.settings.testGroupIndex; },
            [](SimulatedSdkConfig& c, int v) { c.settings.testGroupIndex = v; });
}

SimulatedSdk::SimulatedSdk(World& owner) : world(owner) {}

SimulatedSdk::~SimulatedSdk() = default;

// The asset is read only when the system is first added, and its settings are copied, so later
// calls keep whatever Override or SetSettings changed. A missing asset leaves the defaults without
// a message; one of the wrong type is logged.
SimulatedSdk& SimulatedSdk::Of(World& world)
{
    if (auto* installed = world.GetSystem<SimulatedSdk>()) return *installed;
    auto& sdk = world.AddSystem(std::make_unique<SimulatedSdk>(world));
    if (auto* config = ResourceSystem::Of(world).Load(SimulatedSdkConfig::Path)) {
        if (auto* typed = dynamic_cast<SimulatedSdkConfig*>(config))
            sdk.settings = typed->settings;
        else
            Log::Error(std::string(SimulatedSdkConfig::Path) +
                       " is not a SimulatedSdkConfig; the SDK keeps its defaults.");
    }
    return sdk;
}

// Requests already queued keep their end time and result, because both were copied from the
// settings when the ad was shown.
void SimulatedSdk::Override(const SimulatedSdkOverrides& overrides)
{
    if (overrides.adsAvailable) {
        settings.interstitialAvailable = *overrides.adsAvailable;
        settings.rewardedAvailable = *overrides.adsAvailable;
    }
    if (overrides.videoWatched) settings.videoWatched = *overrides.videoWatched;
    if (overrides.adSeconds) settings.adSeconds = std::max(0.0f, *overrides.adSeconds);
}

void SimulatedSdk::ShowInterstitial(const std::string& placement, bool ignoreInterval)
{
    double now = world.GetTime().unscaledTime;
    if (!settings.interstitialAvailable) {
        Log::Info("SDK: interstitial '" + placement + "' declined: no ad available");
        return;
    }
    // With an interval of 30 and the last ad at 10, a call at 25 is declined (15 < 30) and one at
    // 40 passes (30 is not below 30). The first interstitial has no predecessor and passes.
    if (!ignoreInterval && lastInterstitial && now - *lastInterstitial < settings.minInterstitialInterval) {
        Log::Info("SDK: interstitial '" + placement + "' declined: the minimum interval has not passed");
        return;
    }
    // Ads shown with ignoreInterval restart the interval too, while declined ones leave it alone.
    lastInterstitial = now;
    ++interstitialsShown;
    Request request;
    {
        std::lock_guard lock(mutex);
        // No callback is set: an interstitial is queued just to hold the overlay until its end
        // time.
        request.ad = {nextId++, AdKind::Interstitial, placement};
        request.endTime = now + settings.adSeconds;
        request.frame = world.GetTime().frameCount;
        requests.push_back(std::move(request));
    }
    Log::Info("SDK: interstitial '" + placement + "' shown");
    RefreshOverlay();
}

void SimulatedSdk::ShowRewardedVideo(const std::string& placement, std::function<void(bool watched)> onComplete)
{
    double now = world.GetTime().unscaledTime;
    Request request;
    request.onComplete = std::move(onComplete);
    request.frame = world.GetTime().frameCount;
    request.endTime = now + settings.adSeconds;
    // Provisional result, used when the ad runs out its time; FinishVideo can replace it before
    // then.
    request.watched = settings.videoWatched;
    bool available = settings.rewardedAvailable;
    // An unavailable video goes to the due list instead of requests, so it is never reported as on
    // screen and never raises the overlay, yet its callback still gets false.
    if (!available) {
        request.finished = true;
        request.watched = false;
    }
    {
        std::lock_guard lock(mutex);
        request.ad = {nextId++, AdKind::RewardedVideo, placement};
        if (available)
            requests.push_back(std::move(request));
        else
            due.push_back(std::move(request));
    }
    Log::Info("SDK: rewarded video '" + placement + (available ? "' shown" : "' not available"));
    RefreshOverlay();
}

// Returns copies made under the lock, so the result stays valid while requests end. Results in the
// due list are not included.
std::vector<SimulatedSdk::ShownAd> SimulatedSdk::GetShownAds() const
{
    std::lock_guard lock(mutex);
    std::vector<ShownAd> shown;
    for (const Request& request : requests)
        shown.push_back(request.ad);
    return shown;
}

// Only marks the request; OnFrameBegin delivers it, so no callback runs on the calling thread. The
// first result stands: a second call for the same id returns false, as does the id of an
// interstitial.
bool SimulatedSdk::FinishVideo(uint64_t id, bool watched)
{
    std::lock_guard lock(mutex);
    for (Request& request : requests)
        if (request.ad.id == id && request.ad.kind == AdKind::RewardedVideo && !request.finished) {
            request.finished = true;
            request.watched = watched;
            return true;
        }
    return false;
}

void SimulatedSdk::TrackLevelStart(int level, const std::string&, const std::string&)
{
    Track(LevelEvent::Start, level);
}
void SimulatedSdk::TrackLevelComplete(int level, const std::string&, const std::string&)
{
    Track(LevelEvent::Complete, level);
}
void SimulatedSdk::TrackLevelFail(int level, const std::string&, const std::string&)
{
    Track(LevelEvent::Fail, level);
}

void SimulatedSdk::Track(LevelEvent event, int level)
{
    // Indexed by the value of LevelEvent, so the texts must keep the order of its members.
    static const char* names[] = {"start", "complete", "fail"};
    tracked.push_back({event, level});
    Log::Info("SDK: level " + std::to_string(level) + " " + names[static_cast<int>(event)]);
}

void SimulatedSdk::OnFrameBegin()
{
    const TimeState& time = world.GetTime();
    // Ended requests move here first, so a callback that shows another ad changes the queues
    // without disturbing the delivery loop.
    std::vector<Request> ready;
    {
        std::lock_guard lock(mutex);
        // The frame test holds a result back even when adSeconds is 0: a request made in frame 5
        // ends in frame 6 at the earliest. The 1e-9 absorbs rounding, so an end time of 3.0 counts
        // as reached at 2.9999999995.
        auto ends = [&](const Request& r) {
            return r.frame < time.frameCount && (r.finished || time.unscaledTime >= r.endTime - 1e-9);
        };
        // Due results come before ended ads of the same frame; within each queue the order of the
        // requests is kept.
        for (auto it = due.begin(); it != due.end();)
            if (it->frame < time.frameCount) {
                ready.push_back(std::move(*it));
                it = due.erase(it);
            } else {
                ++it;
            }
        for (auto it = requests.begin(); it != requests.end();)
            if (ends(*it)) {
                ready.push_back(std::move(*it));
                it = requests.erase(it);
            } else {
                ++it;
            }
    }
    // Callbacks run outside the lock: they may ask for the next ad.
    for (Request& request : ready) {
        if (request.ad.kind == AdKind::RewardedVideo)
            Log::Info("SDK: rewarded video '" + request.ad.placement +
                      (request.watched ? "' watched" : "' not watched"));
        // Interstitials have no callback, and calling an empty std::function would throw.
        if (!request.onComplete) continue;
        GuardedCall(std::string("SDK ") + KindName(request.ad.kind) + " callback",
                    [&] { request.onComplete(request.watched); });
    }
    // Runs after the callbacks, so an ad requested by one of them keeps the overlay up with its
    // own caption.
    if (!ready.empty()) RefreshOverlay();
}

// Null once the object is gone, which makes RefreshOverlay build a new one for the next ad.
SceneObject* SimulatedSdk::GetOverlay() const
{
    return dynamic_cast<SceneObject*>(overlay.Get());
}

void SimulatedSdk::RefreshOverlay()
{
    std::string text;
    bool showing = false;
    {
        // Held only while the text is built; the scene changes below need no lock. With several
        // ads queued, the newest one is named.
        std::lock_guard lock(mutex);
        showing = !requests.empty();
        if (showing)
            text = std::string("Advertisement\n") + KindName(requests.back().ad.kind) + " '" +
                   requests.back().ad.placement + "'";
    }
    if (!showing || Application::IsHeadless()) {
        if (SceneObject* shown = GetOverlay()) world.Destroy(shown);
        // Forgets the object at once, so an ad shown right afterwards does not reuse one handed
        // over for destruction.
        overlay.Reset();
        return;
    }
    SceneObject* root = GetOverlay();
    if (root == nullptr) {
        root = &world.CreateObject("SDK Ad Overlay", &world.GetPersistentScene());
        auto& canvas = root->AddComponent<Canvas>();
        canvas.sortingOrder = 32767;
        root->AddComponent<CanvasScaler>();
        // The shade must be created before the label: the caption is found below as child 1.
        SceneObject& shade = world.CreateObject("Shade");
        shade.GetTransform().SetParent(&root->GetTransform(), false);
        auto& image = shade.AddComponent<Image>();
        image.SetColor({0.0f, 0.0f, 0.0f, 0.9f});
        image.GetRectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        image.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
        SceneObject& label = world.CreateObject("Label");
        label.GetTransform().SetParent(&root->GetTransform(), false);
        auto& caption = label.AddComponent<TextLabel>();
        caption.pointerTarget = false;
        caption.fontSize = 64.0f;
        caption.GetRectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        caption.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
        overlay = Ref<Object>(root);
    }
    // An overlay that is already up is reused with new text; the count check covers one that has
    // lost its label.
    if (root->ChildCount() > 1)
        if (auto* caption = root->ChildAt(1).GetComponent<TextLabel>()) caption->SetText(text);
}

} // namespace Engine::Sdk
