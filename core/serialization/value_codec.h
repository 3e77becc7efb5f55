// value_codec.h: how one C++ type becomes an UntypedValue and back.
//
//   type                         typeName     stored form
//   int                          "int"        JSON integer (32-bit range checked on read)
//   float                        "float"      JSON number
//   bool                         "bool"       JSON boolean
//   std::string                  "string"     JSON string
//   Color, Quaternion, Vector*   "Vector3"…   object of the surrogate's members (surrogates.h)
//   registered records, enums    full name    the engine serialiser's JSON (engine/serialization)
// Reading throws SerializationError naming what did not match (`source`, usually the save key,
// names the data in the engine serialiser's own messages); Box throws for values JSON cannot hold
// (NaN, infinities) and for types the registry does not know.
#pragma once

#include "core/serialization/surrogates.h"
#include "core/serialization/untyped_value.h"
#include "engine/serialization/serializer.h"
#include "engine/types/type_registry.h"

#include <string>

namespace Keelhart::Modules::Utils::Serialization {

/// Registered records (and enums), through the type registry and the engine serialiser.
template <class T> struct ValueCodec {
    static std::string TypeName()
    {
        const Engine::TypeRegistry& registry = Engine::TypeRegistry::Main();
        if constexpr (std::is_enum_v<T>) {
            if (const Engine::EnumInfo* info = registry.FindEnum<T>()) return info->GetFullName();
        } else if (const Engine::TypeInfo* info = registry.Find<T>()) {
            return info->GetFullName();
        }
        throw SerializationError(std::string("the type ") + typeid(T).name() + " is not registered");
    }
    static Json ToJson(const T& value)
    {
        TypeName();
        return Engine::Serializer::ToJson(value);
    }
    static T FromJson(const Json& json, std::string_view source = {})
    {
        T value{};
        Engine::ReadContext context(std::string(source.empty() ? "save data" : source));
        if (!Engine::Serializer::FromJson(json, value, context))
            throw SerializationError("the stored " + TypeName() + " has fields that cannot be read");
        return value;
    }
};

template <> struct ValueCodec<int> {
    static std::string TypeName() { return "int"; }
    static Json ToJson(int value) { return value; }
    static int FromJson(const Json& json, std::string_view source = {});
};

template <> struct ValueCodec<float> {
    static std::string TypeName() { return "float"; }
    static Json ToJson(float value) { return FloatToJson(value); }
    static float FromJson(const Json& json, std::string_view source = {});
};

template <> struct ValueCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static Json ToJson(bool value) { return value; }
    static bool FromJson(const Json& json, std::string_view source = {});
};

template <> struct ValueCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static Json ToJson(const std::string& value) { return value; }
    static std::string FromJson(const Json& json, std::string_view source = {});
};

/// Engine value types, through their surrogate.
template <class T, const char* Name> struct SurrogateCodec {
    static std::string TypeName() { return Name; }
    static Json ToJson(const T& value)
    {
        SerializationInfo info;
        Surrogates::SurrogateSelector::EngineSelector().GetSurrogate<T>()->GetObjectData(value, info);
        return info.TakeMembers();
    }
    static T FromJson(const Json& json, std::string_view = {})
    {
        return Surrogates::SurrogateSelector::EngineSelector().GetSurrogate<T>()->SetObjectData(
            T{}, SerializationInfo(json));
    }
};

namespace CodecNames {
inline constexpr char Color[] = "Color";
inline constexpr char Quaternion[] = "Quaternion";
inline constexpr char Vector2[] = "Vector2";
inline constexpr char Vector2Int[] = "Vector2Int";
inline constexpr char Vector3[] = "Vector3";
inline constexpr char Vector3Int[] = "Vector3Int";
inline constexpr char Vector4[] = "Vector4";
} // namespace CodecNames

template <> struct ValueCodec<Engine::Color> : SurrogateCodec<Engine::Color, CodecNames::Color> {
};
template <> struct ValueCodec<Engine::Quaternion> : SurrogateCodec<Engine::Quaternion, CodecNames::Quaternion> {
};
template <> struct ValueCodec<Engine::Vector2> : SurrogateCodec<Engine::Vector2, CodecNames::Vector2> {
};
template <> struct ValueCodec<Engine::Vector2Int> : SurrogateCodec<Engine::Vector2Int, CodecNames::Vector2Int> {
};
template <> struct ValueCodec<Engine::Vector3> : SurrogateCodec<Engine::Vector3, CodecNames::Vector3> {
};
template <> struct ValueCodec<Engine::Vector3Int> : SurrogateCodec<Engine::Vector3Int, CodecNames::Vector3Int> {
};
template <> struct ValueCodec<Engine::Vector4> : SurrogateCodec<Engine::Vector4, CodecNames::Vector4> {
};

template <class T> UntypedValue Box(const T& value)
{
    return {ValueCodec<T>::TypeName(), ValueCodec<T>::ToJson(value)};
}

/// Whether `name` is a type the readers may decode: a codec's own, or a registered class or enum.
bool IsKnownTypeName(std::string_view name);

} // namespace Keelhart::Modules::Utils::Serialization
