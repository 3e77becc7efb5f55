/*
 * Drives the audio source of one sound object from creation to destruction. A new object finds its
 * source, takes the current mute state and subscribes to SoundPlayer::UpdateSound, so that later
 * InvokeEvents calls reach it. One-shot plays schedule the destruction themselves, while a loop
 * runs until the object is destroyed from outside.
 */
#include "services/sound/sound_fx.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "services/sound/background_music.h"
#include "services/sound/play_sound_action.h"
#include "services/sound/sound_factory.h"
#include "services/sound/sound_library.h"
#include "services/sound/sound_player.h"
#include "services/sound/sound_system.h"

#include <stdexcept>

namespace Keelhart::Modules::Sound::Runtime::Core {

using Clip = std::shared_ptr<Engine::AudioClip>;

// SoundFx

void SoundFx::OnCreated()
{
    if (!AudioSource) AudioSource = GetComponent<Engine::AudioSource>();
    // Must follow the source lookup, because UpdateSound dereferences AudioSource; the event
    // reports only later changes, so the starting state is read here.
    UpdateSound();
    SoundPlayer::UpdateSound.Add(Engine::Delegate<>(this, &SoundFx::UpdateSound));
}

void SoundFx::OnDestroyed()
{
    // Without this the static event, which outlives the object, would still hold a handler bound
    // to it.
    SoundPlayer::UpdateSound.Remove(Engine::Delegate<>(this, &SoundFx::UpdateSound));
}

void SoundFx::UpdateSound()
{
    AudioSource->SetMute(!SoundPlayer::GetSoundEnabled());
}

void SoundFx::Play(const Clip& clip, float volume)
{
    if (!clip) return;
    AudioSource->SetClip(clip);
    AudioSource->SetVolume(volume);
    AudioSource->Play();
    AudioSource->SetLoop(false);
    ScheduleKill(*clip);
}

void SoundFx::Play(const Clip& clip)
{
    if (!clip) return;
    AudioSource->SetClip(clip);
    AudioSource->Play();
    ScheduleKill(*clip);
}

void SoundFx::PlayLoop(const Clip& clip, float volume)
{
    if (!clip) return;
    AudioSource->SetClip(clip);
    AudioSource->SetVolume(volume);
    AudioSource->SetLoop(true);
    AudioSource->Play();
}

void SoundFx::ScheduleKill(const Engine::AudioClip& clip)
{
    // The delay counts from this call: a 2 s clip gives 2 + 0.1 = 2.1 s.
    Engine::Destroy(&GetSceneObject(), clip.GetLength() + KillDelay);
}

void SoundFx::KillSoundFx()
{
    Engine::Destroy(&GetSceneObject());
}

void SoundFx::Bind(Engine::TypeBuilder<SoundFx>& type)
{
    type.Field("AudioSource", &SoundFx::AudioSource);
}

} // namespace Keelhart::Modules::Sound::Runtime::Core
