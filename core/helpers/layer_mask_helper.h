// layer_mask_helper.h: physics layer masks as 32-bit integers; layers are taken modulo 32.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Keelhart::Modules::Utils::Helpers {

// Layer n is bit n of a mask, so layers 0 and 3 give 1 + 8 = 9. Repeated layers change nothing,
// and an empty list gives 0, or -1 from EverythingBut.
class LayerMaskHelper {
public:
    static int32_t OnlyIncluding(std::span<const int> layers);
    static int32_t OnlyIncluding(std::initializer_list<int> layers)
    {
        return OnlyIncluding(std::span(layers.begin(), layers.size()));
    }
    static int32_t EverythingBut(std::span<const int> layers) { return ~OnlyIncluding(layers); }
    static int32_t EverythingBut(std::initializer_list<int> layers) { return ~OnlyIncluding(layers); }
    static constexpr int32_t Everything() { return -1; }
    static constexpr int32_t Default() { return 1; }
    static constexpr int32_t Nothing() { return 0; }
    static bool ContainsLayer(int32_t mask, int layer);

private:
    // Masking with 31 keeps the shift below the type's width, beyond which it is undefined: 32
    // becomes bit 0 and -1 becomes bit 31.
    static uint32_t Bit(int layer) { return 1u << (static_cast<uint32_t>(layer) & 31u); }
};

} // namespace Keelhart::Modules::Utils::Helpers
