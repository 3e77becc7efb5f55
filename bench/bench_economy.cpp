// Statistics cost per enemy kill: VariableTracker::AddValue("Enemy Kills", 1) with auto-save on,
// written through the save system's preference back end into the SQLite store (record to JSON
// text, one committed upsert).
// Target: well under 100 µs per kill, so a burst of kills in one frame costs nothing visible.
#include "core/register_core_types.h"
#include "engine/engine.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "services/analytics/variable_tracker.h"
#include "services/register_services_types.h"
#include "services/save/save_manager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Modules::Saving::Runtime::SaveManager;

void BM_VariableTrackerAddValueAutoSave(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tidewall-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::filesystem::path folder = pattern;
    std::string error;
    auto store = Engine::SqlitePrefsStore::Open(folder / "prefs.sqlite", error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    Tidewall::RegisterCoreTypes(Engine::TypeRegistry::Main());
    Tidewall::RegisterServicesTypes(Engine::TypeRegistry::Main());
    {
        Engine::World world;
        Engine::Prefs::SetStore(std::move(store));
        SaveManager::SetService(nullptr);
        VariableTracker::Reset();
        VariableTracker::AddValue("Enemy Kills", 1); // loads the configurations
        if (!VariableTracker::IsAutoSave()) state.SkipWithError("auto-save is off in Configs/AnalyticsConfig");
        for (auto _ : state)
            VariableTracker::AddValue("Enemy Kills", 1);
        VariableTracker::Reset();
        SaveManager::SetService(nullptr);
        Engine::Prefs::SetStore(std::make_unique<Engine::MemoryPrefsStore>());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_VariableTrackerAddValueAutoSave)->Unit(benchmark::kMicrosecond);

} // namespace
