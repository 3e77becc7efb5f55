/*
 * Turns WAV data into interleaved 16-bit samples and shares loaded clips through a cache. Load
 * looks up the cache, then goes through FromFile and FromWav, which walks the chunks, checks the
 * format and leaves sample conversion to Decode. Parsing failures return null with a reason in the
 * optional error text, and Load logs that reason. One mutex guards the cache in both Load and
 * ClearCache.
 */
#include "engine/audio/audio_clip.h"

#include "engine/application.h"
#include "engine/log.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace Engine {
namespace {

uint32_t U32(const uint8_t* p)
{
    // Built byte by byte, so the result does not depend on the host's byte order: 44 AC 00 00 in
    // hex gives 44100. The top byte is cast first because shifting it as a signed int could
    // overflow.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool Fail(std::string* error, std::string message)
{
    if (error != nullptr) *error = std::move(message);
    return false;
}

struct Format {
    int tag = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
};

// Expects a format FromWav has accepted: at least one channel and a bit depth of 8, 16, 24 or 32.
// Otherwise the divisions below could be by zero.
bool Decode(const Format& f, std::span<const uint8_t> data, std::vector<int16_t>& out, std::string* error)
{
    int bytes = f.bits / 8;
    if (f.blockAlign != bytes * f.channels) return Fail(error, "inconsistent block alignment");
    size_t count = data.size() / static_cast<size_t>(bytes);
    // Drops an incomplete last frame so the channels stay in step: 10 bytes of 16-bit stereo hold
    // 5 samples, of which 4 are kept.
    count -= count % static_cast<size_t>(f.channels);
    out.resize(count);
    const uint8_t* p = data.data();
    for (size_t i = 0; i < count; ++i, p += bytes) {
        int value = 0;
        if (f.tag == 3 && f.bits == 32) {
            float sample;
            // Copied because the sample may not be aligned for a float read.
            std::memcpy(&sample, p, sizeof sample);
            sample = sample < -1.0f ? -1.0f : (sample > 1.0f ? 1.0f : sample);
            value = static_cast<int>(sample * 32767.0f);
        } else if (f.bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768 and 255
            // becomes 32512.
            value = (static_cast<int>(p[0]) - 128) << 8;
        } else if (f.bits == 16) {
            value = static_cast<int16_t>(U16(p));
        } else if (f.bits == 24) {
            // The low byte comes first, so skipping it keeps the top 16 of the 24 bits; the 32-bit
            // case skips two bytes in the same way.
            value = static_cast<int16_t>(U16(p + 1));
        } else {
            value = static_cast<int16_t>(U16(p + 2));
        }
        out[i] = static_cast<int16_t>(value);
    }
    return true;
}

std::mutex& CacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::shared_ptr<AudioClip>>& Cache()
{
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

} // namespace

// A channel count or rate that is not positive falls back to 1 or 22050, so the length is not
// divided by a zero rate.
AudioClip::AudioClip(std::string clipName, std::vector<int16_t> interleaved, int channelCount, int sampleRate)
    : Object(std::move(clipName)), samples(std::move(interleaved)), channels(channelCount > 0 ? channelCount : 1),
      frequency(sampleRate > 0 ? sampleRate : 22050)
{
    length = static_cast<float>(GetFrameCount()) / static_cast<float>(frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string clipName, std::string* error)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return nullptr;
    }
    Format format;
    bool haveFormat = false;
    std::span<const uint8_t> data;
    bool haveData = false;
    size_t at = 12;
    // Chunks may come in any order and unknown ones are skipped. The loop needs a full 8-byte
    // header, the tag and the size, before it reads either.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = U32(chunk + 4);
        size_t body = at + 8;
        size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) {
                Fail(error, "format chunk too short");
                return nullptr;
            }
            const uint8_t* f = bytes.data() + body;
            // The fields are stored in another order than in Format, so bits at offset 14 is read
            // before block alignment at 12. A rate too large for int turns negative and is refused
            // further down.
            format = {U16(f), U16(f + 2), static_cast<int>(U32(f + 4)), U16(f + 14), U16(f + 12)};
            if (format.tag == 0xFFFE && size >= 40 && available >= 40)
                format.tag = U16(f + 24); // extensible: the sub-format's first two bytes
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A truncated file keeps the samples that are there.
            data = bytes.subspan(body, std::min<size_t>(size, available));
            haveData = true;
        }
        // Chunks are padded to an even size, and the pad byte is not counted: a size of 5 moves on
        // by 6 after the header.
        at = body + size + (size & 1u);
        if (size > available) break;
    }
    if (!haveFormat || !haveData) {
        Fail(error, haveFormat ? "no data chunk" : "no format chunk");
        return nullptr;
    }
    bool integer = format.tag == 1 && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    bool floating = format.tag == 3 && format.bits == 32;
    if (!integer && !floating) {
        Fail(error, "unsupported sample format " + std::to_string(format.tag) + "/" + std::to_string(format.bits));
        return nullptr;
    }
    // The channel check also protects Decode, which takes a remainder by the channel count.
    if (format.channels < 1 || format.channels > 8 || format.rate < 1 || format.rate > 384000) {
        Fail(error, "unsupported channel count or sample rate");
        return nullptr;
    }
    std::vector<int16_t> samples;
    if (!Decode(format, data, samples, error)) return nullptr;
    return std::make_shared<AudioClip>(std::move(clipName), std::move(samples), format.channels, format.rate);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fail(error, "cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string name = path;
    if (size_t slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    // Only the last extension goes: "sfx/door.open.wav" gives the name "door.open".
    if (size_t dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    return FromWav(bytes, name, error);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    // Held through the file read as well, so two threads asking for the same sound cannot both
    // load it; the second waits and gets the cached clip.
    std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string error;
    auto file = Application::DataPath() / "Resources" / (path + ".wav");
    auto clip = FromFile(file.string(), &error);
    if (!clip) {
        Log::Warning("Sound '" + path + "' not loaded: " + error);
        // Failures are not cached, so the next request tries the file again and logs again if it
        // still fails.
        return nullptr;
    }
    clip->resourcePath = path;
    cache[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::MakeSilent(std::string clipName, float seconds, int sampleRate)
{
    // Adding 0.5 rounds to the nearest frame, and a negative duration gives an empty clip.
    size_t frames = static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate) + 0.5f);
    return std::make_shared<AudioClip>(std::move(clipName), std::vector<int16_t>(frames, 0), 1, sampleRate);
}

void AudioClip::ClearCache()
{
    std::lock_guard lock(CacheMutex());
    // Clips still held elsewhere live on through their shared pointers, but the next Load of the
    // same path makes a separate object.
    Cache().clear();
}

} // namespace Engine
