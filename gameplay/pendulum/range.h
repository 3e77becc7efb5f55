// range.h: one band of the multiplier dial, shown as a mirrored pair of radial arcs with labels.
//
// - Init(fillAmount, fillSize, info): both arcs take the band's colour and are filled to
//   `fillAmount` (the band's upper edge); both labels read the multiplier as "{0:0.#}x"; the label
//   rotation points turn to _angleShiftCurve at the band's middle in degrees from the dial's end
//   (90 for the centre band).
#pragma once

#include "engine/animation/curve.h"
#include "engine/component.h"

namespace Engine {
class Image;
class TextLabel;
class Transform;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Pendulum {

struct RangeInfo;

class Range final : public ::Engine::Behaviour {
    ENG_OBJECT(Range, ::Engine::Behaviour)
public:
    static constexpr float CenterFillAmount = 0.5f;
    static constexpr float Threshold = 0.01f;

    void Init(float fillAmount, float fillSize, const RangeInfo& rangeInfo);

    static void Bind(::Engine::TypeBuilder<Range>& type);

    ::Engine::Ref<::Engine::Image> _leftImage;
    ::Engine::Ref<::Engine::Image> _rightImage;
    ::Engine::Ref<::Engine::TextLabel> _leftValueLabel;
    ::Engine::Ref<::Engine::TextLabel> _rightValueLabel;
    ::Engine::Ref<::Engine::Transform> _leftLabelRotationPoint;
    ::Engine::Ref<::Engine::Transform> _rightLabelRotationPoint;
    ::Engine::AnimationCurve _angleShiftCurve;
};

} // namespace Keelhart::Tidewall::Runtime::Pendulum
