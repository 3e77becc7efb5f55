// sound_library.h: the sound entries the game plays by key.
//
// A library asset lists entries (key, volume, clips); several entries may share a key, and a play
// picks one of them at random, then one of its clips. In data (Configs/SoundConfig):
//   {"$type": "Keelhart.Modules.Sound.Runtime.Configuration.SoundConfig",
//    "_sounds": [{"Key": "Click", "Volume": 0.3, "Clips": ["Sounds/Click"]}]}
// Sections: SoundEntry, ISoundLibrary, SoundConfig
#pragma once

#include "core/configuration/object_config.h"
#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>
#include <vector>

namespace Keelhart::Modules::Sound::Runtime::Configuration {

struct SoundEntry {
    static constexpr float DefaultVolume = 0.3f;

    SoundEntry() = default;
    SoundEntry(std::string key, float volume = DefaultVolume,
               std::vector<std::shared_ptr<Engine::AudioClip>> clips = {})
        : Key(std::move(key)), Volume(volume), Clips(std::move(clips))
    {
    }

    /// The key is not empty. (The clip list always exists here.)
    bool IsValid() const { return !Key.empty(); }

    std::string Key;
    float Volume = DefaultVolume;
    std::vector<std::shared_ptr<Engine::AudioClip>> Clips; ///< entries may be null (missing sounds)

    static void Bind(Engine::TypeBuilder<SoundEntry>& type);
};

class ISoundLibrary {
public:
    virtual ~ISoundLibrary() = default;
    virtual const std::vector<SoundEntry>& GetAllSound() const = 0;
};

class SoundConfig final : public Modules::Configuration::Runtime::SO::ObjectConfig<>, public ISoundLibrary {
    ENG_OBJECT(SoundConfig, Modules::Configuration::Runtime::SO::ObjectConfig<>)
public:
    const std::vector<SoundEntry>& GetAllSound() const override { return _sounds; }
    static void Bind(Engine::TypeBuilder<SoundConfig>& type);

    std::vector<SoundEntry> _sounds;
};

} // namespace Keelhart::Modules::Sound::Runtime::Configuration
