// sound_player.h: the static sound facade every part of the game plays through.
//
//   SoundPlayer::PlaySoundFx("Click");
// - Calls reach the registered sound system (the last SoundSystem created, held weakly) and do
//   nothing without one or for an empty key; PlayCoroSoundFX then still calls its callback.
// - The switches live in the preference store itself (not the save system): "Sound_Enabled" and
//   "Music_Enabled", ints, 1 unless set to 0. InvokeEvents tells sound objects and music to follow.
// - Main thread only.
#pragma once

#include "core/serialization/interface_reference.h"
#include "engine/event.h"
#include "services/sound/sound_system.h"

#include <functional>
#include <string>
#include <string_view>

namespace Keelhart::Modules::Sound::Runtime::Core {

class SoundPlayer {
public:
    static constexpr std::string_view SoundActiveKey = "Sound_Enabled";
    static constexpr std::string_view MusicActiveKey = "Music_Enabled";

    /// Raised by InvokeEvents: sound objects follow GetSoundEnabled, music GetMusicEnabled.
    static inline Engine::Event<> UpdateSound;
    static inline Engine::Event<> UpdateMusic;

    static bool GetSoundEnabled();
    static void SetSoundEnabled(bool value);
    static bool GetMusicEnabled();
    /// Also mutes the background music exactly when `value` is false.
    static void SetMusicEnabled(bool value);
    /// Raises UpdateMusic, then UpdateSound.
    static void InvokeEvents();

    /// Registers the first active SoundSystem of the loaded scenes (none when there is none).
    static void Initialize();
    static void Initialize(SoundSystem& system);
    static ISoundSystem* GetSoundSystem() { return _soundSystem.Value(); }

    static void PlaySoundFx(const std::string& soundName);
    static void PlayLoopFX(const std::string& soundName);
    static void StopLoopFX(const std::string& soundName);
    static const Configuration::SoundEntry* GetContainer(const std::string& name);
    static void PlayCoroSoundFX(const std::string& name, std::function<void()> onComplete);
    static void PlayNotRepeatSoundFx(const std::string& soundName);
    static void PlayNotPlaying(const std::string& soundName);
    static bool IsValidKey(const std::string& key) { return !key.empty(); }

    /// Forgets the system and every event handler (a fresh process; tests).
    static void Reset();

private:
    static inline ::Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<ISoundSystem>
        _soundSystem;
};

} // namespace Keelhart::Modules::Sound::Runtime::Core
