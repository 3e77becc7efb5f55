// The game scene's sounds on the real assets: every key the code plays has an entry, and the
// background music loops and follows the music switch.
#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "services/sound/background_music.h"
#include "services/sound/sound_player.h"

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using Keelhart::Modules::Sound::Runtime::Background::BackgroundMusic;
using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;

namespace {

class GameSoundTest : public GameTest {
protected:
    void TearDown() override
    {
        // Both tests' worlds are registered through Tidewall::RegisterGame, so the start-up state
        // is cleared here before the base fixture takes its own part down.
        Startup::Clear();
        GameTest::TearDown();
    }

    // Goes straight to the game scene instead of waiting for the loading screen, then steps two
    // frames before looking up the music. Returns null when there is no BackgroundMusic instance
    // or it has no AudioSource beside it, so callers check the result first. Preferences that
    // should affect the start must be written before this call.
    AudioSource* LoadGameMusic()
    {
        Tidewall::RegisterGame(world);
        world.Boot();
        SceneManager::LoadScene("Game");
        Step(2);
        BackgroundMusic* music = BackgroundMusic::Instance().Get();
        return music ? music->GetComponent<AudioSource>() : nullptr;
    }
};

} // namespace

TEST_F(GameSoundTest, EveryKeyTheGamePlaysHasASound)
{
    ASSERT_TRUE(LoadGameMusic());
    for (const char* key : {"Click", "Upgrade_Successful", "Shot", "EnemyHit", "EnemyDie", "Win", "Lose"}) {
        const auto* entry = SoundPlayer::GetContainer(key);
        // These checks are fatal because the lines after them dereference the entry and its clips;
        // the length check lets the loop go on.
        ASSERT_NE(entry, nullptr) << key;
        ASSERT_FALSE(entry->Clips.empty()) << key;
        for (const auto& clip : entry->Clips) {
            ASSERT_TRUE(clip) << key;
            EXPECT_GT(clip->GetLength(), 0.0f) << key;
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameSoundTest, TheMusicLoopsAndTheSwitchMutesIt)
{
    AudioSource* source = LoadGameMusic();
    ASSERT_NE(source, nullptr) << "the game scene has background music";
    ASSERT_TRUE(source->GetClip());
    EXPECT_EQ(source->GetClip()->GetName(), "Music");
    EXPECT_TRUE(source->GetLoop());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->GetMute());

    // The switch is flipped while the source is already playing, so the same source has to follow
    // it both ways without a reload.
    SoundPlayer::SetMusicEnabled(false);
    EXPECT_TRUE(source->GetMute());
    EXPECT_TRUE(source->IsPlaying()) << "muted, not stopped";
    SoundPlayer::SetMusicEnabled(true);
    EXPECT_FALSE(source->GetMute());
}

TEST_F(GameSoundTest, MusicSwitchedOffEarlierStartsMuted)
{
    // Stored before the scene loads and without SetMusicEnabled, so the mute can only come from
    // the saved value.
    Prefs::SetInt(SoundPlayer::MusicActiveKey, 0);
    AudioSource* source = LoadGameMusic();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->GetMute());
}
