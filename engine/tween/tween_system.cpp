/*
 * Keeps tweens in reusable slots and moves them through time, turning a position in seconds into a
 * value written to the target. The Create methods only fill a slot; the frame hooks call StepList,
 * which goes through Advance to Goto, where Startup reads the start value once before Apply or
 * ApplySequence runs. A sequence drives its children through the same Goto. Callbacks may kill or
 * create tweens, so state is checked again after they run, and while stepping is set, dead slots
 * stay in place until the outermost loop calls Compact.
 */
#include "engine/tween/tween_system.h"

#include "engine/log.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

std::vector<const TweenSystem*>& LiveSystems()
{
    static std::vector<const TweenSystem*> live;
    return live;
}

// The sine covers 1 + 2 * vibrato half waves, an odd number, so the first and last swings are both
// positive; vibrato 10 gives 21. Negative swings shrink with elasticity and vanish at 0, and the
// factor 1 - t fades the whole to nothing. With vibrato 0 and t 0.5 the result is 1 * 0.5 = 0.5.
float PunchEnvelope(float t, int vibrato, float elasticity)
{
    float wave = std::sin(t * Mathf::PI * static_cast<float>(1 + 2 * std::max(0, vibrato)));
    if (wave < 0.0f) wave *= Mathf::Clamp01(elasticity);
    return wave * (1.0f - t);
}

Vector4 FromQuaternion(Quaternion q)
{
    return {q.x, q.y, q.z, q.w};
}
Quaternion ToQuaternion(const Vector4& v)
{
    // The constructor takes w first, while the vector keeps it last.
    return Quaternion(v.w, v.x, v.y, v.z);
}

} // namespace

TweenSystem::TweenSystem()
{
    // A later system may be built at the address of a destroyed one; the serial tells them apart
    // for handles that still hold the old pointer.
    static uint64_t nextSerial = 1;
    serial = nextSerial++;
    LiveSystems().push_back(this);
}

TweenSystem::~TweenSystem()
{
    std::erase(LiveSystems(), this);
}

bool TweenSystem::IsLive(const TweenSystem* system, uint64_t serial)
{
    const auto& live = LiveSystems();
    // The pointer is looked up in the live list before serial is read through it, so a destroyed
    // system is never dereferenced.
    return system != nullptr && std::find(live.begin(), live.end(), system) != live.end() && system->serial == serial;
}

TweenSystem& TweenSystem::Of(World& w)
{
    if (TweenSystem* found = w.GetSystem<TweenSystem>()) return *found;
    TweenSystem& system = w.AddSystem(std::make_unique<TweenSystem>());
    // The constructor leaves world null, yet Allocate and StepList dereference it, so it must be
    // set before the first tween is made.
    system.world = &w;
    return system;
}

TweenSystem& TweenSystem::Current()
{
    return Of(World::Current());
}

uint32_t TweenSystem::Allocate(Object* target, Kind kind, float duration)
{
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    // A reused slot was reset by FreeSlot, so only fields that differ from the defaults are set
    // here. hasTarget is kept beside the Ref so that Goto can tell a target that has gone from one
    // that was never given.
    Slot& s = slots[index];
    s.state = State::Alive;
    s.kind = kind;
    s.hasTarget = target != nullptr;
    s.target = Ref<Object>(target);
    s.duration = std::max(0.0f, duration);
    s.createdFrame = world->GetTime().frameCount;
    s.createdInFrame = world->InFrame();
    order.push_back(index);
    return index;
}

// A dead slot gives null even before Compact frees it, because the state is tested along with the
// generation.
TweenSystem::Slot* TweenSystem::Find(uint32_t index, uint32_t generation)
{
    if (index >= slots.size()) return nullptr;
    Slot& s = slots[index];
    return s.generation == generation && s.state == State::Alive ? &s : nullptr;
}

const TweenSystem::Slot* TweenSystem::Find(uint32_t index, uint32_t generation) const
{
    return const_cast<TweenSystem*>(this)->Find(index, generation);
}

bool TweenSystem::Usable(uint32_t index) const
{
    return slots[index].state == State::Alive;
}

Tween TweenSystem::CreateValue(Object& target, TweenAccess access, Vector4 end, float duration)
{
    uint32_t i = Allocate(&target, Kind::Value, duration);
    slots[i].access = access;
    slots[i].end = end;
    return Tween(this, i, slots[i].generation);
}

Tween TweenSystem::CreateCustom(Object* target, std::function<Vector4()> read,
                                std::function<void(const Vector4&)> write, Vector4 end, float duration)
{
    uint32_t i = Allocate(target, Kind::Custom, duration);
    slots[i].customRead = std::move(read);
    slots[i].customWrite = std::move(write);
    slots[i].end = end;
    return Tween(this, i, slots[i].generation);
}

Tween TweenSystem::CreateEuler(Object& target, TweenAccess access, Vector3 endDegrees, float duration, RotateMode mode)
{
    uint32_t i = Allocate(&target, Kind::Euler, duration);
    slots[i].access = access;
    slots[i].end = Vector4(endDegrees, 0.0f);
    slots[i].rotateMode = mode;
    return Tween(this, i, slots[i].generation);
}

Tween TweenSystem::CreateQuaternion(Object& target, TweenAccess access, Quaternion end, float duration)
{
    uint32_t i = Allocate(&target, Kind::Rotation, duration);
    slots[i].access = access;
    slots[i].endRotation = end;
    return Tween(this, i, slots[i].generation);
}

Tween TweenSystem::CreateJump(Object& target, TweenAccess access, Vector3 end, float power, int jumps, float duration)
{
    uint32_t i = Allocate(&target, Kind::Jump, duration);
    slots[i].access = access;
    slots[i].end = Vector4(end, 0.0f);
    slots[i].power = power;
    slots[i].jumps = std::max(1, jumps);
    return Tween(this, i, slots[i].generation);
}

Tween TweenSystem::CreatePunch(Object& target, TweenAccess access, Vector3 punch, float duration, int vibrato,
                               float elasticity)
{
    uint32_t i = Allocate(&target, Kind::Punch, duration);
    slots[i].access = access;
    slots[i].end = Vector4(punch, 0.0f);
    slots[i].vibrato = vibrato;
    slots[i].elasticity = elasticity;
    return Tween(this, i, slots[i].generation);
}

Sequence TweenSystem::CreateSequence()
{
    // A timeline starts with no length; ExtendDuration stretches it as children are adopted.
    uint32_t i = Allocate(nullptr, Kind::Timeline, 0.0f);
    return Sequence(this, i, slots[i].generation);
}

Vector4 TweenSystem::Read(Slot& s)
{
    // A custom tween without a reader starts from zero. The other kinds dereference the target,
    // which Goto checks before it calls Startup or Apply.
    if (s.kind == Kind::Custom) return s.customRead ? s.customRead() : Vector4(0.0f);
    return s.access.read(*s.target, s.access.axis);
}

void TweenSystem::Write(Slot& s, const Vector4& value)
{
    if (s.kind == Kind::Custom) {
        if (s.customWrite) s.customWrite(value);
        return;
    }
    s.access.write(*s.target, value, s.access.axis);
}

// Exceptions stop here, so one failing callback does not keep the remaining tweens from being
// stepped.
void TweenSystem::Fire(const std::function<void()>& callback)
{
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error, "Tween callback");
    } catch (...) {
        Log::Error("Tween callback: unknown exception");
    }
}

double TweenSystem::FullDuration(const Slot& s) const
{
    int loops = s.loops < 0 ? 1 : s.loops;
    return static_cast<double>(s.delay) + static_cast<double>(s.duration) * loops;
}

// Runs when the delay is over rather than at creation, so the start value is whatever the property
// holds by then. False means that the read threw or that onStart killed the tween.
bool TweenSystem::Startup(uint32_t index)
{
    Slot& s = slots[index];
    s.started = true;
    try {
        switch (s.kind) {
        case Kind::Value:
        case Kind::Custom:
            s.start = Read(s);
            s.change = s.relative ? s.end : s.end - s.start;
            break;
        case Kind::Euler: {
            s.startRotation = ToQuaternion(Read(s));
            Vector3 from = Quat::ToEuler(s.startRotation);
            Vector3 to(s.end);
            Vector3 delta = s.relative ? to : to - from;
            // Fast replaces the plain difference on each axis with the short way round: from 350
            // to 10 degrees the change is 20, not -340. Relative angles and the other mode keep
            // the full amount.
            if (!s.relative && s.rotateMode == RotateMode::Fast)
                delta = {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y),
                         Mathf::DeltaAngle(from.z, to.z)};
            s.start = Vector4(from, 0.0f);
            s.change = Vector4(delta, 0.0f);
            break;
        }
        case Kind::Rotation:
            s.startRotation = ToQuaternion(Read(s));
            // The authored end is a turn applied after the start rotation, so the product
            // overwrites it with the absolute end that slerp needs.
            if (s.relative) s.endRotation = s.startRotation * s.endRotation;
            break;
        case Kind::Jump:
            s.start = Read(s);
            s.change = s.relative ? s.end : Vector4(Vector3(s.end) - Vector3(s.start), 0.0f);
            break;
        case Kind::Punch:
            // No change is computed for a punch: Apply adds end, scaled by the envelope, to the
            // start.
            s.start = Read(s);
            break;
        case Kind::Timeline:
            break;
        }
    } catch (const std::exception& error) {
        Log::Exception(error, "Tween start");
        KillSlot(index, false, true);
        return false;
    } catch (...) {
        Log::Error("Tween start: unknown exception");
        KillSlot(index, false, true);
        return false;
    }
    Fire(s.onStart);
    return s.state == State::Alive;
}

void TweenSystem::Apply(uint32_t index, float t)
{
    Slot& s = slots[index];
    float e = EvaluateEase(s.ease, t, s.overshoot, s.period);
    switch (s.kind) {
    case Kind::Value:
    case Kind::Custom:
        Write(s, s.start + s.change * e);
        break;
    case Kind::Euler: {
        Vector3 angles = Vector3(s.start) + Vector3(s.change) * e;
        Write(s, FromQuaternion(Quat::Euler(angles)));
        break;
    }
    case Kind::Rotation:
        Write(s, FromQuaternion(glm::slerp(s.startRotation, s.endRotation, e)));
        break;
    case Kind::Jump: {
        Vector3 position = Vector3(s.start) + Vector3(s.change) * e;
        // The fraction of hop runs from 0 to 1 within each jump, and 4 * f * (1 - f) is a parabola
        // that peaks at 1 in the middle. With 2 jumps, power 3 and e 0.25, hop is 0.5 and the
        // added height is 3. From e 1 on, f is held at 0, so an ease that overshoots starts no
        // extra hop.
        float hop = e * static_cast<float>(s.jumps);
        float f = hop - std::floor(hop);
        if (e >= 1.0f) f = 0.0f;
        position.y += s.power * 4.0f * f * (1.0f - f);
        Write(s, Vector4(position, 0.0f));
        break;
    }
    case Kind::Punch: {
        // The test uses t rather than the eased value, so the punch ends exactly on its start
        // whatever the ease returns.
        float k = t >= 1.0f ? 0.0f : PunchEnvelope(e, s.vibrato, s.elasticity);
        Write(s, Vector4(Vector3(s.start) + Vector3(s.end) * k, 0.0f));
        break;
    }
    case Kind::Timeline:
        break;
    }
}

void TweenSystem::ApplySequence(uint32_t index, double local, bool forward, int loop)
{
    Slot& s = slots[index];
    // A new loop forgets the last local time. Since -1 lies before any item at 0, a callback
    // placed there can fire again.
    if (loop != s.lastLoop) {
        s.lastLoop = loop;
        s.lastLocal = -1.0;
    }
    double previous = s.lastLocal;
    s.lastLocal = local;
    for (size_t i = 0; i < s.items.size(); ++i) {
        Item& item = slots[index].items[i];
        if (item.child == UINT32_MAX) {
            // The open lower and closed upper bound keep a callback from firing twice: one at 0.5
            // fires on the step from 0.4 to 0.6 and not on the next. Backward Yoyo passes fire
            // none.
            if (forward && previous < item.start && item.start <= local) Fire(item.callback);
        } else {
            Slot& child = slots[item.child];
            if (child.generation != item.generation || child.state != State::Alive) continue;
            double childFull = FullDuration(child);
            double position = std::clamp(local - item.start, 0.0, childFull);
            // A child not yet reached is left alone, so it reads its start value only when its
            // turn comes. Once started it is also moved while local is before its start, which
            // puts it back to its beginning when the sequence loops or runs backward.
            if (local >= item.start || child.started) Goto(item.child, position);
        }
        if (slots[index].state != State::Alive) return;
    }
}

// The position includes the delay. With delay 0.5, duration 2 and 3 loops, position 3 gives p 2.5,
// so loop 1, local 1 * 0.5 and t 0.25; under Yoyo loop 1 runs backward and t becomes 0.75.
// Position 6.5 completes the tween in loop 2 with t 1.
bool TweenSystem::Goto(uint32_t index, double position)
{
    Slot& s = slots[index];
    if (s.state != State::Alive) return false;
    // A tween whose target has gone dies quietly, without onKill, before anything can read or
    // write through the Ref.
    if (s.hasTarget && !s.target) {
        KillSlot(index, false, true);
        return false;
    }
    s.position = position;
    if (position < s.delay && !s.started) return true;
    if (!s.started && !Startup(index)) return false;

    double p = std::max(0.0, position - s.delay);
    double d = s.duration;
    bool infinite = s.loops < 0;
    int loops = infinite ? 1 : std::max(1, s.loops);
    bool complete = false;
    int loop = 0;
    double local = 0.0;
    // A zero duration jumps straight to t 1; setting d to 1 avoids dividing by zero. With infinite
    // loops such a tween never completes.
    if (d <= 0.0) {
        complete = !infinite;
        loop = infinite ? 0 : loops - 1;
        local = 1.0;
        d = 1.0;
    } else if (!infinite && p >= d * loops) {
        complete = true;
        loop = loops - 1;
        local = d;
    } else {
        loop = static_cast<int>(std::floor(p / d));
        local = p - d * loop;
    }
    bool forward = s.loopType != LoopType::Yoyo || loop % 2 == 0;
    double t = local / d;
    if (!forward) t = 1.0 - t;

    try {
        if (s.kind == Kind::Timeline)
            ApplySequence(index, t * s.duration, forward, loop);
        else
            Apply(index, static_cast<float>(t));
    } catch (const std::exception& error) {
        Log::Exception(error, "Tween update");
        KillSlot(index, false, true);
        return false;
    } catch (...) {
        Log::Error("Tween update: unknown exception");
        KillSlot(index, false, true);
        return false;
    }
    if (s.state != State::Alive) return false;
    Fire(s.onUpdate);
    int reached = complete ? loops : loop;
    // One long step can finish several loops, and onStepComplete fires for each: going from 0 to
    // 2.5 with duration 1 fires it twice. The state is tested each time because the callback may
    // kill the tween.
    while (s.state == State::Alive && s.completedLoops < reached) {
        ++s.completedLoops;
        Fire(s.onStepComplete);
    }
    // Moving back lowers the count, so loops that are played again report again.
    if (s.completedLoops > reached) s.completedLoops = reached;
    if (s.state != State::Alive) return false;
    // The completed flag keeps onComplete from firing again while a finished tween is held at its
    // end. Sequence children are not killed here, since a later loop may move them back.
    if (complete && !s.completed) {
        s.completed = true;
        Fire(s.onComplete);
        if (s.state == State::Alive && s.autoKill && !s.inSequence) KillSlot(index, false, false);
    } else if (!complete) {
        s.completed = false;
    }
    return s.state == State::Alive;
}

void TweenSystem::Advance(uint32_t index, double seconds)
{
    Slot& s = slots[index];
    if (s.state != State::Alive || s.paused || s.inSequence) return;
    // A finished tween that was kept alive needs no more steps, but it still dies once its target
    // is gone.
    if (s.completed) {
        if (s.hasTarget && !s.target) KillSlot(index, false, true);
        return;
    }
    Goto(index, s.position + seconds);
}

void TweenSystem::StepList(UpdateKind kind, double scaled, double unscaled, bool skipNew)
{
    // A callback may start another step from inside this one. Only the outermost call clears
    // stepping and compacts, so order loses no entries while a loop is indexing it.
    bool outer = !stepping;
    stepping = true;
    const int64_t frame = world->GetTime().frameCount;
    // New tweens land past `n`; they wait for the next step anyway.
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        uint32_t index = order[i];
        Slot& s = slots[index];
        if (s.state != State::Alive || s.update != kind) continue;
        // A tween made during this frame waits for the next one, or its first step would include
        // time from before it existed. ManualUpdate passes false and steps new tweens at once.
        if (skipNew && s.createdInFrame && s.createdFrame == frame) continue;
        Advance(index, s.ignoreTimeScale ? unscaled : scaled);
    }
    if (outer) {
        stepping = false;
        Compact();
    }
}

void TweenSystem::OnAfterRoutines()
{
    const TimeState& t = world->GetTime();
    StepList(UpdateKind::Normal, t.deltaTime, t.unscaledDeltaTime, true);
}

void TweenSystem::OnFrameEnd()
{
    const TimeState& t = world->GetTime();
    StepList(UpdateKind::Late, t.deltaTime, t.unscaledDeltaTime, true);
}

void TweenSystem::OnPhysicsStep(float seconds)
{
    // Both times are the same here, so ignoreTimeScale has no effect on Fixed tweens.
    StepList(UpdateKind::Fixed, seconds, seconds, true);
}

void TweenSystem::ManualUpdate(float seconds, float unscaledSeconds)
{
    StepList(UpdateKind::Manual, seconds, unscaledSeconds, false);
}

void TweenSystem::KillSlot(uint32_t index, bool complete, bool quiet)
{
    Slot& s = slots[index];
    if (s.state != State::Alive) return;
    if (complete && !s.completed) {
        s.paused = false;
        // Going to the end fires the usual callbacks, and with autoKill Goto has then already
        // killed the slot, so there is nothing left to do.
        if (!Goto(index, FullDuration(s)) && s.state != State::Alive) return;
        if (s.state != State::Alive) return;
    }
    // Marked dead before onKill runs, so a callback that kills the same tween again returns at the
    // top.
    s.state = State::Dead;
    needsCompact = true;
    for (const Item& item : s.items)
        if (item.child != UINT32_MAX && slots[item.child].generation == item.generation)
            KillSlot(item.child, false, true);
    if (!quiet) Fire(s.onKill);
    if (!stepping) Compact();
}

void TweenSystem::FreeSlot(uint32_t index)
{
    Slot& s = slots[index];
    // The raised generation outlives the reset and makes handles to the old tween stale. The reset
    // also drops the stored callbacks and the target Ref.
    uint32_t generation = s.generation + 1;
    std::vector<Item> items = std::move(s.items);
    items.clear();
    s = Slot{};
    s.items = std::move(items); // keep the capacity for the next sequence
    s.generation = generation;
    freeSlots.push_back(index);
}

void TweenSystem::Compact()
{
    if (!needsCompact || stepping) return;
    needsCompact = false;
    // Adopted children leave order but keep their slots, since their sequence steps them. Dead
    // indices must leave as well, or a reused slot would be listed twice.
    std::erase_if(order,
                  [this](uint32_t index) { return slots[index].state != State::Alive || slots[index].inSequence; });
    for (uint32_t i = 0; i < slots.size(); ++i)
        if (slots[i].state == State::Dead) FreeSlot(i);
}

int TweenSystem::Kill(const Object* target, bool complete)
{
    if (target == nullptr) return 0;
    bool outer = !stepping;
    // Setting stepping holds back Compact while this loop indexes order. The size is read again on
    // each pass, so tweens added by callbacks are visited too.
    stepping = true;
    int count = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        uint32_t index = order[i];
        Slot& s = slots[index];
        if (s.state == State::Alive && !s.inSequence && s.hasTarget && s.target.GetUnchecked() == target) {
            KillSlot(index, complete, false);
            ++count;
        }
    }
    if (outer) {
        stepping = false;
        Compact();
    }
    return count;
}

int TweenSystem::Pause(const Object* target)
{
    int count = 0;
    for (uint32_t index : order) {
        Slot& s = slots[index];
        // Tweens that are already paused are not counted; the result is the number that changed.
        if (s.state == State::Alive && !s.inSequence && s.hasTarget && s.target.GetUnchecked() == target && !s.paused) {
            s.paused = true;
            ++count;
        }
    }
    return count;
}

int TweenSystem::Play(const Object* target)
{
    int count = 0;
    for (uint32_t index : order) {
        Slot& s = slots[index];
        if (s.state == State::Alive && !s.inSequence && s.hasTarget && s.target.GetUnchecked() == target && s.paused) {
            s.paused = false;
            ++count;
        }
    }
    return count;
}

bool TweenSystem::IsTweening(const Object* target) const
{
    for (uint32_t index : order) {
        const Slot& s = slots[index];
        // GetUnchecked only compares addresses, so the Ref is tested as well to rule out a target
        // that has gone. A tween still waiting out its delay counts as tweening.
        if (s.state == State::Alive && !s.inSequence && s.hasTarget && s.target.GetUnchecked() == target && s.target &&
            !s.paused && !s.completed)
            return true;
    }
    return false;
}

void TweenSystem::KillAll(bool complete)
{
    bool outer = !stepping;
    stepping = true;
    // Children are skipped because killing their sequence kills them too.
    for (size_t i = 0; i < order.size(); ++i)
        if (!slots[order[i]].inSequence) KillSlot(order[i], complete, false);
    if (outer) {
        stepping = false;
        Compact();
    }
}

size_t TweenSystem::ActiveCount() const
{
    return static_cast<size_t>(std::count_if(order.begin(), order.end(), [this](uint32_t index) {
        return slots[index].state == State::Alive && !slots[index].inSequence;
    }));
}

// Takes a child only while neither side has started, because start times and length must be
// settled before playback. The sequence grows to the child's end: one with delay 0.5, duration 1
// and 2 loops placed at 3 ends at 5.5.
bool TweenSystem::Adopt(uint32_t sequence, const Tween& child, double start)
{
    Slot& seq = slots[sequence];
    if (seq.started) {
        Log::Error("A sequence cannot change once it has started.");
        return false;
    }
    Slot* c = Find(child);
    if (c == nullptr) {
        Log::Error("Only a live tween can be added to a sequence.");
        return false;
    }
    if (c->inSequence || c->started || child.index == sequence) {
        Log::Error("A tween that is running or already in a sequence cannot be added to a sequence.");
        return false;
    }
    // An endless child would leave the sequence without a finite length.
    if (c->loops < 0) {
        Log::Warning("A tween with infinite loops inside a sequence plays one loop.");
        c->loops = 1;
    }
    c->inSequence = true;
    // The child is still listed in order; this flag lets the next Compact remove it, and until
    // then the inSequence checks skip it.
    needsCompact = true;
    seq.items.push_back({child.index, child.generation, start, {}});
    ExtendDuration(sequence, start + FullDuration(*c));
    return true;
}

// Opens a gap at the front: items at 0 and 2 in a sequence of 3 seconds, shifted by 1, move to 1
// and 3, and the length becomes 4.
void TweenSystem::Shift(uint32_t sequence, double seconds)
{
    Slot& seq = slots[sequence];
    for (Item& item : seq.items)
        item.start += seconds;
    seq.duration += static_cast<float>(seconds);
}

void TweenSystem::ExtendDuration(uint32_t sequence, double end)
{
    Slot& seq = slots[sequence];
    // The length only grows here; an item that ends before the current end leaves it unchanged.
    seq.duration = std::max(seq.duration, static_cast<float>(end));
}

} // namespace Engine
