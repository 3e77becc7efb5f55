// tween_animation.h: a tween authored on an object (designers set it up in scenes and templates).
//
// - The tween is made on the component's first frame (or by CreateTween) for the chosen property
//   of the target: this object's transform, or its canvas group / first graphic for fades,
//   colours and fills. With autoPlay it plays at once, otherwise it waits for Play().
// - onComplete runs when the tween completes; chains of animations hook each other's Play there.
// - Disabling the component pauses the tween, enabling plays it again; destroying it kills it.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/tween/tween.h"

namespace Engine {

enum class TweenAnimationKind : int {
    Move = 0,
    LocalMove = 1,
    Rotate = 2,
    LocalRotate = 3,
    Scale = 4,
    Fade = 5,
    Color = 6,
    FillAmount = 7,
    PunchScale = 8,
    PunchPosition = 9,
};

class TweenAnimation final : public Behaviour {
    ENG_OBJECT(TweenAnimation, Behaviour)
public:
    TweenAnimationKind kind = TweenAnimationKind::LocalMove;
    Vector3 endValue{0.0f}; ///< positions, rotations, scales, punches
    float endFloat = 0.0f;  ///< fades and fills
    Color endColor = Color::White();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = DefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    int vibrato = 10;
    float elasticity = 1.0f;
    Event<> onComplete;

    /// Makes the tween if it does not exist yet (paused unless autoPlay); returns it.
    Tween CreateTween();
    Tween GetTween() const { return tween; }
    /// Plays the tween, making it first when needed.
    void Play();
    void Pause() { tween.Pause(); }
    /// From the start again (a finished, killed tween is made anew).
    void Restart();
    void Complete() { tween.Complete(); }
    void Kill() { tween.Kill(); }

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Tween Build();
    Tween tween;
    bool made = false;
};

} // namespace Engine
