// runner.h: the game's main loop, headless or windowed.
//
//   tidewall [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--scene NAME] [--screenshot FILE]
//            [--input FILE] [--console] [--start-game]
//            [--sdk-ads on|off] [--sdk-video watched|skipped] [--sdk-ad-seconds S]
// Headless runs use the null renderer and step frames of 1 / target frame rate (60 when unset)
// without waiting. With neither --frames nor --seconds the runner goes on until standard input
// ends, pacing frames in real time.
// --console reads standard input as developer-console commands, one line per frame after it
// (lines wait while a scene loads; without a console they are refused with a warning). A headless
// run stops once the input has ended and every line has run (or at a frame or time limit); a
// window stays open. In a window the back-quote key also opens the console overlay.
// Windowed runs (the default when a display exists) draw with OpenGL, paced to the target frame
// rate, and stop when the window closes or a limit is reached; losing focus pauses the game.
// --screenshot renders the frames (1 unless --frames or --seconds says otherwise) at a fixed
// step without waiting and writes the last one as PNG; with no display it uses SDL's offscreen
// driver.
#pragma once

#include "engine/object.h"
#include "engine/platform/window.h"
#include "engine/sdk/simulated_sdk.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioSource;
}
namespace Engine::Platform {
class FramePacer;
class SceneRenderer;
} // namespace Engine::Platform

namespace Tidewall {

struct RunnerOptions {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::string scene;
    std::string screenshot;
    /// A scripted-input file played into the input API (the README's "Scripted input").
    std::string inputScript;
    /// Standard input carries developer-console commands.
    bool console = false;
    /// Closes the start popup two frames after it is asked for, as a tap on it would.
    bool startGame = false;
    /// Settings of the simulated publisher SDK over its configuration asset.
    Engine::Sdk::SimulatedSdkOverrides sdk;
    bool help = false;
};

/// Parses the command line; on bad input returns nothing and sets `error`.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error);
std::string RunnerUsage();

/// What the runner's own window events act on (any may be null).
struct WindowEventTargets {
    Engine::Platform::SceneRenderer* sceneRenderer = nullptr;
    Engine::Platform::FramePacer* pacer = nullptr;
    /// Sounds the focus loss paused, resumed when focus returns.
    std::vector<Engine::Ref<Engine::AudioSource>>* pausedSounds = nullptr;
    bool pauseOnFocusLoss = true;
};

/// Closing quits; losing focus pauses the application and its playing sounds as a phone does, regaining
/// it resumes without counting the pause as frame time; resizing resizes the render target.
void ApplyWindowEvent(const Engine::Platform::WindowEvent& event, const WindowEventTargets& targets);

/// Runs the game; returns the process exit code. Before anything runs it checks the script, the
/// assets folder and the data folder (exit 2), then the scene list, the first scene and SaveConfig
/// (exit 1), each failure with one message on standard error.
int RunGame(const RunnerOptions& options);
/// Parses `args` and runs the game (exit 2 on bad options).
int RunMain(const std::vector<std::string>& args);
/// Calls `run`; an exception that reaches here is printed and gives exit code 1.
int RunGuarded(const std::function<int()>& run);

} // namespace Tidewall
