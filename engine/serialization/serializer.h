// serializer.h: records and objects to and from JSON, through the type registry.
//
//   Json json = Serializer::WriteObject(config, context);      // {"$type": "...", "_levelSpeed": 2}
//   auto copy = Serializer::ReadObject(json, readContext);     // a new LevelMovingConfig
//   Serializer::FromJson(json["sky"], skyParameters, "Levels/Level1");
//
// - Fields are written in declaration order, bases first. Reading applies only the fields present,
//   so absent fields keep the defaults the constructor set.
// - An unknown field is a warning and is skipped; a value of the wrong kind is an error naming the
//   source and the field, and leaves that field as it was. Reading goes on either way; the context
//   counts errors and warnings.
// - "As it was" holds for whole values: a list with one broken item, a polymorphic record with an
//   unknown or unrelated "$type" (or a broken field inside) and a malformed, dangling or missing
//   reference are all kept unchanged. A number out of the field's range (1e300 into a float) is an
//   error too, never an infinity.
// - Keys starting with '$' belong to the format ("$type", "$id") and are not fields.
// Sections: Serializer
#pragma once

#include "engine/serialization/field_codec.h"
#include "engine/serialization/serial_context.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TypeInfo;

class Serializer {
public:
    /// The fields of a record (`self` points at `type`) as a JSON object.
    static Json WriteFields(const TypeInfo& type, const void* self, WriteContext& context);
    /// Reads the fields present in `value` (a JSON object) into the record.
    static void ReadFields(const TypeInfo& type, void* self, const Json& value, ReadContext& context);

    /// {"$type": full name, fields...}; null with an error when the object's class is not registered.
    static Json WriteObject(const Object& object, WriteContext& context);
    /// A new object of the class named by "$type" with its fields read. When `expected` is given the
    /// class must be it or derive from it. Null with an error when the class is unknown or abstract.
    static std::unique_ptr<Object> ReadObject(const Json& value, ReadContext& context,
                                              const TypeInfo* expected = nullptr);
    /// Reads fields into an existing object of a registered class ("$type" is not checked).
    static void ReadInto(Object& object, const Json& value, ReadContext& context);

    /// Any value with a codec (field_codec.h).
    template <class T> static Json ToJson(const T& value, WriteContext& context)
    {
        return FieldCodec<T>::Write(value, context);
    }
    template <class T> static Json ToJson(const T& value)
    {
        WriteContext context;
        return FieldCodec<T>::Write(value, context);
    }
    /// True when no error was reported.
    template <class T> static bool FromJson(const Json& json, T& value, ReadContext& context)
    {
        int errors = context.errors;
        FieldCodec<T>::Read(value, json, context);
        return context.errors == errors;
    }
    template <class T> static bool FromJson(const Json& json, T& value, std::string source = {})
    {
        ReadContext context(std::move(source));
        return FromJson(json, value, context);
    }

    /// Where and why parsing stopped: line and column (in characters) from 1.
    struct ParseFailure {
        int line = 1;
        int column = 1;
        std::string reason;
        /// "line 2, column 7: <reason>".
        std::string Describe() const
        {
            return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
        }
    };
    /// Parses JSON text without logging; on any failure gives nothing and fills `failure`.
    static std::optional<Json> TryParse(std::string_view text, ParseFailure& failure);
    /// Parses JSON text. Any failure (syntax, a number that overflows) is logged as
    /// "<source>:<line>:<column>: malformed JSON: <reason>" and gives nothing; nothing throws.
    static std::optional<Json> Parse(std::string_view text, std::string_view source);
    /// Reads and parses a file; a missing or unreadable file is logged and gives nothing.
    static std::optional<Json> ParseFile(const std::filesystem::path& path, std::string_view source = {});
};

} // namespace Engine
