// effects.h: small UI effects.
//
// - AnimatorBlur: sets the animator bool "Start" before the first frame and, each frame, "IsBlur"
//   to whether the time scale is more than 0.1 away from 1 (slowed or paused play).
// - PunchScaler::Scale(): back to the initial scale, running tweens on the target stopped, then a
//   single punch of the scale by (_strength.x, _strength.y, 0) over _animationDuration.
// - TweenAnimationSequence::PlayAll(): each authored animation plays the next one when its tween
//   completes, and the first is played; every call links them again.
// Sections: AnimatorBlur, PunchScaler, TweenAnimationSequence
#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <vector>

namespace Engine {
class Animator;
class TextLabel;
class Transform;
class TweenAnimation;
template <class T> class TypeBuilder;
} // namespace Engine

class AnimatorBlur final : public ::Engine::Behaviour {
    ENG_OBJECT(AnimatorBlur, ::Engine::Behaviour)
public:
    static const int Start1;
    static const int IsBlur;

    static void Bind(::Engine::TypeBuilder<AnimatorBlur>& type);

    ::Engine::Ref<::Engine::Animator> _animator;
    bool _isBlur = false;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

class PunchScaler final : public ::Engine::Behaviour {
    ENG_OBJECT(PunchScaler, ::Engine::Behaviour)
public:
    void Scale();

    static void Bind(::Engine::TypeBuilder<PunchScaler>& type);

    ::Engine::Ref<::Engine::Transform> _target;
    ::Engine::Vector2 _strength{0.5f, 0.5f};
    float _animationDuration = 0.2f;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    ::Engine::Vector3 _initialScale{1.0f};
};

class TweenAnimationSequence final : public ::Engine::Behaviour {
    ENG_OBJECT(TweenAnimationSequence, ::Engine::Behaviour)
public:
    void PlayAll();

    static void Bind(::Engine::TypeBuilder<TweenAnimationSequence>& type);

    std::vector<::Engine::Ref<::Engine::TweenAnimation>> Animations;
};

namespace Core::UI::Debug {

/// Writes "FPS: " + whole frames per second (unscaled) into _fpsText every _hudRefreshRate seconds.
class FPSCounter final : public ::Engine::Behaviour {
    ENG_OBJECT(FPSCounter, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<FPSCounter>& type);

    ::Engine::Ref<::Engine::TextLabel> _fpsText;
    float _hudRefreshRate = 1.0f;

protected:
    void OnFrame() override;

private:
    float _timer = 0.0f;
};

} // namespace Core::UI::Debug
