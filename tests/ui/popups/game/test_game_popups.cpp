// The game screen and the small popups on their shipped templates: the start popup, the lose and
// pause popups' ways out, the settings switches, the tutorial and the terms.
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/open_address.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "services/save/save_manager.h"
#include "services/sound/background_music.h"
#include "services/sound/sound_player.h"
#include "ui/popups/game/license_popup.h"
#include "ui/popups/game/settings_popup.h"
#include "ui/popups/game/simple_popups.h"
#include "ui/popups/game/tutorial_popup.h"

#include <algorithm>

#include "game_popups_fixture.h"
#include "support/sound_recorder.h"

using namespace GamePopupTests;
using Core::UI::Popups::LosePopup;
using Core::UI::Popups::PausePopup;
using Core::UI::Popups::SettingsPopup;
using Core::UI::Popups::TutorialPopup;
using Core::UI::Popups::DifferentPopups::LicensePopup;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;
using Keelhart::UI::Popups::DifferentPopups::StartGamePopup;

// The journal is read right after each tap and again 0.3 s later, which separates the tap from the
// event it leads to: StartGame is due only with the finished close, while Restart is due at once.
// Both popups get the same tap at {540, 60}; it closes the first and must leave the second open.
TEST_F(GamePopupsTest, TheStartPopupStartsTheRunWhenTappedAnywhereTheLosePopupOnlyFromItsButton)
{
    EventManager::Invoke(PopupsEnum::OpenStartGame);
    StartGamePopup* start = Open<StartGamePopup>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(StartGamePopup::Instance(), start);
    StepSeconds(0.3);
    Tap({540, 60}); // the background, below the panel
    EXPECT_TRUE(events.empty()) << "the run starts once the popup has closed";
    StepSeconds(0.3);
    EXPECT_EQ(events, (Journal{"StartGame"}));
    EXPECT_EQ(Open<StartGamePopup>(), nullptr);

    // The next one closes from its play button the same way.
    EventManager::Invoke(PopupsEnum::OpenStartGame);
    StepSeconds(0.3);
    Tap(PointOf(Open<StartGamePopup>()->GetSceneObject(), "Body/Panel/Play Button"));
    StepSeconds(0.3);
    // The journal was not cleared since the first opening, so both runs are counted here: a
    // missing or doubled StartGame from either one changes the list.
    EXPECT_EQ(events, (Journal{"StartGame", "StartGame"}));

    events.clear();
    EventManager::Invoke(PopupsEnum::OpenLosePopup);
    LosePopup* lose = Open<LosePopup>();
    ASSERT_NE(lose, nullptr);
    StepSeconds(0.3);
    Tap({540, 60});
    StepSeconds(0.3);
    EXPECT_FALSE(lose->IsClosed()) << "background taps are ignored";
    Tap(PointOf(lose->GetSceneObject(), "Body/Panel/Restart Button"));
    EXPECT_EQ(events, (Journal{"Restart"}));
    EXPECT_EQ(Errors(), 0);
}

// Presses land on a popup that is already leaving, and only the first may count. In the "pause
// home" case a second accepted Home would add another Restart, and an accepted Resume would add a
// Pause.
TEST_F(GamePopupsTest, LoseAndPauseButtonsActOnceWhileThePopupCloses)
{
    // The popup field is the template name and also picks the type: "LosePopup" opens a LosePopup,
    // and any other name is opened as a PausePopup.
    struct Case {
        const char* name;
        const char* popup;
        std::vector<const char*> buttons;
        Journal expected;
    };
    for (const Case& c :
         {Case{"lose restart", "LosePopup", {"Restart Button", "Restart Button"}, {"Restart"}},
          Case{"pause home", "PausePopup", {"Home Button", "Home Button", "Resume Button"}, {"Restart"}},
          Case{"pause resume", "PausePopup", {"Resume Button", "Resume Button"}, {"Pause"}}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The two OpenPopup calls return different pointer types, so one branch is cast to the
        // common base; without the cast the conditional expression has no common type.
        Keelhart::UI::Popups::Abstract::Popup* popup =
            std::string(c.popup) == "LosePopup"
                ? static_cast<Keelhart::UI::Popups::Abstract::Popup*>(screen->OpenPopup<LosePopup>(c.popup))
                : screen->OpenPopup<PausePopup>(c.popup);
        // The Ref turns false once the popup is destroyed, which the raw pointer cannot show, so
        // it is taken while the popup is still alive.
        Engine::Ref<Keelhart::UI::Popups::Abstract::Popup> alive(popup);
        StepSeconds(0.3);
        // The button is looked up again for each press, and the ASSERT stops the test before a
        // null result is used. Press acts on the component itself, so no pointer position is
        // involved.
        for (const char* button : c.buttons) {
            auto* found = popup->GetSceneObject().GetTransform().Find(std::string("Body/Panel/") + button);
            ASSERT_NE(found, nullptr);
            found->GetSceneObject().GetComponent<Engine::Button>()->Press();
            Step(); // hiding meanwhile
        }
        EXPECT_EQ(events, c.expected);
        StepSeconds(0.5);
        EXPECT_FALSE(alive);
    }
}

// The two switches start from different situations: the music state is saved as 0 before the popup
// first opens, and the sound state is not saved at all, which covers the default.
TEST_F(GamePopupsTest, TheSettingsSwitchesShowWhatWasSavedAndMuteSoundAndMusic)
{
    // Played returns what was recorded since the previous call, so each check below covers only
    // the steps after the last one.
    SoundRecorder sounds(world);
    Engine::SceneObject& music = Engine::SceneObject::Create("Music");
    auto& source = music.AddComponent<Engine::AudioSource>();
    music.AddComponent<Keelhart::Modules::Sound::Runtime::Background::BackgroundMusic>();
    SaveManager::Save<int>("MusicState", 0); // switched off in an earlier session
    Step();

    screen->Settings();
    auto* settings = Open<SettingsPopup>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetSceneObject().GetName(), "SettingsPopup");
    EXPECT_EQ(sounds.Played(), "Click") << "the settings button clicks";
    StepSeconds(0.3);
    EXPECT_TRUE(settings->_soundToggle->IsOn()) << "never saved: on";
    EXPECT_FALSE(settings->_musicToggle->IsOn());
    EXPECT_EQ(settings->_buildVersionText->GetText(), "Build version: " + Engine::Application::Version());
    EXPECT_FALSE(settings->_bundleVersionText->GetSceneObject().IsActiveSelf());

    Engine::SceneObject& popup = settings->GetSceneObject();
    Tap(PointOf(popup, "Body/Panel/Sound/Switch"));
    EXPECT_FALSE(settings->_soundToggle->IsOn());
    // The second argument of Load is the fallback for a missing key. Here and below it is the
    // opposite of the expected value, so the check passes only if the switch really wrote its
    // state.
    EXPECT_EQ(SaveManager::Load<int>("SoundState", 1), 0);
    EXPECT_FALSE(SoundPlayer::GetSoundEnabled());
    EXPECT_EQ(sounds.Played(), "Click") << "the switch's own click, before it went quiet";
    SoundPlayer::PlaySoundFx("Click");
    Step();
    EXPECT_EQ(sounds.Played(), "") << "sound effects are muted";

    Tap(PointOf(popup, "Body/Panel/Music/Switch"));
    EXPECT_TRUE(settings->_musicToggle->IsOn());
    EXPECT_EQ(SaveManager::Load<int>("MusicState", 0), 1);
    EXPECT_TRUE(SoundPlayer::GetMusicEnabled());
    EXPECT_FALSE(source.GetMute());
    Tap(PointOf(popup, "Body/Panel/Music/Switch"));
    EXPECT_EQ(SaveManager::Load<int>("MusicState", 1), 0);
    EXPECT_TRUE(source.GetMute()) << "the music is muted";

    // Closed and opened again: the switches show the saved states; sound comes back on.
    Tap(PointOf(popup, "Body/Panel/Close Button"));
    StepSeconds(0.3);
    screen->Settings();
    // The pointer is fetched again because the first popup has closed. The popup reference above
    // still names that first object, so later taps go through the new settings pointer.
    settings = Open<SettingsPopup>();
    StepSeconds(0.3);
    EXPECT_FALSE(settings->_soundToggle->IsOn());
    EXPECT_FALSE(settings->_musicToggle->IsOn());
    // Empties the recorder, so that the next reading covers the sound switch alone.
    sounds.Played();
    // The click comes before the state changes, in both directions: switching off was still heard,
    // and switching on is silent because sound was off when the click came.
    Tap(PointOf(settings->GetSceneObject(), "Body/Panel/Sound/Switch"));
    EXPECT_TRUE(SoundPlayer::GetSoundEnabled());
    EXPECT_EQ(SaveManager::Load<int>("SoundState", 0), 1);
    EXPECT_EQ(sounds.Played(), "") << "its click came while sound was still off";
    SoundPlayer::PlaySoundFx("Click");
    EXPECT_EQ(sounds.Played(), "Click");
    EXPECT_EQ(Errors(), 0);
}

// The same Pause event stands for pausing and for resuming, so the count tells the cases apart:
// two when the prompt was fully shown and then tapped, none when the tap came first or there was
// no prompt.
TEST_F(GamePopupsTest, TheTutorialPausesUnderItsPromptAndATapResumesOnlyWhatItPaused)
{
    struct Case {
        const char* name;
        bool prompts;
        double tapAfter; // seconds after the popup opened
        Journal expected;
    };
    for (const Case& c :
         {Case{"prompt shown, then a tap", true, 0.5, {"Pause", "Pause"}},
          Case{"a tap during the fade", true, 0.05, {}}, Case{"no prompt for the control type", false, 0.5, {}}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        int started = 0, ended = 0;
        // The opener's callback runs before the popup starts, so the prompts are cleared and the
        // listeners added before Started is raised in the next Step.
        auto* tutorial = screen->OpenPopup<TutorialPopup>("TutorialPopup", [&](TutorialPopup* opened) {
            if (!c.prompts) opened->_controlPrompts.clear();
            opened->Started.Add(Engine::Delegate<>([&] { ++started; }));
            opened->Ended.Add(Engine::Delegate<>([&] { ++ended; }));
        });
        Engine::Ref<TutorialPopup> alive(tutorial);
        Step();
        EXPECT_TRUE(tutorial->IsStarted());
        EXPECT_EQ(started, 1);
        // InputConfig's control type is Taps: its prompt, and only its, fades in.
        for (const auto& prompt : tutorial->_controlPrompts)
            EXPECT_EQ(prompt.panel->GetSceneObject().IsActiveSelf(), prompt.type == Core::Input::ControlType::Taps);
        StepSeconds(c.tapAfter);
        // Only the pausing event is due by now: one of the two expected entries in the first case,
        // none in the others.
        EXPECT_EQ(events.size(), c.expected.empty() ? 0u : 1u) << "paused once the prompt is shown";
        // The Step between the two events puts the press and the release in separate frames.
        Engine::EnsureInput(world).Push({Engine::InputEvent::Kind::PointerDown, {540, 960}, 0});
        Step();
        Engine::EnsureInput(world).Push({Engine::InputEvent::Kind::PointerUp, {540, 960}, 0});
        StepSeconds(1.0); // a fade that would still complete has long done so
        // In the 0.05 s case this comes a full second after the tap. A fade still running after
        // the close would have added a late Pause with nothing left to resume it.
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(alive) << "closed";
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GamePopupsTest, TheTermsOpenOnlyAsAWebAddressAndAcceptingIsSaved)
{
    std::vector<std::string> opened;
    // While this object is in scope, addresses go to the lambda instead of a browser. Returning
    // true reports a successful launch.
    Engine::Platform::ScopedAddressLauncher launcher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    auto* terms = screen->OpenPopup<LicensePopup>("LicensePopup");
    StepSeconds(0.3);
    Engine::SceneObject& popup = terms->GetSceneObject();
    Tap(PointOf(popup, "Body/Panel/Read Button"));
    // Compared with the popup's own URL, so the template's address can change without touching the
    // test.
    EXPECT_EQ(opened, std::vector<std::string>{terms->URL});
    // Reading leaves the popup open, so one button serves all three addresses. The last one begins
    // with https and is still refused, so the scheme alone does not decide. Each refusal logs one
    // warning, which gives the 3 below.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a; rm -rf ~"}) {
        terms->URL = address;
        Tap(PointOf(popup, "Body/Panel/Read Button"));
    }
    EXPECT_EQ(opened.size(), 1u) << "only web addresses reach the browser";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);

    EXPECT_EQ(SaveManager::Load<int>("LicenseAccept", 0), 0);
    Tap(PointOf(popup, "Body/Panel/Accept Button"));
    EXPECT_EQ(SaveManager::Load<int>("LicenseAccept", 0), 1);
    EXPECT_TRUE(terms->IsClosed());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GamePopupsTest, TheBonusLevelOfferCallsBackOnNoThanksAndTheChestOnlyLogs)
{
    using Core::UI::Popups::BonusLevelPopup;
    using Core::UI::Popups::ChestPopup;
    // A null logged means that no message is expected. The two buttons have opposite effects: one
    // calls back and logs nothing, the other logs and does not call back.
    struct Case {
        const char* button;
        int callbacks;
        const char* logged;
    };
    for (const Case& c : {Case{"No Thanks Button", 1, nullptr}, Case{"Play Button", 0, "This ADS Invoke"}}) {
        SCOPED_TRACE(c.button);
        int called = 0;
        auto* bonus = screen->OpenPopup<BonusLevelPopup>(
            "BonusLevelPopup", [&](BonusLevelPopup* opened) { opened->Initialize([&] { ++called; }); });
        StepSeconds(0.3);
        // Remembers the log's length, so that only entries added by this tap are searched.
        size_t before = log.entries.size();
        Tap(PointOf(bonus->GetSceneObject(), std::string("Body/Panel/") + c.button));
        EXPECT_EQ(called, c.callbacks);
        EXPECT_TRUE(bonus->IsClosed());
        // c.logged is tested first, so a message is not compared with a null pointer.
        bool logged = std::any_of(log.entries.begin() + static_cast<std::ptrdiff_t>(before), log.entries.end(),
                                  [&](const Engine::LogEntry& e) { return c.logged && e.message == c.logged; });
        EXPECT_EQ(logged, c.logged != nullptr);
        StepSeconds(0.3);
    }

    auto* chest = screen->OpenPopup<ChestPopup>("ChestPopup");
    StepSeconds(0.3);
    Tap(PointOf(chest->GetSceneObject(), "Body/Panel/Ads Button"));
    // Looks at the last entry only, so the message must be the final thing the tap logs. Unlike
    // the bonus offer, the chest stays open afterwards.
    EXPECT_EQ(log.entries.back().message, "Invoke ADS");
    EXPECT_FALSE(chest->IsClosed());
    EXPECT_EQ(Errors(), 0);
}
