/*
 * Takes a run from command-line options to an exit code. RunGame checks files and folders, opens
 * the display, builds and registers the world, subscribes its progress printers, boots the first
 * scene and hands over to RunFrames. Each unpaused pass of that loop tests the limits, takes
 * window events and standard input, steps the world once, then runs the after-frame work, one
 * console line and the presentation. The display must outlive the world, whose scene renderer is
 * built on its back end, and settings or subscriptions meant for the first scene have to be in
 * place before Boot.
 */
#include "app/runner.h"

#include "engine/audio/audio_source.h"
#include "engine/console/developer_console.h"
#include "engine/engine.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/console_overlay.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/scene_renderer.h"
#include "engine/platform/window.h"
#include "engine/platform/window_input.h"
#include "gameplay/run/run_report.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/save/save_manager.h"
#include "ui/popups/game/simple_popups.h"
#include "ui/screens/base_screen.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <utility>

#include "app/game_types.h"

namespace Tidewall {

std::string RunnerUsage()
{
    return "usage: tidewall [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--scene NAME]"
           " [--screenshot FILE] [--input FILE] [--console] [--start-game]\n"
           "                [--sdk-ads on|off] [--sdk-video watched|skipped] [--sdk-ad-seconds S]\n";
}

namespace {
// The number has to fill the whole text: '12' passes, while '12x', ' 12', '+12' and an empty text
// are refused, as is a value too large for long long. A minus sign is accepted here, so the caller
// checks the range.
bool ParseWhole(const std::string& text, long long& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
// A finite number of seconds, 0 or more ("nan" and "inf" are refused).
bool ParseSeconds(const std::string& text, double& out)
{
    // Follows the same whole-text rule, so '1e3' passes and '1.5s' does not. The range tests are
    // needed because from_chars reads '-1', 'nan' and 'inf' without an error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0;
}
} // namespace

// Reads left to right, so a repeated option keeps its last value. --help is noted and parsing goes
// on, which makes '--help --bogus' an error.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error)
{
    RunnerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. The text is not inspected: '--scene --console' asks for a scene
        // called '--console'. The reference arg was bound before i moves, so messages still name
        // the option.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            const std::string* text = value("a frame count");
            long long frames = 0;
            if (text == nullptr || !ParseWhole(*text, frames) || frames < 0) {
                // A missing value has already set error, and text is null then, so this message
                // must be skipped. It also means error has to be empty on entry, or the old text
                // would hide this one.
                if (error.empty()) error = "--frames needs a whole number of frames, not '" + *text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            const std::string* text = value("a number of seconds");
            double seconds = 0;
            if (text == nullptr || !ParseSeconds(*text, seconds)) {
                if (error.empty()) error = "--seconds needs a number of seconds, not '" + *text + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (arg == "--data-dir") {
            const std::string* text = value("a folder");
            if (text == nullptr) return std::nullopt;
            // CheckStart takes an empty dataDir to mean that the option was not given, so an
            // explicit empty value is refused instead of being ignored.
            if (text->empty()) {
                error = "--data-dir needs a folder, not ''";
                return std::nullopt;
            }
            options.dataDir = *text;
        } else if (arg == "--scene") {
            const std::string* text = value("a scene name");
            if (text == nullptr) return std::nullopt;
            options.scene = *text;
        } else if (arg == "--input") {
            const std::string* text = value("a scripted-input file");
            if (text == nullptr) return std::nullopt;
            options.inputScript = *text;
        } else if (arg == "--console") {
            options.console = true;
        } else if (arg == "--start-game") {
            options.startGame = true;
        } else if (arg == "--screenshot") {
            const std::string* text = value("a PNG file name");
            if (text == nullptr) return std::nullopt;
            options.screenshot = *text;
        } else if (arg == "--sdk-ads" || arg == "--sdk-video") {
            bool ads = arg == "--sdk-ads";
            const std::string* text = value(ads ? "on or off" : "watched or skipped");
            if (text == nullptr) return std::nullopt;
            const char* yes = ads ? "on" : "watched";
            const char* no = ads ? "off" : "skipped";
            if (*text != yes && *text != no) {
                error = arg + " needs " + yes + " or " + no + ", not '" + *text + "'";
                return std::nullopt;
            }
            (ads ? options.sdk.adsAvailable : options.sdk.videoWatched) = *text == yes;
        } else if (arg == "--sdk-ad-seconds") {
            const std::string* text = value("a number of seconds");
            double seconds = 0;
            // The value is stored as a float, so it is tested again after narrowing: 1e39 is
            // finite as a double but beyond the float range of about 3.4e38.
            if (text == nullptr || !ParseSeconds(*text, seconds) || !std::isfinite(static_cast<float>(seconds))) {
                if (error.empty()) error = "--sdk-ad-seconds needs a number of seconds, not '" + *text + "'";
                return std::nullopt;
            }
            options.sdk.adSeconds = static_cast<float>(seconds);
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Combinations are tested after the loop, so the outcome does not depend on the order of the
    // options.
    if (options.console && !options.screenshot.empty()) {
        error = "--console reads standard input while the game runs; it cannot be combined with --screenshot";
        return std::nullopt;
    }
    if (!options.screenshot.empty() && options.headless) {
        error = "--screenshot needs a renderer; it cannot be combined with --headless";
        return std::nullopt;
    }
    return options;
}

namespace {

/// Reads standard input on its own thread; lines reach the main loop through a queue.
class InputLines {
public:
    InputLines()
    {
        reader = std::thread([this] {
            std::string line;
            while (std::getline(std::cin, line)) {
                // The lock is taken after getline has returned, so waiting for a line to be typed
                // does not block Take on the main loop.
                std::lock_guard lock(mutex);
                lines.push_back(line);
            }
            ended = true;
        });
        reader.detach();
    }
    bool Ended() const { return ended; }
    std::vector<std::string> Take()
    {
        std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }

private:
    std::thread reader;
    std::mutex mutex;
    std::vector<std::string> lines;
    std::atomic<bool> ended{false};
};

} // namespace

void ApplyWindowEvent(const Engine::Platform::WindowEvent& event, const WindowEventTargets& targets)
{
    using Kind = Engine::Platform::WindowEventKind;
    switch (event.kind) {
    case Kind::Quit:
        Engine::Application::Quit();
        break;
    case Kind::FocusLost:
        // Screenshot runs pass false here, so a focus change does not interrupt their frames.
        if (!targets.pauseOnFocusLoss) break;
        Engine::Application::SetPaused(true);
        if (targets.pausedSounds != nullptr && Engine::World::CurrentOrNull() != nullptr)
            for (const auto& object : Engine::World::Current().GetAllObjects())
                for (Engine::AudioSource* source : object->GetComponents<Engine::AudioSource>())
                    if (source->IsPlaying()) {
                        // Sources playing at this moment are paused and remembered; a sound the
                        // game had already paused itself is not on the list and stays silent when
                        // focus returns.
                        source->Pause();
                        targets.pausedSounds->push_back(source);
                    }
        break;
    case Kind::FocusGained:
        if (!Engine::Application::IsPaused()) break;
        Engine::Application::SetPaused(false);
        if (targets.pausedSounds != nullptr) {
            // Each reference is tested before use. Clearing the list afterwards keeps the next
            // resume to the sounds stopped by its own pause.
            for (const auto& source : *targets.pausedSounds)
                if (source) source->UnPause();
            targets.pausedSounds->clear();
        }
        if (targets.pacer != nullptr) targets.pacer->Reset();
        break;
    case Kind::Resized:
        if (targets.sceneRenderer != nullptr)
            targets.sceneRenderer->SetTargetSize(static_cast<int>(event.position.x),
                                                 static_cast<int>(event.position.y));
        break;
    default:
        break;
    }
}

namespace {

/// The window and its renderer; both empty when the run is headless.
struct Display {
    // Members are destroyed in reverse order: the overlay, then the renderer, and the window last.
    // Moving this one down would tear the window away under the renderer.
    std::unique_ptr<Engine::Platform::Window> window;
    std::unique_ptr<Engine::Platform::RenderBackEnd> renderer;
    // Last, so it shuts down while the GL context still exists.
    std::unique_ptr<Engine::Platform::ConsoleOverlay> overlay;
};

void Fail(const std::string& message)
{
    std::fprintf(stderr, "tidewall: %s\n", message.c_str());
}

std::filesystem::path SceneListFile()
{
    return Engine::Application::DataPath() / "Scenes" / "SceneList.json";
}

/// What must hold before anything runs: the script reads, the assets folder exists, the data
/// folder can be written.
bool CheckStart(const RunnerOptions& options, std::unique_ptr<Engine::ScriptedInput>& script, std::string& error)
{
    if (!options.inputScript.empty()) {
        script = std::make_unique<Engine::ScriptedInput>();
        if (!script->LoadFile(options.inputScript, error)) {
            error = options.inputScript + ": " + error;
            return false;
        }
    }
    std::error_code code;
    const std::filesystem::path& assets = Engine::Application::DataPath();
    // The error_code overload returns false instead of throwing, so a folder that cannot be
    // examined gets the same message as a missing one.
    if (!std::filesystem::is_directory(assets, code)) {
        error = "the assets folder " + assets.string() + " does not exist";
        return false;
    }
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    return Engine::Application::PreparePersistentDataPath(error);
}

/// Opens the window when the run has one; false only when a screenshot cannot get one.
bool OpenDisplay(const RunnerOptions& options, Display& display)
{
    using namespace Engine::Platform;
    const bool screenshot = !options.screenshot.empty();
    if (!options.headless) {
        // With a display, a normal window is opened. Without one, a plain run goes on headless,
        // while a screenshot run still opens a window, an offscreen one, because it needs a
        // context to draw in.
        bool found = Window::HasDisplay();
        if (!found && !screenshot) {
            std::printf("No display found; running headless.\n");
        } else {
            WindowSettings settings;
            settings.offscreen = !found;
            std::string error;
            display.window = Window::Open(settings, error);
            if (display.window) {
                display.renderer = GlRenderer::Create(error);
                // A window without a renderer is dropped, so from here on a set display.window
                // also means that an OpenGL renderer exists.
                if (!display.renderer) display.window.reset();
            }
            if (!display.window) std::printf("Could not open a window (%s); running headless.\n", error.c_str());
        }
    }
    // A plain run may fall back to headless, but a screenshot cannot be made there. This also
    // stops options that ask for both without having passed through ParseRunnerOptions.
    if (screenshot && !display.window) {
        Fail("--screenshot needs a window and an OpenGL 3.3 context");
        return false;
    }
    // From here the renderer is set with or without a window, which lets RunGame dereference it
    // without a test.
    if (!display.renderer) display.renderer = std::make_unique<NullRenderer>();
    if (display.window && !screenshot) {
        display.overlay = std::make_unique<ConsoleOverlay>(*display.window);
        ConsoleOverlay* overlay = display.overlay.get();
        display.window->SetEventFilter([overlay](const void* event) { return overlay->HandleEvent(event); });
    }
    if (display.window) {
        // The cast holds because a window is kept only together with a renderer from
        // GlRenderer::Create; the null renderer goes with runs that have no window.
        auto* gl = static_cast<GlRenderer*>(display.renderer.get());
        Engine::Vector2Int size = display.window->GetDrawableSize();
        std::printf("Window %dx%d (%s), OpenGL %s\n", size.x, size.y, display.window->GetVideoDriver().c_str(),
                    gl->GetVersionText().c_str());
    }
    return true;
}

/// Registers the game; false when its scene list, the first scene or its saves are unusable.
bool SetUpGame(Engine::World& world, const RunnerOptions& options, std::string& error)
{
    RegisterGame(world);
    std::vector<std::string> scenes = world.GetSceneNames();
    if (scenes.empty()) {
        error = "the scene list " + SceneListFile().string() + " is missing or names no scene";
        return false;
    }
    // An empty option skips this test and reaches Boot as an empty name. An unknown scene is
    // reported with the listed names, joined as 'A, B'.
    if (!options.scene.empty() && std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end()) {
        std::string names;
        for (const std::string& name : scenes)
            names += (names.empty() ? "" : ", ") + name;
        error =
            "--scene '" + options.scene + "' is not in the scene list " + SceneListFile().string() + " (" + names + ")";
        return false;
    }
    return Keelhart::Modules::Saving::Runtime::SaveManager::Initialize(error);
}

/// Runs the oldest waiting console line; lines wait while a scene loads, as the next scene may
/// bring the console.
void RunConsoleLine(Engine::World& world, std::deque<std::string>& lines)
{
    auto* console = Engine::Console::DeveloperConsole::Current();
    // With no console, a line is held while a scene loads and otherwise taken off the queue, with
    // a warning unless it is blank. A console that exists gets its line even during a load.
    if (lines.empty() || (console == nullptr && world.IsLoadingScene())) return;
    std::string line = std::move(lines.front());
    lines.pop_front();
    if (console != nullptr)
        console->Execute(line);
    else if (line.find_first_not_of(" \t\r") != std::string::npos)
        Engine::Log::Warning("No developer console here (ConsoleConfig turns it off in this build, or the "
                             "scene has none); ignored: " +
                             line);
}

/// Steps frames until a limit, the end of standard input or a quit; returns why it stopped.
/// `afterFrame` runs after each frame.
const char* RunFrames(Engine::World& world, Display& display, Engine::Platform::SceneRenderer& sceneRenderer,
                      const RunnerOptions& options, const std::function<void()>& afterFrame)
{
    using namespace Engine::Platform;
    const bool screenshot = !options.screenshot.empty();
    Window* window = display.window.get();
    std::optional<long long> frameLimit = options.frames;
    // A screenshot run without a limit would not end by itself, so it gets one frame. With
    // '--seconds 2' the frame limit stays unset and time decides.
    if (screenshot && !options.frames && !options.seconds) frameLimit = 1;
    bool limited = frameLimit.has_value() || options.seconds.has_value();
    // Real-time pacing in the window; a screenshot steps at a fixed rate so the picture is repeatable.
    bool paced = window != nullptr && !screenshot;
    std::unique_ptr<InputLines> input;
    // Standard input is read for --console, or when a headless run has no limit and needs the end
    // of input as its stop signal. '--headless --frames 10' leaves it untouched.
    if (options.console || (window == nullptr && !limited)) input = std::make_unique<InputLines>();
    // Console lines run one per frame, after it, so each sees the effects of the one before.
    std::deque<std::string> consoleLines;

    FramePacer pacer;
    std::vector<Engine::Ref<Engine::AudioSource>> pausedSounds;
    WindowEventTargets targets{&sceneRenderer, &pacer, &pausedSounds, !screenshot};
    std::vector<WindowEvent> events;
    WindowInput windowInput;
    auto clock = std::chrono::steady_clock::now();
    while (true) {
        Engine::TimeState& time = world.GetTime();
        // Limits are tested before a frame, so '--frames 0' stops without stepping the world and
        // '--frames 3' stops once frameCount has reached 3.
        if (frameLimit && time.frameCount >= *frameLimit) return "frame limit";
        // The small tolerance lets a sum of frame steps that rounding leaves just under the limit
        // count as having reached it, instead of running one more frame.
        if (options.seconds && time.time >= *options.seconds - 1e-9) return "time limit";
        if (window != nullptr) {
            events.clear();
            // A paused game waits for events instead of polling, so the loop does not spin while
            // no frame paces it.
            if (Engine::Application::IsPaused())
                window->WaitEvents(events, 100);
            else
                window->PollEvents(events);
            for (const WindowEvent& event : events) {
                ApplyWindowEvent(event, targets);
                windowInput.Feed(event, sceneRenderer.GetTargetHeight());
            }
        }
        // Tested after the events and before the pause, so closing the window ends the run in the
        // same pass, even while the game is paused.
        if (Engine::Application::IsQuitRequested()) return "quit";
        // Skips everything below: while paused, no frame is stepped and no console line is taken
        // or run.
        if (Engine::Application::IsPaused()) continue;
        if (input) {
            // Ended is read first: every line is queued before the reader says so.
            bool ended = input->Ended();
            // Without --console the lines are not commands. They are read to notice the end of
            // input, and each non-empty one is answered as unknown.
            for (std::string& line : input->Take()) {
                if (options.console)
                    consoleLines.push_back(std::move(line));
                else if (!line.empty())
                    std::printf("Unknown command: %s\n", line.c_str());
            }
            // A window stays open when its console input ends; it closes with the window.
            if (ended && consoleLines.empty() && window == nullptr) return "end of input";
        }
        // Read again for each frame, so a rate changed by the game applies to the next one. Zero
        // or less selects the default, which also keeps the divisions below from dividing by zero.
        int rate = time.targetFrameRate > 0 ? time.targetFrameRate : FramePacer::DefaultFrameRate;
        float dt = paced ? pacer.Wait(rate) : 1.0f / static_cast<float>(rate);
        if (window != nullptr) windowInput.Deliver(world);
        world.Frame(dt);
        afterFrame();
        RunConsoleLine(world, consoleLines);
        if (display.overlay) display.overlay->Draw();
        // A screenshot reads the back buffer after the loop, so its frames are never swapped away;
        // each is finished instead, or the driver keeps every unpresented frame's work queued.
        if (window != nullptr && !screenshot) window->Present();
        if (screenshot && display.renderer) display.renderer->Finish();
        // Headless runs that read standard input keep real time, so lines arrive as they are typed.
        if (input && !paced) {
            // The deadline advances from the previous deadline, not from now, so an overlong sleep
            // shortens the next one and the error does not add up. At a rate of 60 the step is
            // 16666 microseconds. After a slow frame sleep_until returns at once until the
            // schedule is caught up.
            clock += std::chrono::microseconds(1000000 / rate);
            std::this_thread::sleep_until(clock);
        }
    }
}

/// Writes the last frame drawn as PNG; returns the exit code.
int WriteScreenshot(Engine::Platform::RenderBackEnd& renderer, const std::string& file)
{
    Engine::Platform::Bitmap image = renderer.ReadPixels();
    if (image.IsEmpty()) {
        Fail("no frame was drawn, so no screenshot was written");
        return 1;
    }
    if (!image.WritePng(file)) {
        Fail("could not write the screenshot to " + file);
        return 1;
    }
    std::printf("Screenshot %dx%d written to %s\n", image.GetWidth(), image.GetHeight(), file.c_str());
    return 0;
}

} // namespace

int RunGame(const RunnerOptions& options)
{
    std::unique_ptr<Engine::ScriptedInput> script;
    std::string error;
    if (!CheckStart(options, script, error)) {
        Fail(error);
        return 2;
    }
    // Declared before the world so that it outlives its render system.
    Display display;
    if (!OpenDisplay(options, display)) return 1;
    // Follows what was really opened, not the --headless option: a run whose window failed counts
    // as headless too.
    Engine::Application::SetHeadless(display.window == nullptr);
    // The flag belongs to the application, not to this run. Left set by an earlier run in the same
    // process, it would keep a headless loop from stepping any frame.
    Engine::Application::SetPaused(false);

    Engine::World world;
    auto& sceneRenderer = world.AddSystem(std::make_unique<Engine::Platform::SceneRenderer>(*display.renderer));
    if (display.window) {
        Engine::Vector2Int size = display.window->GetDrawableSize();
        sceneRenderer.SetTargetSize(size.x, size.y);
    }
    if (!SetUpGame(world, options, error)) {
        Fail(error);
        return 1;
    }
    Engine::Sdk::SimulatedSdk::Of(world).Override(options.sdk);
    if (script) {
        // The line count has to be read before the script is moved into the input system; this
        // pointer must not be used after that.
        std::printf("Scripted input %s: %d lines\n", options.inputScript.c_str(), script->GetLineCount());
        Engine::InputSystem& input = Engine::EnsureInput(world);
        input.SetSource(std::move(script));
        // The script's taps stand for the player's finger: they press UI buttons too.
        input.SetDrivesUiPointer(true);
    }
    std::printf("Tidewall %s: data %s, saves %s\n", Engine::Application::Version().c_str(),
                Engine::Application::DataPath().string().c_str(),
                Engine::Application::PersistentDataPath().string().c_str());
    world.sceneLoaded += [](Engine::Scene& scene) {
        std::printf("Loaded scene '%s' (%d root objects)\n", scene.GetName().c_str(), scene.GetRootCount());
    };
    // One line per run event, so a headless run can be followed.
    Keelhart::Tidewall::Runtime::RunReport::Raised.Add(
        Engine::Delegate<const Keelhart::Tidewall::Runtime::RunEventInfo&>(
            [](const Keelhart::Tidewall::Runtime::RunEventInfo& event) {
                std::printf("%s\n", event.ToString().c_str());
            }));
    // One line when a popup opens and one when it has closed.
    auto popupLines = Core::UI::Screens::Base::BaseScreen::PopupOpened.Subscribe(
        Engine::Delegate<Keelhart::UI::Popups::Abstract::Popup*>([](Keelhart::UI::Popups::Abstract::Popup* popup) {
            std::string name = popup->GetSceneObject().GetName();
            std::printf("Popup opened: %s\n", name.c_str());
            popup->GetCallbacks().Closed.AddListener(
                Engine::Delegate<>([name] { std::printf("Popup closed: %s\n", name.c_str()); }));
        }));
    // --start-game: the start popup closes two frames after it is asked for, as a tap on it would.
    long long startGameFrame = -1;
    // The subscription is attached to this object, which is declared after world and
    // startGameFrame and so is destroyed before these locals that the handler captures by
    // reference.
    EventSystem::Runtime::Core::Dispose::EventDisposal startGameDisposal;
    if (options.startGame)
        EventSystem::Runtime::Core::Managers::EventManager::Add(
            PopupsEnum::OpenStartGame, Engine::Delegate<>([&] { startGameFrame = world.GetTime().frameCount + 2; }))
            .AddTo(startGameDisposal);
    world.Boot(options.scene);

    auto afterFrame = [&] {
        // A negative value means that nothing is pending. A request made at frame 10 stores 12,
        // and the popup is closed after the first frame that finds frameCount at 12 or more.
        if (startGameFrame >= 0 && world.GetTime().frameCount >= startGameFrame) {
            // Reset before the close or the event, so a new request raised by either is kept and
            // not overwritten.
            startGameFrame = -1;
            // A scene without a screen has no start popup: play starts as the popup's close would.
            if (auto* popup = Keelhart::UI::Popups::DifferentPopups::StartGamePopup::Instance())
                popup->Close();
            else
                EventSystem::Runtime::Core::Managers::EventManager::Invoke(GameStatesEM::StartGame);
        }
    };
    const char* reason = RunFrames(world, display, sceneRenderer, options, afterFrame);
    const Engine::TimeState& time = world.GetTime();
    std::printf("Stopped (%s) after %lld frames, %.2f s of game time\n", reason,
                static_cast<long long>(time.frameCount), time.time);
    // Read while the display still exists and after the last frame. Without a screenshot the code
    // is 0, whichever reason stopped the loop.
    int exitCode = options.screenshot.empty() ? 0 : WriteScreenshot(*display.renderer, options.screenshot);
    std::fflush(stdout);
    return exitCode;
}

// Follows the same steps as the program's main, but takes the arguments as a ready list without
// the program name.
int RunMain(const std::vector<std::string>& args)
{
    std::string error;
    auto options = ParseRunnerOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "tidewall: %s\n%s", error.c_str(), RunnerUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", RunnerUsage().c_str());
        return 0;
    }
    return RunGame(*options);
}

int RunGuarded(const std::function<int()>& run)
{
    try {
        return run();
    } catch (const std::exception& error) {
        Fail(std::string("stopped by an uncaught exception: ") + error.what());
    } catch (...) {
        Fail("stopped by an uncaught exception of an unknown type");
    }
    // Reached only after an exception, since a normal run returns from inside the try block. The
    // flush pushes out run output that was still buffered when the run failed.
    std::fflush(stdout);
    return 1;
}

} // namespace Tidewall
