/*
 * Checks how a line of text becomes a call to a registered C++ function and how the outcome comes
 * back as a CommandResult. The fixture registers small functions under the prefix "t.", and the
 * tests pass lines to Execute and compare the flags and the text they get back. The functions
 * leave traces in two namespace variables, which is how a test can tell that a refused line ran
 * nothing. The last tests go through DeveloperConsole instead, which runs lines against the shared
 * CommandRegistry::Main() and writes them to the log.
 */
#include "engine/console/command_registry.h"
#include "engine/console/developer_console.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;
using Engine::Console::CommandError;
using Engine::Console::CommandRegistry;
using Engine::Console::CommandResult;
using Engine::Console::DeveloperConsole;

namespace {

class Target : public Behaviour {
    ENG_OBJECT(Target, Behaviour)
public:
    int hits = 0;
};

// Stands for a parameter type of the game's own, which a line can fill in once a parser for it has
// been registered.
struct Colour {
    int rgb = 0;
};

// Outlives a single test, as does level, so the fixture's constructor resets both before it
// registers anything.
std::vector<std::string> calls;
int level = 0;

std::string Echo(std::string text)
{
    // The brackets mark where the argument begins and ends: an empty one prints as [], and a space
    // left over from splitting would show.
    return "[" + text + "]";
}
std::string Join(std::string a, std::string b)
{
    // The bar shows where the first argument ended, so "a b" and c give a b|c rather than a text
    // that could have been split elsewhere.
    return a + "|" + b;
}
// This and the next three functions are registered under the one name "pick". Each puts its
// parameter type in front of the value, so the printed text tells which overload was chosen.
std::string PickInt(int value)
{
    return "int " + std::to_string(value);
}
std::string PickFloat(float value)
{
    // Text::ToString gives the short form the tests expect, 1000 for 1e3, where std::to_string
    // would print 1000.000000.
    return "float " + Text::ToString(value);
}
std::string PickBool(bool value)
{
    return std::string("bool ") + (value ? "yes" : "no");
}
std::string PickText(std::string value)
{
    return "text " + value;
}
int GetLevel()
{
    return level;
}
void SetLevel(int value)
{
    level = value;
}
// Takes a component, while a line can hold just text, so the registry has to turn an object's name
// into the pointer. A name that leads to no Target must stop the line before this body runs.
void Hit(Target* target, int times)
{
    target->hits += times;
}
Target* Find(std::string name)
{
    // The first object with the name ends the search, even if a later one shares it. When no
    // object has the name the result is null, which a line prints as "null".
    for (const auto& object : World::Current().GetAllObjects())
        if (object->GetName() == name) return object->GetComponent<Target>();
    return nullptr;
}
void Paint(Colour colour)
{
    calls.push_back("paint " + std::to_string(colour.rgb));
}
void Fail()
{
    // Throws a standard exception, not a CommandError, to check that Execute also turns a failure
    // inside the called function into a result with a message.
    throw std::out_of_range("no such level");
}
// A line can't instantiate a template, so the fixture registers the int and float instances by
// hand, each with the type name that a line writes between angle brackets.
template <class T> std::string Show(T value)
{
    return "shown " + Text::ToString(value);
}

class CommandRegistryTest : public EngineTest {
protected:
    CommandRegistryTest()
    {
        calls.clear();
        level = 0;
        auto tools = registry.Class("t.");
        // The four "pick" entries stay side by side because their parameter types differ; adding a
        // form with the same types would replace the earlier one. "paint" is added before the
        // parser for Colour is known, so the order of these two registrations must not matter.
        tools.Add("echo", &Echo, {"text"})
            .Add("join", &Join, {"a", "b"})
            .Add("pick", &PickInt, {"value"})
            .Add("pick", &PickFloat, {"value"})
            .Add("pick", &PickBool, {"value"})
            .Add("pick", &PickText, {"value"})
            .AddProperty("level", &GetLevel, &SetLevel)
            .Add("hit", &Hit, {"target", "times"})
            .Add("find", &Find, {"name"})
            .Add("paint", &Paint, {"colour"})
            .Add("fail", &Fail)
            .AddGeneric("show", "int", &Show<int>, {"value"})
            .AddGeneric("show", "float", &Show<float>, {"value"});
        registry.AddParser<Colour>("Colour", [](std::string_view text) {
            // Red is 0xff0000, or 255 * 65536 = 16711680, the number that Paint writes to calls.
            if (text == "red") return Colour{0xff0000};
            if (text == "blue") return Colour{0x0000ff};
            // The text of this exception reaches the caller as the result's message, so it quotes
            // the word that failed.
            throw CommandError("'" + std::string(text) + "' is no colour");
        });
    }

    // Belongs to the fixture, which is built anew for each test, so replacing a command in one
    // test can't change another.
    CommandRegistry registry;
};

} // namespace

TEST_F(CommandRegistryTest, RunsACommandAndPrintsItsResult)
{
    CommandResult result = registry.Execute("t.echo hello");
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.hasValue);
    EXPECT_EQ(result.text, "[hello]");

    CommandResult none = registry.Execute("t.paint red");
    EXPECT_TRUE(none.ok);
    // A void function succeeds without a value, so ok and hasValue have to be checked separately.
    EXPECT_FALSE(none.hasValue);
    EXPECT_EQ(calls, (std::vector<std::string>{"paint 16711680"}));
}

TEST_F(CommandRegistryTest, SplitsArgumentsAtSpacesAndKeepsQuotedOnesWhole)
{
    struct Case {
        const char* line;
        const char* printed;
    };
    // Quotes may open in the middle of a word and join what touches them, so a"b c"d is the one
    // argument ab cd. Inside quotes a backslash escapes a quote or another backslash, but \n stays
    // as two characters. Braces run an inner command and pass its result on as one argument:
    // {t.echo x} y gives [x]|y. A brace inside quotes doesn't close the inner command.
    const Case cases[] = {
        {"t.echo plain", "[plain]"},
        {"  t.echo\t spaced  ", "[spaced]"},
        {"t.echo \"Level 1\"", "[Level 1]"},
        {"t.echo \"\"", "[]"},
        {"t.echo a\"b c\"d", "[ab cd]"},
        {R"(t.echo "say \"hi\"")", R"([say "hi"])"},
        {R"(t.echo "back\\slash")", R"([back\slash])"},
        {R"(t.echo "kept\n")", R"([kept\n])"},
        {"t.join \"a b\" c", "[a b|c]"},
        {"t.join {t.echo x} y", "[[x]|y]"},
        {"t.join {t.echo \"x }\"} y", "[[x }]|y]"},
    };
    for (const Case& c : cases) {
        CommandResult result = registry.Execute(c.line);
        ASSERT_TRUE(result.ok) << c.line << ": " << result.text;
        // join prints a|b; wrap it like echo to compare one way.
        std::string printed = std::string(c.line).starts_with("t.join") ? "[" + result.text + "]" : result.text;
        EXPECT_EQ(printed, c.printed) << c.line;
    }
}

TEST_F(CommandRegistryTest, RefusesBrokenLinesWithAMessageAndRunsNothing)
{
    struct Case {
        const char* line;
        const char* message;
    };
    // The paint command inside braces is a valid call by itself, yet calls must stay empty: that
    // it gives no value has to be noticed before it runs, not afterwards. 99999999999 is made of
    // digits but lies beyond the int maximum of 2147483647, so it's refused instead of wrapped.
    const Case cases[] = {
        {"t.echo \"open", "unclosed quote"},
        {"t.join {t.echo x y", "unclosed '{'"},
        {"t.join {t.echo x}y z", "expected a space after '}'"},
        {"t.nothing", "unknown command 't.nothing'"},
        {"t.echo", "does not take 0 arguments"},
        {"t.echo a b", "does not take 2 arguments"},
        {"t.paint green", "'green' is no colour"},
        {"t.level ten", "'ten' is not an int"},
        {"t.level 99999999999", "is not an int"},
        {"t.join {t.paint red} x", "gives no value"},
        {"t.show 3", "needs a type"},
        {"t.show<bool> true", "has no form for <bool>"},
        {"t.fail", "no such level"},
        {"{t.echo x}", "starts with a command name"},
    };
    for (const Case& c : cases) {
        CommandResult result = registry.Execute(c.line);
        EXPECT_FALSE(result.ok) << c.line;
        // Looks for a part of the text, since a message may also name the form and the argument in
        // front of the reason.
        EXPECT_NE(result.text.find(c.message), std::string::npos) << c.line << " gave: " << result.text;
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(level, 0);
}

TEST_F(CommandRegistryTest, OverloadsAreToldApartByTheirArgumentTypes)
{
    struct Case {
        const char* line;
        const char* printed;
    };
    // Several overloads can take the same word, so the narrowest fit has to win: 3 would also do
    // as a float or a text but goes to int. 1e3 is a whole number yet written as a float. Quotes
    // don't force a text, so "4" is still an int. 99999999999 doesn't fit an int and moves on to
    // float instead of failing.
    const Case cases[] = {
        {"t.pick 3", "int 3"},          {"t.pick -7", "int -7"},     {"t.pick 3.5", "float 3.5"},
        {"t.pick 1e3", "float 1000"},   {"t.pick true", "bool yes"}, {"t.pick FALSE", "bool no"},
        {"t.pick three", "text three"}, {"t.pick \"4\"", "int 4"},   {"t.pick 99999999999", "float 1E+11"},
    };
    for (const Case& c : cases) {
        CommandResult result = registry.Execute(c.line);
        ASSERT_TRUE(result.ok) << c.line << ": " << result.text;
        EXPECT_EQ(result.text, c.printed) << c.line;
    }
    EXPECT_EQ(registry.Execute("t.show<int> 4").text, "shown 4");
    // The type between the brackets is matched without regard to case, so FLOAT finds the form
    // registered as "float".
    EXPECT_EQ(registry.Execute("t.show<FLOAT> 4.5").text, "shown 4.5");
}

TEST_F(CommandRegistryTest, APropertyReadsWithoutAnArgumentAndWritesWithOne)
{
    // AddProperty makes two forms under one name, and the number of arguments picks between them:
    // none calls GetLevel, one calls SetLevel, which returns nothing.
    EXPECT_EQ(registry.Execute("t.level").text, "0");
    CommandResult written = registry.Execute("t.level 4");
    EXPECT_TRUE(written.ok);
    EXPECT_FALSE(written.hasValue);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(registry.Execute("t.level").text, "4");
}

TEST_F(CommandRegistryTest, AComponentArgumentIsFoundByItsObjectsNameAmongActiveObjects)
{
    auto& first = SceneObject::Create("Boss");
    auto& firstTarget = first.AddComponent<Target>();
    auto& second = SceneObject::Create("Boss");
    auto& secondTarget = second.AddComponent<Target>();
    auto& hidden = SceneObject::Create("Hidden");
    hidden.AddComponent<Target>();
    // Hidden does own a Target, so the refusal below comes from its being inactive, while Plain is
    // active and lacks the component.
    hidden.SetActive(false);
    SceneObject::Create("Plain");

    EXPECT_TRUE(registry.Execute("t.hit Boss 2").ok);
    EXPECT_EQ(firstTarget.hits, 2) << "the oldest of two objects with one name";
    EXPECT_EQ(secondTarget.hits, 0);

    CommandResult missing = registry.Execute("t.hit Hidden 1");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.text.find("no active object named 'Hidden' has a Target"), std::string::npos) << missing.text;
    EXPECT_FALSE(registry.Execute("t.hit Plain 1").ok);

    // A command's result passes straight into a component parameter.
    second.SetName("Other");
    EXPECT_TRUE(registry.Execute("t.hit {t.find Other} 5").ok);
    EXPECT_EQ(secondTarget.hits, 5);
    // A component prints as its object's name with the type in brackets. The two results show a
    // found and a null pointer.
    EXPECT_EQ(registry.Execute("t.find Other").text, "Other (Target)");
    EXPECT_EQ(registry.Execute("t.find Nobody").text, "null");
}

TEST_F(CommandRegistryTest, HelpAndTheListDescribeEveryForm)
{
    CommandResult help = registry.Execute("help t.hit");
    ASSERT_TRUE(help.ok) << help.text;
    EXPECT_EQ(help.text, "t.hit (target: Target, times: int)");
    // Both forms of the property are listed, one per line; the arrow appears just where a form
    // returns something.
    EXPECT_EQ(registry.Execute("help t.level").text, "t.level -> int\nt.level (value: int)");

    CommandResult list = registry.Execute("commands t.p");
    ASSERT_TRUE(list.ok);
    // Paint comes before pick although it was registered later, so the list goes by name, while
    // the overloads of pick keep the order in which they were added.
    EXPECT_EQ(list.text, "t.paint (colour: Colour)\nt.pick (value: int) -> string\nt.pick (value: float) -> "
                         "string\nt.pick (value: bool) -> string\nt.pick (value: string) -> string");
    EXPECT_EQ(registry.Execute("commands zzz").text, "no command name holds 'zzz'");
    EXPECT_NE(registry.Execute("help").text.find("commands"), std::string::npos);
    EXPECT_FALSE(registry.Execute("help t.nothing").ok);
}

TEST_F(CommandRegistryTest, RegisteringAFormAgainReplacesIt)
{
    // The plus sign turns the lambda into a plain function pointer with the signature of Echo.
    // With the same name and the same parameter types it takes the old form's place, so Find still
    // reports one form and the call isn't ambiguous.
    registry.Class("t.").Add("echo", +[](std::string text) { return "again " + text; }, {"text"});
    EXPECT_EQ(registry.Find("t.echo").size(), 1u);
    EXPECT_EQ(registry.Execute("t.echo x").text, "again x");
}

class DeveloperConsoleTest : public EngineTest {};

TEST_F(DeveloperConsoleTest, LogsEachLineWithItsResultOrError)
{
    // The console looks commands up in the shared registry, so the command has to be added there
    // and not to a local one.
    CommandRegistry::Main().Add("test.twice", +[](int value) { return value * 2; }, {"value"});
    auto& console = SceneObject::Create("Console").AddComponent<DeveloperConsole>();
    ASSERT_EQ(DeveloperConsole::Current(), &console);

    EXPECT_EQ(console.Execute("test.twice 21").text, "42");
    EXPECT_FALSE(console.Execute("test.twice x").ok);
    // A blank line is no command: it adds neither a log entry nor a history entry. That is why
    // four messages are expected from three calls, and why the history ends with the line before
    // it.
    EXPECT_FALSE(console.Execute("   ").hasValue);
    std::vector<std::string> messages;
    for (const LogEntry& entry : log.entries)
        messages.push_back((entry.level == LogLevel::Error ? "E " : "I ") + entry.message);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "I > test.twice 21");
    EXPECT_EQ(messages[1], "I 42");
    EXPECT_EQ(messages[2], "I > test.twice x");
    // The error names the whole form, then the argument, then the reason, so a user sees what the
    // command would have accepted.
    EXPECT_EQ(messages[3], "E test.twice (value: int) -> int: argument 'value': 'x' is not an int");
    EXPECT_EQ(DeveloperConsole::GetHistory().back(), "test.twice x");
}

TEST_F(DeveloperConsoleTest, OnlyOneConsoleAtATime)
{
    auto& first = SceneObject::Create("Console").AddComponent<DeveloperConsole>();
    Ref<SceneObject> second(SceneObject::Create("Console 2"));
    second->AddComponent<DeveloperConsole>();
    // The surplus console's object goes away in the course of a frame, so the test steps once. The
    // Ref lets it ask whether the object is still alive without touching a dead one.
    Step();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(DeveloperConsole::Current(), &first);

    // Deactivating the one console must clear Current, or callers would reach a console that is
    // switched off.
    first.GetSceneObject().SetActive(false);
    EXPECT_EQ(DeveloperConsole::Current(), nullptr);
}
