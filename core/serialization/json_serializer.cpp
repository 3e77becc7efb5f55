#include "core/serialization/json_serializer.h"

namespace Keelhart::Modules::Utils::Serialization::Serializers {

std::string JsonSerializer::Encode(const UntypedValue& value) const
{
    return value.value.dump();
}

UntypedValue JsonSerializer::Decode(std::string_view bytes, std::string_view) const
{
    return {std::string(), Json::parse(bytes.begin(), bytes.end())};
}

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
