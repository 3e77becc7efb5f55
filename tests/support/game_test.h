// game_test.h: EngineTest with the game's types registered and the game's static facades reset.
//
// - The core, services, gameplay, ui and combat-kit layers are registered in TypeRegistry::Main()
//   (once; it is idempotent anyway).
// - Every layer's static state is reset before and after each test through the one registry the
//   layers fill when they register (Engine::StaticState): the event managers, the statistics, the
//   sound player, SaveManager's back end, the saved-progress caches, the level manager, the visual
//   manager, the pools, the component storage, the damageable bodies and their static events.
// - Tests that subscribe lambdas to static events hold the Subscription from Subscribe.
// - Configuration singletons need no reset: they hold weak Refs to assets of the test's world.
// - A temporary resource folder is searched before the real assets (WriteAsset).
#pragma once

#include "combat_kit/register_combat_kit_types.h"
#include "core/register_core_types.h"
#include "engine/resources/resources.h"
#include "engine/static_state.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/register_gameplay_types.h"
#include "meta/register_meta_types.h"
#include "services/analytics/variable_tracker.h"
#include "services/events/dynamic_event_manager.h"
#include "services/events/event_manager.h"
#include "services/pools/component_storage.h"
#include "services/pools/pool_handler.h"
#include "services/register_services_types.h"
#include "services/save/save_manager.h"
#include "services/sound/sound_player.h"
#include "services/visuals/visual_manager.h"
#include "ui/register_ui_types.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/engine_test.h"

class GameTest : public EngineTest {
protected:
    void SetUp() override
    {
        Tidewall::RegisterCoreTypes(Engine::TypeRegistry::Main());
        Tidewall::RegisterServicesTypes(Engine::TypeRegistry::Main());
        Tidewall::RegisterGameplayTypes(Engine::TypeRegistry::Main());
        Tidewall::RegisterUiTypes(Engine::TypeRegistry::Main());
        Tidewall::RegisterMetaTypes(Engine::TypeRegistry::Main());
        Tidewall::RegisterCombatKitTypes(Engine::TypeRegistry::Main());
        Engine::StaticState::ResetAll();
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("tidewall-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root);
        Engine::Resources::AddRoot(root);
    }
    void TearDown() override
    {
        Engine::StaticState::ResetAll();
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    /// Writes `text` as the resource at `path` (no extension) in the temporary folder.
    void WriteAsset(const std::string& path, const std::string& text)
    {
        std::filesystem::path file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    /// Drops the saved-progress caches, as a restart of the game would (the store keeps its values).
    static void ForgetSavedProgress()
    {
        Keelhart::Tidewall::Runtime::Data::ProgressData::ForgetCache();
        Keelhart::Tidewall::Runtime::Data::UpgradesData::ForgetCache();
        Keelhart::Tidewall::Runtime::Data::Towers::TowersData::ForgetCache();
    }
    void RemoveAsset(const std::string& path) { std::filesystem::remove(root / (path + ".json")); }

    std::filesystem::path root;
};
