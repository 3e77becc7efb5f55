/*
 * Turns a number into an image fill, a slider position, an arrow angle or a text. The base
 * SetValue fixes the order normalise, draw, notify, and views override single steps:
 * NormalizeValue to invert, InternalSetValue to draw, OnValueChanged to react. The tweened view
 * replaces SetValue itself and calls OnValueChanged when its tween completes. Targets are found or
 * prepared in OnCreated, so values belong after it.
 */
#include "ui/widgets/variable_views/float_views.h"

#include "engine/text.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace Misc::VariableViews::Float {

void FloatView::SetValue(float value)
{
    // The same normalised number is drawn and passed on: an input of 1.2 counts as 1 in both
    // places.
    float normalized = NormalizeValue(value);
    InternalSetValue(normalized);
    OnValueChanged(normalized);
}

void FloatView::Clear()
{
    // Goes through the virtual SetValue, so a derived view clears along its own path.
    SetValue(0.0f);
}

void FloatView::OnValueChanged(float value)
{
    Events._onValueChanged.Invoke(value);
}

float FloatView::NormalizeValue(float value)
{
    return ::Engine::Mathf::Clamp01(value);
}

void FloatView::Bind(::Engine::TypeBuilder<FloatView>& type)
{
    type.Field("Events", &FloatView::Events);
    // A pointer to a virtual member still dispatches on the object, so an override of SetValue is
    // the one that runs.
    type.Method("SetValue", static_cast<void (FloatView::*)(float)>(&FloatView::SetValue));
    type.Method("Clear", &FloatView::Clear);
}

float DirectionalFloatView::NormalizeValue(float value)
{
    // Inverted before clamping: 0.25 gives 0.75, and 1.5 gives -0.5, which is clamped to 0.
    return ::Engine::Mathf::Clamp01(_invertDirection ? 1.0f - value : value);
}

void DirectionalFloatView::Bind(::Engine::TypeBuilder<DirectionalFloatView>& type)
{
    type.Field("_invertDirection", &DirectionalFloatView::_invertDirection);
    type.Method("ChangeDirection", &DirectionalFloatView::ChangeDirection);
}

} // namespace Misc::VariableViews::Float

namespace Misc::VariableViews::Float::DifferentTypes {

void ImageFillView::OnCreated()
{
    if (!FillingImage) Reset();
    // Runs after Reset so that an image found there is prepared too. The call is virtual, and the
    // circle views add their fill method in it.
    Prepare();
}

void ImageFillView::Reset()
{
    FillingImage = GetComponentInChildren<::Engine::Image>(true);
}

void ImageFillView::Prepare()
{
    if (FillingImage) FillingImage->kind = ::Engine::ImageKind::Filled;
}

void ImageFillView::InternalSetValue(float value)
{
    FillingImage->SetFillAmount(value);
}

void ImageFillView::OnValueChanged(float value)
{
    // The comparison allows for rounding. An inverted view gets here with 1 when its input was 0.
    if (::Engine::Mathf::Approximately(value, 1.0f)) Disable();
}

void ImageFillView::Clear()
{
    // Empties the image at once; in the tweened view the SetValue below only starts a tween, which
    // then begins at 0.
    FillingImage->SetFillAmount(0.0f);
    SetValue(0.0f);
}

void ImageFillView::Bind(::Engine::TypeBuilder<ImageFillView>& type)
{
    type.Field("FillingImage", &ImageFillView::FillingImage);
}

void CircleFillView::Prepare()
{
    ImageFillView::Prepare();
    if (FillingImage) FillingImage->fillMethod = ::Engine::FillMethod::Radial360;
}

void SemicircleFillView::Prepare()
{
    // Goes past CircleFillView::Prepare to the common setup, since this view picks its own fill
    // method.
    ImageFillView::Prepare();
    if (FillingImage) FillingImage->fillMethod = ::Engine::FillMethod::Radial180;
}

void TweenImageFillView::SetValue(float value)
{
    SetValue(value, _duration, nullptr);
}

void TweenImageFillView::SetValue(float value, std::function<void()> onComplete)
{
    SetValue(value, _duration, std::move(onComplete));
}

void TweenImageFillView::SetValue(float value, float duration, std::function<void()> onComplete)
{
    // The old tween goes first, or two would write the same fill. Its onComplete is dropped with
    // it.
    _fillingTween.Kill();
    _fillingTween = ::Engine::Tweens::FillAmount(*FillingImage, value, duration)
                        .SetEase(_ease)
                        .OnComplete([this, value, onComplete = std::move(onComplete)] {
                            OnValueChanged(value);
                            // Comes after the hiding step, and is empty when SetValue was called
                            // with the value alone.
                            if (onComplete) onComplete();
                        });
}

void TweenImageFillView::SetValueInstantly(float value)
{
    FillingImage->SetFillAmount(value);
    OnValueChanged(value);
}

void TweenImageFillView::OnDestroyed()
{
    // The completion holds a bare this, so the tween must not outlive the view.
    _fillingTween.Kill();
}

void TweenImageFillView::Bind(::Engine::TypeBuilder<TweenImageFillView>& type)
{
    type.Field("_duration", &TweenImageFillView::_duration);
    type.Field("_ease", &TweenImageFillView::_ease);
    type.Method("SetValueInstantly", &TweenImageFillView::SetValueInstantly);
}

void SliderView::OnCreated()
{
    if (!_slider) Reset();
}

void SliderView::Reset()
{
    _slider = GetComponentInChildren<::Engine::Slider>(true);
}

void SliderView::InternalSetValue(float value)
{
    // Written without scaling, so the slider needs a range of 0 to 1 to show the whole span.
    _slider->SetValue(value);
}

void SliderView::Bind(::Engine::TypeBuilder<SliderView>& type)
{
    type.Field("_slider", &SliderView::_slider);
}

void SemicircleWithArrowView::OnCreated()
{
    // Taken once as the rest pose; InternalSetValue computes each angle from it, so turns don't
    // add up.
    if (_arrow) _initialAngles = _arrow->GetLocalEulerAngles();
}

void SemicircleWithArrowView::InternalSetValue(float value)
{
    ::Engine::Vector3 current = _arrow->GetLocalEulerAngles();
    // With rest 0 and _maximumAngle 90, a value of 0 gives 90, 0.25 gives 45, 0.5 gives 0 and 1
    // gives -90.
    float z = ::Engine::Mathf::Lerp(_initialAngles.z + _maximumAngle, _initialAngles.z - _maximumAngle, value);
    _arrow->SetLocalEulerAngles({current.x, current.y, z});
}

void SemicircleWithArrowView::Bind(::Engine::TypeBuilder<SemicircleWithArrowView>& type)
{
    type.Field("_arrow", &SemicircleWithArrowView::_arrow);
    type.Field("_maximumAngle", &SemicircleWithArrowView::_maximumAngle);
}

void FloatTextView::OnCreated()
{
    if (!_textComponent) Reset();
}

void FloatTextView::Reset()
{
    _textComponent = GetComponentInChildren<::Engine::TextLabel>(true);
}

void FloatTextView::InternalSetValue(float value)
{
    // The value is already clamped, so an input of 7 is written as 1.
    _textComponent->SetText(::Engine::Text::Format("{0}", value));
}

void FloatTextView::Bind(::Engine::TypeBuilder<FloatTextView>& type)
{
    type.Field("_textComponent", &FloatTextView::_textComponent);
}

void PercentageView::OnCreated()
{
    if (!_textComponent) Reset();
}

void PercentageView::Reset()
{
    _textComponent = GetComponentInChildren<::Engine::TextLabel>(true);
}

void PercentageView::InternalSetValue(float value)
{
    // 0.25 is written as 25 followed by _postfix. The product isn't rounded here, so 0.125 is
    // passed on as 12.5.
    _textComponent->SetText(::Engine::Text::Format("{0}{1}", value * 100.0f, _postfix));
}

void PercentageView::Bind(::Engine::TypeBuilder<PercentageView>& type)
{
    type.Field("_textComponent", &PercentageView::_textComponent);
    type.Field("_postfix", &PercentageView::_postfix);
}

} // namespace Misc::VariableViews::Float::DifferentTypes
