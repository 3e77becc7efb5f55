/*
 * Forwards three level events, none with a payload, to the matching tracking calls of the
 * publisher SDK. No level number is stored here, so whoever raises an event decides by its timing
 * which level it is tracked under.
 */
#include "gameplay/sdk/analytics_events_sender.h"

#include "engine/log.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/types/type_registry.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/sdk/ads_presenter.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils {

using EventSystem::Runtime::Core::Managers::EventManager;

namespace {

Engine::Sdk::PublisherSdk& Sdk()
{
    return Engine::Sdk::PublisherSdk::Current();
}

// The level being played is one above the saved wave, so a saved wave of 0 is tracked as level 1.
int CurrentLevel()
{
    return Data::ProgressData::GetCurrentLevel();
}

} // namespace

void AnalyticsEventsSender::OnCreated()
{
    EventManager::Add(PeltraSDKEvents::AnalyticsLevelStart, {this, &AnalyticsEventsSender::AnalyticsSendStart})
        .AddTo(_disposal);
    EventManager::Add(PeltraSDKEvents::AnalyticsLevelFail, {this, &AnalyticsEventsSender::AnalyticsSendFail})
        .AddTo(_disposal);
    EventManager::Add(PeltraSDKEvents::AnalyticsLevelWin, {this, &AnalyticsEventsSender::AnalyticsSendWin})
        .AddTo(_disposal);
}

void AnalyticsEventsSender::OnDestroyed()
{
    // Ends the three subscriptions together, so a later level event can't call into a destroyed
    // component.
    _disposal.Dispose();
}

void AnalyticsEventsSender::AnalyticsSendStart()
{
    Sdk().TrackLevelStart(CurrentLevel(), "", "");
}

void AnalyticsEventsSender::AnalyticsSendFail()
{
    Sdk().TrackLevelFail(CurrentLevel(), "", "");
}

void AnalyticsEventsSender::AnalyticsSendWin()
{
    Sdk().TrackLevelComplete(CurrentLevel(), "", "");
}

} // namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils
