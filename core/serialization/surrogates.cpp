/*
 * Copies the fields of engine vectors, colours and rotations into a SerializationInfo under fixed
 * member names, and reads them back from one. The two directions are paired by hand: the strings
 * used by GetObjectData must be the ones SetObjectData asks for, and renaming one makes data
 * stored earlier unreadable. The surrogates hold no state, so a single shared selector, built on
 * first use, serves the value codecs. They look a surrogate up by its C++ type and call it through
 * the SerializationSurrogate interface.
 */
#include "core/serialization/surrogates.h"

namespace Keelhart::Modules::Utils::Serialization::Surrogates {

void ColorSerializationSurrogate::GetObjectData(const Engine::Color& obj, SerializationInfo& info) const
{
    info.AddValue("r", obj.r);
    info.AddValue("g", obj.g);
    info.AddValue("b", obj.b);
    info.AddValue("a", obj.a);
}

// `obj` arrives by value, so its fields are overwritten in a private copy. When a member is bad
// and a getter throws, the half-filled copy is dropped and the caller's value is unchanged. The
// other SetObjectData methods work the same way.
Engine::Color ColorSerializationSurrogate::SetObjectData(Engine::Color obj, const SerializationInfo& info) const
{
    obj.r = info.GetSingle("r");
    obj.g = info.GetSingle("g");
    obj.b = info.GetSingle("b");
    obj.a = info.GetSingle("a");
    return obj;
}

void QuaternionSerializationSurrogate::GetObjectData(const Engine::Quaternion& obj, SerializationInfo& info) const
{
    info.AddValue("x", obj.x);
    info.AddValue("y", obj.y);
    info.AddValue("z", obj.z);
    info.AddValue("w", obj.w);
}

Engine::Quaternion QuaternionSerializationSurrogate::SetObjectData(Engine::Quaternion obj,
                                                                   const SerializationInfo& info) const
{
    // The four components are restored as stored, with no normalising, so a rotation comes back
    // with the length it was saved with.
    obj.x = info.GetSingle("x");
    obj.y = info.GetSingle("y");
    obj.z = info.GetSingle("z");
    obj.w = info.GetSingle("w");
    return obj;
}

void Vector2SerializationSurrogate::GetObjectData(const Engine::Vector2& obj, SerializationInfo& info) const
{
    info.AddValue("x", obj.x);
    info.AddValue("y", obj.y);
}

Engine::Vector2 Vector2SerializationSurrogate::SetObjectData(Engine::Vector2 obj, const SerializationInfo& info) const
{
    obj.x = info.GetSingle("x");
    obj.y = info.GetSingle("y");
    return obj;
}

void Vector2IntSerializationSurrogate::GetObjectData(const Engine::Vector2Int& obj, SerializationInfo& info) const
{
    info.AddValue("x", obj.x);
    info.AddValue("y", obj.y);
}

Engine::Vector2Int Vector2IntSerializationSurrogate::SetObjectData(Engine::Vector2Int obj,
                                                                   const SerializationInfo& info) const
{
    // Integer vectors go through GetInt32 rather than GetSingle, because a float cannot hold all
    // 32-bit integers: 16777217 would come back as 16777216.
    obj.x = info.GetInt32("x");
    obj.y = info.GetInt32("y");
    return obj;
}

void Vector3SerializationSurrogate::GetObjectData(const Engine::Vector3& obj, SerializationInfo& info) const
{
    info.AddValue("x", obj.x);
    info.AddValue("y", obj.y);
    info.AddValue("z", obj.z);
}

Engine::Vector3 Vector3SerializationSurrogate::SetObjectData(Engine::Vector3 obj, const SerializationInfo& info) const
{
    obj.x = info.GetSingle("x");
    obj.y = info.GetSingle("y");
    obj.z = info.GetSingle("z");
    return obj;
}

void Vector3IntSerializationSurrogate::GetObjectData(const Engine::Vector3Int& obj, SerializationInfo& info) const
{
    info.AddValue("x", obj.x);
    info.AddValue("y", obj.y);
    info.AddValue("z", obj.z);
}

Engine::Vector3Int Vector3IntSerializationSurrogate::SetObjectData(Engine::Vector3Int obj,
                                                                   const SerializationInfo& info) const
{
    obj.x = info.GetInt32("x");
    obj.y = info.GetInt32("y");
    obj.z = info.GetInt32("z");
    return obj;
}

void Vector4SerializationSurrogate::GetObjectData(const Engine::Vector4& obj, SerializationInfo& info) const
{
    info.AddValue("x", obj.x);
    info.AddValue("y", obj.y);
    info.AddValue("z", obj.z);
    info.AddValue("w", obj.w);
}

Engine::Vector4 Vector4SerializationSurrogate::SetObjectData(Engine::Vector4 obj, const SerializationInfo& info) const
{
    obj.x = info.GetSingle("x");
    obj.y = info.GetSingle("y");
    obj.z = info.GetSingle("z");
    obj.w = info.GetSingle("w");
    return obj;
}

const SurrogateSelector& SurrogateSelector::EngineSelector()
{
    // A function-local static is initialised once even when several threads arrive together, and
    // the const result is not changed afterwards. The lambda lets the selector be filled before it
    // becomes const.
    static const SurrogateSelector selector = [] {
        SurrogateSelector filled;
        SurrogateSelectorExtension::AddAllEngineSurrogate(filled);
        return filled;
    }();
    return selector;
}

// SurrogateCodec uses the result of GetSurrogate without a null check, so a type given such a
// codec must also be registered here. Registering a type again replaces its earlier surrogate.
void SurrogateSelectorExtension::AddAllEngineSurrogate(SurrogateSelector& selector)
{
    // The type argument is spelled out because it cannot be deduced from a shared_ptr to the
    // derived surrogate; once it is given, the pointer converts implicitly.
    selector.AddSurrogate<Engine::Color>(std::make_shared<ColorSerializationSurrogate>());
    selector.AddSurrogate<Engine::Quaternion>(std::make_shared<QuaternionSerializationSurrogate>());
    selector.AddSurrogate<Engine::Vector2Int>(std::make_shared<Vector2IntSerializationSurrogate>());
    selector.AddSurrogate<Engine::Vector2>(std::make_shared<Vector2SerializationSurrogate>());
    selector.AddSurrogate<Engine::Vector3Int>(std::make_shared<Vector3IntSerializationSurrogate>());
    selector.AddSurrogate<Engine::Vector3>(std::make_shared<Vector3SerializationSurrogate>());
    selector.AddSurrogate<Engine::Vector4>(std::make_shared<Vector4SerializationSurrogate>());
}

} // namespace Keelhart::Modules::Utils::Serialization::Surrogates
