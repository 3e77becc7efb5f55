/*
 * Puts the JSON, binary and XML serializers through the same contract, then checks rules of the
 * single formats and the storage of lists. The parameterised fixture writes a value to a string
 * and reads it back through ISerializer, while a log capture counts errors: a failing Serialize
 * returns false and a failing Deserialize returns a default value, each with one logged error.
 * Decode, used by the format tests, needs no target type and throws SerializationError instead.
 * Records must be registered before they are stored or read.
 */
#include "core/serialization/binary_serializer.h"
#include "core/serialization/json_serializer.h"
#include "core/serialization/xml_serializer.h"
#include "engine/log.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>

#include "support/german_locale.h"
#include "support/save_records.h"

using namespace Keelhart::Modules::Utils::Serialization;
using namespace Keelhart::Modules::Utils::Serialization::Serializers;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

enum class Format { Json, Binary, Xml };

std::unique_ptr<ISerializer> Make(Format format)
{
    switch (format) {
    case Format::Json:
        return std::make_unique<JsonSerializer>();
    case Format::Binary:
        return std::make_unique<BinarySerializer>();
    default:
        return std::make_unique<XmlSerializer>();
    }
}

std::string FormatName(const ::testing::TestParamInfo<Format>& format)
{
    // GoogleTest appends this to the test name, so it must be unique per format and hold only
    // letters, digits or underscores.
    return format.param == Format::Json ? "Json" : format.param == Format::Binary ? "Binary" : "Xml";
}

class SerializerTest : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override { RegisterSaveRecords(); }

    std::string Write(const auto& value)
    {
        std::ostringstream stream;
        EXPECT_TRUE(serializer->Serialize(value, stream));
        return stream.str();
    }
    template <class T> T Read(const std::string& bytes)
    {
        std::istringstream stream(bytes);
        return serializer->Deserialize<T>(stream);
    }
    template <class T> T RoundTrip(const T& value) { return Read<T>(Write(value)); }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam already works in
    // a member initialiser.
    std::unique_ptr<ISerializer> serializer = Make(GetParam());
    LogCapture log;
};

} // namespace

TEST_P(SerializerTest, ARecordRoundTrips)
{
    RunRecord run = SampleRun();
    EXPECT_EQ(RoundTrip(run), run);
    EXPECT_EQ(RoundTrip(RunRecord{}), RunRecord{});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_P(SerializerTest, ScalarsTextsAndEngineValuesRoundTrip)
{
    for (int value : {0, -1, 42, INT_MAX, INT_MIN})
        EXPECT_EQ(RoundTrip(value), value);
    // Compared exactly, so the text formats must write enough digits to restore the same float.
    // 1.0e-38 lies below the smallest normal float and 3.4e38 just under the largest.
    for (float value : {0.0f, -1.0f, 0.1f, 1.0f / 3.0f, 1.0e-38f, 3.4e38f})
        EXPECT_EQ(RoundTrip(value), value);
    EXPECT_EQ(RoundTrip(true), true);
    EXPECT_EQ(RoundTrip(false), false);
    // These texts are hard on text formats: blanks that a parser may trim, line ends it may
    // normalise, markup that needs escaping and a NUL. The explicit length 10 keeps the part after
    // the NUL, where a plain literal would stop.
    for (std::string text : {std::string(), std::string("abc"), std::string("   "), std::string(" padded "),
                             std::string("line\nbreak\r\n\ttab"), std::string("Привет"), std::string("<a>&amp;]]>"),
                             std::string("nul\0inside", 10)})
        EXPECT_EQ(RoundTrip(text), text) << text;
    EXPECT_EQ(RoundTrip(Engine::Color(0.1f, 0.2f, 0.3f, 0.4f)), Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(RoundTrip(Engine::Quaternion(0.5f, -0.5f, 0.5f, 0.5f)), Engine::Quaternion(0.5f, -0.5f, 0.5f, 0.5f));
    EXPECT_EQ(RoundTrip(Engine::Vector2(1.5f, -2.0f)), Engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(RoundTrip(Engine::Vector2Int(3, -4)), Engine::Vector2Int(3, -4));
    EXPECT_EQ(RoundTrip(Engine::Vector3(1, 2, 3)), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(RoundTrip(Engine::Vector3Int(-1, 0, 1)), Engine::Vector3Int(-1, 0, 1));
    EXPECT_EQ(RoundTrip(Engine::Vector4(1, 2, 3, 4)), Engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_P(SerializerTest, DamagedEmptyTruncatedOrForeignDataGivesTheDefaultAndOneError)
{
    std::string record = Write(SampleRun());
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last case cuts at the last byte that is no newline, so "{}" plus a newline becomes "{".
    // Dropping just the final byte might remove only that newline and leave valid data.
    const Case cases[] = {
        {"empty", ""},
        {"garbage", "\x01\x02 not a value \xff"},
        {"truncated", record.substr(0, record.size() / 2)},
        {"last byte missing", record.substr(0, record.find_last_not_of('\n'))},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(Read<RunRecord>(c.bytes), RunRecord{}) << c.name;
        // One failed read gives one error in total, and that error names the serializer.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, serializer->GetTypeName()), 1) << c.name;
    }
    // A stored value of another type is an error too.
    log.Clear();
    // No conversion between stored types takes place: the text "7" does not become the number 7.
    // Each of the three reads logs one error.
    EXPECT_EQ(Read<std::string>(Write(7)), "");
    EXPECT_EQ(Read<int>(Write(std::string("7"))), 0);
    EXPECT_EQ(Read<int>(Write(Engine::Vector2Int(1, 2))), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_P(SerializerTest, AValueThatCannotBeStoredIsReportedAndNothingIsWritten)
{
    struct Unregistered {
        int x = 0;
    };
    // Both lambdas run before the loop body, and each yields true if Serialize claimed success or
    // left any bytes behind. The stream must stay empty, so a refusal has to come before the first
    // byte is written.
    for (bool stored : {[&] {
                            std::ostringstream stream;
                            bool ok = serializer->Serialize(std::nanf(""), stream);
                            return ok || !stream.str().empty();
                        }(),
                        [&] {
                            std::ostringstream stream;
                            bool ok = serializer->Serialize(Unregistered{}, stream);
                            return ok || !stream.str().empty();
                        }()})
        EXPECT_FALSE(stored);
    std::ostringstream closed;
    // With badbit set the stream accepts no output, so a value that could be stored still fails;
    // this is the third error after NaN and the unregistered type.
    closed.setstate(std::ios::badbit);
    EXPECT_FALSE(serializer->Serialize(5, closed));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, SerializerTest, ::testing::Values(Format::Json, Format::Binary, Format::Xml),
                         FormatName);

TEST(JsonSerializer, WritesScalarsAsJsonScalarsWithoutTheLocale)
{
    RegisterSaveRecords();
    // A German process locale writes "1,5" through printf and iostreams; save data never does.
    GermanLocale german;
    if (!german.IsActive()) GTEST_SKIP() << GermanLocale::MissingMessage;
    JsonSerializer json;
    auto text = [&](const auto& value) {
        std::ostringstream stream;
        json.Serialize(value, stream);
        return stream.str();
    };
    EXPECT_EQ(text(5), "5");
    EXPECT_EQ(text(-12345), "-12345");
    EXPECT_EQ(text(1.5f), "1.5");
    EXPECT_EQ(text(0.1f), "0.1");
    EXPECT_EQ(text(std::string("abc")), "\"abc\"");
    EXPECT_EQ(text(true), "true");
    EXPECT_EQ(text(Engine::Vector3(1, 2.5f, 3)), R"({"x":1.0,"y":2.5,"z":3.0})");
    TowersLayout layout{{{2, 0, 3}, {1, 1, 0}}};
    EXPECT_EQ(text(layout),
              R"({"_towers":[{"_level":2,"_indexX":0,"_indexY":3},{"_level":1,"_indexX":1,"_indexY":0}]})");
    // Reading must ignore the locale as well: a parse expecting a comma would stop at the dot and
    // give 1234.
    std::istringstream stream("1234.5");
    EXPECT_EQ(json.Deserialize<float>(stream), 1234.5f);
    XmlSerializer xml;
    std::ostringstream xmlText;
    xml.Serialize(2.5f, xmlText);
    EXPECT_NE(xmlText.str().find("<f>2.5</f>"), std::string::npos) << xmlText.str();
    std::istringstream xmlStream(xmlText.str());
    EXPECT_EQ(xml.Deserialize<float>(xmlStream), 2.5f);
}

TEST(BinarySerializer, StoresAVector3AsTheMembersXYZ)
{
    BinarySerializer binary;
    std::ostringstream out;
    ASSERT_TRUE(binary.Serialize(Engine::Vector3(1.5f, -2, 3), out));
    UntypedValue stored = binary.Decode(out.str());
    EXPECT_EQ(stored.typeName, "Vector3");
    ASSERT_TRUE(stored.value.is_object());
    std::vector<std::string> names;
    for (const auto& [name, value] : stored.value.items())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(stored.value["y"].get<float>(), -2.0f);
}

namespace {

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    // Building from integers keeps zero bytes, at which a string literal would end, and the cast
    // keeps the bit pattern of values such as 0xff.
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// Header of a version-1 file whose type name is "int".
std::string IntHeader()
{
    return "TWSB" + Bytes({1, 0, 3, 0, 0, 0}) + "int";
}
// Same layout as IntHeader: magic, two version bytes, then the name length as four bytes with the
// lowest first, here 6 for "string".
std::string StringHeader()
{
    return "TWSB" + Bytes({1, 0, 6, 0, 0, 0}) + "string";
}

} // namespace

TEST(BinarySerializer, TheReaderRefusesWhatItDoesNotKnowAndEveryLengthBeyondTheData)
{
    // RunRecord must be known, or the nested case would be refused for its type instead of its
    // depth.
    RegisterSaveRecords();
    BinarySerializer binary;
    std::string nested = "TWSB" + Bytes({1, 0, 24, 0, 0, 0}) + "Keelhart.Tests.RunRecord";
    // Each round opens a list holding one element, and the final byte is a value without payload.
    // The data is complete, so only the 70 levels can cause the refusal.
    for (int i = 0; i < 70; ++i)
        nested += Bytes({7, 1, 0, 0, 0});
    nested += Bytes({6});
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Lengths and counts are stored lowest byte first: the member count 00 00 01 00 means 65536
    // with nothing after it, and one type name claims 0x7fffffff bytes where 3 follow. Such claims
    // must be refused against the bytes left.
    const Case cases[] = {
        {"no magic", "TWSX" + Bytes({1, 0, 3, 0, 0, 0}) + "int" + Bytes({1, 5, 0, 0, 0})},
        {"newer version", "TWSB" + Bytes({2, 0, 3, 0, 0, 0}) + "int" + Bytes({1, 5, 0, 0, 0})},
        {"unknown type", "TWSB" + Bytes({1, 0, 5, 0, 0, 0}) + "Virus" + Bytes({6})},
        {"type name beyond the data", "TWSB" + Bytes({1, 0, 0xff, 0xff, 0xff, 0x7f}) + "int"},
        {"unknown tag", IntHeader() + Bytes({42, 5, 0, 0, 0})},
        {"number cut short", IntHeader() + Bytes({1, 5, 0})},
        {"text beyond the data", StringHeader() + Bytes({5, 0xff, 0xff, 0xff, 0xff, 'a'})},
        {"count beyond the data", StringHeader() + Bytes({7, 0xff, 0xff, 0xff, 0x0f, 6})},
        {"member count beyond the data", StringHeader() + Bytes({8, 0x00, 0x00, 0x01, 0x00})},
        {"bool that is not 0 or 1", IntHeader() + Bytes({4, 2})},
        {"member stored twice", "TWSB" + Bytes({1, 0, 7, 0, 0, 0}) + "Vector2" +
                                    Bytes({8, 2, 0, 0, 0, 1, 0, 0, 0, 'x', 6, 1, 0, 0, 0, 'x', 6})},
        {"bytes after the value", IntHeader() + Bytes({1, 5, 0, 0, 0, 0})},
        {"nested too deeply", nested},
    };
    for (const Case& c : cases)
        EXPECT_THROW(binary.Decode(c.bytes), SerializationError) << c.name;
    // The same bytes as the trailing-byte case without its last zero decode to 5, so that case
    // fails for the extra byte alone.
    EXPECT_EQ(binary.Decode(IntHeader() + Bytes({1, 5, 0, 0, 0})).value, 5);
}

TEST(XmlSerializer, TheReaderRefusesWhatItDoesNotKnow)
{
    XmlSerializer xml;
    const std::pair<const char*, const char*> cases[] = {
        {"not XML", "<save"},
        {"another root", R"(<load version="1" type="int"><i>5</i></load>)"},
        {"newer version", R"(<save version="2" type="int"><i>5</i></save>)"},
        {"unknown type", R"(<save version="1" type="Virus"><i>5</i></save>)"},
        {"unknown element", R"(<save version="1" type="int"><script>5</script></save>)"},
        {"two values", R"(<save version="1" type="int"><i>5</i><i>6</i></save>)"},
        {"no value", R"(<save version="1" type="int"></save>)"},
        {"not a number", R"(<save version="1" type="int"><i>5x</i></save>)"},
        {"number with a comma", R"(<save version="1" type="float"><f>1,5</f></save>)"},
        {"member without a name", R"(<save version="1" type="Vector2"><o><f>1</f></o></save>)"},
        {"member stored twice", R"(<save version="1" type="Vector2"><o><f name="x">1</f><f name="x">2</f></o></save>)"},
        {"odd hex", R"(<save version="1" type="string"><s hex="1">abc</s></save>)"},
        {"text inside a list", R"(<save version="1" type="string"><a>text</a></save>)"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_THROW(xml.Decode(text), SerializationError) << name;
    EXPECT_EQ(xml.Decode(R"(<save version="1" type="float"><f>1.5</f></save>)").value, 1.5);
}

TEST(JsonAndXmlSerializers, DamagedTextNamesTheLineAndColumn)
{
    JsonSerializer json;
    XmlSerializer xml;
    struct Case {
        const ISerializer& serializer;
        const char* text;
        const char* message;
    };
    // Columns count characters from 1, not bytes: x stands at column 9 although the three Cyrillic
    // letters before it take six bytes. The number is reported where 1e400 begins, at column 7,
    // and the XML mismatch at the tag name, after the bracket and slash.
    const Case cases[] = {
        {json, "{\"a\":\n  [1, 1e400]}", "JSON data, line 2, column 7: number overflow parsing '1e400'"},
        {json, "[1,\n 2,\n ]", "JSON data, line 3, column 2: "},
        {json, "{\"имя\": x}", "JSON data, line 1, column 9: "},
        {xml, "<save version=\"1\" type=\"int\">\n  <i>5</i>\n</sav>",
         "XML data: Start-end tags mismatch at line 3, column 3"},
    };
    for (const Case& c : cases) {
        try {
            c.serializer.Decode(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const SerializationError& error) {
            // Searching instead of comparing leaves the parser free to add its own text around the
            // expected part.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(SerializationInfoExtension, StoresAListAsCountAndIndexedMembers)
{
    SerializationInfo info;
    std::vector<int> waves = {3, 1, 4};
    SerializationInfoExtension::AddListValue(info, "waves", waves, [](int value) { return value; });
    EXPECT_EQ(info.Members().dump(), R"({"waves_Count":3,"waves_[0]":3,"waves_[1]":1,"waves_[2]":4})");
    auto read = [](const Json& json) { return ValueCodec<int>::FromJson(json); };
    EXPECT_EQ(SerializationInfoExtension::GetListValue<int>(info, "waves", read), waves);

    SerializationInfo lying;
    // Claims a million elements without storing one; the reader must throw rather than rely on the
    // count.
    lying.AddValue("waves_Count", 1000000);
    EXPECT_THROW(SerializationInfoExtension::GetListValue<int>(lying, "waves", read), SerializationError);
}
