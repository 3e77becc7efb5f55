// serializer.h: the stream serializer contract the file saves are written with.
//
// - Serialize<T> writes one value; Deserialize<T> reads one. Both catch every error, log it as an
//   exception entry and report it: Serialize returns false, Deserialize returns T{} (TryDeserialize
//   reports without logging, for callers that log with more context).
// - A stored value of another type than T is an error.
// - The stream belongs to the caller and stays open. Text is UTF-8.
// - Each serializer implements Encode/Decode over whole byte strings; Decode must survive any bytes.
// Implementations: JsonSerializer, BinarySerializer, XmlSerializer.
#pragma once

#include "core/serialization/value_codec.h"
#include "engine/log.h"

#include <istream>
#include <iterator>
#include <optional>
#include <ostream>

namespace Keelhart::Modules::Utils::Serialization::Serializers {

class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T> bool Serialize(const T& obj, std::ostream& stream)
    {
        try {
            return Put(Encode(Box(obj)), stream);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, std::string(GetTypeName()) + ".Serialize");
            return false;
        }
    }

    template <class T> T Deserialize(std::istream& stream)
    {
        T result{};
        std::string error;
        if (!TryDeserialize(stream, result, error)) {
            Engine::Log::Exception(SerializationError(error), std::string(GetTypeName()) + ".Deserialize");
            return T{};
        }
        return result;
    }

    template <class T> bool TryDeserialize(std::istream& stream, T& out, std::string& error)
    {
        try {
            out = ValueCodec<T>::FromJson(Decode(Take(stream), ValueCodec<T>::TypeName()).value, GetTypeName());
            return true;
        } catch (const std::exception& caught) {
            error = caught.what();
            return false;
        }
    }

    /// Writes a value of any type; false (logged) on failure.
    bool SerializeUntyped(const UntypedValue& value, std::ostream& stream);
    /// Reads a value of any known type; nothing (logged) on failure.
    std::optional<UntypedValue> DeserializeUntyped(std::istream& stream);

    /// The stored bytes of `value`; throws SerializationError when it cannot be stored.
    virtual std::string Encode(const UntypedValue& value) const = 0;
    /// The value stored in `bytes`; with `expectedType` set, a value of another type is refused.
    /// Throws SerializationError (or a JSON error) on bad bytes.
    virtual UntypedValue Decode(std::string_view bytes, std::string_view expectedType = {}) const = 0;
    virtual std::string_view GetTypeName() const = 0;

protected:
    static bool Put(const std::string& bytes, std::ostream& stream);
    static std::string Take(std::istream& stream);
};

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
