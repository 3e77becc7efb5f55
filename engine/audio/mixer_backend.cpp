// The SDL2_mixer device back end. Only built into the game path when a device opens.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace Engine {
namespace {

// Gives each started voice a mixer channel and each clip one chunk, converted to the device's
// format on first use and kept until destruction. Expects SDL audio and the mixer to be open
// already, and closes both itself.
class MixerBackend final : public AudioBackend {
public:
    MixerBackend(int rate, Uint16 format, int channels)
        : deviceRate(rate), deviceFormat(format), deviceChannels(channels)
    {
        // With 32 channels busy, Mix_PlayChannel finds no free one and Start drops the sound; the
        // system still tracks the source.
        Mix_AllocateChannels(32);
    }
    ~MixerBackend() override
    {
        // Channels read the chunk buffers, so they halt before any buffer is freed.
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks) {
            // Mix_QuickLoad_RAW leaves the buffer to its caller, so Mix_FreeChunk would not
            // release it.
            SDL_free(chunk->abuf);
            chunk->abuf = nullptr;
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const char* GetName() const override { return "SDL2_mixer"; }

    void Start(int64_t voice, const AudioClip& clip, float volume, bool loop) override
    {
        Stop(voice);
        Mix_Chunk* chunk = ChunkFor(clip);
        if (chunk == nullptr) return;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return;
        // A channel keeps the level of its previous sound, so it is set on each start. Adding 0.5
        // rounds: 0.7 * 128 = 89.6 becomes 90.
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
        voices[voice] = channel;
    }

    void Stop(int64_t voice) override
    {
        if (auto it = voices.find(voice); it != voices.end()) {
            Mix_HaltChannel(it->second);
            voices.erase(it);
        }
    }

    void SetPaused(int64_t voice, bool paused) override
    {
        if (auto it = voices.find(voice); it != voices.end()) paused ? Mix_Pause(it->second) : Mix_Resume(it->second);
    }

    void SetVolume(int64_t voice, float volume) override
    {
        if (auto it = voices.find(voice); it != voices.end())
            Mix_Volume(it->second, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    }

private:
    Mix_Chunk* ChunkFor(const AudioClip& clip)
    {
        if (auto it = chunks.find(&clip); it != chunks.end()) return it->second;
        const auto& samples = clip.GetSamples();
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.GetChannels()), clip.GetFrequency(),
                              deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate) < 0)
            return nullptr;
        cvt.len = static_cast<int>(samples.size() * sizeof(int16_t));
        // SDL converts in place, so the buffer needs room for the grown data: one second of 22050
        // Hz mono is 44100 bytes, but 176400 as 44100 Hz 16-bit stereo.
        cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult)));
        if (cvt.buf == nullptr) return nullptr;
        std::memcpy(cvt.buf, samples.data(), static_cast<size_t>(cvt.len));
        if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        // The chunk points at this buffer without copying, so the buffer is freed below only on
        // failure. A conversion fills in `len_cvt`, hence `len` when none was needed.
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len));
        if (chunk == nullptr) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        chunks[&clip] = chunk;
        return chunk;
    }

    int deviceRate;
    Uint16 deviceFormat;
    int deviceChannels;
    std::map<const AudioClip*, Mix_Chunk*> chunks; // clips are cached for the process, so keys stay valid
    std::map<int64_t, int> voices;
};

} // namespace

// Opens the device step by step; a failure undoes the steps before it and falls back to silence.
std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless)
{
    if (headless) return std::make_unique<SilentAudioBackend>();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio: ") + SDL_GetError());
        return std::make_unique<SilentAudioBackend>();
    }
    // Devices are listed after the subsystem is up. A driver named in the environment skips the
    // check, and a negative count, meaning unknown, is treated as none.
    if ((driver == nullptr || *driver == '\0') && SDL_GetNumAudioDevices(0) <= 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Log::Info("No audio device; sounds are silent.");
        return std::make_unique<SilentAudioBackend>();
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("No audio: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioBackend>();
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other settings than requested, and ChunkFor must convert to the
    // real ones.
    Mix_QuerySpec(&rate, &format, &channels);
    return std::make_unique<MixerBackend>(rate, format, channels);
}

} // namespace Engine
