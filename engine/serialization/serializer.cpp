/*
 * Converts between C++ objects and JSON by walking the field tables of the type registry, and
 * parses JSON text with a line and column for failures. A WriteContext or ReadContext travels
 * through a pass and holds what its steps share, such as the registry, the asset resolver and the
 * local ids. WriteFields and ReadFields are the core: the object, record and polymorphic functions
 * find a TypeInfo, settle the pointer and hand over to them. Mistakes in the data are logged and
 * not thrown, so callers learn of them from return values and the context's counters.
 */
#include "engine/serialization/serializer.h"

#include "engine/log.h"
#include "engine/types/type_registry.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Engine {

std::string_view DescribeJsonKind(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "a whole number";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "text";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "a value";
    }
}

// The registry is kept by reference, so one passed in has to outlive the context. The resolver is
// fetched once, here; without one, assets are handled like other objects outside the tree.
WriteContext::WriteContext(std::string sourceName, const TypeRegistry* types)
    : registry(types ? *types : TypeRegistry::Main()), assets(DefaultAssetResolver()), source(std::move(sourceName))
{
}

// Zero stands for "has no id", which is why ids have to be positive.
int64_t WriteContext::FindLocalId(const Object& object) const
{
    auto it = localIds.find(&object);
    return it == localIds.end() ? 0 : it->second;
}

// Tries the forms in order: local id, asset path, external index, null. The local id comes first,
// so an asset that is itself part of the written tree is referenced within the data and not by
// path.
Json WriteContext::WriteReference(const Object* object)
{
    if (object == nullptr || !object->IsAlive()) return nullptr;
    if (int64_t id = FindLocalId(*object); id != 0) return Json{{"$ref", id}};
    if (assets != nullptr)
        if (std::string path = assets->GetAssetPath(*object); !path.empty()) return Json{{"$asset", path}};
    if (keepExternal) {
        // Reusing the index keeps one entry per object: two references to the same first outside
        // object both become {"$ext": 0}.
        for (size_t i = 0; i < externals.size(); ++i)
            if (externals[i].Get() == object) return Json{{"$ext", i}};
        externals.emplace_back(const_cast<Object*>(object));
        return Json{{"$ext", externals.size() - 1}};
    }
    ++warnings;
    Log::Warning((source.empty() ? std::string() : source + ": ") + "a reference to '" + object->GetName() +
                 "' leaves the data and is written as null.");
    return nullptr;
}

ReadContext::ReadContext(std::string sourceName, const TypeRegistry* types)
    : registry(types ? *types : TypeRegistry::Main()), assets(DefaultAssetResolver()), source(std::move(sourceName))
{
}

// Scopes must end in reverse order of their start, since the destructor drops whichever part is
// last. Local variables give that order by themselves, early returns included.
ReadContext::FieldScope::FieldScope(ReadContext& owner, std::string name) : context(owner)
{
    context.path.push_back(std::move(name));
}

ReadContext::FieldScope::~FieldScope()
{
    context.path.pop_back();
}

// The parts "waves", "[2]" and "count" become "waves[2].count": a part that starts with a bracket
// is joined without a dot.
std::string ReadContext::FieldPath() const
{
    std::string text;
    for (const std::string& part : path) {
        if (!text.empty() && part.front() != '[') text += '.';
        text += part;
    }
    return text;
}

std::string ReadContext::Prefix() const
{
    std::string text = source.empty() ? std::string("data") : source;
    if (!path.empty()) text += ": field '" + FieldPath() + "'";
    return text + ": ";
}

// Does not stop the pass: the caller can go on with the next field, so one run may report several
// mistakes.
void ReadContext::Error(std::string_view message)
{
    ++errors;
    Log::Error(Prefix() + std::string(message));
}

void ReadContext::Warning(std::string_view message)
{
    ++warnings;
    Log::Warning(Prefix() + std::string(message));
}

void ReadContext::WrongKind(std::string_view expected, const Json& value)
{
    Error("expects " + std::string(expected) + ", got " + std::string(DescribeJsonKind(value)));
}

Object* ReadContext::ReadReference(const Json& value)
{
    if (value.is_null()) return nullptr;
    if (value.is_object() && value.size() == 1) {
        if (auto it = value.find("$ref"); it != value.end() && it->is_number_integer()) {
            auto found = localIds.find(it->get<int64_t>());
            if (found == localIds.end() || !found->second) {
                Error("refers to the local id " + it->dump() + ", which is not in the data");
                return nullptr;
            }
            return found->second.Get();
        }
        if (auto it = value.find("$asset"); it != value.end() && it->is_string()) {
            Object* asset = assets ? assets->LoadAsset(it->get<std::string>()) : nullptr;
            if (asset == nullptr) Error("refers to the asset '" + it->get<std::string>() + "', which does not exist");
            return asset;
        }
        // Indices are written from a size_t, so a negative number falls through to the malformed
        // case below, as does any index when the context has no externals.
        if (auto it = value.find("$ext"); it != value.end() && it->is_number_unsigned() && externals) {
            size_t index = it->get<size_t>();
            return index < externals->size() ? (*externals)[index].Get() : nullptr;
        }
    }
    WrongKind("a reference ({\"$ref\": id} or {\"$asset\": path})", value);
    return nullptr;
}

// `self` must be the address of an object of `type`, since the untyped pointer says nothing about
// it. CastTo shifts it to the class that declares the field, which can lie at another address
// under multiple inheritance.
Json Serializer::WriteFields(const TypeInfo& type, const void* self, WriteContext& context)
{
    Json out = Json::object();
    for (const FieldInfo* field : type.GetFields()) {
        if (!field->written) continue;
        out[field->name] = field->write(type.CastTo(self, *field->owner), context);
    }
    return out;
}

// Driven by the keys of the data, not by the fields of the type: a field without a key keeps its
// present value, and fields are read in key order. An unknown key costs a warning and the rest is
// still read.
void Serializer::ReadFields(const TypeInfo& type, void* self, const Json& value, ReadContext& context)
{
    if (!value.is_object()) {
        context.WrongKind("an object of the fields of " + type.GetName(), value);
        return;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key.front() == '$') continue;
        const FieldInfo* field = type.FindField(key);
        if (field == nullptr) {
            context.Warning("unknown field '" + key + "' of " + type.GetName() + " is skipped");
            continue;
        }
        ReadContext::FieldScope scope(context, key);
        field->read(type.CastTo(self, *field->owner), it.value(), context);
    }
}

Json Serializer::WriteObject(const Object& object, WriteContext& context)
{
    const TypeInfo* type = context.registry.FindOf(object);
    if (type == nullptr) {
        Log::Error("The class " + std::string(object.GetTypeName()) + " is not registered and can't be written.");
        return nullptr;
    }
    Json out = Json::object();
    out["$type"] = type->GetFullName();
    // dynamic_cast to void gives the start of the complete object, whatever base the reference
    // names. WriteFields needs that address, because the TypeInfo describes the object's actual
    // class.
    Json fields = WriteFields(*type, dynamic_cast<const void*>(&object), context);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        out[it.key()] = std::move(it.value());
    return out;
}

namespace {
const TypeInfo* TypeNamedIn(const Json& value, ReadContext& context)
{
    auto it = value.find("$type");
    if (it == value.end() || !it->is_string()) {
        context.Error("has no \"$type\"");
        return nullptr;
    }
    const TypeInfo* type = context.registry.FindByName(it->get<std::string>());
    if (type == nullptr) context.Error("names the unknown class '" + it->get<std::string>() + "'");
    return type;
}
} // namespace

// Null means that no object is returned. Errors in single fields still return the object, so a
// caller that must know whether it was read in full has to look at `context.errors` too.
std::unique_ptr<Object> Serializer::ReadObject(const Json& value, ReadContext& context, const TypeInfo* expected)
{
    if (!value.is_object()) {
        context.WrongKind("an object", value);
        return nullptr;
    }
    const TypeInfo* type = TypeNamedIn(value, context);
    if (type == nullptr) return nullptr;
    if (expected != nullptr && !type->IsA(*expected)) {
        context.Error("holds a " + type->GetFullName() + ", not a " + expected->GetFullName());
        return nullptr;
    }
    std::unique_ptr<Object> object = type->CreateObject();
    if (!object) {
        context.Error("names " + type->GetFullName() + ", which can't be created");
        return nullptr;
    }
    ReadFields(*type, dynamic_cast<void*>(object.get()), value, context);
    return object;
}

// Goes by the class of the existing object; a "$type" in the data is skipped, not compared. For
// components, CreateObjects has already chosen the class from it.
void Serializer::ReadInto(Object& object, const Json& value, ReadContext& context)
{
    const TypeInfo* type = context.registry.FindOf(object);
    if (type == nullptr) {
        context.Error("the class " + std::string(object.GetTypeName()) + " is not registered");
        return;
    }
    ReadFields(*type, dynamic_cast<void*>(&object), value, context);
}

namespace {
// Builds the tree like the library's own parser, but keeps where and why parsing stopped instead
// of throwing, so every failure (a number overflow included) gets a line and a column.
class PositionedParser {
public:
    // `false` turns off the builder's exceptions, so failures come back as return values. The
    // builder writes into `result` by reference, which therefore has to outlive the parser.
    explicit PositionedParser(Json& result) : dom(result, false) {}

    bool null() { return dom.null(); }
    bool boolean(bool value) { return dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) { return dom.number_float(value, text); }
    bool string(Json::string_t& value) { return dom.string(value); }
    bool binary(Json::binary_t& value) { return dom.binary(value); }
    bool start_object(std::size_t count) { return dom.start_object(count); }
    bool key(Json::string_t& value) { return dom.key(value); }
    bool end_object() { return dom.end_object(); }
    bool start_array(std::size_t count) { return dom.start_array(count); }
    bool end_array() { return dom.end_array(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::json::exception& error)
    {
        // Syntax errors stop at the offending byte; a number that overflows is named from its start.
        bool overflow = dynamic_cast<const nlohmann::json::out_of_range*>(&error) != nullptr;
        // The position counts the bytes read, so the offending byte is one before it. In [1e999]
        // the number ends at position 6 and is 5 bytes long, so the stop is 1, where it begins.
        // The min keeps the unsigned subtraction from wrapping.
        stop = overflow ? position - std::min(position, token.size()) : (position == 0 ? 0 : position - 1);
        reason = error.what();
        // Drops the library's prefix: up to the bracket for an overflow, up to the first colon for
        // a syntax error, which also removes the library's own line and column. Without such a
        // mark the message stays whole.
        size_t cut = reason.find(overflow ? "] " : ": ");
        if (cut != std::string::npos) reason = reason.substr(cut + 2);
        return false;
    }

    size_t stop = 0;
    std::string reason;

private:
    nlohmann::detail::json_sax_dom_parser<Json> dom;
};
} // namespace

std::optional<Json> Serializer::TryParse(std::string_view text, ParseFailure& failure)
{
    Json result;
    PositionedParser parser(result);
    if (Json::sax_parse(text.begin(), text.end(), &parser)) return result;
    size_t stop = std::min(parser.stop, text.size());
    failure = ParseFailure{};
    for (size_t i = 0; i < stop; ++i) {
        // Take an opening brace, a newline, two spaces and a stray x: the newline moves one line
        // down and sets column 1, and the two spaces bring it to 3, the column of the x.
        if (text[i] == '\n') {
            ++failure.line;
            failure.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++failure.column; // columns count characters, not the bytes of UTF-8 sequences
        }
    }
    failure.reason = std::move(parser.reason);
    return std::nullopt;
}

std::optional<Json> Serializer::Parse(std::string_view text, std::string_view source)
{
    ParseFailure failure;
    std::optional<Json> result = TryParse(text, failure);
    if (!result)
        Log::Error(std::string(source) + ":" + std::to_string(failure.line) + ":" + std::to_string(failure.column) +
                   ": malformed JSON: " + failure.reason);
    return result;
}

std::optional<Json> Serializer::ParseFile(const std::filesystem::path& path, std::string_view source)
{
    std::string name = source.empty() ? path.string() : std::string(source);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error(name + ": can't be read.");
        return std::nullopt;
    }
    // An empty file passes through here as empty text, so Parse reports it as malformed, not as
    // unreadable.
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), name);
}

namespace Detail {

Json WriteRecordOf(std::type_index type, const void* self, WriteContext& context)
{
    const TypeInfo* info = context.registry.Find(type);
    if (info == nullptr) {
        Log::Error(std::string("The record type ") + type.name() + " is not registered and is written as null.");
        return nullptr;
    }
    return Serializer::WriteFields(*info, self, context);
}

void ReadRecordOf(std::type_index type, void* self, const Json& value, ReadContext& context)
{
    const TypeInfo* info = context.registry.Find(type);
    if (info == nullptr) {
        context.Error(std::string("the record type ") + type.name() + " is not registered");
        return;
    }
    Serializer::ReadFields(*info, self, value, context);
}

// Unlike WriteRecordOf, this puts the class name first, so CreatePolymorphic can pick the class.
// `mostDerived` must be the address of the complete object, not of a base part.
Json WritePolymorphic(std::type_index dynamicType, const void* mostDerived, WriteContext& context)
{
    const TypeInfo* info = context.registry.Find(dynamicType);
    if (info == nullptr) {
        Log::Error(std::string("The record type ") + dynamicType.name() + " is not registered and is written as null.");
        return nullptr;
    }
    Json out = Json::object();
    out["$type"] = info->GetFullName();
    Json fields = Serializer::WriteFields(*info, mostDerived, context);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        out[it.key()] = std::move(it.value());
    return out;
}

// Null data gives null without an error; the other null results come with one. Nothing here keeps
// the raw pointer that is returned, so the caller has to take ownership.
void* CreatePolymorphic(std::type_index staticType, const Json& value, ReadContext& context)
{
    if (value.is_null()) return nullptr;
    if (!value.is_object()) {
        context.WrongKind("an object with \"$type\"", value);
        return nullptr;
    }
    const TypeInfo* base = context.registry.Find(staticType);
    if (base == nullptr) {
        context.Error(std::string("the record type ") + staticType.name() + " is not registered");
        return nullptr;
    }
    const TypeInfo* type = base;
    if (value.contains("$type")) {
        type = TypeNamedIn(value, context);
        if (type == nullptr) return nullptr;
        if (!type->IsA(*base)) {
            context.Error("holds a " + type->GetFullName() + ", not a " + base->GetFullName());
            return nullptr;
        }
    }
    void* self = type->Create();
    if (self == nullptr) {
        context.Error("names " + type->GetFullName() + ", which can't be created");
        return nullptr;
    }
    // The fields are read before the cast, since ReadFields needs the address that belongs to
    // `type`. The result is then shifted to the base, the type the caller asked for.
    Serializer::ReadFields(*type, self, value, context);
    return type->CastTo(self, *base);
}

Json WriteEnum(std::type_index type, int64_t value, WriteContext& context)
{
    return context.registry.EnumNameOf(type, value);
}

// Takes a number for any enum without asking whether a member has that value. Text is a member
// name, or a decimal number when the enum is not registered.
bool ReadEnum(std::type_index type, const Json& value, int64_t& out, ReadContext& context)
{
    const EnumInfo* info = context.registry.FindEnum(type);
    if (value.is_number_integer()) {
        // A value above INT64_MAX would turn negative in the conversion: 9223372036854775808 would
        // come out as -9223372036854775808.
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            context.Error("the value " + value.dump() + " is out of range");
            return false;
        }
        out = value.get<int64_t>();
        return true;
    }
    if (!value.is_string()) {
        context.WrongKind("a member name", value);
        return false;
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (info != nullptr) {
        if (info->Parse(text, out)) return true;
        context.Error("'" + text + "' is no member of " + info->GetName());
        return false;
    }
    // from_chars stops at the first foreign character without an error, so the end is compared
    // too: "12a" gives 12 but stops at the a and is refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return true;
    context.Error("'" + text + "' is no value of an unregistered enum");
    return false;
}

// JSON has no notation for NaN and the infinities, so they become text, in the spellings
// ReadNonFinite knows.
Json WriteFloat(float value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as the same float, so 0.1f is written as 0.1.
    char buffer[32];
    // Widening 0.1f directly would give 0.10000000149011612. Printed as a float it is "0.1", and
    // reading that text as a double gives the 0.1 that is written.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = value;
    if (error == std::errc()) std::from_chars(buffer, end, shortest);
    return shortest;
}

// Reports nothing and leaves `out` alone when the value doesn't match, so a caller can go on to
// try it as an ordinary number. Case matters.
bool ReadNonFinite(const Json& value, double& out)
{
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "Infinity")
        out = std::numeric_limits<double>::infinity();
    else if (text == "-Infinity")
        out = -std::numeric_limits<double>::infinity();
    else if (text == "NaN")
        out = std::numeric_limits<double>::quiet_NaN();
    else
        return false;
    return true;
}

// Accepts whole numbers written as floats: 3.0 gives 3, 2.5 is refused. Both bounds are inclusive,
// and `out` is set only on success.
bool ReadInteger(const Json& value, int64_t min, int64_t max, int64_t& out, ReadContext& context)
{
    int64_t number = 0;
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            context.Error("the value " + value.dump() + " is out of range");
            return false;
        }
        number = value.get<int64_t>();
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        if (std::trunc(d) != d) {
            context.WrongKind("a whole number", value);
            return false;
        }
        // Converting a double outside the int64_t range is undefined, so the check comes before
        // the cast. The limit sits a little below 2^63, about 9.223e18.
        if (d < -9.2e18 || d > 9.2e18) {
            context.Error("the value " + value.dump() + " is out of range");
            return false;
        }
        number = static_cast<int64_t>(d);
    } else {
        context.WrongKind("a whole number", value);
        return false;
    }
    if (number < min || number > max) {
        context.Error("the value " + std::to_string(number) + " is out of range");
        return false;
    }
    out = number;
    return true;
}

bool ReadFloat(const Json& value, float& out, ReadContext& context)
{
    if (!value.is_number()) {
        context.WrongKind("a number", value);
        return false;
    }
    double number = value.get<double>();
    // Checked before narrowing, since converting a double beyond the float range is undefined:
    // 1e39 is refused, as the largest float is about 3.4e38.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        context.Error("the value " + value.dump() + " is out of range");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// The kinds are checked in a loop of their own, so [1, "x", 3] is reported as one wrong list and
// leaves `out` untouched. A range error shows up only in the second loop: with [1, 1e39, 3],
// out[0] is already set.
bool ReadFloats(const Json& value, float* out, int count, std::string_view expected, ReadContext& context)
{
    if (!value.is_array() || value.size() != static_cast<size_t>(count)) {
        context.WrongKind(expected, value);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!value[static_cast<size_t>(i)].is_number()) {
            context.WrongKind(expected, value);
            return false;
        }
    }
    for (int i = 0; i < count; ++i)
        if (!ReadFloat(value[static_cast<size_t>(i)], out[i], context)) return false;
    return true;
}

// Reads in a single loop, so on failure the elements before the bad one are already stored: [1,
// 2.5, 3] sets out[0] and then returns false. `out` must have room for `count` values.
bool ReadInts(const Json& value, int* out, int count, std::string_view expected, ReadContext& context)
{
    if (!value.is_array() || value.size() != static_cast<size_t>(count)) {
        context.WrongKind(expected, value);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int64_t number = 0;
        if (!ReadInteger(value[static_cast<size_t>(i)], INT32_MIN, INT32_MAX, number, context)) return false;
        out[i] = static_cast<int>(number);
    }
    return true;
}

} // namespace Detail
} // namespace Engine
