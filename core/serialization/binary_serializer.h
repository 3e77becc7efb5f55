// binary_serializer.h: values in the game's own binary format.
//
// Format version 1, all integers little-endian:
//   "TWSB"            4 bytes, magic
//   u16 version       1
//   string typeName   the stored type (value_codec.h names, or a record's full name)
//   value             one tagged value, then the end of the data
// value := u8 tag, then
//   1 Int32    i32          2 Int64   i64          3 Double   f64 (IEEE-754 bits)
//   4 Bool     u8 (0 or 1)  5 String  string       6 Null
//   7 Array    u32 count, count values
//   8 Object   u32 count, count × (string name, value)   members in write order
// string := u32 byte length, UTF-8 bytes
// The reader decodes only known type names, refuses unknown tags, checks every length and count
// against the bytes left, limits nesting to 64 levels and refuses trailing bytes.
#pragma once

#include "core/serialization/serializer.h"

namespace Keelhart::Modules::Utils::Serialization::Serializers {

class BinarySerializer final : public ISerializer {
public:
    static constexpr uint16_t FormatVersion = 1;
    static constexpr int MaxDepth = 64;

    std::string Encode(const UntypedValue& value) const override;
    UntypedValue Decode(std::string_view bytes, std::string_view expectedType = {}) const override;
    std::string_view GetTypeName() const override { return "BinarySerializer"; }
};

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
