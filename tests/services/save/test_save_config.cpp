#include "core/serialization/binary_serializer.h"
#include "core/serialization/json_serializer.h"
#include "services/save/file_save_service.h"
#include "services/save/preferences_save_service.h"
#include "services/save/save_config.h"
#include "services/save/save_manager.h"

#include <fstream>

#include "support/game_test.h"
#include "support/temp_folder.h"

using namespace Keelhart::Modules::Saving::Runtime;
using namespace Keelhart::Modules::Utils::Serialization::Serializers;

namespace {
class SaveConfigTest : public GameTest {};
} // namespace

TEST_F(SaveConfigTest, TheShippedAssetSavesToThePreferenceStoreWithJson)
{
    Engine::Ref<Configuration::SaveConfig> config = Configuration::SaveConfig::Instance();
    ASSERT_TRUE(config);
    EXPECT_NE(dynamic_cast<Services::PreferencesSaveService*>(config->Backend.get()), nullptr);
    EXPECT_NE(dynamic_cast<JsonSerializer*>(config->Serializer.get()), nullptr);

    int calls = 0;
    SaveManager::Save("WinsCount", [&] { return ++calls * 10; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SaveManager::Load("WinsCount", 0), 10);
    EXPECT_EQ(Engine::Prefs::GetInt("WinsCount"), 10);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SaveConfigTest, AnAssetCanChooseTheFileBackEndAndItsSerializer)
{
    WriteAsset("Configs/SaveConfig", R"({
        "$type": "Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig",
        "Backend": {"$type": "Keelhart.Modules.Saving.Runtime.Services.FileSaveService",
                    "_folderName": "Slots", "_saveGameFolder": "PersistentDataPath"},
        "Serializer": {"$type": "Keelhart.Modules.Utils.Serialization.Serializers.BinarySerializer"}
    })");
    TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.path);

    auto* files = dynamic_cast<Services::FileSaveService*>(&SaveManager::Service());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->_folderName, "Slots");
    EXPECT_EQ(files->_saveGameFolder, Data::SaveGamePath::PersistentDataPath);
    EXPECT_TRUE(SaveManager::Save("CurrentWave", 4));
    std::ifstream stored(folder.path / "Slots" / "CurrentWave", std::ios::binary);
    std::string header(4, '\0');
    stored.read(header.data(), 4);
    EXPECT_EQ(header, "TWSB");
    EXPECT_EQ(SaveManager::Load("CurrentWave", 0), 4);
    EXPECT_EQ(Errors(), 0);
    Engine::Application::SetPersistentDataPath({});
}

TEST_F(SaveConfigTest, AMissingAssetFailsTheFirstUseWithTheLoadersError)
{
    Engine::Application::SetDataPath(root / "no data");
    try {
        SaveManager::Service();
        ADD_FAILURE() << "no error without a SaveConfig asset";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Name Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig is taken!");
    }
    Engine::Application::SetDataPath({});
}
