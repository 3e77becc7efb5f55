// layers.h: the 32 object layers, their names and layer masks.
//
// - Layer names are process-wide, like project settings: the engine names "Default" 0,
//   "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5; the game names the rest at start-up.
// - A LayerMask has bit n set for layer n. Queries default to every layer but "Ignore Raycast".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

namespace Layers {
inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;

/// Names a layer (0..31); an empty name clears it. Out-of-range layers are logged and ignored.
void SetName(int layer, std::string name);
/// Back to the engine's own names only.
void ResetNames();
} // namespace Layers

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~0u); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    /// The mask of one layer; layers are taken modulo 32.
    static constexpr LayerMask Of(int layer) { return LayerMask(1u << (static_cast<unsigned>(layer) & 31u)); }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < Layers::Count && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(value & other.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;

    /// The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, empty when unnamed or out of range.
    static std::string_view LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

/// What queries hit when the caller gives no mask: every layer but "Ignore Raycast".
inline constexpr LayerMask DefaultRaycastLayers{~(1u << Layers::IgnoreRaycast)};

} // namespace Engine
