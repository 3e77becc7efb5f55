// arrow.h: the swinging arrow of the multiplier dial.
//
// - When created it records the node's local Euler angles: the swing goes from them to them +
//   _rotation (180° about z by default) and back, forever, once StartRotate runs.
// - GetFillAmount reads the arrow as a fill amount of the half-dial: 0 at either end of the swing,
//   0.5 in the middle. The turn from the start is wrapped into [0, 360), so a swing that crosses
//   0°/360° reads the band under the arrow.
// - StopRotate pauses the swing, ResumeRotate plays it on; disabling the arrow kills it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Engine {
class Transform;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Pendulum {

class Arrow final : public ::Engine::Behaviour {
    ENG_OBJECT(Arrow, ::Engine::Behaviour)
public:
    /// `speed` is the duration of one swing in seconds.
    void StartRotate(float speed, ::Engine::Ease ease);
    void StopRotate();
    void ResumeRotate();
    float GetFillAmount() const;
    bool IsRotating() const { return _rotateTween.IsPlaying(); }

    static void Bind(::Engine::TypeBuilder<Arrow>& type);

    ::Engine::Ref<::Engine::Transform> _rotateNode;
    ::Engine::Vector3 _rotation{0.0f, 0.0f, 180.0f};

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    ::Engine::Vector3 _endRotation{0.0f};
    float _startRotateZ = 0.0f;
    ::Engine::Tween _rotateTween;
};

} // namespace Keelhart::Tidewall::Runtime::Pendulum
