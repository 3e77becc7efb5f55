/*
 * Turns a typed JSON value into a tagged byte string and back. Encode drives a Writer that appends
 * to one growing buffer; Decode drives a Reader that moves a position through a borrowed view. The
 * two Value methods recurse in the same order and must change together, since nothing but the tags
 * and counts tells the reader what comes next. Failures on both sides leave as SerializationError,
 * so no partial result is returned.
 */
#include "core/serialization/binary_serializer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <unordered_set>

namespace Keelhart::Modules::Utils::Serialization::Serializers {
namespace {

// An array without a terminating zero, so sizeof Magic is exactly the 4 bytes written and
// compared.
constexpr char Magic[4] = {'T', 'W', 'S', 'B'};

// These numbers are part of the stored data: renumbering one makes existing data unreadable. The
// uint8_t base makes Fixed(Tag::...) write a single byte.
enum Tag : uint8_t { Int32 = 1, Int64 = 2, Double = 3, Bool = 4, String = 5, Null = 6, Array = 7, Object = 8 };

class Writer {
public:
    std::string bytes;

    // Appends the value's raw bytes, lowest first on every host: a uint32_t of 258 becomes 02 01
    // 00 00. The argument's type sets the width, which is why callers cast before calling.
    template <class U> void Fixed(U value)
    {
        auto raw = std::bit_cast<std::array<char, sizeof(U)>>(value);
        if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
        bytes.append(raw.data(), raw.size());
    }
    void Length(size_t count)
    {
        // Without this test the cast below would cut the count to 32 bits and the reader would
        // lose its place.
        if (count > UINT32_MAX) throw SerializationError("a value is too large to store");
        Fixed(static_cast<uint32_t>(count));
    }
    void Text(std::string_view text)
    {
        Length(text.size());
        bytes.append(text);
    }
    // Writes the tag, then the payload, recursing for arrays and objects. The root has depth 0, so
    // depth 64 is still accepted and 65 throws; Reader::Value applies the same limit, so nesting
    // that can be written can also be read.
    void Value(const Json& value, int depth)
    {
        if (depth > BinarySerializer::MaxDepth) throw SerializationError("the value is nested too deeply");
        switch (value.type()) {
        case Json::value_t::number_integer: {
            long long number = value.get<long long>();
            // The tag follows the size of the number: 5 takes 5 bytes with its tag, while
            // -3000000000 takes 9.
            if (number >= INT_MIN && number <= INT_MAX) {
                Fixed(Tag::Int32);
                Fixed(static_cast<int32_t>(number));
            } else {
                Fixed(Tag::Int64);
                Fixed(static_cast<int64_t>(number));
            }
            break;
        }
        // The JSON library keeps unsigned integers as a kind of their own, but the format has
        // signed tags only. A 5 held as unsigned gives the same bytes as a signed 5 and is read
        // back as signed.
        case Json::value_t::number_unsigned: {
            unsigned long long number = value.get<unsigned long long>();
            // Anything above INT64_MAX would turn negative in the cast to int64_t below.
            if (number > static_cast<unsigned long long>(INT64_MAX))
                throw SerializationError("the integer " + value.dump() + " is too large to store");
            if (number <= INT_MAX) {
                Fixed(Tag::Int32);
                Fixed(static_cast<int32_t>(number));
            } else {
                Fixed(Tag::Int64);
                Fixed(static_cast<int64_t>(number));
            }
            break;
        }
        case Json::value_t::number_float:
            Fixed(Tag::Double);
            Fixed(value.get<double>());
            break;
        case Json::value_t::boolean:
            Fixed(Tag::Bool);
            Fixed(static_cast<uint8_t>(value.get<bool>() ? 1 : 0));
            break;
        case Json::value_t::string:
            Fixed(Tag::String);
            Text(value.get_ref<const std::string&>());
            break;
        case Json::value_t::null:
            Fixed(Tag::Null);
            break;
        case Json::value_t::array:
            Fixed(Tag::Array);
            Length(value.size());
            for (const Json& element : value)
                Value(element, depth + 1);
            break;
        case Json::value_t::object:
            Fixed(Tag::Object);
            Length(value.size());
            for (const auto& [name, member] : value.items()) {
                Text(name);
                Value(member, depth + 1);
            }
            break;
        // Reached by the JSON library's remaining kinds, such as binary, which have no tag here.
        default:
            throw SerializationError("a value of kind " + std::string(value.type_name()) + " cannot be stored");
        }
    }
};

// Keeps a view and not a copy, so the data must outlive the reader. Position never passes the end,
// because Need is asked before each advance; the subtractions from bytes.size() rely on that.
class Reader {
public:
    explicit Reader(std::string_view data) : bytes(data) {}

    template <class U> U Fixed()
    {
        Need(sizeof(U), "a number");
        std::array<char, sizeof(U)> raw;
        // Copied out because a number can start at any offset and may not be aligned for its type.
        std::memcpy(raw.data(), bytes.data() + position, sizeof(U));
        if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
        position += sizeof(U);
        return std::bit_cast<U>(raw);
    }
    std::string Text()
    {
        uint32_t length = Fixed<uint32_t>();
        Need(length, "a text");
        std::string text(bytes.substr(position, length));
        position += length;
        return text;
    }
    /// A count of items that each take at least `itemBytes`.
    uint32_t Count(size_t itemBytes)
    {
        uint32_t count = Fixed<uint32_t>();
        // Checked before any item is read, so a huge count fails at once. Dividing the bytes left
        // avoids overflow in count * itemBytes: with 12 bytes left and 5 per item, 2 passes and 3
        // fails.
        if (count > (bytes.size() - position) / itemBytes)
            Fail("a count of " + std::to_string(count) + " is more than the data holds");
        return count;
    }
    Json Value(int depth)
    {
        if (depth > BinarySerializer::MaxDepth) Fail("the value is nested too deeply");
        uint8_t tag = Fixed<uint8_t>();
        switch (tag) {
        case Tag::Int32:
            return Fixed<int32_t>();
        case Tag::Int64:
            return Fixed<int64_t>();
        case Tag::Double:
            return Fixed<double>();
        case Tag::Bool: {
            uint8_t flag = Fixed<uint8_t>();
            // Refusing 2 to 255 leaves each boolean with one stored form.
            if (flag > 1) Fail("a boolean holds " + std::to_string(flag));
            return flag == 1;
        }
        case Tag::String:
            return Text();
        case Tag::Null:
            return nullptr;
        case Tag::Array: {
            // The smallest value is a lone tag byte, as for null.
            uint32_t count = Count(1);
            Json array = Json::array();
            for (uint32_t i = 0; i < count; ++i)
                array.push_back(Value(depth + 1));
            return array;
        }
        case Tag::Object: {
            // The smallest member takes 5 bytes: a 4-byte length for an empty name and one tag
            // byte.
            uint32_t count = Count(5);
            Json object = Json::object();
            auto& members = object.get_ref<Json::object_t&>();
            // Appending straight to the member list skips the duplicate test of a keyed insert, so
            // this set does it in constant time on average.
            std::unordered_set<std::string> seen;
            for (uint32_t i = 0; i < count; ++i) {
                std::string name = Text();
                if (!seen.insert(name).second) Fail("the member '" + name + "' is stored twice");
                // Appended directly: the ordered map's own insert searches every member.
                members.emplace_back(std::move(name), Value(depth + 1));
            }
            return object;
        }
        default:
            Fail("unknown value tag " + std::to_string(tag));
            return nullptr;
        }
    }
    bool AtEnd() const { return position == bytes.size(); }
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw SerializationError("binary data, byte " + std::to_string(position) + ": " + what);
    }

private:
    void Need(size_t count, const char* what) const
    {
        // Compared with the bytes left, not as position + count, which could overflow.
        if (count > bytes.size() - position) Fail(std::string("the data ends inside ") + what);
    }

    std::string_view bytes;
    size_t position = 0;
};

} // namespace

std::string BinarySerializer::Encode(const UntypedValue& value) const
{
    Writer writer;
    writer.bytes.append(Magic, sizeof Magic);
    writer.Fixed(FormatVersion);
    writer.Text(value.typeName);
    writer.Value(value.value, 0);
    // The move is spelled out because a member of a local object is not moved implicitly on
    // return.
    return std::move(writer.bytes);
}

UntypedValue BinarySerializer::Decode(std::string_view bytes, std::string_view expectedType) const
{
    // The size test comes first so that memcmp never reads past a short input.
    if (bytes.size() < sizeof Magic || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        throw SerializationError("not binary save data (no TWSB header)");
    Reader reader(bytes.substr(sizeof Magic));
    uint16_t version = reader.Fixed<uint16_t>();
    // Tested before anything further is read, since the layout after it depends on the version.
    if (version != FormatVersion) reader.Fail("format version " + std::to_string(version) + " is not known");
    UntypedValue result;
    result.typeName = reader.Text();
    if (!IsKnownTypeName(result.typeName)) reader.Fail("the type '" + result.typeName + "' is not known");
    // An empty expectedType accepts any known type, and DeserializeUntyped relies on that default.
    if (!expectedType.empty() && result.typeName != expectedType)
        reader.Fail("the stored " + result.typeName + " is not a " + std::string(expectedType));
    result.value = reader.Value(0);
    if (!reader.AtEnd()) reader.Fail("unexpected bytes after the value");
    return result;
}

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
