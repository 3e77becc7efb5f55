/*
 * Parses the command line and turns its outcome into the process exit code: 2 for bad options, 0
 * for help, otherwise RunGame's result.
 */
#include <cstdio>

#include "app/runner.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Tidewall::ParseRunnerOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "tidewall: %s\n%s", error.c_str(), Tidewall::RunnerUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", Tidewall::RunnerUsage().c_str());
        return 0;
    }
    return Tidewall::RunGame(*options);
}
