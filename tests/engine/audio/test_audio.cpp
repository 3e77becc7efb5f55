/*
 * Checks sound from file bytes to playback: decoding WAV data into 16-bit samples, loading and
 * sharing named clips, and the clock, pause and volume rules of a source. WAV images are built in
 * memory, so a format or a defect can be set up byte by byte. The playback tests use silent clips
 * of known length, step time by fixed amounts and read time and state back from the source. Time
 * scale and listener settings act on top of what the source itself is set to.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"

#include <cstring>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
};

/// A minimal WAV image: one fmt chunk, one data chunk.
std::vector<uint8_t> Wav(int tag, int channels, int rate, int bits, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    // WAV numbers are little-endian: shifting by 8 * i puts the lowest byte first, whatever the
    // machine's own byte order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag4 = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag4("RIFF");
    // 36 counts what follows this field ahead of the samples: 4 for WAVE, 8 + 16 for the fmt chunk
    // and 8 for the data chunk's header.
    u32(static_cast<uint32_t>(36 + data.size()));
    tag4("WAVE");
    tag4("fmt ");
    // The length of the fmt body, the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2 = 16.
    u32(16);
    u16(static_cast<uint16_t>(tag));
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: two channels of 8 bits at 8000 Hz give 16000 and 2.
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    tag4("data");
    u32(static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

} // namespace

TEST_F(AudioTest, TheGamesSoundsLoadWithTheirLength)
{
    struct Case {
        const char* name;
        float seconds;
    };
    for (Case c : {Case{"Click", 0.06f}, Case{"Shot", 0.14f}, Case{"EnemyHit", 0.09f}, Case{"EnemyDie", 0.32f},
                   Case{"Upgrade_Successful", 0.51f}, Case{"Win", 1.25f}, Case{"Lose", 1.21f}, Case{"Music", 8.0f}}) {
        auto clip = AudioClip::Load(std::string("Sounds/") + c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->GetName(), c.name);
        EXPECT_NEAR(clip->GetLength(), c.seconds, 1e-3f) << c.name;
        EXPECT_EQ(clip->GetChannels(), 1);
        EXPECT_EQ(clip->GetFrequency(), 22050);
        EXPECT_EQ(AudioClip::Load(std::string("Sounds/") + c.name), clip) << "loaded once and shared";
    }
    EXPECT_FALSE(AudioClip::Load("Sounds/Nope"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/Nope"), 1);
}

TEST_F(AudioTest, DecodesPcmFormatsAndRejectsBadFiles)
{
    auto eight = AudioClip::FromWav(Wav(1, 2, 8000, 8, {0, 255, 128, 128}), "eight");
    ASSERT_TRUE(eight);
    // Four bytes, at one byte per sample and two samples per frame, make two frames. Samples are
    // interleaved, so index 2 opens the second frame.
    EXPECT_EQ(eight->GetFrameCount(), 2);
    // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes (0 - 128) * 256 = -32768
    // and 128 becomes 0.
    EXPECT_EQ(eight->GetSamples()[0], -32768);
    EXPECT_EQ(eight->GetSamples()[2], 0);
    EXPECT_FLOAT_EQ(eight->GetLength(), 2.0f / 8000.0f);

    std::vector<uint8_t> floats(8);
    float half = 0.5f, beyond = -3.0f;
    std::memcpy(floats.data(), &half, 4);
    std::memcpy(floats.data() + 4, &beyond, 4);
    auto floating = AudioClip::FromWav(Wav(3, 1, 44100, 32, floats), "float");
    ASSERT_TRUE(floating);
    // 0.5 * 32767 = 16383.5 loses its fraction. The -3 below is first limited to -1 and so gives
    // -32767.
    EXPECT_EQ(floating->GetSamples()[0], 16383);
    EXPECT_EQ(floating->GetSamples()[1], -32767) << "clipped to the range";

    auto truncated = Wav(1, 1, 22050, 16, {1, 0, 2, 0, 3, 0});
    // Cuts off the last 16-bit sample while the header still promises 6 bytes, so the decoder has
    // to go by the bytes that are there.
    truncated.resize(truncated.size() - 2);
    auto partial = AudioClip::FromWav(truncated, "partial");
    ASSERT_TRUE(partial) << "a cut file keeps the samples it has";
    EXPECT_EQ(partial->GetFrameCount(), 2);

    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    auto noData = Wav(1, 1, 22050, 16, {});
    // 36 bytes end right after the fmt chunk (12 + 24), which leaves a valid header and no data
    // chunk.
    noData.resize(36);
    // The last three images are well formed but for one field: 12 bits, format tag 2 where 1 and 3
    // decode above, and 0 channels.
    for (const Case& c : {Case{{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"}, Case{noData, "no data chunk"},
                          Case{Wav(1, 1, 22050, 12, {0, 0}), "unsupported sample format"},
                          Case{Wav(2, 1, 22050, 16, {0, 0}), "unsupported sample format"},
                          Case{Wav(1, 0, 22050, 16, {0, 0}), "unsupported channel count"}}) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav(c.bytes, "bad", &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInRealTime)
{
    EXPECT_STREQ(AudioSystem::Of(world).GetBackend().GetName(), "silent") << "tests never open a device";
    source.SetClip(AudioClip::MakeSilent("two", 2.0f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Time::SetTimeScale(0.0f);
    // Nineteen steps count in full despite the time scale of 0, reaching 1.9 s of 2 s; one more
    // ends the clip.
    Step(19, 0.1f);
    EXPECT_TRUE(source.IsPlaying()) << "audio runs on while the game is frozen";
    EXPECT_NEAR(source.GetTime(), 1.9f, 1e-4f);
    Step(1, 0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioSystem::Of(world).PlayingCount(), 0u);
}

TEST_F(AudioTest, ScaledSourcesFreezeAndLoopsPauseAndDisablingStop)
{
    source.SetClip(AudioClip::MakeSilent("one", 1.0f));
    source.SetUseScaledTime(true);
    source.SetPitch(2.0f);
    source.Play();
    Time::SetTimeScale(0.0f);
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(source.GetTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    // At pitch 2 four steps play 0.8 s of the one-second clip, and the fifth reaches its end.
    Step(4, 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Step(1, 0.1f);
    EXPECT_FALSE(source.IsPlaying()) << "pitch 2 halves the time";

    source.SetPitch(1.0f);
    source.SetLoop(true);
    source.Play();
    // 2.5 s go round the one-second loop twice and leave 0.5 s.
    Step(25, 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.5f, 1e-3f);
    source.Pause();
    Step(5, 0.1f);
    // A paused source does not count as playing, but it keeps its place for UnPause.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.5f, 1e-3f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // The listener's pause also halts a source that is not paused itself, so its time stays at 0.5
    // s.
    AudioListener::SetPause(true);
    Step(5, 0.1f);
    EXPECT_NEAR(source.GetTime(), 0.5f, 1e-3f);
    AudioListener::SetPause(false);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source does not play";
}

TEST_F(AudioTest, VolumeMuteAndTheListenerShapeWhatIsHeard)
{
    source.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1.0f);
    source.SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // Source and listener volume multiply, 0.5 * 0.5 = 0.25, and mute brings the result to 0.
    EXPECT_FLOAT_EQ(source.GetEffectiveVolume(), 0.25f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.GetEffectiveVolume(), 0.0f);

    auto& onEnable = SceneObject::Create("music").AddComponent<AudioSource>();
    onEnable.SetClip(AudioClip::MakeSilent("music", 1.0f));
    onEnable.playOnEnable = true;
    // The flag was set after AddComponent, so the object is switched off and on again to bring
    // about an enable that sees it.
    onEnable.GetSceneObject().SetActive(false);
    onEnable.GetSceneObject().SetActive(true);
    EXPECT_TRUE(onEnable.IsPlaying());
}
