/*
 * Sources hold the settings and forward play, stop and pause requests to the world's AudioSystem,
 * which writes `playing`, `paused`, `position` and `slot` back as a friend. Volume and mute are
 * stored before Refresh, since it reads them back through GetEffectiveVolume. The listener's
 * statics act on the current world's system.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene_object.h"
#include "engine/world.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> value)
{
    if (value == clip) return;
    // Stop resets the position and leaves the system's list, so the new clip does not inherit the
    // old one's time.
    if (playing || paused) Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value)
{
    volume = std::clamp(value, 0.0f, 1.0f);
    if (playing) AudioSystem::Of(GetWorld()).Refresh(*this);
}

void AudioSource::SetPitch(float value)
{
    pitch = std::clamp(value, -3.0f, 3.0f);
}

void AudioSource::SetLoop(bool value)
{
    loop = value;
}

void AudioSource::SetMute(bool value)
{
    mute = value;
    if (playing) AudioSystem::Of(GetWorld()).Refresh(*this);
}

float AudioSource::GetEffectiveVolume() const
{
    if (mute) return 0.0f;
    return volume * AudioSystem::Of(GetWorld()).GetListenerVolume();
}

void AudioSource::Play()
{
    // AudioSystem::Start dereferences the clip, so null has to be turned away here.
    if (!clip || !IsActiveAndEnabled()) return;
    AudioSystem::Of(GetWorld()).Start(*this);
}

void AudioSource::Stop()
{
    if (!playing && !paused) return;
    AudioSystem::Of(GetWorld()).Stop(*this);
}

void AudioSource::Pause()
{
    if (playing && !paused) AudioSystem::Of(GetWorld()).Pause(*this, true);
}

void AudioSource::UnPause()
{
    if (paused) AudioSystem::Of(GetWorld()).Pause(*this, false);
}

AudioSource::~AudioSource()
{
    // A negative slot means no system lists this source; ~AudioSystem also sets it, so a source
    // that outlives its system returns here.
    if (slot < 0) return;
    if (auto* system = GetWorld().GetSystem<AudioSystem>()) system->Stop(*this);
}

void AudioSource::OnEnabled()
{
    if (playOnEnable) Play();
}

void AudioSource::OnDisabled()
{
    Stop();
}

void AudioListener::SetVolume(float value)
{
    AudioSystem::Current().SetListenerVolume(value);
}
float AudioListener::GetVolume()
{
    return AudioSystem::Current().GetListenerVolume();
}
void AudioListener::SetPause(bool value)
{
    AudioSystem::Current().SetListenerPaused(value);
}
bool AudioListener::IsPaused()
{
    return AudioSystem::Current().IsListenerPaused();
}

} // namespace Engine
