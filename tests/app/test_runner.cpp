/*
 * Checks how the runner reads its command line, reacts to window events and gives up on a bad
 * start. The parsing tests look at the returned options and the error text, while the start tests
 * run the whole program in process and judge it by exit code and captured output. Pause, quit,
 * asset paths, the save service and the startup list are process-wide state, so tests that touch
 * them set them beforehand or put them back afterwards. A start that fails has to leave the next
 * one able to succeed, which the last run of the start test relies on.
 */
#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"
#include "services/save/save_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "app/runner.h"
#include "support/temp_folder.h"

using Tidewall::ParseRunnerOptions;

TEST(RunnerOptionsTest, ParsesTheCommandLine)
{
    std::string error;
    auto options = ParseRunnerOptions({"--frames", "5", "--seconds", "2.5", "--data-dir", "/tmp/x", "--scene", "Game",
                                       "--screenshot", "shot.png", "--input", "taps.txt"},
                                      error);
    ASSERT_TRUE(options) << error;
    // Options not on the command line keep their defaults, so a run has a window unless --headless
    // is given.
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->frames, 5);
    // The seconds are optional, so the value is dereferenced here; the ASSERT above guards only
    // the options themselves.
    EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->scene, "Game");
    EXPECT_EQ(options->inputScript, "taps.txt");
    EXPECT_EQ(options->screenshot, "shot.png");

    // An empty command line is valid. The frame limit then stays unset, which differs from a limit
    // of 0.
    auto bare = ParseRunnerOptions({}, error);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->headless);
    EXPECT_FALSE(bare->frames);
    EXPECT_FALSE(bare->console);

    // --console is accepted together with --headless; the next test shows that it is refused with
    // --screenshot.
    auto console = ParseRunnerOptions({"--headless", "--console"}, error);
    ASSERT_TRUE(console) << error;
    EXPECT_TRUE(console->console);
}

TEST(RunnerOptionsTest, RejectsBadInputWithAMessage)
{
    // The message is a fragment looked up inside the error, so the wording around it may change
    // without breaking a case. The arguments must not be empty, because front() labels a failure.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The cases cover a missing value, a value that is no valid number, an unknown option and
    // options that exclude each other. "1,5" must be refused as a whole, not read as 1 up to the
    // comma.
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
    // Pause and quit are static and may be left over from another test, so both are reset before
    // anything is checked.
    Application::SetPaused(false);
    Application::ResetQuit();
    auto clip = Engine::AudioClip::MakeSilent("beep", 1.0f);
    auto& playing = Engine::SceneObject::Create("music").AddComponent<Engine::AudioSource>();
    playing.SetClip(clip);
    playing.Play();
    // This sound is paused before the focus goes. It proves that the focus coming back resumes
    // only what the focus loss stopped.
    auto& paused = Engine::SceneObject::Create("held").AddComponent<Engine::AudioSource>();
    paused.SetClip(clip);
    paused.Play();
    paused.Pause();
    // The list carries the stopped sounds from the FocusLost call to the FocusGained call. The
    // targets hold just a pointer to it, so it must outlive both calls.
    std::vector<Engine::Ref<Engine::AudioSource>> sounds;
    Tidewall::WindowEventTargets targets;
    targets.pausedSounds = &sounds;

    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::FocusLost}, targets);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(playing.IsPlaying());
    // Another event arriving during the pause must not end it; a tap is not a return of focus.
    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::PointerDown}, targets);
    EXPECT_TRUE(Application::IsPaused());
    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::FocusGained}, targets);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_TRUE(paused.IsPaused()) << "a sound the game paused stays paused";

    // Screenshot runs never pause.
    targets.pauseOnFocusLoss = false;
    // The game is running again at this point, so a pause seen here could come only from this
    // event.
    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::FocusLost}, targets);
    EXPECT_FALSE(Application::IsPaused());

    EXPECT_FALSE(Application::IsQuitRequested());
    Tidewall::ApplyWindowEvent(WindowEvent{WindowEventKind::Quit}, targets);
    EXPECT_TRUE(Application::IsQuitRequested());
    // The quit request would otherwise stay set for later tests in the same process.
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
    // Each parse returns fresh options, so the 0.5 seconds of the first call must not show up in
    // this result.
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
    // A separate message per case keeps an earlier error from satisfying a later search.
    for (const Case& c : cases) {
        std::string message;
        EXPECT_FALSE(ParseRunnerOptions(c.args, message)) << c.args.front();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

namespace {

// Creates the parent folders first, since opening a stream does not. The temporary stream closes
// at the end of its statement, so the text is on disk before the caller goes on.
void Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

/// Runs the runner as main does, with standard output and error captured.
int RunRunner(const std::vector<std::string>& args, std::string& errors, std::string& output)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // RunGuarded turns an exception into an exit code, so the two captures started above are ended
    // even when the start throws.
    int code = Tidewall::RunGuarded([&] { return Tidewall::RunMain(args); });
    errors = ::testing::internal::GetCapturedStderr();
    output = ::testing::internal::GetCapturedStdout();
    // Undoes what the run left in process-wide state. Clearing the data path also drops the assets
    // folder a caller set, so it has to be set again before each run that needs it.
    Engine::Application::SetDataPath({});
    Engine::Application::SetPersistentDataPath({});
    Keelhart::Modules::Saving::Runtime::SaveManager::SetService(nullptr);
    Engine::Startup::Clear();
    return code;
}

} // namespace

TEST(RunnerStartTest, BadInputAndBrokenStartsStopWithOneMessageAndANonZeroExit)
{
    TempFolder folder;
    const std::filesystem::path data = folder.path / "data";
    // A plain file, used below both as a data folder and as the parent of one; neither can work.
    Write(folder.path / "file", "x");
    std::filesystem::create_directories(folder.path / "scripts");
    Write(folder.path / "nan.txt", "@1 tap nan 5\n");
    // Each assets folder gets one step further than the last: no scene list, an empty list, then a
    // valid scene without a save configuration.
    Write(folder.path / "no list/Resources/.keep", "");
    Write(folder.path / "empty list/Scenes/SceneList.json", "[]");
    Write(folder.path / "no save/Scenes/SceneList.json", R"(["Only"])");
    Write(folder.path / "no save/Scenes/Only.json", R"({"objects": []})");
    std::filesystem::create_directories(folder.path / "no save/Resources");
    // A SaveConfig that loads but has no back end, and one that does not parse.
    const std::string saveConfig = "Resources/Configs/SaveConfig.json";
    // Both folders need a valid scene, or the start would stop at the scene list and never reach
    // the save configuration.
    for (const char* assets : {"no backend", "broken save"}) {
        Write(folder.path / assets / "Scenes/SceneList.json", R"(["Only"])");
        Write(folder.path / assets / "Scenes/Only.json", R"({"objects": []})");
    }
    Write(folder.path / "no backend" / saveConfig,
          R"({"$type": "Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig", "Backend": null})");
    Write(folder.path / "broken save" / saveConfig,
          R"({"$type": "Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig", "Backend": )");
    const std::string file = (folder.path / "file").string();
    struct Case {
        std::vector<std::string> args;
        std::string assets; // a folder under the temporary one instead of the game's assets
        std::string message;
    };
    // "1e300" is a valid double but beyond the largest float, about 3.4e38. "SceneList" is a JSON
    // file in the Scenes folder, yet not a scene the list names. "/proc" exists as a folder on
    // Linux, but no file can be created in it.
    const Case cases[] = {
        {{"--seconds", "nan"}, "", "--seconds needs a number of seconds, not 'nan'"},
        {{"--seconds", "inf"}, "", "--seconds needs a number of seconds, not 'inf'"},
        {{"--sdk-ad-seconds", "nan"}, "", "--sdk-ad-seconds needs a number of seconds, not 'nan'"},
        {{"--sdk-ad-seconds", "1e300"}, "", "not '1e300'"},
        {{"--data-dir", ""}, "", "--data-dir needs a folder, not ''"},
        {{"--data-dir", file}, "", "the data folder " + file + " is not a folder"},
        {{"--data-dir", file + "/saves"}, "", "the data folder " + file + "/saves cannot be created"},
        {{"--data-dir", "/proc"}, "", "the data folder /proc cannot be written"},
        {{"--scene", "Nowhere"}, "", "--scene 'Nowhere' is not in the scene list"},
        {{"--scene", "SceneList"}, "", "--scene 'SceneList' is not in the scene list"},
        {{"--input", (folder.path / "scripts").string()}, "", "Is a directory"},
        {{"--input", (folder.path / "nan.txt").string()}, "", "line 1: bad arguments for 'tap': expected a finite"},
        {{}, "nothing", "the assets folder " + (folder.path / "nothing").string() + " does not exist"},
        {{}, "no list", (folder.path / "no list/Scenes/SceneList.json").string() + " is missing or names no scene"},
        {{}, "empty list", "empty list/Scenes/SceneList.json is missing or names no scene"},
        {{},
         "no save",
         "is taken! (looked for the asset Configs/SaveConfig at " +
             (folder.path / "no save/Resources/Configs/SaveConfig.json").string()},
        {{}, "no backend", (folder.path / "no backend" / saveConfig).string() + ": SaveConfig has no Backend"},
        {{},
         "broken save",
         "is taken! (looked for the asset Configs/SaveConfig at " +
             (folder.path / "broken save" / saveConfig).string()},
    };
    for (const Case& c : cases) {
        // The case's arguments come after the common ones, so a second --data-dir has to win over
        // the first. The single frame keeps a run short if it starts against expectation.
        std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", data.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        if (!c.assets.empty()) Engine::Application::SetDataPath(folder.path / c.assets);
        std::string errors, output;
        EXPECT_NE(RunRunner(args, errors, output), 0) << c.message;
        EXPECT_NE(errors.find("tidewall: "), std::string::npos) << c.message;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.message << "\n" << errors;
        EXPECT_EQ(output.find("Loaded scene"), std::string::npos) << c.message << ": nothing runs";
    }
    // The counterpart to the cases: the same common arguments with the game's own assets must
    // start and exit with 0. This shows that the failures came from the bad input and left nothing
    // behind.
    std::string errors, output;
    EXPECT_EQ(
        RunRunner({"--headless", "--frames", "1", "--data-dir", data.string(), "--scene", "Game"}, errors, output), 0)
        << errors;
    EXPECT_NE(output.find("Loaded scene 'Game'"), std::string::npos) << output;
}

TEST(RunnerStartTest, AnExceptionThatReachesMainIsPrintedAndExitsNonZero)
{
    // An empty message marks the case that returns normally.
    struct Case {
        std::function<int()> run;
        const char* message;
    };
    // 42 does not derive from std::exception, so it has no text to print and needs the handler for
    // unknown types.
    const Case cases[] = {
        {[]() -> int { throw std::runtime_error("the disk is gone"); }, "uncaught exception: the disk is gone"},
        {[]() -> int { throw 42; }, "uncaught exception of an unknown type"},
        {[] { return 3; }, ""},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        int code = Tidewall::RunGuarded(c.run);
        std::string errors = ::testing::internal::GetCapturedStderr();
        // Without an exception the function's own code passes through unchanged and nothing is
        // printed; 3 is neither success nor the 1 used for exceptions.
        if (*c.message == '\0') {
            EXPECT_EQ(code, 3);
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_EQ(code, 1) << c.message;
            EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        }
    }
}
