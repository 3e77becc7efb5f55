/*
 * Tests saving and restoring scene objects. A SaveNode gathers the state of the entities in the
 * scene into one dictionary keyed by entity id, where each entity's entry is a dictionary keyed by
 * component type, and writes it as a single save file; loading goes the same way back. The
 * parameterized tests run that path through real files with three serializers, and the rest call
 * the components directly with wrong, missing or mismatched state.
 */
#include "engine/application.h"
#include "services/saving/transform_savers.h"

#include "support/game_test.h"
#include "support/temp_folder.h"

using namespace Engine;
using namespace Keelhart::Modules::Saving::Runtime;
using namespace Keelhart::Modules::Saving::Runtime::Mono;
using Data::TransformData;

namespace {

constexpr const char* TransformKey = "Keelhart.Modules.Saving.Runtime.Mono.Transform.SaveableTransform";
constexpr const char* PathKey = "Keelhart.Modules.Saving.Runtime.Mono.Transform.PathSaver";

// Takes its parameter through WithParamInterface because GameTest already brings the test base
// class; TestWithParam would add a second one.
class SceneSavingTest : public GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so its setup is in place while this class
        // changes paths and assets.
        GameTest::SetUp();
        Application::SetPersistentDataPath(folder.path);
        Application::SetDataPath(folder.path);
        const std::string serializer = GetParam() != nullptr ? GetParam() : "JsonSerializer";
        WriteAsset("Configs/SaveConfig", R"({"$type": "Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig",
            "Serializer": {"$type": "Keelhart.Modules.Utils.Serialization.Serializers.)" +
                                             serializer + R"("}})");
    }
    void TearDown() override
    {
        Application::SetPersistentDataPath({});
        Application::SetDataPath({});
        GameTest::TearDown();
    }

    // Uses one string as object name and entity id. The id is what ties saved state to an object,
    // so a new object made with the same id takes over the old one's entry.
    SceneObject& Entity(const std::string& id)
    {
        SceneObject& object = SceneObject::Create(id);
        object.AddComponent<SaveableEntity>()._id = id;
        return object;
    }

    TempFolder folder;
};

// Each part differs from its default and the scale differs per axis, so a part that is dropped or
// swapped shows up.
const TransformData Pose{{1.5f, -2.25f, 3.1f}, Quat::Euler(10, 20, 30), {2, 0.5f, 1}};

// Compares local values, which stay comparable when the parent has moved in between.
void ExpectPose(const Transform& transform, const TransformData& pose)
{
    EXPECT_EQ(transform.GetLocalPosition(), pose.LocalPosition);
    EXPECT_EQ(transform.GetLocalRotation(), pose.LocalRotation);
    EXPECT_EQ(transform.GetLocalScale(), pose.LocalScale);
}

} // namespace

TEST_P(SceneSavingTest, EntitiesRoundTripThroughTheConfiguredSerializer)
{
    // Registered in this order so that "Two" has index 2, the number expected in the save file
    // below.
    world.RegisterScene("Zero", [](Scene&) {});
    world.RegisterScene("One", [](Scene&) {});
    world.RegisterScene("Two", [](Scene&) {});
    SceneManager::LoadScene("Two");

    SceneObject& parent = SceneObject::Create("parent");
    // A moved and turned parent makes local and world values differ, so saving the wrong ones
    // would be noticed.
    parent.GetTransform().SetPositionAndRotation({4, 5, 6}, Quat::Euler(0, 90, 0));
    SceneObject& tank = Entity("tank");
    tank.GetTransform().SetParent(&parent.GetTransform());
    Pose.ApplyTo(tank.GetTransform());
    tank.AddComponent<SaveableTransform>();
    PathSaver& path = tank.AddComponent<PathSaver>();
    // Lets the PathSaver take its first sample; this is the one state counted after loading.
    Step();
    SceneObject& node = SceneObject::Create("node");
    SaveNode& saveNode = node.AddComponent<SaveNode>();
    saveNode.Save();
    EXPECT_TRUE(std::filesystem::exists(folder.path / "Saves" / "SaveData.sav"));

    TransformData(Vector3{9, 9, 9}, Quaternion{1, 0, 0, 0}, Vector3{1, 1, 1}).ApplyTo(tank.GetTransform());
    // The parent moves after the save, so the tank gets its pose back only if it was stored
    // relative to the parent.
    parent.GetTransform().SetPosition({-3, 0, 0});
    saveNode.Load();
    ExpectPose(tank.GetTransform(), Pose);
    EXPECT_EQ(path.GetSavedStates().size(), 1u);

    // Made without naming a serializer, yet it has to read the file in all three formats, so it
    // must use the configured one.
    Services::FileSaveService files;
    Data::StateDictionary saved = files.Load("SaveData.sav", Data::StateDictionary());
    ASSERT_TRUE(saved.Contains("tank"));
    EXPECT_EQ(Data::FromState<int>(*saved.Find(SaveNode::SceneIndexKey)), 2);
    Data::StateDictionary tankState = Data::FromState<Data::StateDictionary>(*saved.Find("tank"));
    // One entry for each of the two components that save something.
    EXPECT_EQ(tankState.Count(), 2u);
    EXPECT_TRUE(tankState.Contains(TransformKey));
    EXPECT_TRUE(tankState.Contains(PathKey));
    EXPECT_EQ(Errors(), 0);
}

TEST_P(SceneSavingTest, EntriesOfOtherScenesStayAndUnknownIdsAreIgnored)
{
    SceneObject& crate = Entity("crate");
    crate.AddComponent<SaveableTransform>();
    crate.GetTransform().SetLocalPosition({1, 2, 3});
    SaveNode& saveNode = SceneObject::Create("node").AddComponent<SaveNode>();
    saveNode.Save();
    // With the crate gone, the second save finds only the barrel. The crate's entry must still be
    // in the file, so saving has to merge into the stored dictionary and not replace it.
    DestroyImmediate(&crate);

    SceneObject& barrel = Entity("barrel");
    barrel.AddComponent<SaveableTransform>();
    saveNode.Save();
    Data::StateDictionary saved = Services::FileSaveService().Load("SaveData.sav", Data::StateDictionary());
    EXPECT_TRUE(saved.Contains("crate"));
    EXPECT_TRUE(saved.Contains("barrel"));

    // A different object with the old id, which shows that state is matched by id and not by
    // instance.
    SceneObject& again = Entity("crate");
    SaveableTransform& restored = again.AddComponent<SaveableTransform>();
    saveNode.Load();
    EXPECT_EQ(again.GetTransform().GetLocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(restored.LastData.LocalPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Serializers, SceneSavingTest,
                         ::testing::Values("JsonSerializer", "BinarySerializer", "XmlSerializer"));

class SaveableTest : public GameTest {};

// Each component accepts just its own shape of state: the entity a dictionary, the transform one
// pose. A pose is therefore refused by the entity and by the path, while the transform takes it.
TEST_F(SaveableTest, StatesOfTheWrongKindAreRefused)
{
    SceneObject& object = SceneObject::Create("object");
    SaveableEntity& entity = object.AddComponent<SaveableEntity>();
    SaveableTransform& transform = object.AddComponent<SaveableTransform>();
    PathSaver& path = object.AddComponent<PathSaver>();
    const Data::UntypedValue number = Data::ToState(5);
    const Data::UntypedValue pose = Data::ToState(TransformData{});
    EXPECT_THROW(entity.RestoreState(number), Data::InvalidCastError);
    EXPECT_THROW(entity.RestoreState(pose), Data::InvalidCastError);
    EXPECT_THROW(transform.RestoreState(number), Data::InvalidCastError);
    EXPECT_THROW(path.RestoreState(pose), Data::InvalidCastError);
    EXPECT_NO_THROW(transform.RestoreState(pose));
}

TEST_F(SaveableTest, ARestoredNodeReportsABrokenEntityAndRestoresTheRest)
{
    SceneObject& good = SceneObject::Create("good");
    good.AddComponent<SaveableEntity>()._id = "good";
    good.AddComponent<SaveableTransform>();
    SceneObject& bad = SceneObject::Create("bad");
    bad.AddComponent<SaveableEntity>()._id = "bad";
    SaveNode& node = SceneObject::Create("node").AddComponent<SaveNode>();

    Data::StateDictionary goodState;
    goodState.Set(TransformKey, Data::ToState(TransformData({7, 0, 0}, {1, 0, 0, 0}, {1, 1, 1})));
    Data::StateDictionary state;
    // An int in place of a dictionary makes this entity's restore fail. It must be logged for
    // "bad" alone, and "good" must still be moved.
    state.Set("bad", Data::ToState(3));
    state.Set("good", Data::ToState(goodState));
    // No entity has this id; such an entry must not stop the restore.
    state.Set("missing", Data::ToState(goodState));
    node.RestoreState(state);
    EXPECT_EQ(good.GetTransform().GetLocalPosition(), (Vector3{7, 0, 0}));
    EXPECT_EQ(log.Count(LogLevel::Error, "the state of 'bad' cannot be restored"), 1);

    // Without a key there is no name to save under, so FullKey stays empty and Save logs an error.
    node._key.clear();
    EXPECT_EQ(node.FullKey(), "");
    node.Save();
    EXPECT_EQ(log.Count(LogLevel::Error, "the save key is empty"), 1);
}

TEST_F(SaveableTest, PathSaverSamplesOncePerMoveBeyondTheMinimumDistance)
{
    struct Case {
        float distance;
        size_t samples;
    };
    // A move has to go beyond the minimum: 0.5 and exactly 1.0 leave the single first sample,
    // while 1.5 adds a second.
    for (const Case& c : {Case{0.5f, 1}, Case{1.0f, 1}, Case{1.5f, 2}}) {
        SceneObject& object = SceneObject::Create("walker");
        PathSaver& path = object.AddComponent<PathSaver>();
        // The first step records the starting position, which the later distance is measured from.
        Step();
        object.GetTransform().SetLocalPosition({0, 0, c.distance});
        Step();
        EXPECT_EQ(path.GetSavedStates().size(), c.samples) << c.distance;

        // Moved away without a step in between, so that the restore has something to undo; it must
        // put the object at the last state in the list.
        object.GetTransform().SetLocalPosition({5, 5, 5});
        path.RestoreState(path.CaptureState());
        EXPECT_EQ(object.GetTransform().GetLocalPosition(), path.GetSavedStates().back().LocalPosition);
        DestroyImmediate(&object);
    }
}

TEST_F(SaveableTest, TransformRecorderPutsTheHierarchyBack)
{
    SceneObject& rig = SceneObject::Create("rig");
    TransformRecorder& recorder = rig.AddComponent<TransformRecorder>();
    auto container = std::make_unique<Data::TransformDataContainer>();
    // The unique_ptr owns the container and the recorder just refers to it, so the container has
    // to outlive the calls below.
    recorder._container = Ref<Data::TransformDataContainer>(container.get());
    std::vector<Transform*> all{&rig.GetTransform()};
    // Builds a chain, not siblings: child 0 hangs under the rig and child 1 under child 0, at (0,
    // 1, 2) and (1, 1, 2). The recording therefore has to go down more than one level.
    for (int i = 0; i < 2; ++i) {
        SceneObject& child = SceneObject::Create("child");
        child.GetTransform().SetParent(all[static_cast<size_t>(i)]);
        child.GetTransform().SetLocalPosition({float(i), 1, 2});
        all.push_back(&child.GetTransform());
    }
    recorder.RecordTransforms();
    EXPECT_EQ(container->ParentNode.ChildrenTransformsData.size(), 1u);
    // Changes every transform in the chain, so that a level left out by the load would keep these
    // values.
    for (Transform* transform : all)
        TransformData({3, 3, 3}, Quat::Euler(0, 45, 0), {2, 2, 2}).ApplyTo(*transform);
    recorder.LoadTransforms();
    EXPECT_EQ(all[0]->GetLocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(all[1]->GetLocalPosition(), (Vector3{0, 1, 2}));
    EXPECT_EQ(all[2]->GetLocalPosition(), (Vector3{1, 1, 2}));
    EXPECT_EQ(all[2]->GetLocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(SaveableTest, LoadingIntoAMismatchedHierarchyFailsAndChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(Transform& rig)> change;
        const char* message;
    };
    // In the first case the counts differ at the rig itself. In the second the rig still has two
    // children and the difference sits one level down, so it is found only by comparing the whole
    // tree.
    const Case cases[] = {
        {"child removed", [](Transform& rig) { DestroyImmediate(&rig.GetChild(1)->GetSceneObject()); },
         "'rig' has 1 children, the recording 2"},
        {"child added to a leaf",
         [](Transform& rig) { SceneObject::Create("extra").GetTransform().SetParent(rig.GetChild(0)); },
         "'a' has 1 children, the recording 0"},
    };
    for (const Case& c : cases) {
        SceneObject& rig = SceneObject::Create("rig");
        TransformRecorder& recorder = rig.AddComponent<TransformRecorder>();
        auto container = std::make_unique<Data::TransformDataContainer>();
        recorder._container = Ref<Data::TransformDataContainer>(container.get());
        for (const char* name : {"a", "b"})
            SceneObject::Create(name).GetTransform().SetParent(&rig.GetTransform());
        recorder.RecordTransforms();
        c.change(rig.GetTransform());
        // The rig was recorded at the origin. If it is still at (8, 8, 8) after the error, the
        // hierarchy was checked before the first transform was written.
        rig.GetTransform().SetLocalPosition({8, 8, 8});
        try {
            recorder.LoadTransforms();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
        EXPECT_EQ(rig.GetTransform().GetLocalPosition(), (Vector3{8, 8, 8})) << c.name;
        // Destroys the recorder with its rig while the container it refers to is still alive.
        DestroyImmediate(&rig);
    }
}
