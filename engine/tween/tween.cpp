/*
 * Implements the handles through which callers control tweens whose data lives in slots of a
 * TweenSystem. Each call looks its slot up again from the system, serial, index and generation,
 * and a handle that no longer matches does nothing or returns a neutral value. Settings that shape
 * the value are refused once the tween has started, while callbacks and update options stay open.
 * Tweens inside a sequence ignore the playback controls that would pull them off its timeline.
 * Sequence methods place children, gaps and callbacks by time, and only before the sequence
 * starts.
 */
#include "engine/tween/tween.h"

#include "engine/log.h"
#include "engine/tween/tween_system.h"
#include "engine/world.h"

namespace Engine {

// The serial is copied at creation so that the handle can later be matched against the system it
// came from.
Tween::Tween(TweenSystem* owner, uint32_t slot, uint32_t slotGeneration)
    : system(owner), serial(owner ? owner->GetSerial() : 0), index(slot), generation(slotGeneration)
{
}

// The stored pointer may dangle, so it is passed to IsLive together with the serial and handed out
// only when that check succeeds.
TweenSystem* Tween::Resolve() const
{
    return TweenSystem::IsLive(system, serial) ? system : nullptr;
}

// Declares sys and s in the calling function, so it can be used once per function and those names
// are taken. Void methods pass an empty fallback, which turns the last statement into a plain
// return.
#define ENG_TWEEN_SLOT(fallback)                                                                                       \
    TweenSystem* sys = Resolve();                                                                                      \
    TweenSystem::Slot* s = sys ? sys->Find(index, generation) : nullptr;                                               \
    if (s == nullptr) return fallback;

// A destroyed target makes the tween read as inactive even while its slot can still be found.
bool Tween::IsActive() const
{
    ENG_TWEEN_SLOT(false)
    return !s->hasTarget || s->target.IsAlive();
}

// A tween still waiting out its delay counts as playing, since only the paused and completed flags
// are tested.
bool Tween::IsPlaying() const
{
    ENG_TWEEN_SLOT(false)
    return !s->paused && !s->completed;
}

bool Tween::IsComplete() const
{
    ENG_TWEEN_SLOT(false)
    return s->completed;
}

float Tween::GetElapsed() const
{
    // The position includes the delay. With a delay of 1, position 0.4 reads as 0 and position 1.5
    // reads as 0.5.
    ENG_TWEEN_SLOT(0.0f)
    return static_cast<float>(std::max(0.0, s->position - s->delay));
}

float Tween::GetDuration(bool includeLoops) const
{
    ENG_TWEEN_SLOT(0.0f)
    if (!includeLoops) return s->duration;
    // The delay is not part of this: 0.5 seconds with 3 loops gives 1.5.
    return s->loops < 0 ? -1.0f : s->duration * static_cast<float>(s->loops);
}

int Tween::GetCompletedLoops() const
{
    ENG_TWEEN_SLOT(0)
    return s->completedLoops;
}

// Settings only make sense before the start; later changes would jump the value.
#define ENG_TWEEN_SETTING()                                                                                            \
    ENG_TWEEN_SLOT(*this)                                                                                              \
    if (s->started) {                                                                                                  \
        Log::Warning("A tween setting was changed after the tween started; ignored.");                                 \
        return *this;                                                                                                  \
    }

// Unset is replaced here, so the slot holds a concrete ease after this call.
Tween& Tween::SetEase(Ease ease, float overshoot, float period)
{
    ENG_TWEEN_SETTING()
    s->ease = ease == Ease::Unset ? DefaultEase : ease;
    s->overshoot = overshoot;
    s->period = period;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    ENG_TWEEN_SETTING()
    s->delay = std::max(0.0f, seconds);
    return *this;
}

// Any negative count is stored as -1 and 0 becomes 1. Inside a sequence an endless child is cut to
// one loop, because the timeline needs a finite length.
Tween& Tween::SetLoops(int loops, LoopType type)
{
    ENG_TWEEN_SETTING()
    if (s->inSequence && loops < 0) {
        Log::Warning("A tween with infinite loops inside a sequence plays one loop.");
        loops = 1;
    }
    s->loops = loops < 0 ? -1 : std::max(1, loops);
    s->loopType = type;
    return *this;
}

// Uses the plain slot lookup, so the clock can be switched on a running tween. The overload taking
// only the flag keeps the current update kind.
Tween& Tween::SetUpdate(UpdateKind kind, bool ignoreTimeScale)
{
    ENG_TWEEN_SLOT(*this)
    s->update = kind;
    s->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    ENG_TWEEN_SLOT(*this)
    s->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    ENG_TWEEN_SETTING()
    s->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    ENG_TWEEN_SLOT(*this)
    s->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(Object* target)
{
    ENG_TWEEN_SLOT(*this)
    if (s->kind != TweenSystem::Kind::Custom && s->kind != TweenSystem::Kind::Timeline) {
        Log::Warning("Only generic tweens and sequences can change their target.");
        return *this;
    }
    s->target = Ref<Object>(target);
    // Kept apart from the reference so that IsActive can tell a tween without a target from one
    // whose target has died. Passing null therefore detaches the tween and does not end it.
    s->hasTarget = target != nullptr;
    return *this;
}

// There is one callback per event: a second call replaces the first. This also works after the
// start.
Tween& Tween::OnStart(std::function<void()> callback)
{
    ENG_TWEEN_SLOT(*this)
    s->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    ENG_TWEEN_SLOT(*this)
    s->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    ENG_TWEEN_SLOT(*this)
    s->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    ENG_TWEEN_SLOT(*this)
    s->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    ENG_TWEEN_SLOT(*this)
    s->onKill = std::move(callback);
    return *this;
}

void Tween::Pause()
{
    ENG_TWEEN_SLOT()
    if (!s->inSequence) s->paused = true;
}

// Only a real resume is stamped with the current frame. Calling Play on a running tween leaves the
// stamp alone, so it does not lose a frame. The flag is cleared last because the test above needs
// its old value.
void Tween::Play()
{
    ENG_TWEEN_SLOT()
    if (s->paused && sys->world != nullptr && sys->world->InFrame()) {
        // Resumed during a frame: the frame's time passed while it was paused.
        s->createdFrame = sys->world->GetTime().frameCount;
        s->createdInFrame = true;
    }
    s->paused = false;
}

void Tween::TogglePause()
{
    ENG_TWEEN_SLOT()
    if (!s->inSequence) s->paused = !s->paused;
}

void Tween::Kill(bool complete)
{
    ENG_TWEEN_SLOT()
    if (s->inSequence) return;
    sys->KillSlot(index, complete, false);
}

void Tween::Complete()
{
    ENG_TWEEN_SLOT()
    if (s->inSequence || s->completed) return;
    s->paused = false;
    // Goto can run user callbacks, so s is not used after it. The compaction is left out while the
    // system is stepping.
    sys->Goto(index, sys->FullDuration(*s));
    if (!sys->stepping) sys->Compact();
}

// Keeps the slot, settings and callbacks, so existing handles stay valid and the delay is waited
// out again. Clearing started also lets the settings be changed once more. A completed tween can
// be restarted only if it was not killed on completion.
void Tween::Restart()
{
    ENG_TWEEN_SLOT()
    if (s->inSequence) return;
    s->started = false;
    s->completed = false;
    s->paused = false;
    s->completedLoops = 0;
    s->position = 0.0;
    s->lastLocal = -1.0;
    s->lastLoop = -1;
}

// Like ENG_TWEEN_SLOT, but also requires a timeline slot that has not started. A
// default-constructed Sequence is ignored without a message.
#define ENG_SEQUENCE_SLOT()                                                                                            \
    TweenSystem* sys = Resolve();                                                                                      \
    TweenSystem::Slot* s = sys ? sys->Find(index, generation) : nullptr;                                               \
    if (s == nullptr || s->kind != TweenSystem::Kind::Timeline) return *this;                                          \
    if (s->started) {                                                                                                  \
        Log::Error("A sequence cannot change once it has started.");                                                   \
        return *this;                                                                                                  \
    }

// The start is copied before Adopt, so lastAppend records where the tween was placed even if the
// duration changes. After appending to a 1 second timeline, a following Join also starts at 1.
Sequence& Sequence::Append(Tween tween)
{
    ENG_SEQUENCE_SLOT()
    double start = s->duration;
    if (sys->Adopt(index, tween, start)) sys->At(index).lastAppend = start;
    return *this;
}

Sequence& Sequence::Prepend(Tween tween)
{
    ENG_SEQUENCE_SLOT()
    TweenSystem::Slot* child = sys->Find(tween);
    // Checked before the shift, so a tween rejected here leaves the rest of the timeline where it
    // was.
    if (child == nullptr || child->inSequence || child->started) {
        sys->Adopt(index, tween, 0.0); // reports the error
        return *this;
    }
    // Room is made first: with a length of 1, items at 0 and 0.5 move to 1 and 1.5.
    double length = sys->FullDuration(*child);
    sys->Shift(index, length);
    if (sys->Adopt(index, tween, 0.0)) {
        auto& items = sys->At(index).items;
        // Moves the newly added last item to the front, turning A, B, C into C, A, B, so the list
        // order follows the timeline.
        std::rotate(items.begin(), items.end() - 1, items.end());
        sys->At(index).lastAppend = 0.0;
    }
    return *this;
}

// Leaves lastAppend unchanged, so several joins in a row share one start time.
Sequence& Sequence::Join(Tween tween)
{
    ENG_SEQUENCE_SLOT()
    sys->Adopt(index, tween, s->lastAppend);
    return *this;
}

// Negative times are placed at 0. A later Join still follows the last appended or prepended tween,
// not this one.
Sequence& Sequence::Insert(float seconds, Tween tween)
{
    ENG_SEQUENCE_SLOT()
    sys->Adopt(index, tween, std::max(0.0f, seconds));
    return *this;
}

// Adds no item, only length: the next Append starts later, while a Join still lines up with the
// previous tween.
Sequence& Sequence::AppendInterval(float seconds)
{
    ENG_SEQUENCE_SLOT()
    s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    ENG_SEQUENCE_SLOT()
    sys->Shift(index, std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // UINT32_MAX stands in for a child index and marks an item that has only a callback.
    ENG_SEQUENCE_SLOT()
    s->items.push_back({UINT32_MAX, 0, s->duration, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback)
{
    ENG_SEQUENCE_SLOT()
    double at = std::max(0.0f, seconds);
    s->items.push_back({UINT32_MAX, 0, at, std::move(callback)});
    // The time may lie past the current end, such as 3 in a 1 second sequence. AppendCallback
    // needs no such call because it places its item exactly at the end.
    sys->ExtendDuration(index, at);
    return *this;
}

} // namespace Engine
