/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and masks. The
 * setters write the table and the lookups scan it, so a rename shows in the next lookup.
 */
#include "engine/physics/layers.h"

#include "engine/log.h"

#include <array>

namespace Engine {
namespace {

// The table is built on the first call, so it is ready even when used from another file's static
// initializer.
std::array<std::string, Layers::Count>& Names()
{
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> initial;
        initial[Layers::Default] = "Default";
        initial[Layers::TransparentFX] = "TransparentFX";
        initial[Layers::IgnoreRaycast] = "Ignore Raycast";
        initial[Layers::Water] = "Water";
        initial[Layers::UI] = "UI";
        return initial;
    }();
    return names;
}

} // namespace

void Layers::SetName(int layer, std::string name)
{
    if (layer < 0 || layer >= Count) {
        Log::Error("Layer index " + std::to_string(layer) + " is out of range 0..31.");
        return;
    }
    // Duplicate names are accepted; NameToLayer then finds the lowest layer.
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::ResetNames()
{
    auto& names = Names();
    for (int layer = 0; layer < Count; ++layer)
        if (layer != Default && layer != TransparentFX && layer != IgnoreRaycast && layer != Water && layer != UI)
            names[static_cast<size_t>(layer)].clear();
    names[Default] = "Default";
    names[TransparentFX] = "TransparentFX";
    names[IgnoreRaycast] = "Ignore Raycast";
    names[Water] = "Water";
    names[UI] = "UI";
}

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < Layers::Count; ++layer)
        if (names[static_cast<size_t>(layer)] == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= Layers::Count) return {};
    // The view points into the table and is good only until that layer is renamed or reset.
    return Names()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    // "Default" and "Water" give 1 | 16 = 17.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

} // namespace Engine
