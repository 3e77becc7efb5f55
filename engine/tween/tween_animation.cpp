/*
 * Turns a component's authored fields into one tween and ties that tween to the component's life.
 * Build picks the property from kind, CreateTween adds the shared settings, and Play, Restart and
 * the lifecycle hooks act on the stored handle. The flag made tells "never built" from "built and
 * since killed": the first frame builds only in the former case, while Play and Restart also
 * rebuild in the latter.
 */
#include "engine/tween/tween_animation.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {

Tween TweenAnimation::Build()
{
    Transform& t = GetTransform();
    switch (kind) {
    case TweenAnimationKind::Move:
        return Tweens::Move(t, endValue, duration);
    case TweenAnimationKind::LocalMove:
        return Tweens::LocalMove(t, endValue, duration);
    case TweenAnimationKind::Rotate:
        return Tweens::Rotate(t, endValue, duration, relative ? RotateMode::FastBeyond360 : RotateMode::Fast);
    case TweenAnimationKind::LocalRotate:
        return Tweens::LocalRotate(t, endValue, duration, relative ? RotateMode::FastBeyond360 : RotateMode::Fast);
    case TweenAnimationKind::Scale:
        return Tweens::Scale(t, endValue, duration);
    case TweenAnimationKind::PunchScale:
        return Tweens::PunchScale(t, endValue, duration, vibrato, elasticity);
    case TweenAnimationKind::PunchPosition:
        return Tweens::PunchPosition(t, endValue, duration, vibrato, elasticity);
    case TweenAnimationKind::Fade:
        // A CanvasGroup wins over a Graphic when both are present; with neither, the break leads
        // to the error and an empty handle.
        if (CanvasGroup* group = GetComponent<CanvasGroup>()) return Tweens::Fade(*group, endFloat, duration);
        if (Graphic* graphic = GetComponent<Graphic>()) return Tweens::Fade(*graphic, endFloat, duration);
        break;
    case TweenAnimationKind::Color:
        if (Graphic* graphic = GetComponent<Graphic>()) return Tweens::ColorTo(*graphic, endColor, duration);
        break;
    case TweenAnimationKind::FillAmount:
        if (Image* image = GetComponent<Image>()) return Tweens::FillAmount(*image, endFloat, duration);
        break;
    }
    Log::Error("TweenAnimation on '" + GetName() + "' has nothing to tween for its kind.");
    return {};
}

Tween TweenAnimation::CreateTween()
{
    if (tween.IsActive()) return tween;
    tween = Build();
    made = true;
    bool punch = kind == TweenAnimationKind::PunchScale || kind == TweenAnimationKind::PunchPosition;
    tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill).SetUpdate(ignoreTimeScale);
    // Punch values are already offsets from the start, so relative is left out for them.
    if (relative && !punch) tween.SetRelative();
    // The callback holds a Ref and tests it, so a completion that arrives after the component is
    // gone does nothing.
    Ref<TweenAnimation> self(this);
    tween.OnComplete([self] {
        if (self) self->onComplete.Invoke();
    });
    if (!autoPlay) tween.Pause();
    return tween;
}

void TweenAnimation::Play()
{
    if (!tween.IsActive()) CreateTween();
    tween.Play();
}

void TweenAnimation::Restart()
{
    if (tween.IsActive()) {
        tween.Restart();
        return;
    }
    // CreateTween pauses the new tween unless autoPlay is set, so the flag is raised for the call
    // and then put back.
    bool wasAuto = autoPlay;
    autoPlay = true;
    CreateTween();
    autoPlay = wasAuto;
}

void TweenAnimation::OnFirstFrame()
{
    if (!made) CreateTween();
}

void TweenAnimation::OnEnabled()
{
    if (made && autoPlay) tween.Play();
}

void TweenAnimation::OnDisabled()
{
    tween.Pause();
}

void TweenAnimation::OnDestroyed()
{
    tween.Kill();
}

} // namespace Engine
