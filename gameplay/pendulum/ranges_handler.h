// ranges_handler.h: lays the bands of the dial out and reads the band under a fill amount.
//
// Fill amounts measure the half-dial from either end (0) to the centre (0.5). Init makes one copy
// of _rangeTemplate per band, in band order, from the centre outwards; _fillAmounts[i] is the
// lower edge of band i, so the thresholds fall and the last one is 0.
//
//   0.5 ┤ band 0 ├ f0 ┤ band 1 ├ f1 ┤ ... ├ 0
//
// GetValue(f) is the value of the first band whose lower edge f reaches. A reading below every
// edge (the last edge off by a rounding bit, or an arrow turned past an end) is the outermost
// band's: that is where such an arrow points.
#pragma once

#include "engine/component.h"
#include "gameplay/pendulum/pendulum_settings.h"

#include <vector>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Tidewall::Runtime::Pendulum {

class Range;

class RangesHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(RangesHandler, ::Engine::Behaviour)
public:
    static constexpr float StartFillAmount = 0.5f;

    /// Makes the band copies under this object; expects at least one band with positive shares.
    void Init(const std::vector<RangeInfo>& rangesInfos);
    /// The multiplier of the band containing `fillAmount`; 0 before Init or with no bands.
    float GetValue(float fillAmount) const;
    const std::vector<float>& GetFillAmounts() const { return _fillAmounts; }

    static void Bind(::Engine::TypeBuilder<RangesHandler>& type);

    ::Engine::Ref<Range> _rangeTemplate;

private:
    std::vector<RangeInfo> _rangesInfos;
    std::vector<float> _fillAmounts;
};

} // namespace Keelhart::Tidewall::Runtime::Pendulum
