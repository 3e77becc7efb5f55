/*
 * Plays sounds through SDL_mixer on one output device. Open starts SDL audio and the mixer, Load
 * turns files into handles that index the chunk list, and Play returns a mixer channel that the
 * other controls take. Chunks stay in the list until the destructor, so a handle keeps its meaning
 * for the device's lifetime.
 */
#include "engine/platform/audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

namespace Engine::Platform {

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& reason)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = std::string("no audio driver: ") + SDL_GetError();
        return nullptr;
    }
    // -1 means the driver cannot list its devices; the default one may still open.
    int devices = SDL_GetNumAudioDevices(0);
    if (devices == 0) {
        reason = "no audio output device";
        // SDL counts subsystem starts, so each failure after the start must give its own back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Frequency and channel count may differ from the request, so the real values are read back
    // below for GetLength.
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        reason = std::string("the mixer could not open the device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // At most 32 sounds play at once; with all channels busy, Play returns -1.
    Mix_AllocateChannels(32);
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    Mix_QuerySpec(&device->frequency, &device->format, &device->channels);
    const char* name = devices > 0 ? SDL_GetAudioDeviceName(0, 0) : nullptr;
    device->deviceName = name != nullptr ? name : SDL_GetCurrentAudioDriver();
    return device;
}

AudioDevice::~AudioDevice()
{
    // Playback stops before the chunks are freed, and the mixer closes only after that.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks)
        if (chunk != nullptr)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle AudioDevice::Load(const std::filesystem::path& path)
{
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (chunk == nullptr)
        return {};
    chunks.push_back(chunk);
    return {static_cast<int>(chunks.size() - 1)};
}

float AudioDevice::GetLength(SoundHandle sound) const
{
    if (!sound.IsValid() || sound.id >= static_cast<int>(chunks.size()) || frequency <= 0 || channels <= 0)
        return 0.0f;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // Loaded chunks are already in the device's format, so 176400 bytes of 16-bit stereo at 44100
    // Hz make 44100 frames, or one second.
    double samples = static_cast<double>(chunks[static_cast<size_t>(sound.id)]->alen) / (bytesPerSample * channels);
    return static_cast<float>(samples / frequency);
}

int AudioDevice::Play(SoundHandle sound, float volume, bool loop)
{
    if (!sound.IsValid() || sound.id >= static_cast<int>(chunks.size()))
        return -1;
    // Channel -1 picks a free one; a loop count of -1 repeats without end and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunks[static_cast<size_t>(sound.id)], loop ? -1 : 0);
    // A channel keeps the volume of its last sound, so it is set for each new one.
    if (channel >= 0)
        SetVolume(channel, volume);
    return channel;
}

void AudioDevice::Stop(int channel)
{
    // Passing -1 on would halt every channel, so a failed Play's result is filtered out.
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

bool AudioDevice::IsPlaying(int channel) const { return channel >= 0 && Mix_Playing(channel) != 0; }

void AudioDevice::SetVolume(int channel, float volume)
{
    // Adding 0.5 rounds to nearest: 0.7 of 128 is 89.6 and becomes 90. The clamp matters because
    // the mixer treats a negative volume as a query.
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void AudioDevice::SetPaused(bool paused)
{
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace Engine::Platform
