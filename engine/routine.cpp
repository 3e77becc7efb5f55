/*
 * Runs coroutines in steps for the behaviours that host them. Launch lists a routine and runs its
 * first step at once; an awaiter records its wait in the scheduler, and the frame, physics and
 * end-of-frame passes resume the routines whose wait is due. The lists routines and wakes share
 * one index, the routine's slot. An ended routine leaves a hole, which Compact closes after a
 * pass, moving slots. A running coroutine is never destroyed: a stop only marks it, and Resume
 * frees the frame when the step returns. The pool at the top recycles small blocks by size.
 */
#include "engine/routine.h"

#include "engine/component.h"
#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENG_POOL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define ENG_POOL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define ENG_POOL_POISON(block, size) ((void)(block), (void)(size))
#define ENG_POOL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace Engine {

// Routine pool

namespace {

// A free block holds the next free block of its class. Slabs are never given back: a world that
// ran many routines once will run as many again, and the blocks stay packed for the next wave.
struct FreeBlock {
    FreeBlock* next;
};

struct PoolClasses {
    static constexpr std::size_t Count = Detail::RoutinePool::MaxBlock / Detail::RoutinePool::Granule;
    static constexpr std::size_t SlabBytes = 64 * 1024;
    std::array<FreeBlock*, Count> free{};
    std::array<char*, Count> carve{}; // the unused rest of each class's newest slab
    std::array<char*, Count> carveEnd{};
};

PoolClasses& ThreadPool()
{
    // One pool per thread, so no lock is needed. A block freed on another thread joins that
    // thread's list.
    thread_local PoolClasses pool; // trivially destructible: the slabs outlive every thread's use
    return pool;
}

std::size_t ClassOf(std::size_t size)
{
    // Rounds up to whole granules. Were Granule 16, size 40 would give (40 + 15) / 16 - 1 = 2, the
    // 48-byte class. Size 0 counts as 1, since the index would otherwise wrap below zero.
    return (std::max<std::size_t>(size, 1) + Detail::RoutinePool::Granule - 1) / Detail::RoutinePool::Granule - 1;
}

} // namespace

void* Detail::RoutinePool::Allocate(std::size_t size)
{
    // Free makes the same test to find where a block came from, so it must be given the size that
    // was asked for here.
    if (size > MaxBlock) return ::operator new(size);
    PoolClasses& pool = ThreadPool();
    std::size_t index = ClassOf(size);
    std::size_t blockSize = (index + 1) * Granule;
    if (FreeBlock* block = pool.free[index]) {
        // Unpoisoned first, because the next line reads the link stored inside the block.
        ENG_POOL_UNPOISON(block, blockSize);
        pool.free[index] = block->next;
        return block;
    }
    // Both pointers are null at first, so the first request also gets a slab. A slab is a whole
    // number of blocks, so carve meets carveEnd exactly.
    if (pool.carve[index] == pool.carveEnd[index]) {
        std::size_t blocks = std::max<std::size_t>(PoolClasses::SlabBytes / blockSize, 1);
        auto* slab = static_cast<char*>(::operator new(blocks* blockSize));
        ENG_POOL_POISON(slab, blocks * blockSize);
        pool.carve[index] = slab;
        pool.carveEnd[index] = slab + blocks * blockSize;
    }
    void* block = pool.carve[index];
    pool.carve[index] += blockSize;
    ENG_POOL_UNPOISON(block, blockSize);
    return block;
}

void Detail::RoutinePool::Free(void* block, std::size_t size) noexcept
{
    if (block == nullptr) return;
    if (size > MaxBlock) {
        ::operator delete(block);
        return;
    }
    PoolClasses& pool = ThreadPool();
    std::size_t index = ClassOf(size);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = pool.free[index];
    pool.free[index] = free;
    ENG_POOL_POISON(block, (index + 1) * Granule);
}

RoutineState& Detail::StateOf(Routine::Handle h)
{
    RoutineState* state = h.promise().state;
    if (state == nullptr)
        throw std::logic_error("A routine was awaited outside the routine scheduler; start it with StartRoutine.");
    return *state;
}

struct Detail::WaitAccess {
    static void Suspend(RoutineState& s, WaitKind kind, double until = 0.0)
    {
        s.world->GetRoutines().SetWait(s, kind, until);
    }
};

using Detail::WaitAccess;

void WaitSeconds::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    // An ordered comparison with NaN is false, so the test time < until would let the wait end as
    // soon as it is checked; it is refused instead.
    if (std::isnan(seconds)) throw std::invalid_argument("WaitSeconds: the time to wait is not a number.");
    // A point in time, not a countdown: at time 10, a wait of 2.5 ends in the first frame with
    // time 12.5 or later. Zero or a negative time still waits for a later frame, as RunFrameWaits
    // compares the frame count too.
    WaitAccess::Suspend(s, WaitKind::Seconds, s.world->GetTime().time + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    if (std::isnan(seconds)) throw std::invalid_argument("WaitRealSeconds: the time to wait is not a number.");
    WaitAccess::Suspend(s, WaitKind::RealSeconds, s.world->GetTime().unscaledTime + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const
{
    WaitAccess::Suspend(Detail::StateOf(h), WaitKind::Frames);
}
void EndOfFrame::await_suspend(Routine::Handle h) const
{
    WaitAccess::Suspend(Detail::StateOf(h), WaitKind::EndOfFrame);
}
void PhysicsStep::await_suspend(Routine::Handle h) const
{
    WaitAccess::Suspend(Detail::StateOf(h), WaitKind::PhysicsStep);
}

void WaitUntil::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    WaitAccess::Suspend(s, WaitKind::Until);
    s.predicate = predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    WaitAccess::Suspend(s, WaitKind::While);
    s.predicate = predicate;
}

void WaitFor::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    WaitAccess::Suspend(s, WaitKind::Condition);
    // Only the address is kept, so the condition must live until Resume clears the pointer.
    s.condition = &condition;
}

Routine::NestedAwaiter Routine::operator co_await() &&
{
    return NestedAwaiter{std::move(*this)};
}

// Starts the child inside the caller's step. Returning false lets the caller go on at once, true
// leaves it suspended. Without a host the child is not started and the caller goes on.
bool Routine::NestedAwaiter::await_suspend(Routine::Handle h)
{
    RoutineState& parent = Detail::StateOf(h);
    Behaviour* host = parent.host.Get();
    if (host == nullptr) return false;
    RoutineScheduler& scheduler = parent.world->GetRoutines();
    // Set before the launch, because StopState looks for this kind of wait on the caller if the
    // child is stopped in its first step.
    scheduler.SetWait(parent, WaitKind::Nested);
    auto launched = scheduler.Launch(*host, child.Release(), &parent);
    if (launched->finished) {
        parent.child.reset();
        if (parent.finished || launched->failed) return true; // stopped: Resume destroys the frame
        scheduler.SetWait(parent, WaitKind::None);
        return false; // ended in its first segment: go straight on
    }
    parent.child = launched;
    return true;
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const
{
    return Awaiter{*this};
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    WaitAccess::Suspend(s, WaitKind::Until);
    // The handle holds its target weakly, so waiting for a routine does not keep it alive, and a
    // handle to one long gone ends the wait at the next poll.
    s.predicate = [target = target] { return !target.IsRunning(); };
}

bool RoutineHandle::IsRunning() const
{
    auto s = state.lock();
    return s && !s->finished;
}

void RoutineHandle::Stop() const
{
    if (auto s = state.lock(); s && s->world != nullptr) s->world->GetRoutines().Stop(*this);
}

RoutineScheduler::~RoutineScheduler()
{
    Clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine)
{
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    return RoutineHandle(Launch(host, coroutine, nullptr));
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Behaviour& host, Routine::Handle coroutine, RoutineState* parent)
{
    auto state = std::make_shared<RoutineState>();
    state->coroutine = coroutine;
    state->host = Ref<Behaviour>(host);
    state->world = &world;
    state->parent = parent;
    // The awaiters reach the state through this pointer, so it must be set before the first step
    // below.
    coroutine.promise().state = state.get();
    // The index the new entry is about to get; both lists grow together so that one slot fits
    // both.
    state->slot = routines.size();
    routines.push_back(state);
    wakes.emplace_back();
    // Each host lists its own routines, so stopping them never walks everyone's.
    if (!host.hostedRoutine || host.hostedRoutine->finished) {
        host.hostedRoutine = state;
    } else {
        auto& hosted = host.hostedRoutines;
        // Finished routines are swept out only when the list is full. With 4 of 4 places used and
        // 3 finished, one stays and the push needs no new memory.
        if (hosted.size() == hosted.capacity()) std::erase_if(hosted, [](const auto& s) { return s->finished; });
        hosted.push_back(state);
    }
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    // A step may lead back here for its own routine, and resuming a coroutine that is not
    // suspended is undefined.
    if (state->finished || state->running) return;
    // Cleared before the step, since the step's next co_await sets the new wait; clearing
    // afterwards would erase it.
    SetWait(*state, WaitKind::None);
    state->predicate = nullptr;
    state->condition = nullptr;
    state->running = true;
    state->coroutine.resume();
    state->running = false;

    if (state->finished) { // stopped from inside its own step
        if (state->coroutine) {
            state->coroutine.destroy();
            state->coroutine = {};
        }
        state->host.Reset();
        Unlist(*state);
        return;
    }
    if (auto error = state->coroutine.promise().error) {
        Behaviour* host = state->host.Get();
        GuardedCall(std::string(host ? host->GetTypeName() : "Routine") + " routine",
                    [&] { std::rethrow_exception(error); });
        state->failed = true;
        Finish(state);
        return;
    }
    if (state->coroutine.done()) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state)
{
    state->finished = true;
    if (state->coroutine) {
        state->coroutine.destroy();
        state->coroutine = {};
    }
    state->host.Reset();
    Unlist(*state);
    RoutineState* parent = state->parent;
    state->parent = nullptr;
    if (parent == nullptr || parent->finished) return;
    parent->child.reset();
    // If A awaits B and B awaits C, and C throws in a later step, B is stopped here and A goes on
    // in the next frame.
    if (state->failed) {
        // The caller does not go on past a failed nested routine.
        if (auto caller = Listed(*parent)) StopState(caller);
        return;
    }
    if (parent->running) // the child ended inside the caller's own step; the awaiter continues it
        return;
    // Resumed directly, so the end of a nested routine costs the caller no extra frame.
    if (auto caller = Listed(*parent)) Resume(caller);
}

void RoutineScheduler::Unlist(RoutineState& state)
{
    // The list drops its reference here, so the caller must hold one of its own. The entry becomes
    // a hole instead of being erased, because a pass may be walking the lists by index.
    if (state.slot < routines.size() && routines[state.slot].get() == &state) {
        routines[state.slot] = nullptr;
        wakes[state.slot].kind = WaitKind::None;
        needsCompact = true;
    }
}

void RoutineScheduler::SetWait(RoutineState& state, WaitKind kind, double until)
{
    if (state.slot >= routines.size() || routines[state.slot].get() != &state) return; // ended
    const TimeState& t = world.GetTime();
    // The wait starts at the current count and is due once the count is higher: set in frame 100,
    // a Frames wait runs in frame 101. Physics waits count physics steps instead.
    wakes[state.slot] = Wake{until, kind == WaitKind::PhysicsStep ? t.physicsStepCount : t.frameCount, kind};
    if (kind == WaitKind::PhysicsStep) physicsWaiters = true;
    if (kind == WaitKind::EndOfFrame) endOfFrameWaiters = true;
}

WaitKind RoutineScheduler::WaitOf(const RoutineState& state) const
{
    if (state.slot >= routines.size() || routines[state.slot].get() != &state) return WaitKind::None;
    return wakes[state.slot].kind;
}

std::shared_ptr<RoutineState> RoutineScheduler::Listed(RoutineState& state) const
{
    if (state.slot < routines.size() && routines[state.slot].get() == &state) return routines[state.slot];
    return nullptr;
}

void RoutineScheduler::StopState(const std::shared_ptr<RoutineState>& state)
{
    if (state->finished) return;
    // Marked first: destroying the frame below can run destructors that stop this routine again,
    // and such a call then returns at once.
    state->finished = true;
    needsCompact = true;
    if (state->child) {
        auto child = state->child;
        state->child.reset();
        child->parent = nullptr;
        StopState(child);
    }
    if (state->parent != nullptr) {
        // A stopped nested routine lets its caller go on next frame.
        RoutineState* parent = state->parent;
        state->parent = nullptr;
        parent->child.reset();
        if (!parent->finished && WaitOf(*parent) == WaitKind::Nested) SetWait(*parent, WaitKind::Frames);
    }
    if (state->running) return; // Resume destroys the frame once the step returns
    if (state->coroutine) {
        state->coroutine.destroy();
        state->coroutine = {};
    }
    state->host.Reset();
    Unlist(*state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    if (auto state = handle.Lock()) StopState(state);
}

void RoutineScheduler::StopAll(Behaviour& host)
{
    // Taken off the host first: the stops below may start or stop routines of this host.
    if (auto first = std::move(host.hostedRoutine)) {
        if (!first->finished && first->world == &world) StopState(first);
    }
    if (host.hostedRoutines.empty()) return;
    auto hosted = std::move(host.hostedRoutines);
    host.hostedRoutines.clear();
    for (auto& state : hosted)
        if (!state->finished && state->world == &world) StopState(state);
}

bool RoutineScheduler::HostUsable(const RoutineState& state) const
{
    Behaviour* host = state.host.Get();
    return host != nullptr && host->GetSceneObject().IsActiveInHierarchy();
}

// True when the wait is over. An empty predicate never ends an Until but ends a While at once. A
// condition that throws is logged and its routine stopped.
bool RoutineScheduler::Polled(const std::shared_ptr<RoutineState>& state, WaitKind kind)
{
    RoutineState& s = *state;
    try {
        switch (kind) {
        case WaitKind::Until:
            return s.predicate && s.predicate();
        case WaitKind::While:
            return !s.predicate || !s.predicate();
        case WaitKind::Condition:
            return s.condition == nullptr || !s.condition->KeepWaiting();
        default:
            return true;
        }
    } catch (const std::exception& error) {
        Log::Exception(error, "Routine wait condition");
    } catch (...) {
        Log::Error("Routine wait condition: unknown exception");
    }
    StopState(state);
    return false;
}

void RoutineScheduler::ResumeDue(const std::shared_ptr<RoutineState>& state)
{
    // Hosts leaving the active hierarchy stop their routines at once; this only guards the step.
    if (HostUsable(*state))
        Resume(state);
    else
        StopState(state);
}

// The phases walk the lists by index: routines started meanwhile are appended (and wait for a later
// phase), and nothing is erased before Compact, so no copy of the whole list is needed. Each walk
// reads the dense waits first and touches a routine's state only once its wait is due.
void RoutineScheduler::RunFrameWaits()
{
    const TimeState& t = world.GetTime();
    for (size_t i = 0, n = routines.size(); i < n; ++i) {
        const Wake wake = wakes[i]; // a copy: steps may append to the lists
        bool polled = false;
        switch (wake.kind) {
        case WaitKind::Frames:
            break;
        case WaitKind::Seconds:
            if (t.time < wake.until) continue;
            break;
        case WaitKind::RealSeconds:
            if (t.unscaledTime < wake.until) continue;
            break;
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Condition:
            polled = true;
            break;
        default:
            continue;
        }
        if (t.frameCount <= wake.since || !routines[i]) continue;
        // A reference of its own: the step may end the routine or make the list grow and move its
        // entries.
        std::shared_ptr<RoutineState> state = routines[i];
        if (state->finished || state->running) continue;
        // Tested before the poll, so a predicate is not called for a host that is destroyed or
        // inactive.
        if (!HostUsable(*state)) {
            StopState(state);
            continue;
        }
        if (polled && !Polled(state, wake.kind)) continue;
        Resume(state);
    }
    Compact();
}

void RoutineScheduler::RunPhysicsWaits()
{
    if (!physicsWaiters) return;
    // Lowered before the walk: a step that waits for physics again raises it, and so does the loop
    // for waits that are not due yet.
    physicsWaiters = false;
    const int64_t step = world.GetTime().physicsStepCount;
    for (size_t i = 0, n = routines.size(); i < n; ++i) {
        const Wake wake = wakes[i];
        if (wake.kind != WaitKind::PhysicsStep || !routines[i]) continue;
        std::shared_ptr<RoutineState> state = routines[i];
        if (state->finished) continue;
        if (state->running || wake.since >= step) {
            physicsWaiters = true;
            continue;
        }
        ResumeDue(state);
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrameWaits()
{
    if (!endOfFrameWaiters) return;
    endOfFrameWaiters = false;
    for (size_t i = 0, n = routines.size(); i < n; ++i) {
        // No frame count is compared, so a wait set since the last pass is due now. A routine that
        // waits again during its step has had its turn and runs in the next pass.
        if (wakes[i].kind != WaitKind::EndOfFrame || !routines[i]) continue;
        std::shared_ptr<RoutineState> state = routines[i];
        if (state->finished) continue;
        if (state->running) {
            endOfFrameWaiters = true;
            continue;
        }
        ResumeDue(state);
    }
    Compact();
}

// Ended routines are taken off both lists when they end, so only the holes go; a moved routine
// learns its new slot (the only state this pass touches).
void RoutineScheduler::Compact()
{
    if (!needsCompact) return;
    size_t out = 0;
    for (size_t i = 0; i < routines.size(); ++i) {
        if (!routines[i]) continue;
        if (out != i) {
            // For example, [A, hole, B, C] becomes [A, B, C]: B moves to slot 1 and C to slot 2.
            // The slot is written first, since the move empties routines[i].
            routines[i]->slot = out;
            routines[out] = std::move(routines[i]);
            wakes[out] = wakes[i];
        }
        ++out;
    }
    routines.resize(out);
    wakes.resize(out);
    needsCompact = false;
}

void RoutineScheduler::Clear()
{
    // Frames are destroyed while looping, and their destructors may stop or start routines; the
    // copy keeps the loop valid and the states alive.
    auto copy = routines;
    for (auto& state : copy) {
        if (!state) continue;
        state->finished = true;
        state->parent = nullptr;
        state->child.reset();
        if (state->coroutine && !state->running) {
            state->coroutine.destroy();
            state->coroutine = {};
        }
    }
    routines.clear();
    wakes.clear();
}

} // namespace Engine
