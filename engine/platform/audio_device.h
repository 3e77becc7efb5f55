// audio_device.h: the sound card through SDL2_mixer, opened only when a device exists.
//
// - Open returns null (and why) when SDL finds no output device or the mixer cannot open it;
//   the engine then keeps its silent back end, which still tracks playing state and length.
// - Clips are decoded once (WAV, OGG, MP3, whatever the mixer supports) and named by handle;
//   each Play takes a free mixer channel and returns it, or -1 when none is free.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine::Platform {

struct SoundHandle {
    int id = -1; ///< -1: no sound
    bool IsValid() const { return id >= 0; }
};

class AudioDevice {
public:
    static std::unique_ptr<AudioDevice> Open(std::string& reason);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Decodes a sound file; invalid when it cannot be read.
    SoundHandle Load(const std::filesystem::path& path);
    /// Length of a loaded sound in seconds (0 when invalid).
    float GetLength(SoundHandle sound) const;
    /// Plays on a free channel at `volume` in [0, 1]; returns the channel or -1.
    int Play(SoundHandle sound, float volume, bool loop);
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    void SetVolume(int channel, float volume);
    /// Pauses or resumes every channel (the window's focus).
    void SetPaused(bool paused);
    const std::string& GetDeviceName() const { return deviceName; }

private:
    AudioDevice() = default;
    std::vector<Mix_Chunk*> chunks;
    int frequency = 0;
    int channels = 0;
    unsigned short format = 0;
    std::string deviceName;
};

} // namespace Engine::Platform
