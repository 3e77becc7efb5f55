/*
 * Applies one band's edge, width and settings to a mirrored pair of arcs and labels. Init computes
 * everything from its arguments, so RangesHandler must pass the upper edge and width it worked out
 * for that same band.
 */
#include "gameplay/pendulum/range.h"

#include "engine/text.h"
#include "engine/transform.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "gameplay/pendulum/pendulum_settings.h"

#include <cmath>

namespace Keelhart::Tidewall::Runtime::Pendulum {

void Range::Init(float fillAmount, float fillSize, const RangeInfo& rangeInfo)
{
    // The fill reaches from the dial's end to the band's upper edge, so it also spans the bands
    // further out.
    for (const auto& image : {_leftImage, _rightImage}) {
        image->SetColor(rangeInfo._color);
        image->SetFillAmount(fillAmount);
    }
    std::string label = ::Engine::Text::Format("{0:0.#}x", rangeInfo._value);
    _leftValueLabel->SetText(label);
    _rightValueLabel->SetText(label);

    // With upper edge 0.375 and width 0.375 the middle is (0.375 - 0.1875) * 180 = 33.75 degrees.
    // An upper edge within Threshold of 0.5 gives 90 whatever the width, as the two halves meet
    // there.
    float position =
        std::fabs(fillAmount - CenterFillAmount) < Threshold ? 90.0f : (fillAmount - fillSize * 0.5f) * 180.0f;
    ::Engine::Quaternion rotation =
        ::Engine::Quat::AngleAxis(_angleShiftCurve.Evaluate(position), ::Engine::Vec3::Forward);
    _leftLabelRotationPoint->SetLocalRotation(rotation);
    _rightLabelRotationPoint->SetLocalRotation(rotation);
}

void Range::Bind(::Engine::TypeBuilder<Range>& type)
{
    type.Field("_leftImage", &Range::_leftImage);
    type.Field("_rightImage", &Range::_rightImage);
    type.Field("_leftValueLabel", &Range::_leftValueLabel);
    type.Field("_rightValueLabel", &Range::_rightValueLabel);
    type.Field("_leftLabelRotationPoint", &Range::_leftLabelRotationPoint);
    type.Field("_rightLabelRotationPoint", &Range::_rightLabelRotationPoint);
    type.Field("_angleShiftCurve", &Range::_angleShiftCurve);
}

} // namespace Keelhart::Tidewall::Runtime::Pendulum
