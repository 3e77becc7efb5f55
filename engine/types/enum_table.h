// enum_table.h: enums declared with their member table, so names and values are written once.
//
//   ENG_ENUM(Team, int, Player = 0, Enemy = 1, Neitral = 2)     // at namespace scope
//   class FakeShadow : public Behaviour {
//       ENG_NESTED_ENUM(RotationMode, int, None = 0, X = 2, Y = 4, Z = 8, All = 14)   // inside a class
//   };
//   registry.Enum<Team>("Keelhart.Tidewall.Runtime.Team");      // members come from the table
//
// - Each macro declares `enum class Name : Underlying { members... }` exactly as written and, beside
//   it, a constexpr table of (name, value) pairs in declaration order that the type registry reads.
// - Members follow the language's rules: a member without a value is the previous one + 1 (the
//   first is 0); a value may be any constant expression, also of earlier members with explicit
//   values (`All = X | Y | Z`). A value that uses a member without an explicit value fails to
//   compile.
// - A member name must not be a macro (`None` is one in X11 headers; those are never included here).
// Sections: EnumMember, ENG_ENUM, ENG_NESTED_ENUM
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine {

struct EnumMember {
    std::string_view name;
    int64_t value = 0;
};

namespace Detail {

// One member as the macro sees it: `A = 4` assigns, a bare `A` is still unset.
struct EnumSlot {
    int64_t value = 0;
    bool set = false;
    constexpr EnumSlot() = default;
    constexpr EnumSlot(int64_t v) : value(v), set(true) {}
    constexpr EnumSlot& operator=(int64_t v)
    {
        value = v;
        set = true;
        return *this;
    }
    constexpr operator int64_t() const
    {
        if (!set) throw "an enum value uses a member without an explicit value";
        return value;
    }
};

constexpr bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The names of "A = 1, B, C = (1 << 2)": the identifier before each top-level comma's '='.
template <size_t N> constexpr std::array<EnumMember, N> EnumTable(std::string_view text, const EnumSlot (&slots)[N])
{
    std::array<EnumMember, N> table{};
    size_t position = 0;
    int64_t next = 0;
    for (size_t i = 0; i < N; ++i) {
        while (position < text.size() && !IsNameChar(text[position]))
            ++position;
        size_t start = position;
        while (position < text.size() && IsNameChar(text[position]))
            ++position;
        table[i].name = text.substr(start, position - start);
        table[i].value = slots[i].set ? slots[i].value : next;
        next = table[i].value + 1;
        int depth = 0;
        while (position < text.size() && (depth > 0 || text[position] != ',')) {
            if (text[position] == '(') ++depth;
            if (text[position] == ')') --depth;
            ++position;
        }
    }
    return table;
}

} // namespace Detail
} // namespace Engine

// The table is built in a constexpr function: each member becomes a local EnumSlot of its own name,
// so the member list reads as declarations (`EnumSlot A = 0, B;`) and as assignments in a list
// (`{A = 0, B}`).
#define ENG_ENUM_TABLE_BODY(...)                                                                                       \
    {                                                                                                                  \
        using EngEnumSlot = ::Engine::Detail::EnumSlot;                                                                \
        EngEnumSlot __VA_ARGS__;                                                                                       \
        const EngEnumSlot engEnumSlots[] = {__VA_ARGS__};                                                              \
        return ::Engine::Detail::EnumTable(#__VA_ARGS__, engEnumSlots);                                                \
    }

/// Declares `enum class Name : Underlying { ... }` and its member table, at namespace scope.
#define ENG_ENUM(Name, Underlying, ...)                                                                                \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] constexpr auto EngEnumMembers(Name) ENG_ENUM_TABLE_BODY(__VA_ARGS__)

/// The same inside a class (the table is a hidden friend, found through the enum).
#define ENG_NESTED_ENUM(Name, Underlying, ...)                                                                         \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    friend constexpr auto EngEnumMembers(Name) ENG_ENUM_TABLE_BODY(__VA_ARGS__)

namespace Engine {
/// True for enums declared with ENG_ENUM or ENG_NESTED_ENUM.
template <class E>
concept EnumWithTable = requires(E value)
{
    EngEnumMembers(value);
};

/// The declared name of `value`, or `fallback` when no member has that value.
template <EnumWithTable E> constexpr std::string_view MemberName(E value, std::string_view fallback = {})
{
    for (const EnumMember& member : EngEnumMembers(value))
        if (member.value == static_cast<int64_t>(value)) return member.name;
    return fallback;
}
} // namespace Engine
