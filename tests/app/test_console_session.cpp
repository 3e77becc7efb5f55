// A developer-console session through the headless runner's standard input, as a developer pipes one
// in: the printed output and the preference file it leaves behind.
#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the headless runner as a separate process and judges it from outside, by its exit code, its
// combined output and the preference database it leaves. Each test gets its own folder under the
// system temp directory, holding a private copy of the assets that it may edit, the script, the
// output and the data folder. The order matters: assets are changed before RunSession, and the
// database is opened only after the runner has exited.
class ConsoleSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // The process id separates test processes running at the same time, and the counter
        // separates tests within one process, so no two share assets or saved data.
        root = fs::temp_directory_path() /
               ("tidewall-console-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(root);
        // The shipped assets with a second main level, so switching the level has somewhere to go.
        const char* assets = std::getenv("TIDEWALL_ASSETS");
        ASSERT_NE(assets, nullptr);
        fs::copy(assets, root / "assets", fs::copy_options::recursive);
        fs::path levels = root / "assets" / "Resources" / "Levels";
        fs::copy_file(levels / "Level_1.json", levels / "Level_2.json");
        // The temporary stream truncates the copied config and closes at the end of the statement,
        // so the new text is on disk before a runner starts.
        std::ofstream(root / "assets" / "Resources" / "Configs" / "LevelsConfig.json")
            << R"({"$type": "Keelhart.Core.Runtime.Levels.Configuration.LevelsConfig", "Tutorial": [],
                   "Main": [{"$asset": "Levels/Level_1"}, {"$asset": "Levels/Level_2"}]})";
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code error;
        fs::remove_all(root, error);
    }

    /// Runs the headless runner with `script` on standard input; the exit code, and the output in `output`.
    int RunSession(const std::string& script, std::string& output)
    {
        std::ofstream(root / "script.txt") << script;
        // The assets variable is set for this one command only. Since 2>&1 follows the redirect to
        // output.txt, error output lands in the same file as standard output.
        std::string command = "TIDEWALL_ASSETS='" + (root / "assets").string() +
                              "' '" TIDEWALL_RUNNER_PATH "' --headless --console --scene Game --data-dir '" +
                              (root / "data").string() + "' < '" + (root / "script.txt").string() + "' > '" +
                              (root / "output.txt").string() + "' 2>&1";
        int status = std::system(command.c_str());
        std::ifstream in(root / "output.txt");
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        // A status that is not a normal exit gives -1, which no real exit code can equal, so a
        // check for 0 fails.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The line after `line` in the output ("" when `line` is missing or last).
    static std::string After(const std::string& output, const std::string& line)
    {
        // Including the newline stops a command from matching a longer one: "> main.levels.index"
        // skips "> main.levels.index 7". A missing line yields a "(missing: ...)" text, which
        // shows up in the failed comparison.
        size_t at = output.find(line + "\n");
        if (at == std::string::npos) return "(missing: " + line + ")";
        size_t start = at + line.size() + 1;
        return output.substr(start, output.find('\n', start) - start);
    }

    fs::path root;
};

} // namespace

TEST_F(ConsoleSessionTest, CoinsAWinALevelSwitchAndAConfigurationValue)
{
    std::string output;
    int code = RunSession("meta.currency.printall\n"
                          "meta.currency.add Coins 250\n"
                          "meta.currency.add 0 5\n"
                          "events.win\n"
                          "main.levels.printall\n"
                          "main.levels.load Level_2\n"
                          "main.levels.index\n"
                          "main.levels.index 7\n"
                          "cfg.members.get LevelMovingConfig levelspeed\n"
                          "cfg.members.set<float> levelmovingconfig _levelSpeed 3.5\n"
                          "cfg.members.get levelmovingconfig LevelSpeed\n",
                          output);
    ASSERT_EQ(code, 0) << output;

    EXPECT_EQ(After(output, "> meta.currency.printall"), "0 : Coins");
    // A command that prints nothing is followed directly by the echo of the next one, so expecting
    // that echo proves the add was silent.
    EXPECT_EQ(After(output, "> meta.currency.add Coins 250"), "> meta.currency.add 0 5");
    EXPECT_EQ(After(output, "> events.win"), "> main.levels.printall");
    EXPECT_NE(output.find("tutorials:\nmains:\n0 : Level_1\n1 : Level_2\n"), std::string::npos) << output;
    EXPECT_EQ(After(output, "> main.levels.index"), "1");
    EXPECT_EQ(After(output, "> main.levels.index 7"),
              "error: Level 7 does not exist: the levels are 0 to 1 (main.levels.printall lists them); the level "
              "index stays as it was.");
    // members.get logs the value and the console prints the command's result.
    EXPECT_EQ(After(output, "> cfg.members.get LevelMovingConfig levelspeed"), "2");
    // Set through _levelSpeed and read back as LevelSpeed, with the type name in lower case: both
    // spellings must reach the same member.
    EXPECT_EQ(After(output, "> cfg.members.get levelmovingconfig LevelSpeed"), "3.5");
    EXPECT_NE(output.find("Stopped (end of input)"), std::string::npos) << output;
    EXPECT_EQ(output.find("warning:"), std::string::npos) << output;

    std::string error;
    auto store = Engine::SqlitePrefsStore::Open(root / "data" / "prefs.sqlite", error);
    ASSERT_TRUE(store) << error;
    auto coins = store->Read("Currency.Coins");
    ASSERT_TRUE(coins);
    // The second add names the currency by the index 0 that printall listed, so 280 shows that
    // name and index reach the same balance.
    EXPECT_EQ(std::get<int64_t>(*coins), 25 + 250 + 5) << "the shipped start balance and the two adds";
    auto levelIndex = store->Read("LevelIndex");
    ASSERT_TRUE(levelIndex);
    EXPECT_EQ(std::get<int64_t>(*levelIndex), 1) << "the refused index 7 was never saved";
}

TEST_F(ConsoleSessionTest, LinesThatFindNoConsoleAreRefusedWithAWarning)
{
    // ConsoleConfig switches the console off, so the game scene has none.
    std::ofstream(root / "assets" / "Resources" / "Configs" / "ConsoleConfig.json")
        << R"({"$type": "Keelhart.Commands.Configuration.ConsoleConfig", "_enableDebugConsole": false,
               "_isAutoEnableIfDebugBuild": false})";
    std::string output;
    // The exit code stays 0 although the line was refused.
    ASSERT_EQ(RunSession("meta.currency.add 0 5\n", output), 0) << output;
    EXPECT_NE(output.find("warning: No developer console here"), std::string::npos) << output;
    EXPECT_EQ(output.find("> meta.currency.add"), std::string::npos) << output;

    std::string error;
    auto store = Engine::SqlitePrefsStore::Open(root / "data" / "prefs.sqlite", error);
    ASSERT_TRUE(store) << error;
    // The missing key confirms that the refused add changed no saved balance.
    EXPECT_FALSE(store->HasKey("Currency.Coins"));
}
