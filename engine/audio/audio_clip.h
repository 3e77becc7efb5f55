// audio_clip.h: decoded sound data.
//
// - Clips come from RIFF/WAVE files holding PCM (8, 16, 24 or 32-bit integers, or 32-bit floats);
//   samples are kept as interleaved 16-bit integers.
// - The length is the number of frames divided by the sample rate.
// - Load(path) serves "<data>/Resources/<path>.wav" once per process and shares the clip; a
//   missing or broken file logs a warning and gives null.
// - In data a clip is its resource path ("Sounds/Click"), or null; clips made in code write null.
#pragma once

#include "engine/object.h"
#include "engine/serialization/field_codec.h"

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
    /// The path Load found it at; empty for clips made otherwise.
    const std::string& GetResourcePath() const { return resourcePath; }

private:
    std::vector<int16_t> samples;
    std::string resourcePath;
    int channels = 1;
    int frequency = 22050;
    float length = 0.0f;
};

/// A clip field in data: its resource path.
template <> struct FieldCodec<std::shared_ptr<AudioClip>> {
    static constexpr FieldKind Kind = FieldKind::Reference;
    static Json Write(const std::shared_ptr<AudioClip>& clip, WriteContext&)
    {
        if (!clip || clip->GetResourcePath().empty()) return nullptr;
        return clip->GetResourcePath();
    }
    static void Read(std::shared_ptr<AudioClip>& clip, const Json& json, ReadContext& context)
    {
        if (json.is_null()) {
            clip.reset();
        } else if (json.is_string()) {
            clip = AudioClip::Load(json.get<std::string>()); // a missing sound is logged there
        } else {
            context.WrongKind("a sound path", json);
        }
    }
};

} // namespace Engine
