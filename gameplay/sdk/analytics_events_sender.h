// analytics_events_sender.h: turns the level start, fail and win events into the SDK's
// level-tracking calls, with the level number of the saved progress at that moment.
//
// The run controller raises AnalyticsLevelWin before it raises the wave and AnalyticsLevelStart
// after, so a won level is tracked as complete under its own number and the next one as started.
#pragma once

#include "engine/component.h"
#include "services/events/dispose.h"

namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils {

class AnalyticsEventsSender final : public Engine::Behaviour {
    ENG_OBJECT(AnalyticsEventsSender, Engine::Behaviour)
public:
    void AnalyticsSendStart();
    void AnalyticsSendFail();
    void AnalyticsSendWin();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils
