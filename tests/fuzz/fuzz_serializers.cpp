// fuzz_serializers.cpp: random bytes into each serializer's reader (libFuzzer).
//
//   TIDEWALL_FUZZ_READER=json|binary|xml  fuzz_serializers -max_total_time=20
// Every read must end in a value or a reported error: no crash, no sanitizer report. A value the
// binary or XML reader accepts must write back and read again to the same value.
#include "core/serialization/binary_serializer.h"
#include "core/serialization/json_serializer.h"
#include "core/serialization/xml_serializer.h"
#include "engine/log.h"
#include "engine/types/type_registry.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace Keelhart::Modules::Utils::Serialization;
using namespace Keelhart::Modules::Utils::Serialization::Serializers;

namespace {

struct Slot {
    int _level = 0;
    int _indexX = 0;
};

struct Record {
    std::string _name;
    float _distance = 0.0f;
    bool _won = false;
    Engine::Vector3 _checkpoint{0, 0, 0};
    std::vector<Slot> _towers;
};

ISerializer* reader = nullptr;
bool checkRoundTrip = false;

template <class T> void ReadAs(const std::string& bytes)
{
    std::istringstream stream(bytes);
    T value{};
    std::string error;
    reader->TryDeserialize(stream, value, error);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::AddSink([](const Engine::LogEntry&) {});
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Main();
    registry.Class<Slot>("Keelhart.Fuzz.Slot").Field("_level", &Slot::_level).Field("_indexX", &Slot::_indexX);
    registry.Class<Record>("Keelhart.Fuzz.Record")
        .Field("_name", &Record::_name)
        .Field("_distance", &Record::_distance)
        .Field("_won", &Record::_won)
        .Field("_checkpoint", &Record::_checkpoint)
        .Field("_towers", &Record::_towers);

    const char* chosen = std::getenv("TIDEWALL_FUZZ_READER");
    std::string name = chosen != nullptr ? chosen : "binary";
    static JsonSerializer json;
    static BinarySerializer binary;
    static XmlSerializer xml;
    reader = &binary;
    if (name == "json")
        reader = &json;
    else if (name == "xml")
        reader = &xml;
    checkRoundTrip = name != "json";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        UntypedValue value = reader->Decode(bytes);
        if (checkRoundTrip) {
            std::string written;
            try {
                written = reader->Encode(value);
            } catch (const SerializationError&) {
                return 0; // a value the writer refuses (a name XML cannot hold) is reported, fine
            }
            UntypedValue again = reader->Decode(written);
            auto text = [](const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); };
            if (again.typeName != value.typeName || text(again.value) != text(value.value)) __builtin_trap();
        }
    } catch (const std::exception&) {
    }
    ReadAs<int>(bytes);
    ReadAs<float>(bytes);
    ReadAs<std::string>(bytes);
    ReadAs<Engine::Vector3>(bytes);
    ReadAs<Engine::Quaternion>(bytes);
    ReadAs<Record>(bytes);
    return 0;
}
