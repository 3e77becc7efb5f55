// float_views.h: views of a value in [0, 1].
//
//   view->SetValue(0.25f);   // normalised (clamped, or 1 − v when inverted), shown, reported
// - FloatView::SetValue(v): n = NormalizeValue(v); InternalSetValue(n); OnValueChanged(n), which
//   raises Events._onValueChanged(n).
// - ImageFillView fills its image to n and hides itself through its root when n is (about) 1,
//   without raising the event. The circle views set the image up as a 360° / 180° radial fill.
// - TweenImageFillView tweens the fill to v (not normalised); a new value drops the running tween,
//   whose completion never comes; the completion hides when full, then calls onComplete.
// - SemicircleWithArrowView turns its arrow from rest + _maximumAngle (0) to rest − _maximumAngle (1).
// - FloatTextView writes n; PercentageView writes n × 100 and _postfix ("%").
// - Views whose target is unset take the first one on their object or its children when created.
// Sections: FloatView, DirectionalFloatView, image fills, SliderView, SemicircleWithArrowView, texts
#pragma once

#include "engine/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/types/bound_event.h"
#include "ui/widgets/variable_views/view_base.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
class Slider;
class TextLabel;
class Transform;
} // namespace Engine

namespace Misc::VariableViews::Float {

class FloatView : public ::Keelhart::UI::VariableViews::Base::ViewBase {
    ENG_OBJECT(FloatView, ::Keelhart::UI::VariableViews::Base::ViewBase)
public:
    struct FloatViewEvents {
        ::Engine::BoundEvent<float> _onValueChanged;
    };
    FloatViewEvents Events;

    virtual void SetValue(float value);
    virtual void Clear();

    static void Bind(::Engine::TypeBuilder<FloatView>& type);

protected:
    virtual void InternalSetValue(float value) = 0;
    virtual void OnValueChanged(float value);
    virtual float NormalizeValue(float value);
};

class DirectionalFloatView : public FloatView {
    ENG_OBJECT(DirectionalFloatView, FloatView)
public:
    void ChangeDirection() { _invertDirection = !_invertDirection; }

    static void Bind(::Engine::TypeBuilder<DirectionalFloatView>& type);

    bool _invertDirection = false;

protected:
    float NormalizeValue(float value) override;
};

} // namespace Misc::VariableViews::Float

namespace Misc::VariableViews::Float::DifferentTypes {

class ImageFillView : public DirectionalFloatView {
    ENG_OBJECT(ImageFillView, DirectionalFloatView)
public:
    ::Engine::Ref<::Engine::Image> FillingImage;

    void Clear() override;
    /// Takes the first image on this object or its children.
    void Reset();

    static void Bind(::Engine::TypeBuilder<ImageFillView>& type);

protected:
    void OnCreated() override;
    /// Sets the image up as a filled image.
    virtual void Prepare();
    void InternalSetValue(float value) override;
    void OnValueChanged(float value) override;
};

class CircleFillView : public ImageFillView {
    ENG_OBJECT(CircleFillView, ImageFillView)

protected:
    void Prepare() override;
};

class SemicircleFillView final : public CircleFillView {
    ENG_OBJECT(SemicircleFillView, CircleFillView)

protected:
    void Prepare() override;
};

class TweenImageFillView final : public ImageFillView {
    ENG_OBJECT(TweenImageFillView, ImageFillView)
public:
    void SetValue(float value) override;
    void SetValue(float value, std::function<void()> onComplete);
    void SetValue(float value, float duration, std::function<void()> onComplete);
    void SetValueInstantly(float value);

    static void Bind(::Engine::TypeBuilder<TweenImageFillView>& type);

    float _duration = 0.3f;
    ::Engine::Ease _ease = ::Engine::Ease::Unset;

protected:
    void OnDestroyed() override;

private:
    ::Engine::Tween _fillingTween;
};

class SliderView final : public DirectionalFloatView {
    ENG_OBJECT(SliderView, DirectionalFloatView)
public:
    void Reset();
    static void Bind(::Engine::TypeBuilder<SliderView>& type);

    ::Engine::Ref<::Engine::Slider> _slider;

protected:
    void OnCreated() override;
    void InternalSetValue(float value) override;
};

class SemicircleWithArrowView final : public DirectionalFloatView {
    ENG_OBJECT(SemicircleWithArrowView, DirectionalFloatView)
public:
    static void Bind(::Engine::TypeBuilder<SemicircleWithArrowView>& type);

    ::Engine::Ref<::Engine::Transform> _arrow;
    float _maximumAngle = 90.0f;

protected:
    void OnCreated() override;
    void InternalSetValue(float value) override;

private:
    ::Engine::Vector3 _initialAngles{0.0f};
};

class FloatTextView final : public FloatView {
    ENG_OBJECT(FloatTextView, FloatView)
public:
    void Reset();
    static void Bind(::Engine::TypeBuilder<FloatTextView>& type);

    ::Engine::Ref<::Engine::TextLabel> _textComponent;

protected:
    void OnCreated() override;
    void InternalSetValue(float value) override;
};

class PercentageView final : public FloatView {
    ENG_OBJECT(PercentageView, FloatView)
public:
    void Reset();
    static void Bind(::Engine::TypeBuilder<PercentageView>& type);

    ::Engine::Ref<::Engine::TextLabel> _textComponent;
    std::string _postfix = "%";

protected:
    void OnCreated() override;
    void InternalSetValue(float value) override;
};

} // namespace Misc::VariableViews::Float::DifferentTypes
