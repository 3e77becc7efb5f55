/*
 * Feeds an animator, a scale punch, a chain of tween animations and a frame-rate label. The
 * animator and label code reads the engine time in OnFrame, while Scale and PlayAll act when
 * called. The animator is taken in OnCreated and the rest scale in OnFirstFrame, so calls to Scale
 * belong after the first frame.
 */
#include "ui/widgets/effects.h"

#include "engine/animation/animator.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

#include <cmath>
#include <string>

// Hashed once at static initialisation; both strings must match the bool names in the animator.
const int AnimatorBlur::Start1 = ::Engine::Animator::StringToHash("Start");
const int AnimatorBlur::IsBlur = ::Engine::Animator::StringToHash("IsBlur");

void AnimatorBlur::OnCreated()
{
    _animator = GetComponent<::Engine::Animator>();
}

void AnimatorBlur::OnFirstFrame()
{
    _animator->SetBool(Start1, true);
}

void AnimatorBlur::OnFrame()
{
    // The difference is absolute, so speeding up counts too: 0.5 and 1.5 give true, 0.95 gives
    // false.
    _animator->SetBool(IsBlur, std::fabs(::Engine::Time::TimeScale() - 1.0f) > 0.1f);
}

void AnimatorBlur::Bind(::Engine::TypeBuilder<AnimatorBlur>& type)
{
    type.Field("_animator", &AnimatorBlur::_animator);
    type.Field("_isBlur", &AnimatorBlur::_isBlur);
}

void PunchScaler::OnFirstFrame()
{
    _initialScale = _target->GetLocalScale();
}

void PunchScaler::Scale()
{
    // Back to rest first, or a call during a punch would take the distorted scale as its base and
    // repeated calls would drift.
    _target->SetLocalScale(_initialScale);
    ::Engine::Tweens::Kill(*_target);
    ::Engine::Tweens::PunchScale(*_target, {_strength.x, _strength.y, 0.0f}, _animationDuration, 0, 1.0f);
}

void PunchScaler::OnDestroyed()
{
    // Ends a running punch so that it doesn't go on changing the target once this component is
    // gone.
    if (_target) ::Engine::Tweens::Kill(*_target);
}

void PunchScaler::Bind(::Engine::TypeBuilder<PunchScaler>& type)
{
    type.Field("_target", &PunchScaler::_target);
    type.Field("_strength", &PunchScaler::_strength);
    type.Field("_animationDuration", &PunchScaler::_animationDuration);
    type.Method("Scale", &PunchScaler::Scale);
}

void TweenAnimationSequence::PlayAll()
{
    if (Animations.empty()) return;
    // For A, B, C this links A to B and B to C. The links are made before A plays, so even a very
    // short A finds its successor.
    for (size_t i = 0; i + 1 < Animations.size(); ++i)
        Animations[i]->onComplete.Add(::Engine::Delegate<>(Animations[i + 1].Get(), &::Engine::TweenAnimation::Play));
    Animations.front()->Play();
}

void TweenAnimationSequence::Bind(::Engine::TypeBuilder<TweenAnimationSequence>& type)
{
    type.Field("Animations", &TweenAnimationSequence::Animations);
    type.Method("PlayAll", &TweenAnimationSequence::PlayAll);
}

namespace Core::UI::Debug {

void FPSCounter::OnFrame()
{
    if (::Engine::Time::UnscaledTime() <= _timer) return;
    float frameTime = ::Engine::Time::UnscaledDeltaTime();
    // A frame of 0.016 s gives 62.5, cut to 62. A zero frame time gives 0, as an infinite quotient
    // can't be converted to int.
    int fps = frameTime > 0.0f ? static_cast<int>(1.0f / frameTime) : 0;
    _fpsText->SetText("FPS: " + std::to_string(fps));
    _timer = ::Engine::Time::UnscaledTime() + _hudRefreshRate;
}

void FPSCounter::Bind(::Engine::TypeBuilder<FPSCounter>& type)
{
    type.Field("_fpsText", &FPSCounter::_fpsText);
    type.Field("_hudRefreshRate", &FPSCounter::_hudRefreshRate);
}

} // namespace Core::UI::Debug
