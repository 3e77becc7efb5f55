// Every authored asset checked with the game's full registration: each assets/Resources/**/*.json
// loads, each scene builds (the scene list's and any other scene file) and each template
// instantiates, with no error and no warning. The files are globbed, so new content is covered as
// soon as it is added; a failure names the asset and the message.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/application.h"
#include "engine/resources/template.h"
#include "engine/serialization/serializer.h"
#include "gameplay/startup/app_configs.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;

namespace {

class AssetCatalogueTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Tidewall::RegisterGame(world);
    }
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }

    /// Runs `action` and fails with every warning and error it logged, under the asset's name.
    void ExpectClean(const std::string& asset, const std::function<void()>& action)
    {
        size_t before = log.entries.size();
        action();
        for (size_t i = before; i < log.entries.size(); ++i)
            if (log.entries[i].level != LogLevel::Info) ADD_FAILURE() << asset << ": " << log.entries[i].message;
    }

    /// Resource paths (relative, no extension) of every JSON file under assets/Resources.
    static std::vector<std::string> ResourcePaths()
    {
        std::filesystem::path root = Application::DataPath() / "Resources";
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    /// Loads one resource the way the game does: clips and controllers by their loaders, the rest
    /// (configurations, levels, templates, ...) through Resources.
    static bool LoadResource(const std::string& path)
    {
        if (path.starts_with("Animations/")) return AnimationClip::Load(path) != nullptr;
        if (path.starts_with("Animators/")) return AnimatorController::Load(path) != nullptr;
        return Resources::Load(path) != nullptr;
    }
};

} // namespace

TEST_F(AssetCatalogueTest, EveryResourceLoads)
{
    std::vector<std::string> paths = ResourcePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        ExpectClean(path, [&] { EXPECT_TRUE(LoadResource(path)) << path << " did not load"; });
}

TEST_F(AssetCatalogueTest, EverySceneBuilds)
{
    std::filesystem::path folder = Application::DataPath() / "Scenes";
    std::optional<Json> list = Serializer::ParseFile(folder / "SceneList.json");
    ASSERT_TRUE(list && list->is_array() && !list->empty()) << "the scene list names no scene";
    std::vector<std::string> names;
    for (const Json& name : *list)
        names.push_back(name.get<std::string>());
    // Scene files the list does not name are loaded by name too.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && name != "SceneList" &&
            std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }

    ExpectClean("start-up", [&] { world.Boot(); });
    for (const std::string& name : names) {
        ExpectClean("Scenes/" + name, [&] {
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / (name + ".json"))) << name << " has no file";
            SceneManager::LoadScene(name);
            Step(3);
            // The loading scene hands over to the game scene it loads.
            EXPECT_EQ(SceneManager::GetActiveScene().GetName(),
                      name == "Loading" ? Keelhart::Core::Runtime::App::LoadingConfig::Instance()->GameSceneName
                                        : name);
        });
    }
}

TEST_F(AssetCatalogueTest, EveryTemplateInstantiates)
{
    world.Boot();
    SceneManager::LoadScene(Keelhart::Core::Runtime::App::LoadingConfig::Instance()->GameSceneName);
    Step();
    ASSERT_EQ(Errors(), 0);
    int templates = 0;
    for (const std::string& path : ResourcePaths()) {
        if (path.starts_with("Animations/") || path.starts_with("Animators/")) continue;
        auto* asset = dynamic_cast<Template*>(Resources::Load(path));
        if (asset == nullptr) continue;
        ++templates;
        ExpectClean(path, [&] {
            Ref<SceneObject> copy(asset->Instantiate());
            ASSERT_TRUE(copy) << path;
            Step(3);
            if (copy) Destroy(copy.Get());
            Step();
        });
    }
    EXPECT_GT(templates, 0);
}
