/*
 * Sets or tests one bit per layer, in unsigned arithmetic so that layer 31, the sign bit, is
 * handled like the others.
 */
#include "core/helpers/layer_mask_helper.h"

namespace Keelhart::Modules::Utils::Helpers {

int32_t LayerMaskHelper::OnlyIncluding(std::span<const int> layers)
{
    uint32_t mask = 0;
    for (int layer : layers)
        mask |= Bit(layer);
    return static_cast<int32_t>(mask);
}

bool LayerMaskHelper::ContainsLayer(int32_t mask, int layer)
{
    return (static_cast<uint32_t>(mask) & Bit(layer)) != 0;
}

} // namespace Keelhart::Modules::Utils::Helpers
