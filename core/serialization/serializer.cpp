/*
 * Joins the serializers' byte strings to streams and turns exceptions into return values. Encode
 * and Decode do the conversion in the derived class, while Put and Take move the bytes. Whatever
 * std::exception they throw is logged under the serializer's name and becomes false or nullopt.
 */
#include "core/serialization/serializer.h"

namespace Keelhart::Modules::Utils::Serialization::Serializers {

bool ISerializer::SerializeUntyped(const UntypedValue& value, std::ostream& stream)
{
    try {
        // Encode finishes before Put starts, so a value that cannot be encoded leaves the stream
        // untouched.
        return Put(Encode(value), stream);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, std::string(GetTypeName()) + ".Serialize");
        return false;
    }
}

std::optional<UntypedValue> ISerializer::DeserializeUntyped(std::istream& stream)
{
    try {
        return Decode(Take(stream));
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, std::string(GetTypeName()) + ".Deserialize");
        return std::nullopt;
    }
}

bool ISerializer::Put(const std::string& bytes, std::ostream& stream)
{
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors of buffered output, which the test below would otherwise
    // miss.
    stream.flush();
    if (!stream) throw SerializationError("the stream refused the write");
    return true;
}

std::string ISerializer::Take(std::istream& stream)
{
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) throw SerializationError("the stream could not be read");
    return bytes;
}

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
