// event_settings.h: the authored numbers of the landing events (every value 0 until its asset sets it).
// Sections: EventSettingsBase, RaftEventSettings, CopterEventSettings
#pragma once

#include "engine/resources/data_asset.h"

namespace Engine {
// Holds the numbers that pace the landing events: the wait and the load size sit in the base
// class, and the raft and helicopter classes add their own durations. Bind hands the private
// members to the type builder by name, and the events read them through the getters.
template <class T> class TypeBuilder;
}

namespace Keelhart::Tidewall::Runtime::Enemies::Events::Settings {

class EventSettingsBase : public ::Engine::DataAsset {
    ENG_OBJECT(EventSettingsBase, ::Engine::DataAsset)
public:
    int DelayMinSeconds() const { return _delayMinSeconds; }
    // Exclusive upper end of the wait: 3 and 6 give 3, 4 or 5 seconds.
    int DelayMaxSeconds() const { return _delayMaxSeconds; }
    int EnemiesCount() const { return _enemiesCount; }
    static void Bind(::Engine::TypeBuilder<EventSettingsBase>& type);

private:
    int _delayMinSeconds = 0;
    int _delayMaxSeconds = 0;
    int _enemiesCount = 0;
};

class RaftEventSettings final : public EventSettingsBase {
    ENG_OBJECT(RaftEventSettings, EventSettingsBase)
public:
    float AppearDuration() const { return _appearDuration; }
    float DisappearDuration() const { return _disappearDuration; }
    float LandingEnemiesIntervalSeconds() const { return _landingEnemiesIntervalSeconds; }
    static void Bind(::Engine::TypeBuilder<RaftEventSettings>& type);

private:
    float _appearDuration = 0.0f;
    float _disappearDuration = 0.0f;
    float _landingEnemiesIntervalSeconds = 0.0f;
};

class CopterEventSettings final : public EventSettingsBase {
    ENG_OBJECT(CopterEventSettings, EventSettingsBase)
public:
    float FlyDuration() const { return _flyDuration; }
    // Length of the whole landing, shared out among the load: 6 seconds for 4 enemies is one jump
    // every 1.5 seconds.
    float LandingDuration() const { return _landingDuration; }
    static void Bind(::Engine::TypeBuilder<CopterEventSettings>& type);

private:
    float _flyDuration = 0.0f;
    float _landingDuration = 0.0f;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies::Events::Settings
