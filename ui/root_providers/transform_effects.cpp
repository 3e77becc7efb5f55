/*
 * Tweens a transform's scale or local position by a delta and reports the end through a callback.
 * Each Apply works out a start value, kills the previous tween and hands a new one to Run, which
 * configures it and keeps its handle. That single handle is what Dispose, the destructor and the
 * next Apply stop.
 */
#include "ui/root_providers/transform_effects.h"

#include "engine/transform.h"
#include "engine/tween/tweens.h"

namespace Misc::RootProviders::Runtime::Effects {

void TransformSwitchEffect::Bind(Engine::TypeBuilder<TransformSwitchEffect>& type)
{
    type.Field("InitialValue", &TransformSwitchEffect::InitialValue);
}

TweenTransformEffect::~TweenTransformEffect()
{
    _animationTween.Kill();
}

void TweenTransformEffect::Dispose()
{
    _animationTween.Kill();
}

void TweenTransformEffect::Run(Engine::Tween tween, Callback onComplete)
{
    // Run only overwrites the stored handle, so Apply has to kill the earlier tween first;
    // otherwise it would play on with nothing left here to stop it.
    tween.SetUpdate(_tweenParameters.Update).SetEase(_tweenParameters.Ease);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    _animationTween = tween;
}

void DoScaleTransformEffect::Apply(Engine::Transform& target, Callback onComplete)
{
    // Set before start is read, so a local start is InitialValue too: with the defaults, 0 + 1
    // gives an end scale of 1.
    target.SetLocalScale(InitialValue);
    Engine::Vector3 start = _useLocal ? target.GetLocalScale() : InitialValue;
    _animationTween.Kill();
    Run(Engine::Tweens::Scale(target, start + _delta, _tweenParameters.GetDuration()), std::move(onComplete));
}

void DoScaleTransformEffect::Bind(Engine::TypeBuilder<DoScaleTransformEffect>& type)
{
    type.Field("_delta", &DoScaleTransformEffect::_delta)
        .Field("_useLocal", &DoScaleTransformEffect::_useLocal)
        .Field("_tweenParameters", &DoScaleTransformEffect::_tweenParameters);
}

void DoLocalMoveTransformEffect::Apply(Engine::Transform& target, Callback onComplete)
{
    // The position is not reset, so local moves add up: with the default delta, y = 2 ends at 2.5
    // and the next run ends at 3. A run interrupted at 2.25 leads to 2.75.
    Engine::Vector3 start = _useLocal ? target.GetLocalPosition() : InitialValue;
    _animationTween.Kill();
    Run(Engine::Tweens::LocalMove(target, start + _delta, _tweenParameters.GetDuration()), std::move(onComplete));
}

void DoLocalMoveTransformEffect::Bind(Engine::TypeBuilder<DoLocalMoveTransformEffect>& type)
{
    type.Field("_delta", &DoLocalMoveTransformEffect::_delta)
        .Field("_useLocal", &DoLocalMoveTransformEffect::_useLocal)
        .Field("_tweenParameters", &DoLocalMoveTransformEffect::_tweenParameters);
}

} // namespace Misc::RootProviders::Runtime::Effects
