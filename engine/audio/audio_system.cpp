/*
 * Tracks which sources are playing or paused, steps their positions in OnAfterRoutines and passes
 * starts, stops and volumes on to the back end. The list holds raw pointers, and a source's `slot`
 * is its index there, or -1 when it is out. Start adds a source; Stop, called by the source or
 * when its clip runs out, removes it. `world` must be set before Start or a step.
 */
#include "engine/audio/audio_system.h"

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> value) : backend(std::move(value))
{
    // Later calls use `backend` without a null check.
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
}

AudioSystem::~AudioSystem()
{
    for (AudioSource* source : sources)
        source->slot = -1;
}

AudioSystem& AudioSystem::Of(World& w)
{
    if (auto* found = w.GetSystem<AudioSystem>()) return *found;
    AudioSystem& system = w.AddSystem(std::make_unique<AudioSystem>(CreateAudioBackend(Application::IsHeadless())));
    system.world = &w;
    return system;
}

AudioSystem& AudioSystem::Current()
{
    return Of(World::Current());
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> value)
{
    // Voices are halted on the old back end before the assignment destroys it; positions are left
    // alone, so clip end times do not move.
    for (AudioSource* source : sources)
        backend->Stop(source->GetInstanceId());
    backend = value ? std::move(value) : std::make_unique<SilentAudioBackend>();
    for (AudioSource* source : sources)
        if (source->playing && !source->paused)
            backend->Start(source->GetInstanceId(), *source->clip, source->GetEffectiveVolume(), source->loop);
}

void AudioSystem::SetListenerVolume(float value)
{
    listenerVolume = std::clamp(value, 0.0f, 1.0f);
    for (AudioSource* source : sources)
        Refresh(*source);
}

size_t AudioSystem::PlayingCount() const
{
    return static_cast<size_t>(
        std::count_if(sources.begin(), sources.end(), [](const AudioSource* s) { return s->IsPlaying(); }));
}

void AudioSystem::Add(AudioSource& source)
{
    if (source.slot >= 0) return;
    source.slot = static_cast<int>(sources.size());
    sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source)
{
    if (source.slot < 0) return;
    size_t index = static_cast<size_t>(source.slot);
    // The last entry fills the gap: removing A from [A, B, C] gives [C, B], with C's slot now 0.
    // When the source is itself last, its own slot is rewritten, so the -1 has to come afterwards.
    sources[index] = sources.back();
    sources[index]->slot = static_cast<int>(index);
    sources.pop_back();
    source.slot = -1;
}

void AudioSystem::Start(AudioSource& source)
{
    if (source.playing || source.paused) backend->Stop(source.GetInstanceId());
    source.playing = true;
    source.paused = false;
    // A negative pitch plays towards zero, so a 2 s clip begins at 2.0.
    source.position = source.pitch < 0.0f ? source.clip->GetLength() : 0.0;
    source.startFrame = world->InFrame() ? world->GetTime().frameCount : -1;
    Add(source);
    backend->Start(source.GetInstanceId(), *source.clip, source.GetEffectiveVolume(), source.loop);
}

void AudioSystem::Stop(AudioSource& source)
{
    backend->Stop(source.GetInstanceId());
    source.playing = false;
    source.paused = false;
    source.position = 0.0;
    Remove(source);
}

void AudioSystem::Pause(AudioSource& source, bool paused)
{
    source.paused = paused;
    backend->SetPaused(source.GetInstanceId(), paused);
}

void AudioSystem::Refresh(AudioSource& source)
{
    backend->SetVolume(source.GetInstanceId(), source.GetEffectiveVolume());
}

void AudioSystem::OnAfterRoutines()
{
    if (listenerPaused) return;
    const TimeState& t = world->GetTime();
    // The index moves on only when the entry stays; after a Stop the same index may hold another
    // source still due its step.
    for (size_t i = 0; i < sources.size();) {
        AudioSource& s = *sources[i];
        if (s.paused || !s.playing || s.startFrame == t.frameCount || !s.clip) {
            ++i;
            continue;
        }
        double step = (s.useScaledTime ? t.deltaTime : t.unscaledDeltaTime) * std::fabs(s.pitch);
        double length = s.clip->GetLength();
        s.position += s.pitch < 0.0f ? -step : step;
        bool ended = s.pitch < 0.0f ? s.position <= 0.0 : s.position >= length;
        // A zero length would make fmod give NaN, so such a clip ends even when looping.
        if (ended && s.loop && length > 0.0) {
            // With a length of 2, position 2.3 wraps to 0.3; backwards, -0.3 stays -0.3 and the
            // next line lifts it to 1.7.
            s.position = std::fmod(s.position, length);
            if (s.position < 0.0) s.position += length;
            ended = false;
        }
        if (ended) {
            Stop(s); // swaps the last source into slot i
            continue;
        }
        ++i;
    }
}

} // namespace Engine
