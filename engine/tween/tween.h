// tween.h: handles to running tweens and sequences.
//
//   Tween t = Tweens::LocalMove(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
//   Sequence s = Tweens::MakeSequence();
//   s.Append(Tweens::Scale(transform, 1.2f, 0.1f)).AppendInterval(0.2f).AppendCallback(ping);
//
// Timing rules (see tween_system.h for the frame phases):
// - A tween never advances in the frame it was created in (nor in the frame a paused tween is played
//   again), and no callback of it runs inside the call that made it. It completes in the first
//   frame whose clock has reached delay + duration × loops.
// - Start values are read when the tween starts (after its delay), not when it is made.
// - Scaled tweens follow the game clock (frozen at time scale 0); SetUpdate(..., true) runs on the
//   unscaled clock.
// - A tween whose target object is destroyed dies quietly: no callback runs, no error is logged.
// - A completed tween is killed unless SetAutoKill(false); killed handles read as inactive, and every
//   call on them is ignored.
// - Exceptions from callbacks are caught and logged; the tween goes on.
// Sections: enums, Tween, Sequence
#pragma once

#include "engine/tween/ease.h"
#include "engine/types/enum_table.h"

#include <cstdint>
#include <functional>

namespace Engine {

class Object;
class TweenSystem;

enum class LoopType : int { Restart = 0, Yoyo = 1 };

/// When a tween advances: with the frame (after routines), after late calls, per physics step, or
/// only through TweenSystem::ManualUpdate.
ENG_ENUM(UpdateKind, int, Normal = 0, Late = 1, Fixed = 2, Manual = 3)

/// Euler rotation tweens: Fast takes the shortest way per axis; FastBeyond360 turns by the full
/// difference (with SetRelative, by the given angles, so 360 makes a whole turn).
enum class RotateMode : int { Fast = 0, FastBeyond360 = 1 };

class Tween {
public:
    Tween() = default;

    /// Alive: not killed and not dead with its target.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds advanced so far, delay excluded (loops included).
    float GetElapsed() const;
    /// One loop, or every loop (-1 for infinite loops).
    float GetDuration(bool includeLoops = false) const;
    int GetCompletedLoops() const;

    /// Settings; each must be made before the tween starts.
    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot, float period = DefaultPeriod);
    Tween& SetDelay(float seconds);
    /// -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateKind kind, bool ignoreTimeScale = false);
    Tween& SetUpdate(bool ignoreTimeScale);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);
    /// The object whose destruction ends the tween and that Tweens::Kill(target) finds.
    Tween& SetTarget(Object* target);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    void TogglePause();
    /// With complete, jumps to the end first (running OnComplete).
    void Kill(bool complete = false);
    /// Jumps to the end: OnComplete runs now.
    void Complete();
    /// Back to the start and playing; start values are read again.
    void Restart();

    bool operator==(const Tween& other) const = default;
    explicit operator bool() const { return IsActive(); }

protected:
    friend class TweenSystem;
    Tween(TweenSystem* owner, uint32_t slot, uint32_t slotGeneration);
    TweenSystem* Resolve() const;

    TweenSystem* system = nullptr;
    uint64_t serial = 0; // which system: a new world's system may reuse an old one's address
    uint32_t index = 0;
    uint32_t generation = 0;
};

/// A tween made of other tweens placed on one timeline. Children belong to the sequence: they
/// cannot be controlled on their own once added, and start when the sequence reaches them.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// At the end of the timeline.
    Sequence& Append(Tween tween);
    /// At the start of the timeline; everything else moves later.
    Sequence& Prepend(Tween tween);
    /// At the same time as the last appended or prepended tween.
    Sequence& Join(Tween tween);
    /// At `seconds` from the start.
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    friend class TweenSystem;
    using Tween::Tween;
};

} // namespace Engine
