/*
 * Checks that SaveManager, with no service set, builds the back end its config names, and that a
 * value given as a callable is evaluated once and stored as its result. Memory stores are put in
 * before and after, so no real preferences are touched.
 */
#include "core/serialization/json_serializer.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "services/save/preferences_save_service.h"
#include "services/save/save_config.h"
#include "services/save/save_manager.h"

#include <gtest/gtest.h>

using namespace Keelhart::Modules::Saving::Runtime;

TEST(SaveManager, UsesTheConfiguredBackEndAndCallsAFactoryOnce)
{
    Engine::Prefs::SetStore(std::make_unique<Engine::MemoryPrefsStore>());
    // Clears any service a previous test left, so that the next call has to build one from the
    // config.
    SaveManager::SetService(nullptr);
    EXPECT_NE(dynamic_cast<Services::PreferencesSaveService*>(&SaveManager::Service()), nullptr);
    EXPECT_NE(dynamic_cast<Keelhart::Modules::Utils::Serialization::Serializers::JsonSerializer*>(
                  Configuration::SaveConfig::Instance().Serializer.get()),
              nullptr);

    int calls = 0;
    SaveManager::Save("WinsCount", [&] { return ++calls * 10; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SaveManager::Load("WinsCount", 0), 10);
    EXPECT_TRUE(SaveManager::HasKey("WinsCount"));
    // Read from the preference store itself, past SaveManager, to show where the value went.
    EXPECT_EQ(Engine::Prefs::GetInt("WinsCount"), 10);
    Engine::Prefs::SetStore(std::make_unique<Engine::MemoryPrefsStore>());
}
