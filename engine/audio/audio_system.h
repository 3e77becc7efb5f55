// audio_system.h: plays the world's audio sources through a back end.
//
//   AudioSource ──Play/Stop──▶ AudioSystem ──▶ AudioBackend (SDL2_mixer device, or silent)
//                                   │
//                                   └─ advances every playing source's position each frame
//
// - The system, not the back end, decides when a clip has ended: the silent back end and the
//   device agree on the playing state, so the game behaves the same with or without sound.
// - The device back end is used only when the process is not headless and an audio device opens
//   (SDL_AUDIODRIVER picks the driver; without it an output device must be listed). Otherwise,
//   and always in tests, the silent back end runs.
#pragma once

#include "engine/engine_system.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;
class World;

/// What actually makes sound. Voices are identified by the source's instance id.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* GetName() const = 0;
    virtual void Start(int64_t voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int64_t voice) = 0;
    virtual void SetPaused(int64_t voice, bool paused) = 0;
    virtual void SetVolume(int64_t voice, float volume) = 0;
};

/// Makes no sound; the playing state is tracked by the system all the same.
class SilentAudioBackend final : public AudioBackend {
public:
    const char* GetName() const override { return "silent"; }
    void Start(int64_t, const AudioClip&, float, bool) override {}
    void Stop(int64_t) override {}
    void SetPaused(int64_t, bool) override {}
    void SetVolume(int64_t, float) override {}
};

/// The SDL2_mixer device back end when it can open, else the silent one.
std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless);

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    /// The world's audio system, installed on first use with CreateAudioBackend(headless).
    static AudioSystem& Of(World& world);
    static AudioSystem& Current();

    AudioBackend& GetBackend() { return *backend; }
    void SetBackend(std::unique_ptr<AudioBackend> value);

    float GetListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float value);
    bool IsListenerPaused() const { return listenerPaused; }
    void SetListenerPaused(bool value) { listenerPaused = value; }

    size_t PlayingCount() const;

    void OnAfterRoutines() override;

private:
    friend class AudioSource;
    void Start(AudioSource& source);
    void Stop(AudioSource& source);
    void Pause(AudioSource& source, bool paused);
    void Refresh(AudioSource& source);
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    World* world = nullptr;
    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioSource*> sources; // playing or paused
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
};

} // namespace Engine
