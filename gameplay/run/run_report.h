// run_report.h: the run's events as one line each, for the headless runner and for tests.
//
//   RunReport::Raised.Add(...);   // RunEventInfo{kind, wave, distance, coins, kills}
// - wave is the level being played (CurrentWave + 1), coins the coin balance, kills the
//   "Enemy Kills" statistic; distance is the run distance, kept up to date by the run controller.
#pragma once

#include "engine/event.h"

#include <string>

namespace Keelhart::Tidewall::Runtime {

enum class RunEventKind { RunStarted, WaveStarted, BossStarted, LevelWon, RunEnded };

struct RunEventInfo {
    RunEventKind kind = RunEventKind::RunStarted;
    int wave = 0;
    int distance = 0;
    int coins = 0;
    int kills = 0;
    /// "Run started: wave 1, distance -2, coins 10, kills 0".
    std::string ToString() const;
};

class RunReport {
public:
    static inline ::Engine::Event<const RunEventInfo&> Raised;
    /// The distance reported from now on.
    static void SetDistance(int distance) { _distance = distance; }
    /// Raises `kind` with the current numbers.
    static void Report(RunEventKind kind);

private:
    static inline int _distance = 0;
};

} // namespace Keelhart::Tidewall::Runtime
