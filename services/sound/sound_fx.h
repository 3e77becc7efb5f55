// sound_fx.h: the component on the sound template: one short-lived sound object per play.
//
// - Muted exactly while SoundPlayer::GetSoundEnabled() is false; it follows SoundPlayer::UpdateSound.
// - Play(clip, volume) plays once and destroys the object the clip's length + 0.1 s of game time
//   later; PlayLoop loops until StopLoop (or KillSoundFx) destroys the object.
#pragma once

#include "engine/audio/audio_source.h"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Modules::Sound::Runtime::Core {

class SoundFx final : public Engine::Behaviour {
    ENG_OBJECT(SoundFx, Engine::Behaviour)
public:
    static constexpr float KillDelay = 0.1f; ///< seconds after the clip's end

    /// Nothing for a missing clip; otherwise clip and volume are set, the clip starts, looping is
    /// switched off and the object is destroyed after the clip's length + KillDelay.
    void Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    /// As above, keeping the source's volume and looping flag.
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);
    /// Nothing for a missing clip; otherwise loops the clip with no end.
    void PlayLoop(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    void StopLoop() { KillSoundFx(); }
    /// Destroys the sound object.
    void KillSoundFx();
    /// Mutes the source exactly while sound is switched off.
    void UpdateSound();

    static void Bind(Engine::TypeBuilder<SoundFx>& type);

    /// The source of this object; taken from the object when left empty.
    Engine::Ref<Engine::AudioSource> AudioSource;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ScheduleKill(const Engine::AudioClip& clip);
};

} // namespace Keelhart::Modules::Sound::Runtime::Core
