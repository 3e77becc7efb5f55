// json_serializer.h: values as compact JSON text (the default serializer of file saves).
//
// Scalars are JSON scalars ("5", "1.5", "\"abc\""), engine values and records JSON objects. JSON
// carries no type name: the reader checks the shape against the requested type.
#pragma once

#include "core/serialization/serializer.h"

namespace Keelhart::Modules::Utils::Serialization::Serializers {

class JsonSerializer final : public ISerializer {
public:
    std::string Encode(const UntypedValue& value) const override;
    UntypedValue Decode(std::string_view bytes, std::string_view expectedType = {}) const override;
    std::string_view GetTypeName() const override { return "JsonSerializer"; }
};

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
