// audio_clip.h: decoded sound data.
//
// - Clips come from RIFF/WAVE files holding PCM (8, 16, 24 or 32-bit integers, or 32-bit floats);
//   samples are kept as interleaved 16-bit integers.
// - The length is the number of frames divided by the sample rate.
// - Load(path) serves "<data>/Resources/<path>.wav" once per process and shares the clip; a
//   missing or broken file logs a warning and gives null.
#pragma once

#include "engine/object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip final : public Object {
    ENG_OBJECT(AudioClip, Object)
public:
    AudioClip(std::string clipName, std::vector<int16_t> interleaved, int channelCount, int sampleRate);

    /// Decodes a WAV file image; null with `error` set when the data is not a PCM WAV.
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string clipName,
                                              std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string* error = nullptr);
    /// The clip at resource path `path` ("Sounds/Click"), cached; null when absent.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Silence of the given length (tests and placeholders).
    static std::shared_ptr<AudioClip> MakeSilent(std::string clipName, float seconds, int sampleRate = 22050);
    /// Forgets the cache of Load.
    static void ClearCache();

    float GetLength() const { return length; }
    int GetChannels() const { return channels; }
    int GetFrequency() const { return frequency; }
    int GetFrameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    const std::vector<int16_t>& GetSamples() const { return samples; }

private:
    std::vector<int16_t> samples;
    int channels = 1;
    int frequency = 22050;
    float length = 0.0f;
};

} // namespace Engine
