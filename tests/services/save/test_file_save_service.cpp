/*
 * Runs the file back end against real folders, once for each of three serializers, and checks both
 * the returned values and what is left on disk. The fixture points the engine's two data paths at
 * separate subfolders of a temporary root, so a write to the wrong place shows up as a file
 * outside the save folder. Failures are expected to come back as false or as the caller's default,
 * with an error in the captured log that names the key.
 */
#include "core/serialization/binary_serializer.h"
#include "core/serialization/json_serializer.h"
#include "core/serialization/xml_serializer.h"
#include "engine/application.h"
#include "engine/files.h"
#include "engine/log.h"
#include "services/save/file_save_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/save_records.h"
#include "support/temp_folder.h"

using namespace Keelhart::Modules::Saving::Runtime;
using namespace Keelhart::Modules::Utils::Serialization::Serializers;
using Engine::LogLevel;

namespace {

enum class Format { Json, Binary, Xml };

std::shared_ptr<ISerializer> Make(Format format)
{
    switch (format) {
    case Format::Json:
        return std::make_shared<JsonSerializer>();
    case Format::Binary:
        return std::make_shared<BinarySerializer>();
    // Stands for Xml; as the default branch it also makes sure that every path returns a
    // serializer.
    default:
        return std::make_shared<XmlSerializer>();
    }
}

std::string FormatName(const ::testing::TestParamInfo<Format>& format)
{
    return format.param == Format::Json ? "Json" : format.param == Format::Binary ? "Binary" : "Xml";
}

// Reads a file past the service, to get the exact bytes a serializer wrote. The result of ReadAll
// is not looked at, so use it on a file that is known to exist.
std::string Contents(const std::filesystem::path& file)
{
    std::string bytes, error;
    Engine::Files::ReadAll(file, bytes, error);
    return bytes;
}

class FileSaveServiceTest : public ::testing::TestWithParam<Format> {
protected:
    // Creates the install folder but not the persistent one. The install folder must exist because
    // std::filesystem::is_empty throws on a missing path, and the persistent one must be absent
    // for the test that lists a missing folder.
    void SetUp() override
    {
        RegisterSaveRecords();
        persistent = root.path / "persistent";
        install = root.path / "install";
        std::filesystem::create_directories(install);
        Engine::Application::SetPersistentDataPath(persistent);
        Engine::Application::SetDataPath(install);
    }
    // The data paths are global to the process, so they are reset here or later tests would
    // inherit a folder of this one.
    void TearDown() override
    {
        Engine::Application::SetPersistentDataPath({});
        Engine::Application::SetDataPath({});
    }

    std::filesystem::path Saves() const { return persistent / "Saves"; }

    TempFolder root;
    std::filesystem::path persistent, install;
    // Constructed before SetUp sets the data paths, so the tests depend on the service working out
    // its folder when it is used, not in its constructor.
    Services::FileSaveService service{Make(GetParam())};
    Engine::LogCapture log;
};

} // namespace

TEST_P(FileSaveServiceTest, ARecordRoundTripsThroughAFileInTheSaveFolder)
{
    RunRecord run = SampleRun();
    EXPECT_TRUE(service.Save("RunRecord", run));
    EXPECT_TRUE(service.Save("LevelIndex", 3));
    EXPECT_TRUE(Engine::Files::IsFile(Saves() / "RunRecord"));
    EXPECT_EQ(service.Load("RunRecord", RunRecord{}), run);
    EXPECT_EQ(service.Load("LevelIndex", 0), 3);
    EXPECT_TRUE(service.HasKey("LevelIndex"));
    // Keys listed by GetAllKeys are accepted back.
    std::vector<std::string> keys = service.GetAllKeys();
    // Keys come back as full paths in name order, not as the short names they were saved under.
    EXPECT_EQ(keys, (std::vector<std::string>{(Saves() / "LevelIndex").string(), (Saves() / "RunRecord").string()}));
    EXPECT_EQ(service.Load(keys[0], 0), 3);

    service.DeleteKey("LevelIndex");
    EXPECT_FALSE(service.HasKey("LevelIndex"));
    // A key without a file gives the default quietly: the error count at the end of the test must
    // still be zero.
    EXPECT_EQ(service.Load("LevelIndex", -1), -1);
    service.DeleteAll();
    EXPECT_TRUE(service.GetAllKeys().empty());
    EXPECT_TRUE(std::filesystem::is_empty(install));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_P(FileSaveServiceTest, BothBasesAreTheWritablePersistentFolder)
{
    for (auto base : {Data::SaveGamePath::DataPath, Data::SaveGamePath::PersistentDataPath}) {
        service._saveGameFolder = base;
        EXPECT_EQ(service.GetSaveFolder(), Saves());
        EXPECT_TRUE(service.Save("Currency.Coins", 5));
    }
    EXPECT_TRUE(std::filesystem::is_empty(install));
    // Seen from the persistent folder this resolves to root/elsewhere, which is where the last
    // check looks.
    service._folderName = "../elsewhere";
    EXPECT_FALSE(service.Save("Currency.Coins", 5));
    EXPECT_FALSE(std::filesystem::exists(root.path / "elsewhere"));
}

TEST_P(FileSaveServiceTest, AKeyThatWouldLeaveTheSaveFolderIsRefused)
{
    // The target that several keys below would reach: from persistent/Saves, "../../outside" is
    // root/outside.
    std::filesystem::path outside = root.path / "outside";
    const std::string keys[] = {
        "..",
        "../outside",
        "../../outside",
        outside.string(),
        (Saves() / ".." / "outside").string(),
        (Saves() / "sub" / "x").string(),
        "sub/x",
        ".hidden",
        "",
        "/etc/passwd",
    };
    for (const std::string& key : keys) {
        log.Clear();
        EXPECT_FALSE(service.Save(key, 1)) << key;
        EXPECT_EQ(service.Load(key, 9), 9) << key;
        EXPECT_FALSE(service.HasKey(key)) << key;
        // One refusal each from Save, Load and HasKey.
        EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 3) << key;
        EXPECT_EQ(log.Count(LogLevel::Error, "'" + key + "'"), 3) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists(Saves() / "sub"));
    // Searches the whole temporary root, since a key such as "../outside" would land in
    // persistent/outside, which the two checks above do not cover.
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path))
        if (entry.is_regular_file()) written.push_back(entry.path());
    EXPECT_TRUE(written.empty());
}

TEST_P(FileSaveServiceTest, ADamagedOrTruncatedFileGivesTheCallersDefault)
{
    RunRecord fallback;
    fallback._name = "fallback";
    ASSERT_TRUE(service.Save("Run", SampleRun()));
    std::string good = Contents(Saves() / "Run");
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"damaged", "\x7f garbage " + good.substr(3)},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before Load reads them.
        std::ofstream(Saves() / "Run", std::ios::binary | std::ios::trunc) << bytes;
        log.Clear();
        EXPECT_EQ(service.Load("Run", fallback), fallback) << name;
        EXPECT_EQ(log.Count(LogLevel::Error, "'Run'"), 1) << name;
        EXPECT_EQ(log.Count(LogLevel::Error, (Saves() / "Run").generic_string() + ": "), 1)
            << name << ": names the file";
    }
}

TEST_P(FileSaveServiceTest, AFailedWriteKeepsThePreviousValue)
{
    ASSERT_TRUE(service.Save("Distance", 12.5f));
    // A NaN has to be refused in all three formats, and the refusal must leave the stored 12.5 in
    // place.
    EXPECT_FALSE(service.Save("Distance", std::nanf("")));
    EXPECT_EQ(service.Load("Distance", 0.0f), 12.5f);
    // A folder with the name of the service's temporary file makes the write itself fail, before
    // the real file can be replaced.
    std::filesystem::create_directory(Saves() / ".Distance.tmp");
    EXPECT_FALSE(service.Save("Distance", 20.0f));
    EXPECT_EQ(service.Load("Distance", 0.0f), 12.5f);
    EXPECT_EQ(log.Count(LogLevel::Error, "'Distance'"), 2);
}

TEST_P(FileSaveServiceTest, LoadRawAndSaveRaw)
{
    using Keelhart::Modules::Utils::Serialization::UntypedValue;
    const std::pair<UntypedValue, const char*> cases[] = {
        {{"int", 5}, "5"},
        {{"float", 1.5}, "1.5"},
        {{"string", "abc"}, "abc"},
        {{"Vector2Int", {{"x", 1}, {"y", 2}}}, R"({"x":1,"y":2})"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_TRUE(service.SaveRaw("raw", value)) << text;
        EXPECT_EQ(service.LoadRaw("raw").ToText(), text);
    }
    // Unlike Load, LoadRaw has no default from the caller, and it logs an error for a missing key.
    EXPECT_EQ(service.LoadRaw("missing").ToText(), "");
    EXPECT_EQ(log.Count(LogLevel::Error, "'missing'"), 1);
}

// Nothing has been saved, so the save folder does not exist yet. GetAllKeys and DeleteAll each log
// one error and do not throw.
TEST_P(FileSaveServiceTest, ListingAMissingFolderIsAnErrorAndGivesNothing)
{
    EXPECT_TRUE(service.GetAllKeys().empty());
    service.DeleteAll();
    EXPECT_EQ(log.Count(LogLevel::Error, "could not list"), 2);
}

INSTANTIATE_TEST_SUITE_P(Formats, FileSaveServiceTest, ::testing::Values(Format::Json, Format::Binary, Format::Xml),
                         FormatName);
