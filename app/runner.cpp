#include "app/runner.h"

#include "app/game_types.h"
#include "engine/engine.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>
#include <utility>

namespace Tidewall {

std::string RunnerUsage()
{
    return "usage: tidewall [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--scene NAME]\n";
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
                if (error.empty())
                    error = "--frames needs a whole number of frames, not '" + *text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            const std::string* text = value("a number of seconds");
            double seconds = 0;
            if (text == nullptr || !ParseNumber(*text, seconds) || seconds < 0) {
                if (error.empty())
                    error = "--seconds needs a number of seconds, not '" + *text + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (arg == "--data-dir") {
            const std::string* text = value("a folder");
            if (text == nullptr)
                return std::nullopt;
            options.dataDir = *text;
        } else if (arg == "--scene") {
            const std::string* text = value("a scene name");
            if (text == nullptr)
                return std::nullopt;
            options.scene = *text;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

namespace {

bool HasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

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

int RunGame(const RunnerOptions& options)
{
    bool headless = options.headless;
    if (!headless) {
        if (!HasDisplay())
            std::printf("No display found; running headless.\n");
        else
            std::printf("This build has no window back end yet; running headless.\n");
        headless = true;
    }
    Engine::Application::SetHeadless(headless);
    if (!options.dataDir.empty())
        Engine::Application::SetPersistentDataPath(options.dataDir);

    Engine::World world;
    RegisterGame(world);
    std::printf("Tidewall %s: data %s, saves %s\n", Engine::Application::Version().c_str(),
                Engine::Application::DataPath().string().c_str(),
                Engine::Application::PersistentDataPath().string().c_str());
    world.sceneLoaded += [](Engine::Scene& scene) {
        std::printf("Loaded scene '%s' (%d root objects)\n", scene.GetName().c_str(), scene.GetRootCount());
    };
    world.Boot(options.scene);

    bool limited = options.frames.has_value() || options.seconds.has_value();
    std::unique_ptr<InputLines> input;
    if (!limited)
        input = std::make_unique<InputLines>();

    const char* reason = "quit";
    auto clock = std::chrono::steady_clock::now();
    while (true) {
        Engine::TimeState& time = world.GetTime();
        if (options.frames && time.frameCount >= *options.frames) {
            reason = "frame limit";
            break;
        }
        if (options.seconds && time.time >= *options.seconds - 1e-9) {
            reason = "time limit";
            break;
        }
        if (Engine::Application::IsQuitRequested())
            break;
        if (input) {
            for (const std::string& line : input->Take())
                if (!line.empty())
                    std::printf("Unknown command: %s\n", line.c_str());
            if (input->Ended()) {
                reason = "end of input";
                break;
            }
        }
        int rate = time.targetFrameRate > 0 ? time.targetFrameRate : 60;
        float dt = 1.0f / static_cast<float>(rate);
        world.Frame(dt);
        if (input) {
            clock += std::chrono::microseconds(1000000 / rate);
            std::this_thread::sleep_until(clock);
        }
    }
    const Engine::TimeState& time = world.GetTime();
    std::printf("Stopped (%s) after %lld frames, %.2f s of game time\n", reason,
                static_cast<long long>(time.frameCount), time.time);
    std::fflush(stdout);
    return 0;
}

} // namespace Tidewall
