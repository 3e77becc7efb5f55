// The game's console commands, driven through the line parser as a developer types them.
#include "core/configuration/object_config_locator.h"
#include "engine/application.h"
#include "engine/console/command_registry.h"
#include "engine/console/developer_console.h"
#include "engine/types/type_registry.h"
#include "gameplay/commands/console_spawner.h"
#include "gameplay/commands/object_config_console_commands.h"
#include "gameplay/commands/register_console_commands.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/run_events.h"
#include "services/economy/currency.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using Console::CommandRegistry;
using Console::CommandResult;
using Core::Damagables::Damageable;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Commands::Configuration::ObjectConfigConsoleCommands;
using Keelhart::Core::Runtime::Levels::LevelManager;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Modules::Configuration::Runtime::Utils::ObjectConfigLocator;
using Keelhart::Modules::Saving::Runtime::SaveManager;

namespace {

// Gives each test its own CommandRegistry, filled after the base set-up. Commands run through Run,
// which checks success, and what they print to the log is collected with TakeInfo.
class ConsoleCommandsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Tidewall::RegisterConsoleCommands(commands);
    }

    /// Runs a line; fails the test when its success differs from `ok`.
    CommandResult Run(const std::string& line, bool ok = true)
    {
        // A mismatch is recorded with EXPECT, so the test goes on and the caller still gets the
        // result to examine its text.
        CommandResult result = commands.Execute(line);
        EXPECT_EQ(result.ok, ok) << line << ": " << result.text;
        return result;
    }
    /// Info lines logged since the last call.
    std::vector<std::string> TakeInfo()
    {
        // Entries of other levels are skipped but cleared along with the rest, so look for a
        // logged error before calling this.
        std::vector<std::string> lines;
        for (const LogEntry& entry : log.entries)
            if (entry.level == LogLevel::Info) lines.push_back(entry.message);
        log.Clear();
        return lines;
    }

    CommandRegistry commands;
};

// Replaces the shipped currencies with two empty ones, so that amounts and indexes in the tests
// are exact. Derived tests read the balances through the loaded assets, the same objects the
// commands change.
class CurrencyCommandsTest : public ConsoleCommandsTest {
protected:
    void SetUp() override
    {
        ConsoleCommandsTest::SetUp();
        WriteAsset("Currencies/Gems", R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency"})");
        // Coins that start from nothing, whatever the shipped start balance.
        WriteAsset("Currencies/Coins", R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency"})");
        // The order of this list is the index the commands take: 0 is Coins and 1 is Gems. The
        // assets are written before anything here loads them.
        WriteAsset("Configs/CurrencyConfig",
                   R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.CurrencyConfig",
                       "UsedInGame": [{"$asset": "Currencies/Coins"}, {"$asset": "Currencies/Gems"}]})");
        coins = Resources::Load<Currency>("Currencies/Coins");
        gems = Resources::Load<Currency>("Currencies/Gems");
        ASSERT_NE(coins, nullptr);
        ASSERT_NE(gems, nullptr);
    }
    Currency* coins = nullptr;
    Currency* gems = nullptr;
};

TEST_F(CurrencyCommandsTest, AddAndSetFindTheCurrencyByIndexOrExactName)
{
    struct Case {
        const char* line;
        bool ok;
        int coins;
        int gems;
    };
    // The rows build on each other: every row starts from the balances the one before it left, so
    // moving or adding one shifts the numbers after it. An index outside the list fails, while an
    // unknown name succeeds and changes nothing. Adding 2147483647 to 150 would overflow an int
    // and stops at the maximum; setting -5 stores 0. Near the end, balances of 0 and 7 become 3
    // and 10 through all.add 3.
    const Case cases[] = {
        {"meta.currency.add 0 100", true, 100, 0},
        {"meta.currency.add Coins 100", true, 200, 0},
        {"meta.currency.add coins 100", true, 200, 0}, // another letter case finds nothing
        {"meta.currency.add 1 5", true, 200, 5},
        {"meta.currency.add 2 5", false, 200, 5},
        {"meta.currency.add -1 5", false, 200, 5},
        {"meta.currency.add 0 -50", true, 150, 5},
        {"meta.currency.add 0 2147483647", true, 2147483647, 5}, // stops at the limit, never wraps to 0
        {"meta.currency.set 0 12", true, 12, 5},
        {"meta.currency.set Gems 7", true, 12, 7},
        {"meta.currency.set GEMS 99", true, 12, 7},
        {"meta.currency.set 0 -5", true, 0, 7},
        {"meta.currency.set 0 lots", false, 0, 7},
        {"meta.currency.all.add 3", true, 3, 10},
        {"meta.currency.all.set 9", true, 9, 9},
    };
    for (const Case& c : cases) {
        Run(c.line, c.ok);
        EXPECT_EQ(coins->Count(), c.coins) << c.line;
        EXPECT_EQ(gems->Count(), c.gems) << c.line;
    }
    // The default of -1 tells a balance that was never saved from one saved as a number, and 9 is
    // what the last row left in both currencies.
    EXPECT_EQ(SaveManager::Load<int>("Currency.Coins", -1), 9);
    EXPECT_EQ(SaveManager::Load<int>("Currency.Gems", -1), 9);
    EXPECT_NE(Run("meta.currency.add 2 5", false).text.find("no used currency at index 2"), std::string::npos);
}

TEST_F(CurrencyCommandsTest, PrintAllListsTheUsedCurrencies)
{
    // Drops what set-up logged, since the comparison below is with the complete list of info
    // lines.
    log.Clear();
    Run("meta.currency.printall");
    EXPECT_EQ(TakeInfo(), (std::vector<std::string>{"0 : Coins", "1 : Gems"}));
}

class BodyCommandsTest : public ConsoleCommandsTest {
protected:
    // Sets the maximum before ResetHP, so that the body starts with 10 hit points and counts as
    // alive.
    Damageable& MakeBody(const std::string& name)
    {
        auto& body = SceneObject::Create(name).AddComponent<Damageable>();
        body.SetMAXHp(10);
        body.ResetHP();
        return body;
    }
    // The component goes on the body's own object, and its Damageable field is what the player
    // commands reach the body through. Without this call the commands find no player.
    void MakePlayer(Damageable& body)
    {
        auto& player = body.GetSceneObject().AddComponent<Keelhart::Core::Runtime::Player::Logic::SinglePlayer>();
        player.Damageable = &body;
    }
};

TEST_F(BodyCommandsTest, KillFindsTheBodyByNameAndKillsItEvenWhenImmortal)
{
    Damageable& enemy = MakeBody("Raider");
    // Immortality must not stop the command, and the command must not clear it either: the flag is
    // checked again after the kill.
    enemy.SetIsImmortal(true);
    Damageable& other = MakeBody("Other");

    Run("game.damageable.kill Raider");
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_TRUE(enemy.IsImmortal());
    EXPECT_TRUE(other.IsAlive());
    EXPECT_NE(Run("game.damageable.kill Nobody", false).text.find("no active object named 'Nobody'"),
              std::string::npos);
}

TEST_F(BodyCommandsTest, PlayerCommandsWorkOnTheRegisteredPlayersBody)
{
    struct Case {
        const char* line;
        const char* printed; // the result, or the error logged when there is no player
    };
    // Without a player.
    const Case missing[] = {
        {"g.player.kill", "Player not found"},
        {"g.player.immortal", "Player not found"},
        {"g.player.immortal true", "Player not found"},
        {"player.damageable", "player not found"},
        {"game.damageable.kill {player.damageable}", "no damageable body to kill"},
    };
    // Execute is called directly because these lines are not held to one success value: the
    // message may come back in the result or go to the log. The log is cleared for every row,
    // since the same text repeats and the count must be exactly 1.
    for (const Case& c : missing) {
        log.Clear();
        CommandResult result = commands.Execute(c.line);
        EXPECT_TRUE(result.text.find(c.printed) != std::string::npos || log.Count(LogLevel::Error, c.printed) == 1)
            << c.line << ": " << result.text;
    }
    // A missing body is still a printable result. In the braces form above, the inner command's
    // result is handed to the kill command, which then reports that it has no body.
    EXPECT_EQ(commands.Execute("player.damageable").text, "null");

    Damageable& body = MakeBody("Tank");
    MakePlayer(body);
    EXPECT_EQ(Run("player.damageable").text, "Tank (Damageable)");
    // Without an argument the command reads the flag; with one it sets it. Reading before and
    // after shows that the set went through.
    EXPECT_EQ(Run("g.player.immortal").text, "False");
    Run("g.player.immortal true");
    EXPECT_TRUE(body.IsImmortal());
    EXPECT_EQ(Run("g.player.immortal").text, "True");
    Run("game.damageable.kill {player.damageable}");
    EXPECT_FALSE(body.IsAlive());
    // Without the reset the body would still be dead from the previous command, and the last check
    // would pass even if g.player.kill did nothing.
    body.ResetHP();
    Run("g.player.kill");
    EXPECT_FALSE(body.IsAlive());
}

TEST_F(ConsoleCommandsTest, WinAndLoseOnlyRaiseTheirRunStateEvents)
{
    std::vector<std::string> heard;
    // Declared after heard and therefore destroyed before it, while the reference the listeners
    // hold to that vector is still valid.
    EventSystem::Runtime::Core::Dispose::EventDisposal disposal;
    // The key is a template parameter so that one lambda can take both GameStatesEM and
    // MainEnumEvent keys. The name is captured by value because the parameter is gone by the time
    // an event is raised.
    auto listen = [&](auto key, std::string name) {
        EventManager::Add(key, Delegate<>([&heard, name] { heard.push_back(name); })).AddTo(disposal);
    };
    listen(GameStatesEM::OnWin, "OnWin");
    listen(GameStatesEM::OnFail, "OnFail");
    listen(GameStatesEM::EndGame, "EndGame");
    listen(MainEnumEvent::Win, "Win");
    listen(MainEnumEvent::Fail, "Fail");

    // The whole list of heard names is compared, so an extra EndGame, Win or Fail fails the test
    // just as a missing event does.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"events.win", {"OnWin"}},
        {"events.lose", {"OnFail"}},
    };
    for (const auto& [line, expected] : cases) {
        heard.clear();
        Run(line);
        EXPECT_EQ(heard, expected) << line;
    }
}

// Builds a small world of two tutorials and three main levels, then starts the level manager on
// it. The commands number them in one run: 0 and 1 are Tutorial1 and Tutorial2, 2 to 4 are Main1
// to Main3.
class LevelCommandsTest : public ConsoleCommandsTest {
protected:
    void SetUp() override
    {
        ConsoleCommandsTest::SetUp();
        std::string tutorials, mains;
        for (const char* name : {"Tutorial1", "Tutorial2", "Main1", "Main2", "Main3"}) {
            // The template's root is called Tutorial1 Level, for example, while the level asset is
            // Tutorial1. The tests compare the asset's name, so the two cannot be mistaken for
            // each other.
            WriteAsset(std::string("Test/Templates/") + name,
                       std::string(R"({"$type": "Engine.Template", "root": {"name": ")") + name + R"( Level"}})");
            WriteAsset(std::string("Test/Levels/") + name,
                       std::string(R"({"$type": "Keelhart.Core.Runtime.Levels.Data.TemplateLevelData",
                                      "Template": {"$asset": "Test/Templates/)") +
                           name + R"("}})");
            // A reference, so the append below goes into the chosen string itself. The separator
            // is written only when that string already has an entry, which keeps the JSON array
            // free of a leading comma.
            std::string& list = std::string(name).starts_with("Tutorial") ? tutorials : mains;
            list += std::string(list.empty() ? "" : ", ") + R"({"$asset": "Test/Levels/)" + name + R"("})";
        }
        WriteAsset("Configs/LevelsConfig",
                   R"({"$type": "Keelhart.Core.Runtime.Levels.Configuration.LevelsConfig", "Tutorial": [)" + tutorials +
                       R"(], "Main": [)" + mains + "]}");
        SceneObject& object = SceneObject::Create("Levels");
        auto& generator =
            object.AddComponent<Keelhart::Core::Runtime::Levels::Generation::Template::SimpleLevelGenerator>();
        // The generator has to be in the list before Restart, which builds the first level.
        object.AddComponent<LevelManager>().Generators.push_back(
            Ref<Keelhart::Core::Runtime::Levels::Generation::Abstract::LevelGeneratorBase>(generator));
        // Builds Tutorial1 without saving an index, the state that the first row of the index test
        // expects: nothing in the store, and a current index of 0.
        LevelManager::Restart();
    }
    static std::string Current()
    {
        // There may be no current level; a readable word then makes the failed comparison clear
        // instead of reading through null.
        auto* data = LevelManager::GetCurrentLevelData();
        return data != nullptr ? data->GetName() : "none";
    }
};

TEST_F(LevelCommandsTest, IndexLoadAndNextMoveThroughTheLevels)
{
    struct Case {
        const char* line;
        bool ok;
        const char* printed; // the result or a part of the error; empty for none
        int savedIndex;      // "LevelIndex" in the store, -1 while never saved
        const char* current; // the level built last
        int currentIndex;
    };
    // Two numbers are followed here. The saved index changes through index and load; the current
    // index moves with next and preview. Setting index 3 only stores it, and restart then builds
    // Main2. Loading by number or name saves the level's index but leaves the current index at 0,
    // so preview fails after Main1 and next goes to Tutorial2 at 1, not to the level after Main1.
    // A further next reaches 2, and preview returns to 1, with 2 still saved throughout.
    const Case cases[] = {
        {"main.levels.index", true, "0", -1, "Tutorial1", 0},
        {"main.levels.index 3", true, "", 3, "Tutorial1", 0},
        {"main.levels.index", true, "3", 3, "Tutorial1", 0},
        {"main.levels.restart", true, "", 3, "Main2", 0},
        {"main.levels.index -1", false, "Level -1 does not exist: the levels are 0 to 4", 3, "Main2", 0},
        {"main.levels.index 5", false, "Level 5 does not exist", 3, "Main2", 0},
        {"main.levels.load 4", true, "", 4, "Main3", 0},
        {"main.levels.load -2", false, "Level -2 does not exist", 4, "Main3", 0},
        {"main.levels.load 7", false, "Level 7 does not exist", 4, "Main3", 0},
        {"main.levels.load Main2", true, "", 3, "Main2", 0},
        {"main.levels.load Tutorial2", true, "", 1, "Tutorial2", 0},
        {"main.levels.load \"Main1\"", true, "", 2, "Main1", 0},
        {"main.levels.load main1", true, "", 2, "Main1", 0}, // no such name: logged, nothing changes
        {"main.levels.load.preview", false, "", 2, "Main1", 0},
        {"main.levels.load.next", true, "", 2, "Tutorial2", 1},
        {"main.levels.load.next", true, "", 2, "Main1", 2},
        {"main.levels.load.preview", true, "", 2, "Tutorial2", 1},
    };
    for (const Case& c : cases) {
        CommandResult result = Run(c.line, c.ok);
        // An empty text means that the row makes no claim about the output, as for the preview
        // that fails at the first level.
        if (*c.printed != '\0') {
            EXPECT_NE(result.text.find(c.printed), std::string::npos) << c.line << ": " << result.text;
        }
        EXPECT_EQ(SaveManager::Load<int>("LevelIndex", -1), c.savedIndex) << c.line;
        // With nothing saved the manager reports 0, while the load above falls back to -1, so the
        // expected value is translated.
        EXPECT_EQ(LevelManager::GetLevelIndex(), c.savedIndex < 0 ? 0 : c.savedIndex) << c.line;
        EXPECT_EQ(Current(), c.current) << c.line;
        EXPECT_EQ(LevelManager::GetCurrentLevelIndex(), c.currentIndex) << c.line;
    }
    // Comes from the main1 row: a name in the wrong letter case is logged as an error though the
    // command itself succeeds. The log is not cleared inside the loop, so the count covers the
    // whole table.
    EXPECT_EQ(log.Count(LogLevel::Error, "level with the name is not exist"), 1);
}

TEST_F(LevelCommandsTest, PrintAllNumbersTheMainLevelsOnAfterTheTutorials)
{
    log.Clear();
    Run("main.levels.printall");
    // Main1 is printed as 2 and not 0, so a printed number is the one that main.levels.load takes.
    EXPECT_EQ(TakeInfo(), (std::vector<std::string>{"tutorials:", "0 : Tutorial1", "1 : Tutorial2",
                                                    "mains:", "2 : Main1", "3 : Main2", "4 : Main3"}));
}

TEST_F(ConsoleCommandsTest, ConfigPrintAllListsEveryConfigurationAssetInLowerCase)
{
    // The order of this list is the numbering that the command prints and that the member commands
    // accept as an index.
    auto configs = ObjectConfigLocator::GetAllConfigs();
    ASSERT_FALSE(configs.empty());
    log.Clear();
    Run("cfg.printall");
    std::vector<std::string> lines = TakeInfo();
    ASSERT_EQ(lines.size(), configs.size());
    for (size_t i = 0; i < configs.size(); ++i) {
        std::string lower = configs[i]->GetName();
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(lines[i], std::to_string(i) + " : " + lower);
    }
}

TEST_F(ConsoleCommandsTest, MembersGetAndSetFindFieldsInAnyLetterCase)
{
    using Keelhart::Tidewall::Runtime::Configurations::LevelMovingConfig;
    struct Case {
        const char* line;
        bool ok;
        const char* printed; // the result or a part of the error
        float speed;         // LevelMovingConfig's speed afterwards
    };
    // Rows share one asset, so a value set in one is what the later ones read. Getting a member
    // normalises both names, which makes LEVEL_SPEED match _levelSpeed; setting ignores letter
    // case but keeps the underscore, so levelspeed is refused there. The value type can follow a
    // dot or stand in angle brackets. An int is converted for the float field, while a bool or a
    // string is refused and the old value stays: 6 survives the last three rows.
    const Case cases[] = {
        {"cfg.members.get LevelMovingConfig _levelSpeed", true, "2", 2.0f},
        {"cfg.members.get LEVELMOVINGCONFIG levelspeed", true, "2", 2.0f},
        {"cfg.members.get levelmovingconfig LEVEL_SPEED", true, "2", 2.0f},
        {"cfg.members.get levelmovingconfig 0", true, "2", 2.0f},
        {"cfg.members.get levelmovingconfig 1", false, "has no member at index 1", 2.0f},
        {"cfg.members.get levelmovingconfig speed", false, "has no member 'speed'", 2.0f},
        {"cfg.members.get nosuchconfig 0", false, "no configuration asset is named 'nosuchconfig'", 2.0f},
        {"cfg.members.get 999 0", false, "no configuration asset at index 999", 2.0f},
        {"cfg.members.set<float> levelmovingconfig _LEVELSPEED 3.5", true, "", 3.5f},
        {"cfg.members.get levelmovingconfig levelspeed", true, "3.5", 3.5f},
        // set compares the stored name: the underscore is part of it.
        {"cfg.members.set<float> levelmovingconfig levelspeed 4", false, "has no member 'levelspeed'", 3.5f},
        {"cfg.members.set.int LevelMovingConfig _levelspeed 5", true, "", 5.0f},
        {"cfg.members.set<int> levelmovingconfig 0 6", true, "", 6.0f},
        {"cfg.members.set.bool levelmovingconfig _levelSpeed true", false, "cannot take True", 6.0f},
        {"cfg.members.set<string> levelmovingconfig _levelSpeed fast", false, "cannot take fast", 6.0f},
        {"cfg.members.set levelmovingconfig _levelSpeed 1", false, "needs a type", 6.0f},
    };
    for (const Case& c : cases) {
        CommandResult result = Run(c.line, c.ok);
        if (*c.printed != '\0') {
            EXPECT_NE(result.text.find(c.printed), std::string::npos) << c.line << ": " << result.text;
        }
        // The text check above accepts a partial match, so the exact number is settled here. It
        // also shows that a refused set left the field alone.
        EXPECT_FLOAT_EQ(LevelMovingConfig::Instance()->LevelSpeed(), c.speed) << c.line;
    }

    // A bool field takes the bool command.
    Run("cfg.members.set.bool consoleconfig _enableDebugConsole true");
    // Read back under the normalised name, without the underscore that the set command needed.
    EXPECT_EQ(Run("cfg.members.get consoleconfig enabledebugconsole").text, "True");
}

TEST_F(ConsoleCommandsTest, MembersByIndexReachTheSameFieldAsByName)
{
    auto configs = ObjectConfigLocator::GetAllConfigs();
    // Guards the fixed index 5 below; an assertion stops the test before the access.
    ASSERT_GT(configs.size(), 5u);
    const TypeInfo* type = TypeRegistry::Main().FindOf(*configs[5]);
    ASSERT_NE(type, nullptr);
    // The first entry must be the field that index 0 addresses. Its name is passed as declared,
    // and the get command normalises it.
    auto fields = ObjectConfigConsoleCommands::GetSerializableFields(*type);
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(Run("cfg.members.get 5 0").text,
              Run("cfg.members.get " + configs[5]->GetName() + " " + fields[0]->name).text);
}

TEST_F(ConsoleCommandsTest, EveryConfigurationClassHasItsAssetAndItsMembersCanBeRead)
{
    // GetAllConfigs throws when a configuration class has no asset under Configs/.
    auto configs = ObjectConfigLocator::GetAllConfigs();
    std::vector<std::string> names;
    // Collects the concrete configuration classes from the registry. Their order has to agree with
    // GetAllConfigs, because the loop below pairs the two lists by position.
    for (const TypeInfo* type : TypeRegistry::Main().GetTypes())
        if (!type->IsAbstract() &&
            type->IsSubclassOf(*TypeRegistry::Main().Find<Keelhart::Commands::Configuration::ObjectConfig>()))
            names.push_back(std::string(type->GetName()));
    // An assertion, since unequal lengths would let the loop index past the end of names.
    ASSERT_EQ(configs.size(), names.size());
    for (size_t i = 0; i < configs.size(); ++i) {
        ASSERT_TRUE(configs[i]) << names[i];
        EXPECT_EQ(configs[i]->GetName(), names[i]) << "Configs/" << names[i] << " is that class's asset";
        std::string config = std::to_string(i);
        // The get commands of the previous round may have logged lines of their own, and the
        // header has to be the first line collected.
        log.Clear();
        Run("cfg.members.printall " + config);
        std::vector<std::string> lines = TakeInfo();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "fields: ");
        for (size_t field = 0; field + 1 < lines.size(); ++field) {
            EXPECT_TRUE(lines[field + 1].starts_with(std::to_string(field) + " : ")) << lines[field + 1];
            Run("cfg.members.get " + config + " " + std::to_string(field));
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ConsoleCommandsTest, MembersPrintAllShowsNormalisedNamesAndTypes)
{
    log.Clear();
    Run("cfg.members.printall levelmovingconfig");
    // Field names appear in the form that get accepts, and the float field's type is printed as
    // single.
    EXPECT_EQ(TakeInfo(), (std::vector<std::string>{"fields: ", "0 : levelspeed single"}));
    Run("cfg.members.printall consoleconfig");
    EXPECT_EQ(TakeInfo(), (std::vector<std::string>{"fields: ", "0 : enabledebugconsole boolean",
                                                    "1 : isautoenableifdebugbuild boolean"}));
}

TEST(RegexFieldTest, NormalisesFieldNames)
{
    // Underscores go wherever they stand, not just in front, and letters become lower case. For a
    // name with angle brackets the part inside is kept, so the suffix after the closing one
    // disappears. An opening bracket without a closing one still drops what precedes it: a<b gives
    // b. An empty name stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"_shootingRadiusFarAI", "shootingradiusfarai"},
        {"<LevelSpeed>k__BackingField", "levelspeed"},
        {"Plain", "plain"},
        {"__a_b__", "ab"},
        {"a<b", "b"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(ObjectConfigConsoleCommands::RegexField(input), expected) << input;
}

class ConsoleSpawnerTest : public GameTest {
protected:
    void TearDown() override
    {
        // The build flag belongs to the whole process, so it is put back for the tests that run
        // afterwards.
        Application::SetDevelopmentBuild(developmentBuild);
        GameTest::TearDown();
    }
    // Initialised when the fixture is constructed, before the test body changes the flag, so it
    // holds the value to restore.
    bool developmentBuild = Application::IsDevelopmentBuild();
};

TEST_F(ConsoleSpawnerTest, TheConsoleExistsInDevelopmentBuildsOrWhenSwitchedOn)
{
    struct Case {
        bool development;
        bool enable;
        bool autoEnable;
        bool exists;
    };
    // The console is expected when enable is set, or when a development build meets autoEnable.
    // The second row has autoEnable without a development build and the fourth the reverse;
    // neither is enough alone.
    const Case cases[] = {
        {true, false, true, true},   {false, false, true, false}, {false, true, true, true},
        {true, false, false, false}, {false, true, false, true},
    };
    // The spawner template is the same for all cases and written once; the build flag and the
    // configuration asset change from row to row.
    WriteAsset("Test/Spawner", R"({"$type": "Engine.Template", "root": {"name": "Spawner", "components": [
                   {"$type": "Keelhart.Commands.ConsoleSpawner", "_template": {"$asset": "Templates/DeveloperConsole"}}]}})");
    auto* spawner = Resources::Load<Template>("Test/Spawner");
    ASSERT_NE(spawner, nullptr);
    for (const Case& c : cases) {
        Application::SetDevelopmentBuild(c.development);
        WriteAsset(
            "Configs/ConsoleConfig",
            std::string(R"({"$type": "Keelhart.Commands.Configuration.ConsoleConfig", "_enableDebugConsole": )") +
                (c.enable ? "true" : "false") + R"(, "_isAutoEnableIfDebugBuild": )" +
                (c.autoEnable ? "true" : "false") + "}");
        // Instantiated after the flag and the asset are in place, then stepped once, so the
        // spawner decides on this row's settings.
        SceneObject* spawned = spawner->Instantiate();
        ASSERT_NE(spawned, nullptr);
        Step();
        EXPECT_EQ(Console::DeveloperConsole::Current() != nullptr, c.exists)
            << "development " << c.development << ", enable " << c.enable << ", auto " << c.autoEnable;
        DestroyImmediate(spawned);
        // The console is an object of its own that outlives the spawner, and it is absent in the
        // rows that expect none, hence the search and the null check. Left behind, it would make
        // the next row see a console it did not create.
        if (SceneObject* console = SceneObject::Find("Developer Console")) DestroyImmediate(console);
        EXPECT_EQ(Console::DeveloperConsole::Current(), nullptr);
        // The next case reads its own asset.
        DestroyImmediate(Keelhart::Commands::Configuration::ConsoleConfig::Instance().Get());
    }
    EXPECT_EQ(Errors(), 0);
}

} // namespace
