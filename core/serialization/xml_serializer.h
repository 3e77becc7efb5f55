// xml_serializer.h: values as XML text, in the game's own schema.
//
// Format version 1 (UTF-8):
//   <save version="1" type="Vector3">      type: the stored type, as in value_codec.h
//     <o>                                  one value element:
//       <f name="x">1.5</f>                  i integer   f number   b true|false   n null
//       ...                                  s text (hex="1": the UTF-8 bytes in hex, used for texts
//     </o>                                     with control characters or only whitespace)
//   </save>                                  a list of values   o members, each with a name attribute
// Numbers are written and read without the process locale. The reader decodes only known type
// names and element names, refuses duplicate members and limits nesting to 64 levels.
#pragma once

#include "core/serialization/serializer.h"

namespace Keelhart::Modules::Utils::Serialization::Serializers {

class XmlSerializer final : public ISerializer {
public:
    static constexpr int FormatVersion = 1;
    static constexpr int MaxDepth = 64;

    std::string Encode(const UntypedValue& value) const override;
    UntypedValue Decode(std::string_view bytes, std::string_view expectedType = {}) const override;
    std::string_view GetTypeName() const override { return "XmlSerializer"; }
};

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
