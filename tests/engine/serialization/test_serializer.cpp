/*
 * Checks the conversion between C++ objects and JSON that is driven by field descriptions in a
 * type registry. Writing walks the registered fields in order, and reading looks them up by name
 * and hands each value to the codec for its type. A value that does not fit is reported through
 * the read context and leaves the field as it was. The tests also cover the parser's error
 * positions and numbers that JSON can't express. The fixture fills its own registry, which has to
 * be passed in with each context.
 */
#include "engine/serialization/serializer.h"
#include "engine/types/type_registry.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

ENG_ENUM(Team, int, Player = 0, Enemy = 1)

struct Reward {
    // The virtual destructor lets a unique_ptr<Reward> delete a CoinReward properly, and it makes
    // the dynamic_cast in the tests possible.
    virtual ~Reward() = default;
    int count = 1;
};
struct CoinReward : Reward {
    std::string currency = "Coins";
};
struct Wave {
    int enemies = 0;
    float delay = 0.5f;
};
struct Sample {
    bool loop = false;
    int level = 0;
    // Narrower than int, so a number such as 300 is whole and still out of range.
    uint8_t small = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string title;
    Team team = Team::Player;
    Vector3 offset{0, 0, 0};
    Quaternion turn{1, 0, 0, 0};
    Color tint;
    Vector2Int cell{0, 0};
    std::vector<Wave> waves;
    // Owned and polymorphic: the JSON has to name the class in "$type", because the static type
    // Reward does not say which one to create.
    std::unique_ptr<Reward> reward;
    Ref<SceneObject> anchor;
    int GetHidden() const { return hidden; }
    // Multiplies by ten so that a value set through here can be told from one written straight to
    // the member.
    void SetHidden(int value) { hidden = value * 10; }
    int hidden = 0;
};

class SerializerTest : public EngineTest {
protected:
    void SetUp() override
    {
        // A registry of its own, so these names stay out of the main one. Reward is registered
        // before CoinReward names it as a base.
        registry.Enum<Team>("Keelhart.Test.Team");
        registry.Class<Reward>("Keelhart.Test.Reward").Field("count", &Reward::count);
        // Naming the base brings in its fields ahead of the class's own, so count is written
        // before currency.
        registry.Class<CoinReward>("Keelhart.Test.CoinReward").Base<Reward>().Field("currency", &CoinReward::currency);
        registry.Class<Wave>("Keelhart.Test.Wave").Field("enemies", &Wave::enemies).Field("delay", &Wave::delay);
        registry.Class<Sample>("Keelhart.Test.Sample")
            .Field("loop", &Sample::loop)
            .Field("level", &Sample::level)
            .Field("small", &Sample::small)
            .Field("speed", &Sample::speed)
            .Field("precise", &Sample::precise)
            .Field("title", &Sample::title)
            .Field("team", &Sample::team)
            .Field("offset", &Sample::offset)
            .Field("turn", &Sample::turn)
            .Field("tint", &Sample::tint)
            .Field("cell", &Sample::cell)
            .Field("waves", &Sample::waves)
            .Field("reward", &Sample::reward)
            .Field("anchor", &Sample::anchor)
            .Property("hidden", &Sample::GetHidden, &Sample::SetHidden);
    }

    Json Write(const Sample& sample)
    {
        // The registry is passed along because nested values such as the reward have to find their
        // class by name or type.
        WriteContext context("sample", &registry);
        return Serializer::WriteFields(*registry.Find<Sample>(), &sample, context);
    }
    ReadContext Read(const Json& json, Sample& sample)
    {
        // This name opens the messages logged while reading, and the tests below compare it.
        ReadContext context("Configs/Sample", &registry);
        Serializer::ReadFields(*registry.Find<Sample>(), &sample, json, context);
        // Returned so that a test can check how many errors and warnings were counted.
        return context;
    }

    TypeRegistry registry;
};

} // namespace

TEST_F(SerializerTest, WritesFieldsInDeclarationOrderAndReadsThemBack)
{
    Sample sample;
    sample.loop = true;
    sample.level = -4;
    sample.small = 200;
    // Written as 0.1, the shortest digits that give back the same float. Converted to double first
    // it would read 0.10000000149011612.
    sample.speed = 0.1f;
    sample.precise = 1.0 / 3.0;
    sample.title = "Волна";
    sample.team = Team::Enemy;
    sample.offset = {1.5f, -2, 3};
    sample.turn = Quat::Euler(0, 90, 0);
    sample.tint = Color(1, 0.5f, 0.25f, 1);
    sample.cell = {2, 3};
    sample.waves = {{3, 1.0f}, {5, 0.25f}};
    auto reward = std::make_unique<CoinReward>();
    reward->count = 7;
    reward->currency = "Gems";
    sample.reward = std::move(reward);
    sample.hidden = 4;

    Json json = Write(sample);
    // Compares the whole text, so order matters as well as values. The turn is stored with w last:
    // 90 degrees about y gives sin 45 for y and cos 45 for w, both 0.70710677. The enum appears by
    // name, and the empty reference as null.
    EXPECT_EQ(
        json.dump(),
        R"({"loop":true,"level":-4,"small":200,"speed":0.1,"precise":0.3333333333333333,"title":"Волна",)"
        R"("team":"Enemy","offset":[1.5,-2.0,3.0],"turn":[0.0,0.70710677,0.0,0.70710677],)"
        R"("tint":[1.0,0.5,0.25,1.0],"cell":[2,3],"waves":[{"enemies":3,"delay":1.0},{"enemies":5,"delay":0.25}],)"
        R"("reward":{"$type":"Keelhart.Test.CoinReward","count":7,"currency":"Gems"},"anchor":null,"hidden":4})");

    Sample copy;
    ReadContext context = Read(json, copy);
    EXPECT_EQ(context.errors + context.warnings, 0);
    EXPECT_EQ(copy.speed, 0.1f);
    EXPECT_EQ(copy.precise, sample.precise);
    EXPECT_EQ(copy.title, sample.title);
    EXPECT_EQ(copy.team, Team::Enemy);
    EXPECT_EQ(copy.small, 200);
    EXPECT_EQ(copy.turn, sample.turn);
    EXPECT_EQ(copy.tint, sample.tint);
    EXPECT_EQ(copy.cell, sample.cell);
    ASSERT_EQ(copy.waves.size(), 2u);
    EXPECT_EQ(copy.waves[1].enemies, 5);
    // The pointer is declared as Reward, so this checks that reading created the class named by
    // "$type".
    auto* coins = dynamic_cast<CoinReward*>(copy.reward.get());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->currency, "Gems");
    EXPECT_EQ(coins->count, 7);
    // The getter wrote 4 and the setter turned it into 4 * 10 = 40. A direct write to the member
    // would have given 4.
    EXPECT_EQ(copy.hidden, 40) << "loading goes through the setter";
}

TEST_F(SerializerTest, UndeclaredEnumValuesTravelAsDecimalText)
{
    Sample sample;
    // No member is declared for 9, so there is no name to write, and the number is stored as text
    // instead of being lost.
    sample.team = static_cast<Team>(9);
    Json json = Write(sample);
    EXPECT_EQ(json["team"], "9");
    Sample copy;
    Read(json, copy);
    EXPECT_EQ(copy.team, static_cast<Team>(9));
}

TEST_F(SerializerTest, AbsentFieldsKeepTheirDefaultsAndUnknownOnesAreSkipped)
{
    Sample sample;
    sample.level = 12;
    // Holds three situations: a whole number for a float field, which is accepted, an unknown key,
    // which gives a warning, and a key starting with "$", which gives none.
    ReadContext context = Read(Json::parse(R"({"speed": 2, "color": "red", "$comment": "x"})"), sample);
    EXPECT_EQ(sample.level, 12);
    EXPECT_EQ(sample.speed, 2.0f);
    EXPECT_EQ(context.errors, 0);
    EXPECT_EQ(context.warnings, 1);
    EXPECT_TRUE(log.Contains("Configs/Sample: unknown field 'color' of Sample is skipped"));
}

TEST_F(SerializerTest, WrongKindsAreErrorsNamingTheAssetAndFieldAndLeaveTheField)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // Each row breaks one field and names part of the expected message. 5000000000 is above the
    // int limit of 2147483647, and 3.5e38 just above the float limit of about 3.4e38. In lists,
    // the path carries the index, as in waves[1].enemies, where the first element was fine.
    const Case cases[] = {
        {R"({"level": "many"})", "Configs/Sample: field 'level': expects a whole number, got text"},
        {R"({"level": 2.5})", "field 'level': expects a whole number, got a number"},
        {R"({"level": 1e19})", "field 'level': the value 1e+19 is out of range"},
        {R"({"small": 300})", "field 'small': the value 300 is out of range"},
        {R"({"loop": 1})", "field 'loop': expects true or false, got a whole number"},
        {R"({"speed": "fast"})", "field 'speed': expects a number, got text"},
        {R"({"speed": 1e300})", "field 'speed': the value 1e+300 is out of range"},
        {R"({"speed": -3.5e38})", "field 'speed': the value -3.5e+38 is out of range"},
        {R"({"title": 5})", "field 'title': expects text, got a whole number"},
        {R"({"team": "Neutral"})", "field 'team': 'Neutral' is no member of Team"},
        {R"({"team": 5000000000})", "field 'team': the value 5000000000 is out of range"},
        {R"({"team": 18446744073709551615})", "field 'team': the value 18446744073709551615 is out of range"},
        {R"({"offset": [1, 2]})", "field 'offset': expects a list of numbers, got a list"},
        {R"({"offset": [1, 1e39, 0]})", "field 'offset': the value 1e+39 is out of range"},
        {R"({"waves": {"enemies": 1}})", "field 'waves': expects a list, got an object"},
        {R"({"waves": [{"enemies": 2}, {"enemies": true}]})",
         "field 'waves[1].enemies': expects a whole number, got true"},
        {R"({"waves": [{"delay": 1e40}]})", "field 'waves[0].delay': the value 1e+40 is out of range"},
        {R"({"reward": {"$type": "Keelhart.Test.Wave"}})",
         "field 'reward': holds a Keelhart.Test.Wave, not a Keelhart.Test.Reward"},
        {R"({"reward": {"$type": "Nope"}})", "field 'reward': names the unknown class 'Nope'"},
        {R"({"reward": {"$type": "Keelhart.Test.CoinReward", "count": "x"}})",
         "field 'reward.count': expects a whole number, got text"},
        {R"({"reward": 3})", "field 'reward': expects an object with \"$type\", got a whole number"},
        {R"({"anchor": {"$ref": 9}})", "field 'anchor': refers to the local id 9, which is not in the data"},
        {R"({"anchor": {"$asset": "Nowhere/Missing"}})",
         "field 'anchor': refers to the asset 'Nowhere/Missing', which does not exist"},
        {R"({"anchor": "Tank"})", "field 'anchor': expects a reference"},
        {R"({"hidden": "x"})", "field 'hidden': expects a whole number, got text"},
        {R"([1, 2])", "Configs/Sample: expects an object of the fields of Sample, got a list"},
    };
    // An object named Tank does exist, so the row with the plain text "Tank" shows that references
    // are not looked up by name.
    SceneObject& tank = SceneObject::Create("Tank");
    for (const Case& c : cases) {
        // Messages from the row before must go, or they could satisfy the check for this one.
        log.Clear();
        Sample sample;
        // Values that differ from the defaults, so a field that was reset shows up as clearly as
        // one that was overwritten.
        sample.level = 1;
        sample.small = 2;
        sample.hidden = 3;
        sample.speed = 4.5f;
        sample.team = Team::Enemy;
        sample.offset = {1, 2, 3};
        sample.waves = {{7, 0.5f}};
        sample.reward = std::make_unique<CoinReward>();
        // Remembers the address, because the check below asks for the same object, not an equal
        // one. Even when a nested count is wrong, the old reward must not be replaced.
        Reward* reward = sample.reward.get();
        sample.anchor = Ref<SceneObject>(&tank);
        ReadContext context = Read(Json::parse(c.json), sample);
        // One mistake gives one error, also when it sits deep inside a list or record.
        EXPECT_EQ(context.errors, 1) << c.json;
        EXPECT_TRUE(log.Contains(c.message))
            << c.json << " logged " << (log.entries.empty() ? "" : log.entries[0].message);
        EXPECT_EQ(sample.level, 1) << c.json;
        EXPECT_EQ(sample.small, 2) << c.json;
        EXPECT_EQ(sample.hidden, 3) << c.json;
        EXPECT_EQ(sample.speed, 4.5f) << c.json;
        EXPECT_EQ(sample.team, Team::Enemy) << c.json;
        EXPECT_EQ(sample.offset, Vector3(1, 2, 3)) << c.json;
        // The old list has one wave and one of the rows has two with only the second broken.
        // Keeping a single wave shows that a list is taken over whole or not at all.
        ASSERT_EQ(sample.waves.size(), 1u) << c.json << ": the whole list is kept";
        EXPECT_EQ(sample.waves[0].enemies, 7) << c.json;
        EXPECT_EQ(sample.reward.get(), reward) << c.json;
        EXPECT_EQ(sample.anchor.Get(), &tank) << c.json;
    }
}

TEST_F(SerializerTest, NullClearsRecordsAndReferencesWithoutAnError)
{
    Sample sample;
    sample.reward = std::make_unique<Reward>();
    sample.anchor = Ref<SceneObject>(&SceneObject::Create("Tank"));
    // Null is a proper value for a record or a reference and empties it, unlike a missing key,
    // which leaves the field alone.
    ReadContext context = Read(Json::parse(R"({"reward": null, "anchor": null, "waves": []})"), sample);
    EXPECT_EQ(context.errors, 0);
    EXPECT_EQ(sample.reward, nullptr);
    EXPECT_FALSE(sample.anchor);
}

TEST_F(SerializerTest, MalformedTextNamesTheSourceLineAndColumn)
{
    struct Case {
        const char* text;
        const char* prefix;
    };
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": ]\n}", "Configs/Broken.json:3:8: malformed JSON: "},
        {"{\"a\":\n  [1, 1e400]}", "Configs/Broken.json:2:7: malformed JSON: number overflow parsing '1e400'"},
        {"[1, -2e999]", "Configs/Broken.json:1:5: malformed JSON: number overflow"},
        {"[1, 2] x", "Configs/Broken.json:1:8: malformed JSON: "},
        {"", "Configs/Broken.json:1:1: malformed JSON: "},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(Serializer::Parse(c.text, "Configs/Broken.json")) << c.text;
        ASSERT_EQ(log.entries.size(), 1u) << c.text;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the prefix.
        EXPECT_EQ(log.entries[0].message.rfind(c.prefix, 0), 0u) << log.entries[0].message;
    }
    std::optional<Json> fine = Serializer::Parse(R"({"b": [1, 2.5], "a": "x"})", "ok");
    ASSERT_TRUE(fine);
    // "b" stays ahead of "a", so the parsed object keeps the order of the text and does not sort
    // its keys.
    EXPECT_EQ(fine->dump(), R"({"b":[1,2.5],"a":"x"})") << "fields keep their order";
}

// JSON numbers can't express infinity or NaN, so the float codec needs its own form for them. The
// test calls the codec directly and needs neither a world nor a registry.
TEST(FloatCodecTest, InfinitiesAndNaNSurviveAWriteAndRead)
{
    WriteContext write;
    ReadContext read("floats");
    for (float value : {Mathf::Infinity, -Mathf::Infinity, 2.5f}) {
        // Starts at 0, which is none of the tested values, so a read that did nothing would fail.
        float back = 0.0f;
        FieldCodec<float>::Read(back, FieldCodec<float>::Write(value, write), read);
        EXPECT_EQ(back, value);
    }
    float nan = 0.0f;
    FieldCodec<float>::Read(nan, FieldCodec<float>::Write(std::numeric_limits<float>::quiet_NaN(), write), read);
    // NaN is not equal to itself, so this can't be an equality check like the one above.
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_EQ(read.errors, 0);
}
