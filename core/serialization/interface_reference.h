// interface_reference.h: a designer-set object reference handed out as one of its interfaces.
//
//   InterfaceReference<IRegisteredEvent<Void>> _event;          // any engine object
//   InterfaceReference<ISoundLibrary, DataAsset> _library;       // only data assets
//   if (IRegisteredEvent<Void>* e = _event.Value()) e->Invoke({});
//
// - The reference stores one weak Ref to a UObject. Value() is that object seen as TInterface, or
//   null when nothing is stored, the object has been destroyed, or it does not implement TInterface.
// - Writing through SetValue stores the interface's object when it is a UObject, else nothing.
// - In data it is one field holding the reference: {"_underlyingValue": {"$ref": 4}}.
// Sections: InterfaceReference, codec
#pragma once

#include "engine/object.h"
#include "engine/serialization/field_codec.h"

#include <type_traits>

namespace Keelhart::Modules::Utils::Serialization::Interfaces::Runtime {

template <class TInterface, class UObject = ::Engine::Object> class InterfaceReference {
    static_assert(std::is_base_of_v<::Engine::Object, UObject>, "UObject must be an engine object type");
    static_assert(std::is_polymorphic_v<TInterface>, "TInterface must be a polymorphic (interface) type");

public:
    InterfaceReference() = default;
    InterfaceReference(std::nullptr_t) {}
    /// From a UObject (stored as is) or from a TInterface (stored when it is also a UObject).
    template <class P>
    requires(std::is_convertible_v<P*, UObject*> || std::is_convertible_v<P*, TInterface*>)
        InterfaceReference(P* target)
    {
        if constexpr (std::is_convertible_v<P*, UObject*>)
            _underlyingValue = ::Engine::Ref<UObject>(static_cast<UObject*>(target));
        else
            SetValue(target);
    }
    InterfaceReference(::Engine::Ref<UObject> target) : _underlyingValue(std::move(target)) {}

    /// The stored object as TInterface; null when missing, destroyed or not implementing it.
    TInterface* Value() const
    {
        UObject* object = _underlyingValue.Get();
        return object ? dynamic_cast<TInterface*>(object) : nullptr;
    }
    /// Stores `value`'s object when it is a UObject; otherwise (also for null) stores nothing.
    void SetValue(TInterface* value)
    {
        UObject* object = value ? dynamic_cast<UObject*>(value) : nullptr;
        _underlyingValue = ::Engine::Ref<UObject>(object);
    }

    /// The stored reference itself, without any test (it reads absent once the object is destroyed).
    const ::Engine::Ref<UObject>& GetUnderlyingValue() const { return _underlyingValue; }
    void SetUnderlyingValue(::Engine::Ref<UObject> value) { _underlyingValue = std::move(value); }

    operator TInterface*() const { return Value(); }

private:
    ::Engine::Ref<UObject> _underlyingValue;
};

} // namespace Keelhart::Modules::Utils::Serialization::Interfaces::Runtime

namespace Engine {

template <class TInterface, class UObject>
struct FieldCodec<
    Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<TInterface, UObject>> {
    using Reference =
        Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<TInterface, UObject>;
    static constexpr FieldKind Kind = FieldKind::Record;
    static constexpr const char* FieldName = "_underlyingValue";

    static Json Write(const Reference& value, WriteContext& context)
    {
        Json out = Json::object();
        out[FieldName] = FieldCodec<Ref<UObject>>::Write(value.GetUnderlyingValue(), context);
        return out;
    }
    static void Read(Reference& value, const Json& json, ReadContext& context)
    {
        if (!json.is_object()) {
            context.WrongKind("an object with \"_underlyingValue\"", json);
            return;
        }
        auto it = json.find(FieldName);
        if (it == json.end()) return;
        ReadContext::FieldScope scope(context, FieldName);
        Ref<UObject> target;
        FieldCodec<Ref<UObject>>::Read(target, *it, context);
        value.SetUnderlyingValue(std::move(target));
    }
};

} // namespace Engine
