/*
 * Exercises path-based asset loading against JSON files that each test writes into a temporary
 * root. A load goes from the path to a file, through its "$type" to a registered class, and ends
 * in a cached object that later loads of the path return. The tests watch that cache through the
 * load count and tell a plain absence, which logs nothing, from a bad file, which logs an error.
 * Palette must be registered before a file naming it is loaded, so the fixture does it in its
 * set-up.
 */
#include "engine/resources/template.h"
#include "engine/serialization/serializer.h"
#include "engine/types/type_registry.h"

#include "resource_test.h"

using namespace Engine;

namespace {

// A small asset class whose fields cover a list-like value, a plain number and a reference to
// another asset of the same class.
class Palette : public DataAsset {
    ENG_OBJECT(Palette, DataAsset)
public:
    Color main;
    // The default of 1 differs from the sizes the tests write into files and then check, so a
    // field that was not read shows up.
    int size = 1;
    Ref<Palette> fallback;
    static void Bind(TypeBuilder<Palette>& type)
    {
        type.Field("main", &Palette::main).Field("size", &Palette::size).Field("fallback", &Palette::fallback);
    }
};

class ResourcesTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        // The base set-up must run first because it creates the world and the root folder. The
        // files may then name the class in full or just as "Palette", and both forms occur below.
        TypeRegistry::Main().Register<Palette>("Keelhart.Test.Palette");
    }
};

} // namespace

TEST_F(ResourcesTest, LoadsOnceAndGivesTheSameObjectForOnePath)
{
    WriteAsset("Palettes/Warm", R"({"$type": "Keelhart.Test.Palette", "main": [1, 0.5, 0, 1], "size": 4})");
    auto* first = Resources::Load<Palette>("Palettes/Warm");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Resources::Load<Palette>("Palettes/Warm"), first);
    // Two loads of one path count as one, since the second is answered without reading the file
    // again.
    EXPECT_EQ(Resources::GetLoadCount(), 1);
    EXPECT_EQ(first->GetName(), "Warm");
    EXPECT_EQ(first->size, 4);
    EXPECT_EQ(first->main, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(Resources::GetPath(*first), "Palettes/Warm");
    EXPECT_EQ(Resources::Load<Template>("Palettes/Warm"), nullptr) << "another class reads as absent";
}

TEST_F(ResourcesTest, ADestroyedAssetReadsAbsentAndReloadsFresh)
{
    WriteAsset("Palettes/Warm", R"({"$type": "Palette", "size": 2})");
    Ref<Palette> first(Resources::Load<Palette>("Palettes/Warm"));
    // The value is changed in memory only. Reading 2 again after the reload shows that the object
    // came from the file and not from the destroyed instance.
    first->size = 99;
    Destroy(first);
    // The reference is checked after a frame has run, which gives the requested destruction time
    // to complete.
    Step();
    EXPECT_FALSE(first);
    Palette* again = Resources::Load<Palette>("Palettes/Warm");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->size, 2);
    EXPECT_EQ(Resources::GetLoadCount(), 2);
}

TEST_F(ResourcesTest, AMissingAssetIsAbsentUntilItsFileAppears)
{
    EXPECT_EQ(Resources::Load("Palettes/Cold"), nullptr);
    EXPECT_FALSE(Resources::Exists("Palettes/Cold"));
    // Asking for an asset without a file is a normal question, so it returns null and logs
    // nothing.
    EXPECT_EQ(Errors(), 0);
    WriteAsset("Palettes/Cold", R"({"$type": "Palette"})");
    // The earlier miss must not be remembered, or the file written since then would stay
    // invisible.
    EXPECT_NE(Resources::Load("Palettes/Cold"), nullptr);
    // A path that climbs out of the root reads as absent.
    EXPECT_EQ(Resources::Load("../outside"), nullptr);
}

TEST_F(ResourcesTest, AMalformedFileIsAnErrorNamingFileAndPositionAndTheRestLoads)
{
    WriteAsset("Palettes/Broken", "{\"$type\": \"Palette\",\n \"size\": 3,,\n}");
    WriteAsset("Palettes/Fine", R"({"$type": "Palette", "size": 5})");
    EXPECT_EQ(Resources::Load("Palettes/Broken"), nullptr);
    ASSERT_EQ(Errors(), 1);
    EXPECT_TRUE(log.Contains((root / "Palettes/Broken.json").string() + ":2:12: malformed JSON"))
        << log.entries[0].message;
    EXPECT_EQ(Resources::Load<Palette>("Palettes/Fine")->size, 5);
}

TEST_F(ResourcesTest, FilesThatAreNoAssetsAreReported)
{
    WriteAsset("NoType", R"({"size": 3})");
    // Engine.Transform is a known name but a component, so being registered is not enough to be an
    // asset.
    WriteAsset("Component", R"({"$type": "Engine.Transform"})");
    EXPECT_EQ(Resources::Load("NoType"), nullptr);
    EXPECT_EQ(Resources::Load("Component"), nullptr);
    EXPECT_TRUE(log.Contains("NoType.json: an asset needs a \"$type\""));
    EXPECT_TRUE(log.Contains("'Engine.Transform' is no registered asset class"));
}

TEST_F(ResourcesTest, AssetsReferToEachOtherByPathAndLoadAllKeepsNameOrder)
{
    // B is written before A, so the order checked below comes from the names and not from
    // creation. The two refer to each other, which means loading one has to cope with meeting
    // itself again through the other.
    WriteAsset("Palettes/B", R"({"$type": "Palette", "fallback": {"$asset": "Palettes/A"}})");
    WriteAsset("Palettes/A", R"({"$type": "Palette", "fallback": {"$asset": "Palettes/B"}})");
    auto all = Resources::LoadAll<Palette>("Palettes");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->GetName(), "A");
    EXPECT_EQ(all[0]->fallback.Get(), all[1]);
    EXPECT_EQ(all[1]->fallback.Get(), all[0]);

    WriteContext context;
    // Writing a reference to an asset gives its path, not its contents, so the cycle ends here.
    EXPECT_EQ(Serializer::ToJson(all[0]->fallback, context), (Json{{"$asset", "Palettes/B"}}));
}

TEST_F(ResourcesTest, SpellingsOfOnePathAreOneAsset)
{
    WriteAsset("Palettes/Warm", R"({"$type": "Palette", "size": 4})");
    Palette* asset = Resources::Load<Palette>("Palettes/Warm");
    ASSERT_NE(asset, nullptr);
    // Empty and "." segments drop out, so "./Palettes//./Warm" becomes "Palettes/Warm" and finds
    // the object already loaded.
    for (const char* spelling : {"./Palettes/Warm", "Palettes//Warm", "Palettes/./Warm", "./Palettes//./Warm"})
        EXPECT_EQ(Resources::Load<Palette>(spelling), asset) << spelling;
    EXPECT_EQ(Resources::GetLoadCount(), 1);
    EXPECT_TRUE(Resources::Exists("./Palettes//Warm"));
    EXPECT_EQ(Resources::GetPath(*asset), "Palettes/Warm");

    // References inside files go through the same path clean-up as direct loads.
    WriteAsset("Palettes/Cold", R"({"$type": "Palette", "fallback": {"$asset": "./Palettes//Warm"}})");
    EXPECT_EQ(Resources::Load<Palette>("Palettes/Cold")->fallback.Get(), asset);
    // Paths that leave the root, are absolute, or name no file give null without an error.
    for (const char* outside : {"Palettes/../../x", "/etc/passwd", "", ".", "Palettes/"})
        EXPECT_EQ(Resources::Load(outside), nullptr) << outside;
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResourcesTest, AMalformedAssetIsReadAndReportedOnceUntilItChanges)
{
    // 1e400 is valid JSON syntax but exceeds a double, whose largest value is about 1.8e308, so
    // parsing itself fails at column 30, where the number starts.
    WriteAsset("Palettes/Broken", R"({"$type": "Palette", "size": 1e400})");
    WriteAsset("Palettes/Untyped", R"({"size": 3})");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Resources::Load("Palettes/Broken"), nullptr);
        EXPECT_EQ(Resources::Load("./Palettes/Broken"), nullptr);
        EXPECT_EQ(Resources::Load("Palettes/Untyped"), nullptr);
    }
    // Nine requests read two files once each. A failed read counts as a load too, and its failure
    // is remembered under the cleaned path.
    EXPECT_EQ(Resources::GetLoadCount(), 2);
    EXPECT_EQ(Errors(), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Broken.json:1:30: malformed JSON: number overflow parsing '1e400'"), 1);

    // Rewriting the file is enough to have it read again, which brings the count to 3 and adds no
    // error.
    WriteAsset("Palettes/Broken", R"({"$type": "Palette", "size": 7})");
    Palette* mended = Resources::Load<Palette>("Palettes/Broken");
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(mended->size, 7);
    EXPECT_EQ(Resources::GetLoadCount(), 3);
    EXPECT_EQ(Errors(), 2);
}
