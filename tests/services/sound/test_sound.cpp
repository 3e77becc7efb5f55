/*
 * Drives the sound services through the static SoundPlayer calls and checks what ends up in the
 * world. A test first sets up a sound system over a small library, then plays a key, and a played
 * clip shows up as a new scene object carrying a SoundFx with its audio source. Clips advance as a
 * test steps time, so endings, destruction and callbacks are checked after chosen steps. The
 * on/off switches and the last non-repeating clip are kept in Prefs, while the player holds state
 * of its own between calls, so some tests reset it by hand.
 */
#include "engine/prefs/prefs.h"
#include "engine/resources/scene_data.h"
#include "services/sound/background_music.h"
#include "services/sound/play_sound_action.h"
#include "services/sound/sound_fx.h"
#include "services/sound/sound_player.h"
#include "services/sound/sound_system.h"
#include "services/triggers/actions.h"

#include <set>

#include "support/game_test.h"

using namespace Engine;
namespace Sound = Keelhart::Modules::Sound::Runtime;
using Sound::Configuration::SoundEntry;
using Sound::Core::SoundFx;
using Sound::Core::SoundPlayer;
using Sound::Core::SoundSystem;

namespace {

// Fixture that observes sounds from outside, by scanning the world for SoundFx components, so the
// tests need no hook into the player itself.
class SoundTest : public GameTest {
protected:
    // One-letter names let a run of plays be compared as a string such as "BABAB"; the length of
    // one second is what the step counts below are measured against.
    std::shared_ptr<AudioClip> clipA = AudioClip::MakeSilent("A", 1.0f);
    std::shared_ptr<AudioClip> clipB = AudioClip::MakeSilent("B", 1.0f);

    /// A sound system over a library made of `entries`, created like a scene's.
    SoundSystem& MakeSystem(std::vector<SoundEntry> entries)
    {
        auto config = std::make_unique<Sound::Configuration::SoundConfig>();
        config->_sounds = std::move(entries);
        // The world takes over the config here, so the system can hold a plain pointer to it after
        // this method returns.
        auto& library = static_cast<Sound::Configuration::SoundConfig&>(world.AdoptAsset(std::move(config)));
        // A system added outside a batch complains at once about a missing library, as the last
        // test shows. Both fields are therefore filled in while the batch is open.
        WorldBatch batch(world);
        auto& system = SceneObject::Create("Sound System").AddComponent<SoundSystem>();
        system._template = Resources::Load<Template>("Templates/SoundFx");
        system._library = &library;
        return system;
    }

    /// Live sound objects, not yet destroyed.
    std::vector<SoundFx*> Sounds() const
    {
        std::vector<SoundFx*> sounds;
        // An object queued for destruction can still be in the world's list, so the flag has to be
        // checked as well.
        for (const auto& object : world.GetAllObjects())
            if (auto* sound = object->GetComponent<SoundFx>(); sound && !object->IsDestroyQueued())
                sounds.push_back(sound);
        return sounds;
    }
    /// The clip names of the sound objects made by `play`.
    std::string PlayedBy(const std::function<void()>& play)
    {
        // Sounds from earlier plays may still be alive, so they are remembered by address and left
        // out. The names are joined without a separator: two new sounds with clips A and B give
        // "AB", none gives an empty string.
        std::set<SoundFx*> before;
        for (SoundFx* sound : Sounds())
            before.insert(sound);
        play();
        std::string names;
        for (SoundFx* sound : Sounds())
            if (!before.count(sound)) names += sound->AudioSource->GetClip()->GetName();
        return names;
    }
};

} // namespace

TEST_F(SoundTest, TheGameSceneSoundSystemPlaysClickFromTheLibraryAsset)
{
    // Here the system comes from the scene's own data instead of MakeSystem, so the volume and
    // clip names below pin down the authored library.
    SceneData::Install(world);
    SceneManager::LoadScene("Game");
    ASSERT_NE(SoundPlayer::GetSoundSystem(), nullptr);
    SoundPlayer::PlaySoundFx("Click");
    std::vector<SoundFx*> sounds = Sounds();
    ASSERT_EQ(sounds.size(), 1u);
    const AudioSource& source = *sounds[0]->AudioSource;
    EXPECT_EQ(source.GetClip()->GetName(), "Click");
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.3f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(source.GetLoop());
    // Each of these keys must have one clip named exactly like the key; renaming either side in
    // the asset breaks this loop.
    for (const char* key : {"Upgrade_Successful", "Shot", "EnemyHit", "EnemyDie", "Win", "Lose"}) {
        const SoundEntry* entry = SoundPlayer::GetContainer(key);
        ASSERT_NE(entry, nullptr) << key;
        ASSERT_EQ(entry->Clips.size(), 1u) << key;
        EXPECT_EQ(entry->Clips[0]->GetName(), key);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SoundTest, NothingPlaysForAnEmptyKeyAnUnknownKeyOrWithoutASystem)
{
    // No system exists yet, so every kind of play has to return quietly.
    SoundPlayer::PlaySoundFx("Click");
    SoundPlayer::PlayLoopFX("Click");
    SoundPlayer::PlayNotPlaying("Click");
    SoundPlayer::PlayNotRepeatSoundFx("Click");
    EXPECT_EQ(SoundPlayer::GetContainer("Click"), nullptr);
    int called = 0;
    SoundPlayer::PlayCoroSoundFX("Click", [&] { ++called; });
    // No frame has been stepped, so the callback ran inside the call itself. Code waiting for a
    // sound to end is thus released even when nothing can play.
    EXPECT_EQ(called, 1);

    SoundSystem& system = MakeSystem({SoundEntry("Click", 0.3f, {clipA})});
    SoundPlayer::PlaySoundFx("");
    SoundPlayer::PlaySoundFx("Nope");
    SoundPlayer::PlayCoroSoundFX("Nope", [&] { ++called; });
    EXPECT_EQ(called, 2) << "an unknown key calls back at once";
    EXPECT_TRUE(Sounds().empty());

    // The player holds the system weakly: once it is gone, calls do nothing again.
    DestroyImmediate(&system.GetSceneObject());
    SoundPlayer::PlaySoundFx("Click");
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SoundTest, SwitchingSoundOffStopsNewSoundsAndMutesPlayingOnesOnUpdate)
{
    MakeSystem({SoundEntry("Click", 0.3f, {clipA})});
    SoundPlayer::PlaySoundFx("Click");
    ASSERT_EQ(Sounds().size(), 1u);
    SoundFx& early = *Sounds()[0];

    SoundPlayer::SetSoundEnabled(false);
    EXPECT_FALSE(SoundPlayer::GetSoundEnabled());
    // The fallback of -1 tells a stored 0 apart from a preference that was never written.
    EXPECT_EQ(Prefs::GetInt("Sound_Enabled", -1), 0);
    SoundPlayer::PlaySoundFx("Click");
    SoundPlayer::PlayLoopFX("Click");
    // Neither the one-shot nor the loop made an object; the single sound is the one started before
    // the switch.
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_FALSE(early.AudioSource->GetMute()) << "muted only when the update is raised";
    SoundPlayer::InvokeEvents();
    EXPECT_TRUE(early.AudioSource->GetMute());

    SoundPlayer::SetSoundEnabled(true);
    SoundPlayer::InvokeEvents();
    EXPECT_FALSE(early.AudioSource->GetMute());
}

TEST_F(SoundTest, APlayedTwoSecondClipsObjectIsGoneAtTwoPointOneSeconds)
{
    MakeSystem({SoundEntry("Long", 0.5f, {AudioClip::MakeSilent("Long", 2.0f)})});
    SoundPlayer::PlaySoundFx("Long");
    ASSERT_EQ(Sounds().size(), 1u);
    // The Ref turns false once the object is destroyed, where a plain pointer would dangle.
    Ref<SceneObject> sound(&Sounds()[0]->GetSceneObject());
    Ref<AudioSource> source(&*Sounds()[0]->AudioSource);
    // Twenty steps of 0.1 s reach the clip's full 2.0 s. The object outlives its clip by one more
    // step, which is why the source can still be read here.
    Step(20, 0.1f);
    EXPECT_TRUE(sound) << "alive at 2.0 s";
    EXPECT_FALSE(source->IsPlaying()) << "the clip itself has ended";
    Step(1, 0.1f);
    EXPECT_FALSE(sound) << "gone at 2.1 s";
}

TEST_F(SoundTest, NonRepeatingClipsAlternateAcrossARestart)
{
    // With two clips and B remembered, A is the one choice left, so the random pick becomes
    // predictable.
    Prefs::SetString("OldSoundName_Shot", "B");
    auto play = [] { SoundPlayer::PlayNotRepeatSoundFx("Shot"); };
    SoundSystem* system = &MakeSystem({SoundEntry("Shot", 0.3f, {clipA, clipB})});
    EXPECT_EQ(PlayedBy(play), "A");
    EXPECT_EQ(PlayedBy(play), "B");
    EXPECT_EQ(Prefs::GetString("OldSoundName_Shot"), "B");

    // A new run of the application: a fresh system, and the player knows nothing.
    DestroyImmediate(&system->GetSceneObject());
    // Reset clears what the player holds in memory but the stored "B" stays in Prefs, so the next
    // pick must be A again.
    SoundPlayer::Reset();
    MakeSystem({SoundEntry("Shot", 0.3f, {clipA, clipB})});
    EXPECT_EQ(PlayedBy(play), "A");

    // The memory moves on while sound is off.
    SoundPlayer::SetSoundEnabled(false);
    // The last pick was A, so this one is B: it is stored although no sound object is made.
    EXPECT_EQ(PlayedBy(play), "");
    EXPECT_EQ(Prefs::GetString("OldSoundName_Shot"), "B");
}

TEST_F(SoundTest, NonRepeatingPicksFromWhatIsThere)
{
    // One row of the table: the clips of the entry, the clip name stored beforehand and the joined
    // names of the clips heard.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<AudioClip>> clips;
        const char* remembered;
        const char* expected; // five plays in a row
    };
    // With A remembered, the first pick from A and B is B, then A, and so on: "BABAB". A lone clip
    // is played although it is the remembered one, since excluding it would leave nothing. The "_"
    // matches no clip in the table.
    const Case cases[] = {
        {"one clip plays every time", {clipA}, "A", "AAAAA"},
        {"a missing clip is never picked", {clipA, nullptr, clipB}, "A", "BABAB"},
        {"only missing clips play nothing", {nullptr, nullptr}, "_", ""},
        {"two clips never repeat", {clipA, clipB}, "A", "BABAB"},
    };
    for (const Case& c : cases) {
        // All cases share one key, so memory left by the previous case has to go before the new
        // name is stored.
        SoundPlayer::Reset();
        SoundSystem& system = MakeSystem({SoundEntry("Key", 0.3f, c.clips)});
        Prefs::SetString("OldSoundName_Key", c.remembered);
        std::string played;
        for (int i = 0; i < 5; ++i)
            played += PlayedBy([] { SoundPlayer::PlayNotRepeatSoundFx("Key"); });
        EXPECT_EQ(played, c.expected) << c.name;
        DestroyImmediate(&system.GetSceneObject());
    }
}

TEST_F(SoundTest, AClipStillPlayingForItsKeyIsNotRestarted)
{
    MakeSystem({SoundEntry("Alarm", 0.3f, {clipA})});
    auto play = [] { SoundPlayer::PlayNotPlaying("Alarm"); };
    EXPECT_EQ(PlayedBy(play), "A");
    // Thirty steps are half of the one-second clip; the 32 that follow bring the total to 62, just
    // past its end.
    Step(30);
    EXPECT_EQ(PlayedBy(play), "") << "half way through";
    Step(32);
    EXPECT_EQ(PlayedBy(play), "A") << "once it has finished";
    // A sound object that is gone no longer plays either.
    Sounds().back()->KillSoundFx();
    // The destruction needs a frame. Far less than a second has passed since the last play, so the
    // next "A" is owed to the object being gone, not to the clip ending.
    Step();
    EXPECT_EQ(PlayedBy(play), "A");
}

TEST_F(SoundTest, OneLoopPerKeyUntilStopped)
{
    MakeSystem({SoundEntry("Engine", 0.4f, {clipA})});
    SoundPlayer::PlayLoopFX("Engine");
    SoundPlayer::PlayLoopFX("Engine");
    ASSERT_EQ(Sounds().size(), 1u);
    Ref<SoundFx> loop(Sounds()[0]);
    EXPECT_TRUE(loop->AudioSource->GetLoop());
    EXPECT_FLOAT_EQ(loop->AudioSource->GetVolume(), 0.4f);
    // Three times the clip's length, long enough for a one-shot's object to have been removed.
    StepSeconds(3.0);
    EXPECT_TRUE(loop) << "a loop never destroys itself";
    EXPECT_TRUE(loop->AudioSource->IsPlaying());

    SoundPlayer::StopLoopFX("Engine");
    // Stopping takes effect by the next frame, and after that the key is free for a new loop.
    Step();
    EXPECT_FALSE(loop);
    SoundPlayer::PlayLoopFX("Engine");
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(SoundTest, ACompletionCallbackWaitsForTheSourceToStop)
{
    MakeSystem({SoundEntry("Win", 0.5f, {AudioClip::MakeSilent("Win", 0.5f)})});
    int called = 0;
    SoundPlayer::PlayCoroSoundFX("Win", [&] { ++called; });
    ASSERT_EQ(Sounds().size(), 1u) << "one tracked clip, no second one";
    // The checks straddle the end of the 0.5 s clip: 0.45 s is before it, 0.55 s after. The
    // further second shows that the callback does not run again.
    StepSeconds(0.45);
    EXPECT_EQ(called, 0);
    StepSeconds(0.1);
    EXPECT_EQ(called, 1);
    StepSeconds(1.0);
    EXPECT_EQ(called, 1);

    // The sound object destroyed before the clip ends counts as stopped.
    SoundPlayer::PlayCoroSoundFX("Win", [&] { ++called; });
    Sounds()[0]->KillSoundFx();
    // Two frames are far shorter than the clip, so the second call can come only from the
    // destruction.
    Step(2);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SoundTest, EntriesSharingAKeyArePickedAtRandom)
{
    MakeSystem({SoundEntry("Hit", 0.2f, {clipA}), SoundEntry("Hit", 0.6f, {clipB}), SoundEntry("Miss")});
    std::set<float> volumes;
    // One entry is drawn per call. With even draws, forty of them make it practically certain that
    // both volumes turn up.
    for (int i = 0; i < 40; ++i)
        volumes.insert(SoundPlayer::GetContainer("Hit")->Volume);
    EXPECT_EQ(volumes, (std::set<float>{0.2f, 0.6f}));
    EXPECT_FLOAT_EQ(SoundPlayer::GetContainer("Miss")->Volume, SoundEntry::DefaultVolume);
    EXPECT_EQ(PlayedBy([] { SoundPlayer::PlaySoundFx("Miss"); }), "") << "an entry without clips plays nothing";
}

TEST_F(SoundTest, MusicIsMutedWhileSwitchedOff)
{
    SoundPlayer::SetMusicEnabled(false);
    auto& music = SceneObject::Create("Music");
    auto& source = music.AddComponent<AudioSource>();
    // The source is added first, and the new component mutes it straight away because music was
    // switched off beforehand.
    music.AddComponent<Sound::Background::BackgroundMusic>();
    EXPECT_EQ(Sound::Background::BackgroundMusic::Instance().Get(),
              music.GetComponent<Sound::Background::BackgroundMusic>());
    EXPECT_TRUE(source.GetMute());
    // Music follows its switch at once, unlike playing sounds, which wait for InvokeEvents.
    SoundPlayer::SetMusicEnabled(true);
    EXPECT_FALSE(source.GetMute());
    EXPECT_EQ(Prefs::GetInt("Music_Enabled", -1), 1);

    // Sound subscribes first yet music is reported first, so the order comes from InvokeEvents and
    // not from the subscriptions.
    std::string order;
    auto onSound = SoundPlayer::UpdateSound.Subscribe([&] { order += "sound "; });
    auto onMusic = SoundPlayer::UpdateMusic.Subscribe([&] { order += "music "; });
    SoundPlayer::InvokeEvents();
    EXPECT_EQ(order, "music sound ");
}

TEST_F(SoundTest, BothSoundActionsPlayTheirKey)
{
    MakeSystem({SoundEntry("Click", 0.3f, {clipA})});
    auto& object = SceneObject::Create("Button");
    auto& moduleAction = object.AddComponent<Sound::Utils::PlaySoundAction>();
    // Two classes share this name; the leading colons pick the one under the global Utils
    // namespace.
    auto& kitAction = object.AddComponent<::Utils::Triggers::Actions::PlaySoundAction>();
    moduleAction._clipName = "Click";
    kitAction._clipName = "Click";
    EXPECT_EQ(PlayedBy([&] { moduleAction.Fire(); }), "A");
    EXPECT_EQ(PlayedBy([&] { kitAction.Fire(); }), "A");
}

TEST_F(SoundTest, FactoriesAndAMissingLibraryFailClearly)
{
    Sound::Core::Factory::SoundPool pool;
    Template& soundTemplate = *Resources::Load<Template>("Templates/SoundFx");
    EXPECT_THROW(pool.Create(soundTemplate), std::logic_error);

    WriteAsset("Templates/Silent", R"({"$type": "Engine.Template", "root": {"name": "Silent"}})");
    Sound::Core::Factory::SoundFactory factory;
    // A template without a SoundFx gives null and one logged error, whereas the pool above throws.
    EXPECT_EQ(factory.Create(*Resources::Load<Template>("Templates/Silent")), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "has no SoundFx"), 1);

    // No batch and no library: the system stays uninitialized and is not handed to the player.
    auto& system = SceneObject::Create("No Library").AddComponent<SoundSystem>();
    EXPECT_FALSE(system.IsInitialized());
    EXPECT_EQ(SoundPlayer::GetSoundSystem(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "has no sound library"), 1);
}
