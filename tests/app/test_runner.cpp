#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include "app/runner.h"

using Tidewall::ParseRunnerOptions;

TEST(RunnerOptionsTest, ParsesTheCommandLine)
{
    std::string error;
    auto options = ParseRunnerOptions({"--frames", "5", "--seconds", "2.5", "--data-dir", "/tmp/x", "--scene", "Game",
                                       "--screenshot", "shot.png", "--input", "taps.txt"},
                                      error);
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->frames, 5);
    EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->scene, "Game");
    EXPECT_EQ(options->inputScript, "taps.txt");
    EXPECT_EQ(options->screenshot, "shot.png");

    auto bare = ParseRunnerOptions({}, error);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->headless);
    EXPECT_FALSE(bare->frames);
    EXPECT_FALSE(bare->console);

    auto console = ParseRunnerOptions({"--headless", "--console"}, error);
    ASSERT_TRUE(console) << error;
    EXPECT_TRUE(console->console);
}

TEST(RunnerOptionsTest, RejectsBadInputWithAMessage)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    Case cases[] = {
        {{"--frames"}, "--frames needs a frame count"},
        {{"--frames", "five"}, "'five'"},
        {{"--frames", "-1"}, "'-1'"},
        {{"--seconds", "1,5"}, "'1,5'"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--input"}, "--input needs a scripted-input file"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--screenshot"}, "--screenshot needs a PNG file name"},
        {{"--headless", "--screenshot", "a.png"}, "cannot be combined with --headless"},
        {{"--console", "--screenshot", "a.png"}, "cannot be combined with --screenshot"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseRunnerOptions(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(RunnerWindowEventsTest, FocusLossPausesUntilFocusReturns)
{
    using Engine::Application;
    using Engine::Platform::WindowEvent;
    using Engine::Platform::WindowEventKind;
    Engine::World world;
    Application::SetPaused(false);
    Application::ResetQuit();
    auto clip = Engine::AudioClip::MakeSilent("beep", 1.0f);
    auto& playing = Engine::SceneObject::Create("music").AddComponent<Engine::AudioSource>();
    playing.SetClip(clip);
    playing.Play();
    auto& paused = Engine::SceneObject::Create("held").AddComponent<Engine::AudioSource>();
    paused.SetClip(clip);
    paused.Play();
    paused.Pause();
    std::vector<Engine::Ref<Engine::AudioSource>> sounds;
    Tidewall::WindowEventTargets targets;
    targets.pausedSounds = &sounds;

    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::FocusLost}, targets);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(playing.IsPlaying());
    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::PointerDown}, targets);
    EXPECT_TRUE(Application::IsPaused());
    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::FocusGained}, targets);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_TRUE(paused.IsPaused()) << "a sound the game paused stays paused";

    // Screenshot runs never pause.
    targets.pauseOnFocusLoss = false;
    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::FocusLost}, targets);
    EXPECT_FALSE(Application::IsPaused());

    EXPECT_FALSE(Application::IsQuitRequested());
    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::Quit}, targets);
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ResetQuit();
}

TEST(RunnerOptionsTest, ParsesTheSimulatedSdkFlags)
{
    std::string error;
    auto options = ParseRunnerOptions({"--sdk-ads", "off", "--sdk-video", "skipped", "--sdk-ad-seconds", "0.5"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->sdk.adsAvailable, false);
    EXPECT_EQ(options->sdk.videoWatched, false);
    EXPECT_EQ(options->sdk.adSeconds, 0.5f);
    options = ParseRunnerOptions({"--sdk-ads", "on", "--sdk-video", "watched"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->sdk.adsAvailable, true);
    EXPECT_EQ(options->sdk.videoWatched, true);
    EXPECT_FALSE(options->sdk.adSeconds);
    EXPECT_FALSE(ParseRunnerOptions({}, error)->sdk.adsAvailable);

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    Case cases[] = {
        {{"--sdk-ads", "maybe"}, "--sdk-ads needs on or off, not 'maybe'"},
        {{"--sdk-video"}, "--sdk-video needs watched or skipped"},
        {{"--sdk-ad-seconds", "-2"}, "'-2'"},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_FALSE(ParseRunnerOptions(c.args, message)) << c.args.front();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}
