/*
 * Checks how the SaveConfig asset decides which back end and serializer SaveManager uses. The
 * tests write or remove the JSON asset, make SaveManager build its service from it, and look at
 * the concrete types, the stored data or the error text. The service is kept once built, so a test
 * that changes the asset has to drop the service before asking again. A config that cannot be used
 * must be reported with the file it came from.
 */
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
    // The config exposes interfaces, so the casts are what show which concrete classes the asset
    // selected.
    EXPECT_NE(dynamic_cast<Services::PreferencesSaveService*>(config->Backend.get()), nullptr);
    EXPECT_NE(dynamic_cast<JsonSerializer*>(config->Serializer.get()), nullptr);

    int calls = 0;
    // The callable counts its calls: a second call would give 20, so a stored 10 also shows which
    // result was saved.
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
    // Set before the first use of the service, so that the file lands in the temporary folder.
    Engine::Application::SetPersistentDataPath(folder.path);

    auto* files = dynamic_cast<Services::FileSaveService*>(&SaveManager::Service());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->_folderName, "Slots");
    EXPECT_EQ(files->_saveGameFolder, Data::SaveGamePath::PersistentDataPath);
    EXPECT_TRUE(SaveManager::Save("CurrentWave", 4));
    // Reads the file directly: the path shows that the folder name from the asset was used, and
    // the first bytes show that the binary serializer wrote it.
    std::ifstream stored(folder.path / "Slots" / "CurrentWave", std::ios::binary);
    // Filled with zero bytes beforehand, so a missing or short file fails the comparison.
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
        // Records the failure without leaving the test, so the data path below is still reset.
        ADD_FAILURE() << "no error without a SaveConfig asset";
    } catch (const std::exception& error) {
        // The whole message is compared, including the full path that was tried.
        EXPECT_EQ(std::string(error.what()),
                  "Name Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig is taken! (looked for the asset "
                  "Configs/SaveConfig at " +
                      (root / "no data/Resources/Configs/SaveConfig.json").string() + ")");
    }
    Engine::Application::SetDataPath({});
}

TEST_F(SaveConfigTest, InitializeRefusesAMissingOrUnusableConfigWithAnErrorNamingTheFile)
{
    TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.path);
    // Taken before the loop changes the data path, so it names the location used by the cases that
    // do have an asset.
    const std::string file = (Engine::Application::DataPath() / "Resources/Configs/SaveConfig.json").string();
    const std::string type = R"("$type": "Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig")";
    // The closing brace is left off on purpose: each case adds its own fields, if it has some, and
    // then closes the object.
    const std::string files = R"({"$type": "Keelhart.Modules.Saving.Runtime.Services.FileSaveService")";
    struct Case {
        std::string asset; // empty: no asset
        std::string message;
    };
    // In order: no asset, no back end, a file back end without a serializer, a folder outside the
    // data path, and JSON that breaks off.
    const Case cases[] = {
        {"", "is taken! (looked for the asset Configs/SaveConfig at " +
                 (root / "no data/Resources/Configs/SaveConfig.json").string() + ")"},
        {"{" + type + R"(, "Backend": null})", file + ": SaveConfig has no Backend"},
        {"{" + type + ", \"Backend\": " + files + R"(}, "Serializer": null})",
         file + ": the save back end cannot save: SaveConfig has no Serializer"},
        {"{" + type + ", \"Backend\": " + files + R"(, "_folderName": "../elsewhere"}})",
         file + ": the save back end cannot save: the save folder '../elsewhere' is refused"},
        {R"({"$type": "Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig", "Backend": )", "is taken!"},
    };
    for (const Case& c : cases) {
        if (c.asset.empty())
            RemoveAsset("Configs/SaveConfig");
        else
            WriteAsset("Configs/SaveConfig", c.asset);
        // The case without an asset looks in a folder that does not exist; the others go back to
        // the default data path.
        Engine::Application::SetDataPath(c.asset.empty() ? root / "no data" : std::filesystem::path());
        // Drops the service of the previous round, so that Initialize has to read the config
        // again.
        SaveManager::SetService(nullptr);
        std::string error;
        EXPECT_FALSE(SaveManager::Initialize(error)) << c.asset;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.asset << "\n" << error;
        // Removes the asset object this round may have loaded, so that the next round does not get
        // the old one.
        if (Engine::Object* loaded = Engine::Resources::Load("Configs/SaveConfig")) Engine::DestroyImmediate(loaded);
    }
    Engine::Application::SetDataPath({});
    // An asset with nothing but its type is enough: the default back end and serializer are
    // usable.
    WriteAsset("Configs/SaveConfig", "{" + type + "}");
    SaveManager::SetService(nullptr);
    std::string error;
    EXPECT_TRUE(SaveManager::Initialize(error)) << error;
    Engine::Application::SetPersistentDataPath({});
}
