// sound_system.h: the scene's player of sound entries by key.
//
//   SoundSystem (scene) ──library──▶ ISoundLibrary (Configs/SoundConfig)
//        │ registers itself with SoundPlayer when created
//        └─ each play: a copy of the SoundFx template, destroyed when its clip has ended
//
// - When created it maps each key to its entries (library order) and registers with SoundPlayer.
// - Nothing plays before that, while SoundPlayer::GetSoundEnabled() is false, for unknown keys or
//   missing clips; callbacks of PlayFx(key, endAction) still run.
// - PlayNonRepeatingFx never picks the clip it picked last time for the key, across runs of the
//   application: the last name is kept in the preference store under "OldSoundName_" + key.
// - PlayUnplayedFx does not restart a clip still playing for its key; PlayLoopFx keeps at most one
//   loop per key. A destroyed sound object counts as no longer playing.
// Sections: ISoundSystem, SoundSystem
#pragma once

#include "core/serialization/interface_reference.h"
#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/resources/template.h"
#include "services/sound/sound_factory.h"
#include "services/sound/sound_library.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Keelhart::Modules::Sound::Runtime::Core {

class SoundFx;

class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;
    virtual void PlayFx(const std::string& key) = 0;
    virtual void PlayFx(const std::string& key, std::function<void()> endAction) = 0;
    virtual void PlayUnplayedFx(const std::string& key) = 0;
    virtual void PlayNonRepeatingFx(const std::string& key) = 0;
    virtual void PlayLoopFx(const std::string& key) = 0;
    virtual void StopLoop(const std::string& key) = 0;
    /// A random entry of the key, or null; valid while the system lives.
    virtual const Configuration::SoundEntry* GetRandomSound(const std::string& soundName) = 0;
};

class SoundSystem final : public Engine::Behaviour, public ISoundSystem {
    ENG_OBJECT(SoundSystem, Engine::Behaviour)
public:
    static constexpr std::string_view OldSoundNamePrefix = "OldSoundName_";

    void PlayFx(const std::string& key) override;
    /// endAction runs once the played clip's source stops (or its object is gone), or at once when
    /// nothing can be played.
    void PlayFx(const std::string& key, std::function<void()> endAction) override;
    void PlayUnplayedFx(const std::string& key) override;
    void PlayNonRepeatingFx(const std::string& key) override;
    void PlayLoopFx(const std::string& key) override;
    void StopLoop(const std::string& key) override;
    const Configuration::SoundEntry* GetRandomSound(const std::string& soundName) override;

    bool IsInitialized() const { return _isInitialized; }

    static void Bind(Engine::TypeBuilder<SoundSystem>& type);

    Engine::Ref<Engine::Template> _template; ///< a template with a SoundFx on its root
    ::Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<Configuration::ISoundLibrary>
        _library;
    std::shared_ptr<Factory::ISoundFactory> _factory = std::make_shared<Factory::SoundFactory>();

protected:
    void OnCreated() override;

private:
    /// The common play step: a new sound object playing `clip`, or null when nothing may play.
    SoundFx* Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    /// A random entry of a known key; null when not initialized or unknown.
    const Configuration::SoundEntry* PickEntry(const std::string& key) const;
    Engine::Routine TrackEnd(Engine::Ref<SoundFx> sound, std::function<void()> endAction);

    std::unordered_map<std::string, std::vector<Configuration::SoundEntry>> _nameToSoundList;
    std::unordered_map<std::string, Engine::Ref<SoundFx>> _playingClips;
    std::unordered_map<std::string, Engine::Ref<SoundFx>> _fxLoop;
    bool _isInitialized = false;
};

} // namespace Keelhart::Modules::Sound::Runtime::Core
