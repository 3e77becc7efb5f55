/*
 * Holds the one process-wide store behind the static facade, created lazily and replaceable
 * through SetStore.
 */
#include "engine/prefs/prefs.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/sqlite_prefs_store.h"

namespace Engine {
namespace {

std::unique_ptr<PrefsStore>& Current()
{
    static std::unique_ptr<PrefsStore> store;
    return store;
}

} // namespace

PrefsStore& Prefs::Store()
{
    std::unique_ptr<PrefsStore>& store = Current();
    // Covers both the first use and a reset by SetStore(nullptr).
    if (!store) {
        std::string error;
        std::filesystem::path file = DefaultFile();
        store = SqlitePrefsStore::Open(file, error);
        if (!store) {
            Log::Error("Preferences: could not open " + file.string() + ": " + error +
                       "; preferences of this session will not be kept");
            // The fallback fills the slot, so later calls do not retry the file until SetStore
            // clears it.
            store = std::make_unique<MemoryPrefsStore>();
        }
    }
    return *store;
}

void Prefs::SetStore(std::unique_ptr<PrefsStore> store)
{
    Current() = std::move(store);
}

std::filesystem::path Prefs::DefaultFile()
{
    return Application::PersistentDataPath() / "prefs.sqlite";
}

} // namespace Engine
