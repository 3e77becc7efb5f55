/*
 * Checks how LevelManager picks a level from the saved index, builds it through its generators and
 * replaces it on a rebuild. The fixture writes small level and template assets, WriteLevels lists
 * some of them in the config, and MakeManager creates the manager with a generator; tests then
 * call the static LevelManager functions and compare names, saved keys and scene objects. Two
 * indices run side by side: LevelIndex wraps within the configured lists and chooses what is
 * built, while RealLevelIndex keeps counting. Config and save data are written before the manager
 * first needs them.
 */
#include "engine/render/light.h"
#include "gameplay/levels/level_manager.h"
#include "services/visuals/visual_manager.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Core::Runtime::Levels;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::Modules::Visual::Runtime::VisualManager;

namespace {

// Builds nothing and only logs its two hooks, so the order in which the manager calls several
// generators can be compared as a list.
class RecordingGenerator final : public Generation::Abstract::LevelGenerator<Data::TemplateLevelData> {
    ENG_OBJECT(RecordingGenerator, Generation::Abstract::LevelGenerator<Data::TemplateLevelData>)
public:
    std::string name;
    // Dereferenced without a check, so a test must set it before the first build.
    std::vector<std::string>* calls = nullptr;

protected:
    void StartGeneration(Data::TemplateLevelData&) override { calls->push_back(name + " build"); }
    void OnCleanUp() override { calls->push_back(name + " clean"); }
};

class LevelManagerTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The asset is called Main1 and the root object its template creates Main1Level, so a test
        // can tell the chosen data from the object that was built.
        for (const char* name : {"Tutorial1", "Tutorial2", "Main1", "Main2", "Main3"}) {
            WriteAsset(std::string("Test/Templates/") + name,
                       std::string(R"({"$type": "Engine.Template", "root": {"name": ")") + name + R"(Level"}})");
            WriteAsset(std::string("Test/Levels/") + name,
                       std::string(R"({"$type": "Keelhart.Core.Runtime.Levels.Data.TemplateLevelData",
                                      "Template": {"$asset": "Test/Templates/)") +
                           name + R"("}})");
        }
    }

    /// LevelsConfig with the first `tutorials` tutorial and `mains` main assets.
    void WriteLevels(int tutorials, int mains)
    {
        // Returns a JSON array of asset references numbered from 1: a count of 0 gives "[]", and 2
        // gives the first two assets of that prefix.
        auto list = [](const char* prefix, int count) {
            std::string text = "[";
            for (int i = 1; i <= count; ++i)
                text += std::string(i > 1 ? ", " : "") + R"({"$asset": "Test/Levels/)" + prefix + std::to_string(i) +
                        R"("})";
            return text + "]";
        };
        WriteAsset("Configs/LevelsConfig",
                   R"({"$type": "Keelhart.Core.Runtime.Levels.Configuration.LevelsConfig", "Tutorial": )" +
                       list("Tutorial", tutorials) + R"(, "Main": )" + list("Main", mains) + "}");
    }

    /// The scene's manager with one SimpleLevelGenerator.
    Generation::Template::SimpleLevelGenerator& MakeManager()
    {
        SceneObject& object = SceneObject::Create("Levels");
        auto& generator = object.AddComponent<Generation::Template::SimpleLevelGenerator>();
        object.AddComponent<LevelManager>().Generators.push_back(
            Ref<Generation::Abstract::LevelGeneratorBase>(generator));
        return generator;
    }

    // Gives the asset name, or "none" while no level is current, so the tests can compare plain
    // text without handling null.
    static std::string CurrentName()
    {
        Data::LevelDataBase* data = LevelManager::GetCurrentLevelData();
        return data ? data->GetName() : "none";
    }
};

} // namespace

// With one main level, each unlock first moves LevelIndex from 0 to 1 and then wraps it back to 0.
// Listeners hear both steps, hence 1, 0, 1, 0 after two runs, while RealLevelIndex goes on to 1
// and 2.
TEST_F(LevelManagerTest, OneMainLevelIsBuiltEveryRunWhileTheIndexWrapsAndTheRealIndexCounts)
{
    WriteLevels(0, 1);
    auto& generator = MakeManager();
    std::vector<int> changes;
    auto onIndex = LevelManager::LevelIndexChanged.Subscribe([&](int value) { changes.push_back(value); });

    LevelManager::Restart();
    EXPECT_EQ(CurrentName(), "Main1");
    ASSERT_NE(generator.GetLevel(), nullptr);
    EXPECT_EQ(generator.GetLevel()->GetName(), "Main1Level");

    for (int run = 1; run <= 2; ++run) {
        LevelManager::UnlockNextLevel();
        LevelManager::Restart();
        EXPECT_EQ(SaveManager::Load("LevelIndex", -1), 0);
        EXPECT_EQ(SaveManager::Load("RealLevelIndex", -1), run);
        EXPECT_EQ(LevelManager::GetCurrentLevelIndex(), run);
        EXPECT_EQ(CurrentName(), "Main1");
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(LevelManagerTest, TheSavedIndexChoosesFromTheTutorialThenTheMainList)
{
    struct Case {
        int tutorials, mains, saved;
        const char* expected;
    };
    // Positions below the tutorial count pick a tutorial; the rest wrap around the main list. With
    // 2 tutorials and 3 mains, 9 gives (9 - 2) % 3 = 1 and so Main2. With 0 tutorials and 2 mains,
    // 3 % 2 = 1 also gives Main2. A negative index falls back to the first level and logs a
    // warning.
    const Case cases[] = {
        {2, 3, 0, "Tutorial1"}, {2, 3, 1, "Tutorial2"},  {2, 3, 2, "Main1"},
        {2, 3, 4, "Main3"},     {2, 3, 5, "Main1"},      {2, 3, 9, "Main2"},
        {0, 2, 3, "Main2"},     {2, 3, -3, "Tutorial1"}, {0, 1, -1, "Main1"},
    };
    // A running total, because the log is not cleared between cases.
    int warnings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tutorials) + " tutorials, " + std::to_string(c.mains) + " mains, saved " +
                     std::to_string(c.saved));
        LevelManager::ResetForTests();
        WriteLevels(c.tutorials, c.mains);
        DestroyImmediate(&LevelManager::Config()); // the next read loads the list just written
        SaveManager::Save("LevelIndex", c.saved);
        Data::LevelDataBase* level = LevelManager::LastLevelTemplate();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetName(), c.expected);
        warnings += c.saved < 0 ? 1 : 0;
        EXPECT_EQ(log.Count(LogLevel::Warning), warnings);
    }
}

// After Main3 the index would be 5, one past the end, and wraps to 2, the first main level, so the
// tutorials do not come back. Seven unlocks move LevelIndex through 1, 2, 3, 4, 2, 3, 4, while the
// last opened index reaches 7.
TEST_F(LevelManagerTest, UnlockingWalksTheTutorialsOnceThenLoopsTheMainLevels)
{
    WriteLevels(2, 3);
    MakeManager();
    std::vector<std::string> built;
    for (int run = 0; run < 7; ++run) {
        LevelManager::Restart();
        built.push_back(CurrentName());
        LevelManager::UnlockNextLevel();
    }
    EXPECT_EQ(built, (std::vector<std::string>{"Tutorial1", "Tutorial2", "Main1", "Main2", "Main3", "Main1", "Main2"}));
    EXPECT_EQ(LevelManager::GetLastOpenedLevelIndex(), 7);
    EXPECT_EQ(LevelManager::GetLevelIndex(), 4);
}

TEST_F(LevelManagerTest, ARebuildDestroysTheOldLevelAndSwapsTheExtensions)
{
    WriteAsset("Test/Templates/Backdrop", R"({"$type": "Engine.Template", "root": {"name": "Backdrop"}})");
    WriteAsset("Test/Levels/Foggy", R"({
      "$type": "Keelhart.Core.Runtime.Levels.Data.TemplateLevelData",
      "Template": {"$asset": "Test/Templates/Main1"},
      "AdditionsData": [
        {"ExtensionData": {"$type": "Keelhart.Core.Runtime.Levels.Data.Additional.BackgroundLevelExtension",
                           "_template": {"$asset": "Test/Templates/Backdrop"}}},
        {"ExtensionData": {"$type": "Keelhart.Core.Runtime.Levels.Data.Additional.FogLevelExtension",
                           "_enable": true, "_color": [0.5, 0.6, 0.7, 1], "_startDistance": 10, "_endDistance": 40}},
        {"ExtensionData": {"$type": "Keelhart.Core.Runtime.Levels.Data.Additional.SkyboxLevelExtension",
                           "_material": {"$type": "Engine.Material", "color": [0.1, 0.2, 0.3, 1], "shader": "Skybox"}}}
      ]})");
    WriteAsset("Test/Levels/Clear", R"({
      "$type": "Keelhart.Core.Runtime.Levels.Data.TemplateLevelData",
      "Template": {"$asset": "Test/Templates/Main2"},
      "AdditionsData": [
        {"ExtensionData": {"$type": "Keelhart.Core.Runtime.Levels.Data.Additional.FogLevelExtension", "_enable": false}}
      ]})");
    WriteAsset("Configs/LevelsConfig", R"({"$type": "Keelhart.Core.Runtime.Levels.Configuration.LevelsConfig",
      "Main": [{"$asset": "Test/Levels/Foggy"}, {"$asset": "Test/Levels/Clear"}]})");
    auto& generator = MakeManager();
    std::vector<std::string> seenByListeners;
    auto onLoaded = LevelManager::LevelLoaded.Subscribe([&] { seenByListeners.push_back(CurrentName()); });

    LevelManager::Restart();
    // These handles turn false once their objects are destroyed, which is how the end of the test
    // sees that the old level and its backdrop are gone.
    Ref<SceneObject> first(generator.GetLevel());
    Ref<SceneObject> backdrop(SceneObject::Find("Backdrop"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(backdrop);
    // Held by reference, so the checks after the second build read the updated settings without
    // fetching them again.
    const RenderSettingsData& settings = RenderSettings::Get();
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogStart, 10.0f);
    EXPECT_EQ(settings.fogEnd, 40.0f);
    EXPECT_EQ(settings.fogColor, Color(0.5f, 0.6f, 0.7f, 1.0f));
    ASSERT_NE(settings.skybox, nullptr);
    EXPECT_EQ(settings.skyMode, SkyMode::Material);
    EXPECT_EQ(settings.skybox->GetShader(), "Skybox");

    LevelManager::UnlockNextLevel();
    LevelManager::Restart();
    ASSERT_NE(generator.GetLevel(), nullptr);
    EXPECT_EQ(generator.GetLevel()->GetName(), "Main2Level");
    EXPECT_FALSE(settings.fog);
    Step(); // destruction waits for the end of the frame
    EXPECT_FALSE(first);
    EXPECT_FALSE(backdrop);
    // LevelLoaded fires before the current level data is switched, so a listener still sees the
    // previous level: "none" during the first build and Foggy during the second.
    EXPECT_EQ(seenByListeners, (std::vector<std::string>{"none", "Foggy"}));
    EXPECT_EQ(CurrentName(), "Clear");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LevelManagerTest, RebuildingTheSameLevelKeepsOneBackground)
{
    WriteAsset("Test/Templates/Backdrop", R"({"$type": "Engine.Template", "root": {"name": "Backdrop"}})");
    WriteAsset("Test/Levels/Backed", R"({
      "$type": "Keelhart.Core.Runtime.Levels.Data.TemplateLevelData",
      "Template": {"$asset": "Test/Templates/Main1"},
      "AdditionsData": [
        {"ExtensionData": {"$type": "Keelhart.Core.Runtime.Levels.Data.Additional.BackgroundLevelExtension",
                           "_template": {"$asset": "Test/Templates/Backdrop"}}}]})");
    WriteAsset("Configs/LevelsConfig", R"({"$type": "Keelhart.Core.Runtime.Levels.Configuration.LevelsConfig",
      "Main": [{"$asset": "Test/Levels/Backed"}]})");
    MakeManager();
    auto backgrounds = [this] {
        int count = 0;
        for (SceneObject* object : world.GetActiveScene().GetRootObjects())
            if (IsAlive(object) && object->GetName() == "Backdrop") ++count;
        return count;
    };
    // The first build has nothing to remove; the next two must each take away the backdrop of the
    // build before, although the level data is the same object.
    for (int build = 1; build <= 3; ++build) {
        LevelManager::Restart();
        Step(); // destruction waits for the end of the frame
        EXPECT_EQ(backgrounds(), 1) << "build " << build;
    }
    EXPECT_EQ(Errors(), 0);
}

// The second Restart cleans both generators before either one builds, so no new content is created
// while old content still waits for its clean-up. LevelLoaded comes after the last generator.
TEST_F(LevelManagerTest, GeneratorsAreCleanedThenBuiltInListOrderButNotBeforeTheFirstBuild)
{
    WriteLevels(0, 1);
    std::vector<std::string> calls;
    SceneObject& object = SceneObject::Create("Levels");
    auto& manager = object.AddComponent<LevelManager>();
    for (const char* name : {"a", "b"}) {
        auto& generator = object.AddComponent<RecordingGenerator>();
        generator.name = name;
        generator.calls = &calls;
        manager.Generators.push_back(Ref<Generation::Abstract::LevelGeneratorBase>(generator));
    }
    auto onLoaded = LevelManager::LevelLoaded.Subscribe([&] { calls.push_back("loaded"); });

    LevelManager::Restart();
    EXPECT_EQ(calls, (std::vector<std::string>{"a build", "b build", "loaded"}));
    calls.clear();
    LevelManager::Restart();
    EXPECT_EQ(calls, (std::vector<std::string>{"a clean", "b clean", "a build", "b build", "loaded"}));
}

// The generator handles TemplateLevelData and is given SceneLevelData. Its exception leaves
// Generate before LevelLoaded is raised and before the current data is set, so a refused level
// leaves no trace in the manager. The try block is there to compare the message as well as the
// type.
TEST_F(LevelManagerTest, ALevelOfAnotherKindIsRefusedByTheGenerator)
{
    WriteAsset("Test/Levels/Scene",
               R"({"$type": "Keelhart.Core.Runtime.Levels.Data.SceneLevelData", "BuildIndex": 2})");
    MakeManager();
    auto* level = Resources::Load<Data::LevelDataBase>("Test/Levels/Scene");
    ASSERT_NE(level, nullptr);
    int loaded = 0;
    auto onLoaded = LevelManager::LevelLoaded.Subscribe([&] { ++loaded; });
    try {
        LevelManager::Generate(level);
        FAIL() << "expected the generator to refuse the level";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "This level has a different type!");
    }
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(LevelManager::GetCurrentLevelData(), nullptr);
}

// With 1 tutorial and 2 mains, positions 0 to 3 are Tutorial1, Main1, Main2, Main1. Stepping back
// from position 0 throws, and moving to and fro writes neither saved index.
TEST_F(LevelManagerTest, ConsoleNavigationMovesTheCurrentIndexOnly)
{
    WriteLevels(1, 2);
    MakeManager();
    LevelManager::Restart();
    EXPECT_THROW(LevelManager::LoadPreviewLevel(), std::domain_error);
    LevelManager::LoadNextLevel();
    EXPECT_EQ(CurrentName(), "Main1");
    EXPECT_EQ(LevelManager::GetCurrentLevelIndex(), 1);
    LevelManager::LoadNextLevel();
    LevelManager::LoadNextLevel();
    EXPECT_EQ(CurrentName(), "Main1");
    LevelManager::LoadPreviewLevel();
    EXPECT_EQ(CurrentName(), "Main2");
    EXPECT_EQ(LevelManager::GetCurrentLevelIndex(), 2);
    EXPECT_FALSE(SaveManager::HasKey("LevelIndex"));
    EXPECT_FALSE(SaveManager::HasKey("RealLevelIndex"));

    // Away from the last opened level NextLevel only navigates; on it, it unlocks and restarts.
    LevelManager::NextLevel();
    EXPECT_EQ(LevelManager::GetCurrentLevelIndex(), 3);
    EXPECT_FALSE(SaveManager::HasKey("RealLevelIndex"));
    // Makes the last opened level equal to the current index 3, so the next call unlocks.
    // RealLevelIndex becomes 4 and LevelIndex goes from 0 to 1. The restart builds from
    // LevelIndex, which gives Main1, although position 4 would be Main2 when navigating.
    SaveManager::Save("RealLevelIndex", 3);
    LevelManager::NextLevel();
    EXPECT_EQ(LevelManager::GetLastOpenedLevelIndex(), 4);
    EXPECT_EQ(LevelManager::GetCurrentLevelIndex(), 4);
    EXPECT_EQ(LevelManager::GetLevelIndex(), 1);
    EXPECT_EQ(CurrentName(), "Main1");
}

// Index 0 is the single tutorial. The level after it would have to come from the main list, which
// is empty, so the lookup throws instead of returning null.
TEST_F(LevelManagerTest, PositionsPastTheTutorialsNeedAMainLevel)
{
    WriteLevels(1, 0);
    MakeManager();
    LevelManager::Restart();
    EXPECT_TRUE(LevelManager::IsTutorialLevelIndex(0));
    EXPECT_FALSE(LevelManager::IsTutorialLevelIndex(1));
    EXPECT_THROW(LevelManager::NextLevelTemplate(0), std::out_of_range);
}

// No LevelsConfig is written here, so the level, its fog and the selected visual come from the
// game's own data, which must load without errors or warnings.
TEST_F(LevelManagerTest, TheShippedLevelBuildsFromData)
{
    MakeManager();
    LevelManager::Restart();
    ASSERT_NE(SceneObject::Find("Tank Level"), nullptr);
    EXPECT_TRUE(RenderSettings::Get().fog);
    ASSERT_NE(VisualManager::SelectedVisual(), nullptr);
    EXPECT_EQ(VisualManager::SelectedVisual()->GetName(), "Coast");
    EXPECT_EQ(Errors() + log.Count(LogLevel::Warning), 0);
}

TEST_F(LevelManagerTest, TheManagerTracksLevelPassedWhileEnabled)
{
    using Keelhart::Meta::Runtime::Analytics::VariableTracker;
    WriteLevels(0, 2);
    SaveManager::Save("LevelIndex", 1);
    MakeManager();
    auto current = [] { return VariableTracker::GetDataAnyWay(LevelManager::PASSED_LEVELS_KEY).CurrentIntValue; };
    LevelManager::UnlockNextLevel(); // 2, then wrapped to 0
    EXPECT_EQ(current(), 0);
    LevelManager::SetLevelIndex(1);
    EXPECT_EQ(current(), 1);

    // Disabling the manager stops the tracking but not the index itself: SetLevelIndex(0) still
    // runs, while the tracked value stays at 1.
    LevelManager::GetInstance()->SetEnabled(false);
    LevelManager::SetLevelIndex(0);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(Errors(), 0);
}
