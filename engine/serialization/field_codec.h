// field_codec.h: how one C++ value type reads and writes JSON.
//
//   bool                    true / false
//   integers                whole numbers (a float with a whole value is accepted)
//   float, double           numbers; floats are written in their shortest exact form
//   std::string             text
//   enums                   the member name; an undeclared value as its decimal text ("17")
//   Vector2/3/4, ints       [x, y(, z(, w))]
//   Quaternion              [x, y, z, w]
//   Color                   [r, g, b, a]
//   AnimationCurve          {"keys": [[t, v], ...] or [{"time", "value", "inTangent", "outTangent"}], wraps}
//   std::vector<E>          a list
//   std::optional<V>        null, or V's form
//   registered records      an object of their fields (only present fields are read)
//   unique_ptr/shared_ptr   a polymorphic record: {"$type": "Full.Name", ...fields}, or null
//   Ref<T>                  a reference (serial_context.h)
// Anything else is treated as a registered record and reported when it is not.
// Sections: FieldKind, one FieldCodec per value type, record hooks
#pragma once

#include "engine/animation/curve.h"
#include "engine/math.h"
#include "engine/serialization/serial_context.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

class TypeInfo;

enum class FieldKind { Bool, Int, Float, Text, Enum, Vector, Color, List, Record, Polymorphic, Reference, Callback };

namespace Detail {
// Implemented in serializer.cpp.
Json WriteRecordOf(std::type_index type, const void* self, WriteContext& context);
void ReadRecordOf(std::type_index type, void* self, const Json& value, ReadContext& context);
/// The dynamic record behind a polymorphic pointer: {"$type", fields}.
Json WritePolymorphic(std::type_index dynamicType, const void* mostDerived, WriteContext& context);
/// Creates the record named by "$type" (or `staticType` when absent), reads its fields and returns it
/// cast to `staticType`; the caller owns it. Null for null or on error.
void* CreatePolymorphic(std::type_index staticType, const Json& value, ReadContext& context);
Json WriteEnum(std::type_index type, int64_t value, WriteContext& context);
bool ReadEnum(std::type_index type, const Json& value, int64_t& out, ReadContext& context);
/// Finite values as numbers; infinities and NaN as the texts "Infinity", "-Infinity", "NaN".
Json WriteFloat(float value);
/// True (with the value) for the three texts WriteFloat writes for non-finite values.
bool ReadNonFinite(const Json& value, double& out);
bool ReadInteger(const Json& value, int64_t min, int64_t max, int64_t& out, ReadContext& context);
/// A number that fits a float; a larger one is an error naming the value.
bool ReadFloat(const Json& value, float& out, ReadContext& context);
bool ReadFloats(const Json& value, float* out, int count, std::string_view expected, ReadContext& context);
bool ReadInts(const Json& value, int* out, int count, std::string_view expected, ReadContext& context);
} // namespace Detail

/// Primary template: a registered record held by value.
template <class M> struct FieldCodec {
    static constexpr FieldKind Kind = FieldKind::Record;
    static Json Write(const M& value, WriteContext& context)
    {
        return Detail::WriteRecordOf(typeid(M), &value, context);
    }
    static void Read(M& value, const Json& json, ReadContext& context)
    {
        Detail::ReadRecordOf(typeid(M), &value, json, context);
    }
};

template <> struct FieldCodec<bool> {
    static constexpr FieldKind Kind = FieldKind::Bool;
    static Json Write(bool value, WriteContext&) { return value; }
    static void Read(bool& value, const Json& json, ReadContext& context)
    {
        if (json.is_boolean())
            value = json.get<bool>();
        else
            context.WrongKind("true or false", json);
    }
};

template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct FieldCodec<M> {
    static constexpr FieldKind Kind = FieldKind::Int;
    static Json Write(M value, WriteContext&) { return value; }
    static void Read(M& value, const Json& json, ReadContext& context)
    {
        using Limits = std::numeric_limits<M>;
        int64_t min = static_cast<int64_t>(Limits::min());
        int64_t max = INT64_MAX;
        if constexpr (!(std::is_unsigned_v<M> && sizeof(M) >= sizeof(int64_t)))
            max = static_cast<int64_t>(Limits::max());
        int64_t out = 0;
        if (Detail::ReadInteger(json, min, max, out, context)) value = static_cast<M>(out);
    }
};

template <class M>
requires std::is_floating_point_v<M>
struct FieldCodec<M> {
    static constexpr FieldKind Kind = FieldKind::Float;
    static Json Write(M value, WriteContext&)
    {
        if constexpr (std::is_same_v<M, float>)
            return Detail::WriteFloat(value);
        else
            return std::isfinite(value) ? Json(static_cast<double>(value))
                                        : Detail::WriteFloat(static_cast<float>(value));
    }
    static void Read(M& value, const Json& json, ReadContext& context)
    {
        double number = 0.0;
        if (Detail::ReadNonFinite(json, number)) {
            value = static_cast<M>(number);
        } else if constexpr (std::is_same_v<M, float>) {
            Detail::ReadFloat(json, value, context);
        } else if (json.is_number()) {
            value = static_cast<M>(json.get<double>());
        } else {
            context.WrongKind("a number", json);
        }
    }
};

template <> struct FieldCodec<std::string> {
    static constexpr FieldKind Kind = FieldKind::Text;
    static Json Write(const std::string& value, WriteContext&) { return value; }
    static void Read(std::string& value, const Json& json, ReadContext& context)
    {
        if (json.is_string())
            value = json.get<std::string>();
        else
            context.WrongKind("text", json);
    }
};

template <class M>
requires std::is_enum_v<M>
struct FieldCodec<M> {
    static constexpr FieldKind Kind = FieldKind::Enum;
    static Json Write(M value, WriteContext& context)
    {
        return Detail::WriteEnum(typeid(M), static_cast<int64_t>(value), context);
    }
    static void Read(M& value, const Json& json, ReadContext& context)
    {
        using Underlying = std::underlying_type_t<M>;
        int64_t out = 0;
        if (!Detail::ReadEnum(typeid(M), json, out, context)) return;
        // A number beyond the enum's storage would wrap into another member.
        if (out < static_cast<int64_t>(std::numeric_limits<Underlying>::min()) ||
            (sizeof(Underlying) < sizeof(int64_t) &&
             out > static_cast<int64_t>(std::numeric_limits<Underlying>::max()))) {
            context.Error("the value " + json.dump() + " is out of range");
            return;
        }
        value = static_cast<M>(out);
    }
};

template <glm::length_t N>
requires(N >= 2 && N <= 4) struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static constexpr FieldKind Kind = FieldKind::Vector;
    static Json Write(const V& value, WriteContext&)
    {
        Json out = Json::array();
        for (glm::length_t i = 0; i < N; ++i)
            out.push_back(Detail::WriteFloat(value[i]));
        return out;
    }
    static void Read(V& value, const Json& json, ReadContext& context)
    {
        float parts[N];
        if (Detail::ReadFloats(json, parts, N, "a list of numbers", context))
            for (glm::length_t i = 0; i < N; ++i)
                value[i] = parts[i];
    }
};

template <glm::length_t N>
requires(N >= 2 && N <= 4) struct FieldCodec<glm::vec<N, int, glm::defaultp>> {
    using V = glm::vec<N, int, glm::defaultp>;
    static constexpr FieldKind Kind = FieldKind::Vector;
    static Json Write(const V& value, WriteContext&)
    {
        Json out = Json::array();
        for (glm::length_t i = 0; i < N; ++i)
            out.push_back(value[i]);
        return out;
    }
    static void Read(V& value, const Json& json, ReadContext& context)
    {
        int parts[N];
        if (Detail::ReadInts(json, parts, N, "a list of whole numbers", context))
            for (glm::length_t i = 0; i < N; ++i)
                value[i] = parts[i];
    }
};

template <> struct FieldCodec<Quaternion> {
    static constexpr FieldKind Kind = FieldKind::Vector;
    static Json Write(const Quaternion& q, WriteContext&)
    {
        return Json::array(
            {Detail::WriteFloat(q.x), Detail::WriteFloat(q.y), Detail::WriteFloat(q.z), Detail::WriteFloat(q.w)});
    }
    static void Read(Quaternion& q, const Json& json, ReadContext& context)
    {
        float p[4];
        if (Detail::ReadFloats(json, p, 4, "[x, y, z, w]", context)) q = Quaternion(p[3], p[0], p[1], p[2]);
    }
};

template <> struct FieldCodec<Color> {
    static constexpr FieldKind Kind = FieldKind::Color;
    static Json Write(const Color& c, WriteContext&)
    {
        return Json::array(
            {Detail::WriteFloat(c.r), Detail::WriteFloat(c.g), Detail::WriteFloat(c.b), Detail::WriteFloat(c.a)});
    }
    static void Read(Color& c, const Json& json, ReadContext& context)
    {
        float p[4];
        if (Detail::ReadFloats(json, p, 4, "[r, g, b, a]", context)) c = Color(p[0], p[1], p[2], p[3]);
    }
};

template <> struct FieldCodec<AnimationCurve> {
    static constexpr FieldKind Kind = FieldKind::Record;
    static Json Write(const AnimationCurve& curve, WriteContext&) { return curve.ToJson(); }
    static void Read(AnimationCurve& curve, const Json& json, ReadContext& context)
    {
        std::string error;
        if (!AnimationCurve::FromJson(nlohmann::json(json), curve, &error)) context.Error(error);
    }
};

template <class V> struct FieldCodec<std::optional<V>> {
    static constexpr FieldKind Kind = FieldCodec<V>::Kind;
    static Json Write(const std::optional<V>& value, WriteContext& context)
    {
        return value ? FieldCodec<V>::Write(*value, context) : Json(nullptr);
    }
    static void Read(std::optional<V>& value, const Json& json, ReadContext& context)
    {
        if (json.is_null()) {
            value.reset();
            return;
        }
        V item = value.value_or(V{});
        int errors = context.errors;
        FieldCodec<V>::Read(item, json, context);
        if (context.errors == errors) value = std::move(item);
    }
};

template <class E> struct FieldCodec<std::vector<E>> {
    static constexpr FieldKind Kind = FieldKind::List;
    static Json Write(const std::vector<E>& list, WriteContext& context)
    {
        Json out = Json::array();
        for (const auto& item : list)
            out.push_back(FieldCodec<E>::Write(static_cast<const E&>(item), context));
        return out;
    }
    static void Read(std::vector<E>& list, const Json& json, ReadContext& context)
    {
        if (!json.is_array()) {
            context.WrongKind("a list", json);
            return;
        }
        int errors = context.errors;
        std::vector<E> result;
        result.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            ReadContext::FieldScope scope(context, "[" + std::to_string(i) + "]");
            E item{};
            FieldCodec<E>::Read(item, json[i], context);
            result.push_back(std::move(item));
        }
        // One broken item keeps the whole list as it was.
        if (context.errors == errors) list = std::move(result);
    }
};

namespace Detail {
/// Owned polymorphic records (unique_ptr, shared_ptr): written with their dynamic type's "$type".
template <class P, class B> struct OwnedRecordCodec {
    static constexpr FieldKind Kind = FieldKind::Polymorphic;
    static Json Write(const P& value, WriteContext& context)
    {
        if (!value) return nullptr;
        if constexpr (std::is_polymorphic_v<B>)
            return WritePolymorphic(typeid(*value), dynamic_cast<const void*>(value.get()), context);
        else
            return WritePolymorphic(typeid(B), value.get(), context);
    }
    static void Read(P& value, const Json& json, ReadContext& context)
    {
        int errors = context.errors;
        std::unique_ptr<B> created(static_cast<B*>(CreatePolymorphic(typeid(B), json, context)));
        // An unknown or unrelated "$type", or a broken field inside, keeps the record as it was.
        if (context.errors == errors) value = P(std::move(created));
    }
};
} // namespace Detail

template <class B> struct FieldCodec<std::unique_ptr<B>> : Detail::OwnedRecordCodec<std::unique_ptr<B>, B> {
};
template <class B> struct FieldCodec<std::shared_ptr<B>> : Detail::OwnedRecordCodec<std::shared_ptr<B>, B> {
};

template <class T> struct FieldCodec<Ref<T>> {
    static constexpr FieldKind Kind = FieldKind::Reference;
    static Json Write(const Ref<T>& ref, WriteContext& context) { return context.WriteReference(ref.Get()); }
    static void Read(Ref<T>& ref, const Json& json, ReadContext& context)
    {
        int errors = context.errors;
        Object* object = context.ReadReference(json);
        if (context.errors != errors) return; // malformed, dangling or missing: kept as it was
        if (object == nullptr) {
            ref.Reset();
            return;
        }
        T* typed = dynamic_cast<T*>(object);
        if (typed == nullptr) {
            std::string expected = "Object";
            if constexpr (requires { T::StaticTypeName(); }) expected = T::StaticTypeName();
            context.Error("expects a reference to a " + expected + ", got a " + std::string(object->GetTypeName()));
            return;
        }
        ref = Ref<T>(typed);
    }
};

} // namespace Engine
