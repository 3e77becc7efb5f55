// surrogates.h: how engine value types are stored by the serializers, member by member.
//
//   Surrogate                            type         members, in write order
//   ColorSerializationSurrogate          Color        "r", "g", "b", "a"
//   QuaternionSerializationSurrogate     Quaternion   "x", "y", "z", "w"
//   Vector2SerializationSurrogate        Vector2      "x", "y"
//   Vector2IntSerializationSurrogate     Vector2Int   "x", "y"    (integers)
//   Vector3SerializationSurrogate        Vector3      "x", "y", "z"
//   Vector3IntSerializationSurrogate     Vector3Int   "x", "y", "z" (integers)
//   Vector4SerializationSurrogate        Vector4      "x", "y", "z", "w"
// A SurrogateSelector maps types to their surrogate; AddAllEngineSurrogate fills one with the table.
#pragma once

#include "core/serialization/serialization_info.h"
#include "engine/math.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Keelhart::Modules::Utils::Serialization::Surrogates {

class ISerializationSurrogate {
public:
    virtual ~ISerializationSurrogate() = default;
};

template <class T> class SerializationSurrogate : public ISerializationSurrogate {
public:
    /// Adds the members of `obj` to `info`.
    virtual void GetObjectData(const T& obj, SerializationInfo& info) const = 0;
    /// Reads the members back into `obj` and returns it; throws SerializationError on a bad member.
    virtual T SetObjectData(T obj, const SerializationInfo& info) const = 0;
};

class ColorSerializationSurrogate final : public SerializationSurrogate<Engine::Color> {
public:
    void GetObjectData(const Engine::Color& obj, SerializationInfo& info) const override;
    Engine::Color SetObjectData(Engine::Color obj, const SerializationInfo& info) const override;
};

class QuaternionSerializationSurrogate final : public SerializationSurrogate<Engine::Quaternion> {
public:
    void GetObjectData(const Engine::Quaternion& obj, SerializationInfo& info) const override;
    Engine::Quaternion SetObjectData(Engine::Quaternion obj, const SerializationInfo& info) const override;
};

class Vector2SerializationSurrogate final : public SerializationSurrogate<Engine::Vector2> {
public:
    void GetObjectData(const Engine::Vector2& obj, SerializationInfo& info) const override;
    Engine::Vector2 SetObjectData(Engine::Vector2 obj, const SerializationInfo& info) const override;
};

class Vector2IntSerializationSurrogate final : public SerializationSurrogate<Engine::Vector2Int> {
public:
    void GetObjectData(const Engine::Vector2Int& obj, SerializationInfo& info) const override;
    Engine::Vector2Int SetObjectData(Engine::Vector2Int obj, const SerializationInfo& info) const override;
};

class Vector3SerializationSurrogate final : public SerializationSurrogate<Engine::Vector3> {
public:
    void GetObjectData(const Engine::Vector3& obj, SerializationInfo& info) const override;
    Engine::Vector3 SetObjectData(Engine::Vector3 obj, const SerializationInfo& info) const override;
};

class Vector3IntSerializationSurrogate final : public SerializationSurrogate<Engine::Vector3Int> {
public:
    void GetObjectData(const Engine::Vector3Int& obj, SerializationInfo& info) const override;
    Engine::Vector3Int SetObjectData(Engine::Vector3Int obj, const SerializationInfo& info) const override;
};

class Vector4SerializationSurrogate final : public SerializationSurrogate<Engine::Vector4> {
public:
    void GetObjectData(const Engine::Vector4& obj, SerializationInfo& info) const override;
    Engine::Vector4 SetObjectData(Engine::Vector4 obj, const SerializationInfo& info) const override;
};

class SurrogateSelector {
public:
    template <class T> void AddSurrogate(std::shared_ptr<const SerializationSurrogate<T>> surrogate)
    {
        surrogates[std::type_index(typeid(T))] = std::move(surrogate);
    }
    /// The surrogate for T, or null.
    template <class T> const SerializationSurrogate<T>* GetSurrogate() const
    {
        auto found = surrogates.find(std::type_index(typeid(T)));
        return found != surrogates.end() ? static_cast<const SerializationSurrogate<T>*>(found->second.get()) : nullptr;
    }

    /// The selector every serializer uses: filled once with the engine surrogates.
    static const SurrogateSelector& EngineSelector();

private:
    std::unordered_map<std::type_index, std::shared_ptr<const ISerializationSurrogate>> surrogates;
};

namespace SurrogateSelectorExtension {
/// Registers colour, rotation, 2-integer, 2-float, 3-integer, 3-float and 4-float, in that order.
void AddAllEngineSurrogate(SurrogateSelector& selector);
} // namespace SurrogateSelectorExtension

} // namespace Keelhart::Modules::Utils::Serialization::Surrogates
