// transform_effects.h: tweened effects a TransformRoot plays when it shows or hides its root.
//
// - DoScaleTransformEffect: sets the local scale to InitialValue, then tweens it to start + _delta
//   (start = the local scale when _useLocal, else InitialValue). Defaults grow a root from 0 to 1.
// - DoLocalMoveTransformEffect: tweens the local position from start (the current one when
//   _useLocal, else InitialValue; not reset first) to start + _delta. Defaults lift by 0.5 units.
// - Apply while the effect's tween runs stops it without completing it: the earlier completion is
//   never called. Dispose (and destroying the effect) stops it the same way.
#pragma once

#include "core/extensions/tween_parameters.h"
#include "engine/math.h"
#include "engine/tween/tween.h"
#include "ui/root_providers/root_provider.h"

namespace Engine {
class Transform;
}

namespace Misc::RootProviders::Runtime::Effects {

using Base::Callback;

class TransformSwitchEffect {
public:
    virtual ~TransformSwitchEffect() = default;

    /// Runs the effect on `target` and calls onComplete at its end.
    virtual void Apply(Engine::Transform& target, Callback onComplete) = 0;
    /// Stops the running tween without completing it.
    virtual void Dispose() = 0;

    static void Bind(Engine::TypeBuilder<TransformSwitchEffect>& type);

    Engine::Vector3 InitialValue{0.0f, 0.0f, 0.0f};
};

/// The shared part of the two tweened effects: delta, start choice, parameters and the running tween.
class TweenTransformEffect : public TransformSwitchEffect {
public:
    ~TweenTransformEffect() override;
    void Dispose() override;

    Engine::Vector3 _delta{1.0f, 1.0f, 1.0f};
    bool _useLocal = true;
    Extensions::Structs::ExtendedTweenParameters _tweenParameters;

protected:
    /// Stops the running tween, then keeps `tween` set up with the parameters and onComplete.
    void Run(Engine::Tween tween, Callback onComplete);

    Engine::Tween _animationTween;
};

class DoScaleTransformEffect final : public TweenTransformEffect {
public:
    void Apply(Engine::Transform& target, Callback onComplete) override;
    static void Bind(Engine::TypeBuilder<DoScaleTransformEffect>& type);
};

class DoLocalMoveTransformEffect final : public TweenTransformEffect {
public:
    DoLocalMoveTransformEffect() { _delta = {0.0f, 0.5f, 0.0f}; }
    void Apply(Engine::Transform& target, Callback onComplete) override;
    static void Bind(Engine::TypeBuilder<DoLocalMoveTransformEffect>& type);
};

} // namespace Misc::RootProviders::Runtime::Effects
