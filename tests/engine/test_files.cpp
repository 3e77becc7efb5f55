/*
 * Checks the file helpers against real temporary folders, and the name check against a table of
 * fixed paths. The helpers return false and fill an error string on failure, so the tests assert
 * on both the result and the text. Writes go through a temporary dot file beside the target, which
 * is why several tests look for such names or put something in their way.
 */
#include "engine/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

using namespace Engine;

TEST(Files, WriteAtomicReplacesTheFileAndLeavesNoTemporary)
{
    TempFolder folder;
    std::filesystem::path file = folder.path / "LevelIndex";
    std::string error;
    ASSERT_TRUE(Files::WriteAtomic(file, "3", error)) << error;
    // The second write meets an existing file and must replace its content, not append to it or
    // refuse.
    ASSERT_TRUE(Files::WriteAtomic(file, "four", error)) << error;

    std::string bytes;
    ASSERT_TRUE(Files::ReadAll(file, bytes, error)) << error;
    EXPECT_EQ(bytes, "four");
    std::vector<std::filesystem::path> files;
    ASSERT_TRUE(Files::ListFiles(folder.path, files, error)) << error;
    EXPECT_EQ(files, std::vector<std::filesystem::path>{file});
    // Counts raw directory entries because ListFiles leaves out names that start with a dot, so a
    // leftover temporary would not show up in the check above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(Files, AFailedWriteKeepsThePreviousFile)
{
    TempFolder folder;
    std::filesystem::path file = folder.path / "Saves";
    std::string error;
    ASSERT_TRUE(Files::WriteAtomic(file, "old", error));
    // The temporary's place is taken by a folder, so the new bytes cannot be written.
    std::filesystem::create_directory(folder.path / ".Saves.tmp");
    // The failure has to come before the target is touched, so that the old bytes survive. The
    // error names the temporary, since that is the path that could not be written.
    EXPECT_FALSE(Files::WriteAtomic(file, "new", error));
    EXPECT_NE(error.find(".Saves.tmp"), std::string::npos) << error;
    std::string bytes;
    ASSERT_TRUE(Files::ReadAll(file, bytes, error));
    EXPECT_EQ(bytes, "old");
}

TEST(Files, MissingThingsAreReportedNotThrown)
{
    TempFolder folder;
    std::string error, bytes;
    std::vector<std::filesystem::path> files;
    EXPECT_FALSE(Files::ReadAll(folder.path / "missing", bytes, error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(Files::ListFiles(folder.path / "no folder", files, error));
    // Deleting something that is not there counts as success, as the wanted state already holds;
    // reading or listing it is a failure.
    EXPECT_TRUE(Files::Delete(folder.path / "missing", error));
    EXPECT_FALSE(Files::IsFile(folder.path));
    // The stream is a temporary object, closed at the end of this statement, so the file exists on
    // disk before the next call. A regular file in the middle of the path makes creating folders
    // below it fail.
    std::ofstream(folder.path / "plain") << "x";
    EXPECT_FALSE(Files::CreateFolders(folder.path / "plain" / "sub", error));
}

TEST(Files, ListFilesSkipsFoldersAndDotFiles)
{
    TempFolder folder;
    // Created with "b" before "a", while the expected list has "a" first: the result is ordered by
    // name, not by creation.
    for (const char* name : {"b", "a", ".a.tmp"})
        std::ofstream(folder.path / name) << name;
    std::filesystem::create_directory(folder.path / "folder");
    std::vector<std::filesystem::path> files;
    std::string error;
    ASSERT_TRUE(Files::ListFiles(folder.path, files, error));
    EXPECT_EQ(files, (std::vector<std::filesystem::path>{folder.path / "a", folder.path / "b"}));
}

TEST(Files, ResolveInsideKeepsEveryNameInTheFolder)
{
    const std::filesystem::path saves = "/home/player/.local/share/tidewall/Saves";
    struct Case {
        // A std::string and not a C string, so that one case can carry a zero byte in the middle
        // with an explicit length of 3.
        std::string name;
        const char* resolved; // null when refused
    };
    // A name is accepted as a plain file name or as an absolute path directly inside the folder.
    // Refused are empty and dot names, either kind of slash in a relative name, paths that climb
    // out with "..", files in subfolders and the folder itself. "SavesX/x" shows that comparing
    // leading characters is not enough: the folder must match as a whole path component.
    const Case cases[] = {
        {"LevelIndex", "/home/player/.local/share/tidewall/Saves/LevelIndex"},
        {"Currency.Coins", "/home/player/.local/share/tidewall/Saves/Currency.Coins"},
        {"Analytics.Enemy Kills", "/home/player/.local/share/tidewall/Saves/Analytics.Enemy Kills"},
        {"/home/player/.local/share/tidewall/Saves/LevelIndex", "/home/player/.local/share/tidewall/Saves/LevelIndex"},
        {"/home/player/.local/share/tidewall/Saves//x", "/home/player/.local/share/tidewall/Saves/x"},
        {"", nullptr},
        {".", nullptr},
        {"..", nullptr},
        {"../prefs.sqlite", nullptr},
        {"a/b", nullptr},
        {"a\\b", nullptr},
        {".hidden", nullptr},
        {std::string("a\0b", 3), nullptr},
        {"/etc/passwd", nullptr},
        {"/home/player/.local/share/tidewall/Saves", nullptr},
        {"/home/player/.local/share/tidewall/Saves/../prefs.sqlite", nullptr},
        {"/home/player/.local/share/tidewall/Saves/sub/x", nullptr},
        {"/home/player/.local/share/tidewall/SavesX/x", nullptr},
    };
    for (const Case& c : cases) {
        std::filesystem::path file;
        std::string error;
        bool ok = Files::ResolveInside(saves, c.name, file, error);
        if (c.resolved != nullptr) {
            EXPECT_TRUE(ok) << c.name << ": " << error;
            EXPECT_EQ(file, c.resolved) << c.name;
        } else {
            EXPECT_FALSE(ok) << c.name << " resolved to " << file;
            // A refusal must always explain itself, so a false result with an empty error fails
            // too.
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
}
