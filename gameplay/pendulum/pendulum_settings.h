// pendulum_settings.h: the authored layout of the multiplier dial: swing timing and its bands.
//
// - RangeInfo: one band; _percent is its share of the half-dial relative to the sum of all shares,
//   _value the multiplier it pays.
// - PendulumSettings: Duration (seconds for one swing end to end), Ease, and the bands ordered from
//   the centre of the dial outwards.
// Sections: RangeInfo, PendulumSettings
#pragma once

#include "engine/math.h"
#include "engine/resources/data_asset.h"
#include "engine/tween/ease.h"

#include <vector>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Tidewall::Runtime::Pendulum {

struct RangeInfo {
    float _percent = 0.0f;
    ::Engine::Color _color = ::Engine::Color::White();
    float _value = 0.0f;

    static void Bind(::Engine::TypeBuilder<RangeInfo>& type);
};

class PendulumSettings final : public ::Engine::DataAsset {
    ENG_OBJECT(PendulumSettings, ::Engine::DataAsset)
public:
    float Duration = 1.0f;
    ::Engine::Ease Ease = ::Engine::Ease::Linear;
    std::vector<RangeInfo> RangesInfos;

    static void Bind(::Engine::TypeBuilder<PendulumSettings>& type);
};

} // namespace Keelhart::Tidewall::Runtime::Pendulum
