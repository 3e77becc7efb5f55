/*
 * Passes the bare JSON value through as text, leaving out the type name on writing and ignoring
 * the expected type on reading.
 */
#include "core/serialization/json_serializer.h"

#include "engine/serialization/serializer.h"

namespace Keelhart::Modules::Utils::Serialization::Serializers {

std::string JsonSerializer::Encode(const UntypedValue& value) const
{
    // The library's dump throws on strings that are not valid UTF-8; SerializeUntyped catches that
    // and returns false.
    return value.value.dump();
}

UntypedValue JsonSerializer::Decode(std::string_view bytes, std::string_view) const
{
    Engine::Serializer::ParseFailure failure;
    std::optional<Json> parsed = Engine::Serializer::TryParse(bytes, failure);
    if (!parsed) throw SerializationError("JSON data, " + failure.Describe());
    return {std::string(), std::move(*parsed)};
}

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
