// runner.h: the game's main loop, headless or windowed.
//
//   tidewall [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--scene NAME]
// Headless runs use the null renderer and step frames of 1 / target frame rate (60 when unset)
// without waiting. With neither --frames nor --seconds the runner goes on until standard input
// ends, pacing frames in real time.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tidewall {

struct RunnerOptions {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::string scene;
    bool help = false;
};

/// Parses the command line; on bad input returns nothing and sets `error`.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error);
std::string RunnerUsage();

/// Runs the game; returns the process exit code.
int RunGame(const RunnerOptions& options);

} // namespace Tidewall
