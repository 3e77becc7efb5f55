/*
 * Checks that scenes described by JSON files can be booted and loaded through the scene manager.
 * The fixture writes a scene list and several scene files, then installs the folder as the world's
 * scene source. A listed scene takes its build index from its place in the list, while a file
 * outside the list is found by name. The tests then look at the objects in the active scene and at
 * the errors logged for bad or too deep files.
 */
#include "engine/resources/scene_data.h"

#include "resource_test.h"

using namespace Engine;

namespace {

class SceneDataTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        Startup::Clear();
        // Place in this list is the build index: Intro is 0 and Arena is 1. Extra and Broken are
        // left out on purpose of the tests below.
        WriteAsset("SceneList", R"(["Intro", "Arena"])");
        WriteAsset("Intro", R"({"objects": [{"name": "Camera"}, {"name": "Light", "children": [{"name": "Bulb"}]}]})");
        WriteAsset("Arena", R"({"objects": [{"name": "Floor"}]})");
        WriteAsset("Extra", R"({"objects": [{"name": "Bonus"}]})");
        WriteAsset("Broken", "{\"objects\": [\n  {\"name\": }\n]}");
        // The list and the scene files are on disk before the folder is installed, so installing
        // can already read them.
        SceneData::Install(world, root);
    }
};

} // namespace

TEST_F(SceneDataTest, TheListGivesTheBuildOrderAndTheFirstSceneBoots)
{
    world.Boot();
    Scene& scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.GetName(), "Intro");
    EXPECT_EQ(scene.GetBuildIndex(), 0);
    // Intro has three objects but two roots, because Bulb is a child of Light.
    ASSERT_EQ(scene.GetRootCount(), 2);
    EXPECT_NE(SceneObject::Find("Bulb"), nullptr);

    SceneManager::LoadScene("Arena");
    EXPECT_EQ(SceneManager::GetActiveScene().GetBuildIndex(), 1);
    // Loading Arena replaces Intro, so its objects can no longer be found.
    EXPECT_EQ(SceneObject::Find("Camera"), nullptr);
    EXPECT_NE(SceneObject::Find("Floor"), nullptr);
}

TEST_F(SceneDataTest, UnlistedFilesLoadByNameAndBrokenOnesLoadEmpty)
{
    EXPECT_TRUE(SceneManager::Exists("Extra"));
    EXPECT_FALSE(SceneManager::Exists("../Extra"));
    SceneManager::LoadScene("Extra");
    EXPECT_NE(SceneObject::Find("Bonus"), nullptr);

    SceneManager::LoadScene("Broken");
    // A scene whose file can't be parsed still becomes active under its name, just without
    // objects.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Broken");
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 0);
    EXPECT_TRUE(log.Contains("Broken.json:2:12: malformed JSON"));
}

TEST_F(SceneDataTest, ADeepSceneLoadsDownToTheLimit)
{
    // Floor follows the deep tree in the same list, so finding it shows that cutting one branch
    // does not stop the reading of its siblings.
    WriteAsset("Deep", R"({"objects": [)" + DeepTree(20000) + R"(, {"name": "Floor"}]})");
    SceneManager::LoadScene("Deep");
    Scene& scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.GetName(), "Deep");
    EXPECT_EQ(scene.GetRootCount(), 2);
    EXPECT_NE(SceneObject::Find("Floor"), nullptr);
    EXPECT_EQ(SceneObject::Find("leaf"), nullptr);
    // One error covers the whole cut branch, not one for each object left out.
    EXPECT_EQ(log.Count(LogLevel::Error, "nested more than 64 levels deep"), 1);
    SceneManager::LoadScene("Arena");
    // Only Floor remains, so the deep tree was fully removed with its scene.
    EXPECT_EQ(world.GetAllObjects().size(), 1u);
}
