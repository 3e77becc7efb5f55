#include "app/runner.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/scene_renderer.h"
#include "engine/platform/window.h"
#include "engine/platform/window_input.h"
#include "gameplay/run/run_report.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>
#include <utility>

#include "app/game_types.h"

namespace Tidewall {

std::string RunnerUsage()
{
    return "usage: tidewall [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--scene NAME]"
           " [--screenshot FILE] [--input FILE] [--start-game]\n"
           "                [--sdk-ads on|off] [--sdk-video watched|skipped] [--sdk-ad-seconds S]\n";
}

namespace {
bool ParseWhole(const std::string& text, long long& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
bool ParseNumber(const std::string& text, double& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error)
{
    RunnerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
                if (error.empty()) error = "--frames needs a whole number of frames, not '" + *text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            const std::string* text = value("a number of seconds");
            double seconds = 0;
            if (text == nullptr || !ParseNumber(*text, seconds) || seconds < 0) {
                if (error.empty()) error = "--seconds needs a number of seconds, not '" + *text + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (arg == "--data-dir") {
            const std::string* text = value("a folder");
            if (text == nullptr) return std::nullopt;
            options.dataDir = *text;
        } else if (arg == "--scene") {
            const std::string* text = value("a scene name");
            if (text == nullptr) return std::nullopt;
            options.scene = *text;
        } else if (arg == "--input") {
            const std::string* text = value("a scripted-input file");
            if (text == nullptr) return std::nullopt;
            options.inputScript = *text;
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
            if (text == nullptr || !ParseNumber(*text, seconds) || seconds < 0) {
                if (error.empty()) error = "--sdk-ad-seconds needs a number of seconds, not '" + *text + "'";
                return std::nullopt;
            }
            options.sdk.adSeconds = static_cast<float>(seconds);
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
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
        if (!targets.pauseOnFocusLoss) break;
        Engine::Application::SetPaused(true);
        if (targets.pausedSounds != nullptr && Engine::World::CurrentOrNull() != nullptr)
            for (const auto& object : Engine::World::Current().GetAllObjects())
                for (Engine::AudioSource* source : object->GetComponents<Engine::AudioSource>())
                    if (source->IsPlaying()) {
                        source->Pause();
                        targets.pausedSounds->push_back(source);
                    }
        break;
    case Kind::FocusGained:
        if (!Engine::Application::IsPaused()) break;
        Engine::Application::SetPaused(false);
        if (targets.pausedSounds != nullptr) {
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

int RunGame(const RunnerOptions& options)
{
    using namespace Engine::Platform;
    const bool screenshot = !options.screenshot.empty();

    // Declared before the world so that they outlive its render system; the renderer goes before
    // the window that holds its context.
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderBackEnd> renderer;
    if (!options.headless) {
        bool display = Window::HasDisplay();
        if (!display && !screenshot) {
            std::printf("No display found; running headless.\n");
        } else {
            WindowSettings settings;
            settings.offscreen = !display;
            std::string error;
            window = Window::Open(settings, error);
            if (window) {
                renderer = GlRenderer::Create(error);
                if (!renderer) window.reset();
            }
            if (!window) std::printf("Could not open a window (%s); running headless.\n", error.c_str());
        }
    }
    if (screenshot && !window) {
        std::fprintf(stderr, "tidewall: --screenshot needs a window and an OpenGL 3.3 context\n");
        return 1;
    }
    const bool headless = window == nullptr;
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    if (!headless) {
        auto* gl = static_cast<GlRenderer*>(renderer.get());
        Engine::Vector2Int size = window->GetDrawableSize();
        std::printf("Window %dx%d (%s), OpenGL %s\n", size.x, size.y, window->GetVideoDriver().c_str(),
                    gl->GetVersionText().c_str());
    }
    Engine::Application::SetHeadless(headless);
    Engine::Application::SetPaused(false);
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);

    Engine::World world;
    SceneRenderer& sceneRenderer = world.AddSystem(std::make_unique<SceneRenderer>(*renderer));
    if (window) {
        Engine::Vector2Int size = window->GetDrawableSize();
        sceneRenderer.SetTargetSize(size.x, size.y);
    }
    RegisterGame(world);
    Engine::Sdk::SimulatedSdk::Of(world).Override(options.sdk);
    if (!options.inputScript.empty()) {
        auto script = std::make_unique<Engine::ScriptedInput>();
        std::string scriptError;
        if (!script->LoadFile(options.inputScript, scriptError)) {
            std::fprintf(stderr, "tidewall: %s: %s\n", options.inputScript.c_str(), scriptError.c_str());
            return 2;
        }
        std::printf("Scripted input %s: %d lines\n", options.inputScript.c_str(), script->GetLineCount());
        Engine::EnsureInput(world).SetSource(std::move(script));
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
    // --start-game: play starts two frames after the start popup is asked for, as its tap would.
    long long startGameFrame = -1;
    EventSystem::Runtime::Core::Dispose::EventDisposal startGameDisposal;
    if (options.startGame)
        EventSystem::Runtime::Core::Managers::EventManager::Add(
            PopupsEnum::OpenStartGame, Engine::Delegate<>([&] { startGameFrame = world.GetTime().frameCount + 2; }))
            .AddTo(startGameDisposal);
    world.Boot(options.scene);

    std::optional<long long> frameLimit = options.frames;
    if (screenshot && !options.frames && !options.seconds) frameLimit = 1;
    bool limited = frameLimit.has_value() || options.seconds.has_value();
    // Real-time pacing in the window; a screenshot steps at a fixed rate so the picture is repeatable.
    bool paced = !headless && !screenshot;
    std::unique_ptr<InputLines> input;
    if (headless && !limited) input = std::make_unique<InputLines>();

    FramePacer pacer;
    std::vector<Engine::Ref<Engine::AudioSource>> pausedSounds;
    WindowEventTargets targets{&sceneRenderer, &pacer, &pausedSounds, !screenshot};
    std::vector<WindowEvent> events;
    WindowInput windowInput;
    const char* reason = "quit";
    auto clock = std::chrono::steady_clock::now();
    while (true) {
        Engine::TimeState& time = world.GetTime();
        if (frameLimit && time.frameCount >= *frameLimit) {
            reason = "frame limit";
            break;
        }
        if (options.seconds && time.time >= *options.seconds - 1e-9) {
            reason = "time limit";
            break;
        }
        if (window) {
            events.clear();
            if (Engine::Application::IsPaused())
                window->WaitEvents(events, 100);
            else
                window->PollEvents(events);
            for (const WindowEvent& event : events) {
                ApplyWindowEvent(event, targets);
                windowInput.Feed(event, sceneRenderer.GetTargetHeight());
            }
        }
        if (Engine::Application::IsQuitRequested()) break;
        if (Engine::Application::IsPaused()) continue;
        if (input) {
            for (const std::string& line : input->Take())
                if (!line.empty()) std::printf("Unknown command: %s\n", line.c_str());
            if (input->Ended()) {
                reason = "end of input";
                break;
            }
        }
        int rate = time.targetFrameRate > 0 ? time.targetFrameRate : FramePacer::DefaultFrameRate;
        float dt = paced ? pacer.Wait(rate) : 1.0f / static_cast<float>(rate);
        if (window) windowInput.Deliver(world);
        world.Frame(dt);
        if (startGameFrame >= 0 && world.GetTime().frameCount >= startGameFrame) {
            startGameFrame = -1;
            EventSystem::Runtime::Core::Managers::EventManager::Invoke(GameStatesEM::StartGame);
        }
        // A screenshot reads the back buffer after the loop, so its frames are never swapped away.
        if (window && !screenshot) window->Present();
        if (input) {
            clock += std::chrono::microseconds(1000000 / rate);
            std::this_thread::sleep_until(clock);
        }
    }
    const Engine::TimeState& time = world.GetTime();
    std::printf("Stopped (%s) after %lld frames, %.2f s of game time\n", reason,
                static_cast<long long>(time.frameCount), time.time);
    int exitCode = 0;
    if (screenshot) {
        Bitmap image = renderer->ReadPixels();
        if (image.IsEmpty()) {
            std::fprintf(stderr, "tidewall: no frame was drawn, so no screenshot was written\n");
            exitCode = 1;
        } else if (!image.WritePng(options.screenshot)) {
            std::fprintf(stderr, "tidewall: could not write the screenshot to %s\n", options.screenshot.c_str());
            exitCode = 1;
        } else {
            std::printf("Screenshot %dx%d written to %s\n", image.GetWidth(), image.GetHeight(),
                        options.screenshot.c_str());
        }
    }
    std::fflush(stdout);
    return exitCode;
}

} // namespace Tidewall
