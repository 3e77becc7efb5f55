// Save latency: what one preference set costs the frame that makes it (one per enemy spawn).
// Target: a set well under 100 µs, so even a burst of spawns in one frame costs nothing visible.
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "services/save/preferences_save_service.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidewall-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~BenchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

void BM_PrefsSetInt(benchmark::State& state)
{
    BenchFolder folder;
    std::string error;
    auto store = Engine::SqlitePrefsStore::Open(folder.path / "prefs.sqlite", error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    int spawned = 0;
    for (auto _ : state)
        store->SetInt("SpawnedCount", ++spawned);
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetRecordText(benchmark::State& state)
{
    BenchFolder folder;
    std::string error;
    auto store = Engine::SqlitePrefsStore::Open(folder.path / "prefs.sqlite", error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::string layout = R"({"_towers":[{"_level":2,"_indexX":0,"_indexY":3},{"_level":1,"_indexX":1,"_indexY":0},)"
                         R"({"_level":4,"_indexX":2,"_indexY":2},{"_level":3,"_indexX":3,"_indexY":1}]})";
    for (auto _ : state)
        store->SetString("BoughtTowers", layout);
}
BENCHMARK(BM_PrefsSetRecordText)->Unit(benchmark::kMicrosecond);

// The path a game save takes: SaveManager's preference back end over the SQLite store (value plus
// the key-index lookup).
void BM_PreferencesSaveServiceSaveInt(benchmark::State& state)
{
    BenchFolder folder;
    std::string error;
    auto store = Engine::SqlitePrefsStore::Open(folder.path / "prefs.sqlite", error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::Prefs::SetStore(std::move(store));
    Keelhart::Modules::Saving::Runtime::Services::PreferencesSaveService service;
    int spawned = 0;
    for (auto _ : state)
        service.Save("SpawnedCount", ++spawned);
    Engine::Prefs::SetStore(std::make_unique<Engine::MemoryPrefsStore>());
}
BENCHMARK(BM_PreferencesSaveServiceSaveInt)->Unit(benchmark::kMicrosecond);

} // namespace
