// type_registry.h: what the engine knows about the game's classes and enums.
//
// Per class: short and dotted full name, direct bases, factory, serialised fields in declaration
// order (bases' fields come first), bindable methods and descriptive attributes. Per enum: its
// member names. The serialiser, templates, scenes, designer-bound calls and the console read it.
//
//   void RigidBody::Bind(TypeBuilder<RigidBody>& type)
//   {
//       type.Property("mass", &RigidBody::GetMass, &RigidBody::SetMass).Range(0.0f, 1.0e6f);
//       type.Field("_drag", &RigidBody::_drag);
//       type.Method("WakeUp", &RigidBody::WakeUp);
//   }
//   registry.Register<RigidBody>("Keelhart.Physics.RigidBody");   // bases found, Bind called
//   registry.Enum<Team>("Keelhart.Tidewall.Runtime.Team");   // Team declared with ENG_ENUM
//
// - Each layer registers from one explicit function, in declaration order: GetTypes() is that order.
// - Register<T> links T to its nearest registered ancestor through ENG_OBJECT's `Base`, calls
//   T::Bind when it exists, and gives concrete default-constructible classes a factory.
// - Registering a class again rebuilds it in place (same position), so registration may run twice.
// - Enum names: the member name is the key; an undeclared value is its decimal text. Declare enums
//   with ENG_ENUM (enum_table.h) so one list gives the names and the values; Enum<E> reads it.
// Sections: TypeAttribute, FieldInfo, MethodInfo, TypeInfo, EnumInfo, TypeRegistry, builders
#pragma once

#include "engine/object.h"
#include "engine/serialization/field_codec.h"
#include "engine/types/enum_table.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class TypeRegistry;
template <class T> class TypeBuilder;

/// Descriptive metadata attached to a class (authoring tools read it).
class TypeAttribute {
public:
    virtual ~TypeAttribute() = default;
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Record;
    std::type_index valueType = typeid(void);
    const class TypeInfo* owner = nullptr; ///< the class that declares it
    bool written = true;                   ///< false: read from data but never written (aliases)
    bool hasRange = false;
    float min = 0.0f, max = 0.0f;
    std::string tooltip;
    /// `self` points at the declaring class.
    std::function<Json(const void* self, WriteContext&)> write;
    std::function<void(void* self, const Json&, ReadContext&)> read;
};

/// A method designers can bind (buttons, triggers, animation hooks). One optional argument.
struct MethodInfo {
    std::string name;
    const class TypeInfo* owner = nullptr;       ///< the class that declares it
    std::type_index argumentType = typeid(void); ///< typeid(void) for none
    FieldKind argumentKind = FieldKind::Record;
    bool objectArgument = false; ///< the argument is a reference to an Object
    /// Calls with the stored argument: `argument` for values, `object` for references.
    std::function<void(void* self, const Json& argument, Object* object)> invoke;
    /// Calls with a raised value of `type`; false when the method takes no such argument.
    std::function<bool(void* self, const void* value, std::type_index type)> invokeWith;
};

class TypeInfo {
public:
    struct BaseLink {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };

    const std::string& GetName() const { return name; } ///< "WaveConfig"
    const std::string& GetFullName() const
    {
        return fullName;
    } ///< "Keelhart.Tidewall.Runtime.Configurations.WaveConfig"
    std::type_index GetCppType() const { return cppType; }
    int GetIndex() const { return index; } ///< registration order
    const std::vector<BaseLink>& GetBases() const { return bases; }

    /// True for this type and every type that derives from it.
    bool IsA(const TypeInfo& other) const;
    /// True when this type derives from `other`, directly or not (not for itself).
    bool IsSubclassOf(const TypeInfo& other) const { return this != &other && IsA(other); }
    bool IsAbstract() const { return create == nullptr; }
    bool IsObject() const { return asObject != nullptr; }

    /// Own fields in declaration order.
    const std::vector<FieldInfo>& GetOwnFields() const { return fields; }
    /// Every field, bases first.
    std::vector<const FieldInfo*> GetFields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const std::vector<MethodInfo>& GetOwnMethods() const { return methods; }
    /// This type's method, else the nearest base's.
    const MethodInfo* FindMethod(std::string_view methodName) const;

    template <class A> const A* GetAttribute() const
    {
        for (const auto& attribute : attributes)
            if (auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        return nullptr;
    }
    const std::vector<std::shared_ptr<const TypeAttribute>>& GetAttributes() const { return attributes; }

    /// Converts a pointer to this type into a pointer to the ancestor `target`; null when unrelated.
    void* CastTo(void* self, const TypeInfo& target) const;
    const void* CastTo(const void* self, const TypeInfo& target) const
    {
        return CastTo(const_cast<void*>(self), target);
    }

    /// A new default instance; null for abstract types. The caller owns it (see Destroy).
    void* Create() const { return create ? create() : nullptr; }
    void Destroy(void* self) const
    {
        if (self != nullptr) destroy(self);
    }
    /// A new instance as `B` (an ancestor); null when abstract or unrelated.
    template <class B> std::unique_ptr<B> CreateAs(const TypeRegistry& registry) const;
    /// A new instance of an Object-derived type; null otherwise.
    std::unique_ptr<Object> CreateObject() const;
    /// `self` (pointing at this type) as an Object; null for non-Object types.
    Object* AsObject(void* self) const { return asObject ? asObject(self) : nullptr; }

private:
    friend class TypeRegistry;
    template <class T> friend class TypeBuilder;

    void Clear();

    std::string name;
    std::string fullName;
    std::type_index cppType = typeid(void);
    int index = 0;
    std::vector<BaseLink> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::shared_ptr<const TypeAttribute>> attributes;
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    Object* (*asObject)(void*) = nullptr;
};

class EnumInfo {
public:
    struct Member {
        std::string name;
        int64_t value;
    };

    const std::string& GetName() const { return name; }
    const std::string& GetFullName() const { return fullName; }
    const std::vector<Member>& GetMembers() const { return members; }
    /// The first declared member with this value, else the value's decimal text.
    std::string GetMemberName(int64_t value) const;
    /// A member name or decimal text; false when it is neither.
    bool Parse(std::string_view text, int64_t& out) const;
    bool IsDeclared(int64_t value) const;

private:
    friend class TypeRegistry;
    template <class E> friend class EnumBuilder;

    std::string name;
    std::string fullName;
    std::type_index cppType = typeid(void);
    std::vector<Member> members;
};

template <class E> class EnumBuilder {
public:
    explicit EnumBuilder(EnumInfo& target) : info(target) {}
    /// One member of an enum declared without a table (prefer ENG_ENUM, enum_table.h).
    EnumBuilder& Value(std::string memberName, E value)
    {
        static_assert(!EnumWithTable<E>, "this enum's members come from its ENG_ENUM list");
        info.members.push_back({std::move(memberName), static_cast<int64_t>(value)});
        return *this;
    }

private:
    EnumInfo& info;
};

class TypeRegistry {
public:
    /// The registry the game registers into and the engine reads by default.
    static TypeRegistry& Main();

    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// Registers (or rebuilds) T with its ancestors and its Bind function; see the header comment.
    template <class T> TypeBuilder<T> Register(std::string fullName);
    /// Registers (or rebuilds) T bare: no bases, no Bind call. Records and interfaces use this.
    template <class T> TypeBuilder<T> Class(std::string fullName);
    /// Registers (or rebuilds) an enum: its members come from its ENG_ENUM table (or, for an enum
    /// declared without one, from Value calls in declaration order).
    template <class E> EnumBuilder<E> Enum(std::string fullName);

    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Find() const { return Find(typeid(T)); }
    /// The registered class of an object's dynamic type; null when that exact class is not registered.
    const TypeInfo* FindOf(const Object& object) const { return Find(typeid(object)); }
    /// By full name, or by short name when exactly one type has it.
    const TypeInfo* FindByName(std::string_view name) const;
    /// Every class in registration order.
    const std::vector<const TypeInfo*>& GetTypes() const { return order; }

    const EnumInfo* FindEnum(std::type_index type) const;
    template <class E> const EnumInfo* FindEnum() const { return FindEnum(typeid(E)); }
    const EnumInfo* FindEnumByName(std::string_view name) const;

    /// The member name of an enum value (decimal text when undeclared). An unregistered enum gives
    /// decimal text too, and an error the first time.
    template <class E>
    requires std::is_enum_v<E> std::string EnumName(E value)
    const { return EnumNameOf(typeid(E), static_cast<int64_t>(value)); }
    std::string EnumNameOf(std::type_index type, int64_t value) const;

private:
    TypeInfo& Slot(std::type_index type, std::string fullName);

    std::deque<TypeInfo> types;
    std::vector<const TypeInfo*> order;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::deque<EnumInfo> enums;
    std::unordered_map<std::type_index, EnumInfo*> enumsByType;
    mutable std::vector<std::type_index> reportedEnums;
};

/// Shorthand for TypeRegistry::Main().EnumName(value).
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value)
{
    return TypeRegistry::Main().EnumName(value);
}

namespace Detail {
/// A C++ type's readable name ("Keelhart::Test::Reward"), for messages.
std::string CppTypeName(std::type_index type);
void ReportUnregisteredBase(const TypeInfo& type, std::type_index base);

template <class T> struct MemberClass;
template <class C, class M> struct MemberClass<M C::*> {
    using Class = C;
    using Value = M;
};

template <class F> struct MethodTraits;
template <class C> struct MethodTraits<void (C::*)()> {
    using Class = C;
    using Argument = void;
};
template <class C> struct MethodTraits<void (C::*)() noexcept> : MethodTraits<void (C::*)()> {
};
template <class C, class A> struct MethodTraits<void (C::*)(A)> {
    using Class = C;
    using Argument = A;
};
template <class C, class A> struct MethodTraits<void (C::*)(A) noexcept> : MethodTraits<void (C::*)(A)> {
};
// A method that returns a value binds too; the result is dropped (buttons bound to a query).
template <class R, class C> struct MethodTraits<R (C::*)()> : MethodTraits<void (C::*)()> {
};
template <class R, class C, class A> struct MethodTraits<R (C::*)(A)> : MethodTraits<void (C::*)(A)> {
};

template <class A> struct RefTarget {
    using Type = void;
};
template <class T> struct RefTarget<Ref<T>> {
    using Type = T;
};
template <class T> struct RefTarget<T*> {
    using Type = T;
};
} // namespace Detail

template <class T> class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& owner, TypeInfo& target) : registry(owner), info(target) {}

    TypeInfo& GetInfo() { return info; }

    /// Declares a direct base; it must be registered already (an error naming both classes if not).
    template <class B> TypeBuilder& Base()
    {
        static_assert(std::is_base_of_v<B, T>, "not a base of this type");
        const TypeInfo* base = registry.Find<B>();
        if (base == nullptr) {
            Detail::ReportUnregisteredBase(info, typeid(B));
            return *this;
        }
        info.bases.push_back({base, [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); }});
        return *this;
    }

    /// A serialised data member (of T or of a base of T).
    template <class C, class M> TypeBuilder& Field(std::string name, M C::*member)
    {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
        FieldInfo& field = AddField<M>(std::move(name));
        field.write = [member](const void* self, WriteContext& context) {
            return FieldCodec<M>::Write(static_cast<const T*>(self)->*member, context);
        };
        field.read = [member](void* self, const Json& value, ReadContext& context) {
            FieldCodec<M>::Read(static_cast<T*>(self)->*member, value, context);
        };
        return *this;
    }

    /// A serialised value reached through a getter and a setter (member functions or callables
    /// taking `const T&` and `T&, value`). Loading calls the setter, as gameplay code does.
    template <class G, class S> TypeBuilder& Property(std::string name, G getter, S setter)
    {
        using M = std::decay_t<std::invoke_result_t<G, const T&>>;
        FieldInfo& field = AddField<M>(std::move(name));
        field.write = [getter](const void* self, WriteContext& context) {
            return FieldCodec<M>::Write(std::invoke(getter, *static_cast<const T*>(self)), context);
        };
        field.read = [getter, setter](void* self, const Json& value, ReadContext& context) {
            T& object = *static_cast<T*>(self);
            M current = std::invoke(getter, std::as_const(object));
            int errors = context.errors;
            FieldCodec<M>::Read(current, value, context);
            if (context.errors == errors) std::invoke(setter, object, std::move(current));
        };
        return *this;
    }

    /// A bindable method: R() or R(A) with A a bool, number, text, enum or object reference; a
    /// returned value is dropped.
    template <class F> TypeBuilder& Method(std::string name, F method)
    {
        using Traits = Detail::MethodTraits<F>;
        using C = typename Traits::Class;
        using A = typename Traits::Argument;
        static_assert(std::is_base_of_v<C, T>, "the method belongs to another class");
        MethodInfo entry;
        entry.name = std::move(name);
        entry.owner = &info;
        if constexpr (std::is_void_v<A>) {
            entry.invoke = [method](void* self, const Json&, Object*) { (static_cast<T*>(self)->*method)(); };
            entry.invokeWith = [method](void* self, const void*, std::type_index) {
                (static_cast<T*>(self)->*method)();
                return true;
            };
        } else {
            using V = std::decay_t<A>;
            using Target = typename Detail::RefTarget<V>::Type;
            entry.argumentType = typeid(V);
            if constexpr (!std::is_void_v<Target>) {
                entry.objectArgument = true;
                entry.argumentKind = FieldKind::Reference;
                entry.invoke = [method](void* self, const Json&, Object* object) {
                    auto* typed = object ? dynamic_cast<Target*>(object) : nullptr;
                    (static_cast<T*>(self)->*method)(V(typed));
                };
            } else {
                entry.argumentKind = FieldCodec<V>::Kind;
                entry.invoke = [method](void* self, const Json& argument, Object*) {
                    V value{};
                    if (!argument.is_null()) {
                        ReadContext context("bound call argument");
                        FieldCodec<V>::Read(value, argument, context);
                    }
                    (static_cast<T*>(self)->*method)(value);
                };
            }
            entry.invokeWith = [method](void* self, const void* value, std::type_index type) {
                if (type != std::type_index(typeid(V))) return false;
                (static_cast<T*>(self)->*method)(*static_cast<const V*>(value));
                return true;
            };
        }
        info.methods.push_back(std::move(entry));
        return *this;
    }

    /// Attaches descriptive metadata: type.Attribute<ConfigAttribute>("App", 0).
    template <class A, class... Args> TypeBuilder& Attribute(Args&&... args)
    {
        info.attributes.push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }

    /// Removes the factory (abstract classes and interfaces have none anyway).
    TypeBuilder& Abstract()
    {
        info.create = nullptr;
        return *this;
    }

    // Modifiers of the field declared last.
    TypeBuilder& Range(float min, float max)
    {
        if (FieldInfo* field = Last()) {
            field->hasRange = true;
            field->min = min;
            field->max = max;
        }
        return *this;
    }
    TypeBuilder& Tooltip(std::string text)
    {
        if (FieldInfo* field = Last()) field->tooltip = std::move(text);
        return *this;
    }
    /// Read from data when present, never written (an alternative spelling of another field).
    TypeBuilder& LoadOnly()
    {
        if (FieldInfo* field = Last()) field->written = false;
        return *this;
    }

private:
    friend class TypeRegistry;

    template <class M> FieldInfo& AddField(std::string name)
    {
        FieldInfo& field = info.fields.emplace_back();
        field.name = std::move(name);
        field.kind = FieldCodec<M>::Kind;
        field.valueType = typeid(M);
        field.owner = &info;
        return field;
    }
    FieldInfo* Last() { return info.fields.empty() ? nullptr : &info.fields.back(); }

    // Walks ENG_OBJECT's Base chain up to the first registered class.
    template <class B> void LinkNearestBase()
    {
        if constexpr (!std::is_same_v<B, T> && std::is_base_of_v<B, T>) {
            if (registry.Find<B>() != nullptr) {
                Base<B>();
                return;
            }
            if constexpr (requires { typename B::Base; })
                if constexpr (!std::is_same_v<typename B::Base, B>) LinkNearestBase<typename B::Base>();
        }
    }

    TypeRegistry& registry;
    TypeInfo& info;
};

template <class T> TypeBuilder<T> TypeRegistry::Class(std::string fullName)
{
    if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<Object, T>) {
        static_assert(std::is_same_v<typename T::EngSelf, T>, "an Object class needs ENG_OBJECT(Class, Base)");
        static_assert(std::is_base_of_v<typename T::Base, T>, "ENG_OBJECT names a class that is not a base");
    }
    TypeInfo& info = Slot(typeid(T), std::move(fullName));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create = []() -> void* { return new T(); };
    }
    info.destroy = [](void* self) { delete static_cast<T*>(self); };
    if constexpr (std::is_base_of_v<Object, T>)
        info.asObject = [](void* self) -> Object* { return static_cast<T*>(self); };
    return TypeBuilder<T>(*this, info);
}

template <class T> TypeBuilder<T> TypeRegistry::Register(std::string fullName)
{
    TypeBuilder<T> builder = Class<T>(std::move(fullName));
    if constexpr (requires { typename T::Base; }) builder.template LinkNearestBase<typename T::Base>();
    if constexpr (requires(TypeBuilder<T> & b) { T::Bind(b); }) T::Bind(builder);
    return builder;
}

template <class E> EnumBuilder<E> TypeRegistry::Enum(std::string fullName)
{
    static_assert(std::is_enum_v<E>);
    auto it = enumsByType.find(typeid(E));
    EnumInfo* info = nullptr;
    if (it != enumsByType.end()) {
        info = it->second;
        info->members.clear();
    } else {
        info = &enums.emplace_back();
        enumsByType[typeid(E)] = info;
    }
    info->cppType = typeid(E);
    info->fullName = std::move(fullName);
    size_t dot = info->fullName.find_last_of(".+");
    info->name = dot == std::string::npos ? info->fullName : info->fullName.substr(dot + 1);
    if constexpr (EnumWithTable<E>) {
        static constexpr auto table = EngEnumMembers(E{});
        for (const EnumMember& member : table)
            info->members.push_back({std::string(member.name), member.value});
    }
    return EnumBuilder<E>(*info);
}

template <class B> std::unique_ptr<B> TypeInfo::CreateAs(const TypeRegistry& registry) const
{
    const TypeInfo* target = registry.Find<B>();
    if (target == nullptr || create == nullptr) return nullptr;
    void* self = create();
    void* cast = CastTo(self, *target);
    if (cast == nullptr) {
        destroy(self);
        return nullptr;
    }
    return std::unique_ptr<B>(static_cast<B*>(cast));
}

} // namespace Engine
