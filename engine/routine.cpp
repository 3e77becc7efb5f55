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
    thread_local PoolClasses pool; // trivially destructible: the slabs outlive every thread's use
    return pool;
}

std::size_t ClassOf(std::size_t size)
{
    return (std::max<std::size_t>(size, 1) + Detail::RoutinePool::Granule - 1) / Detail::RoutinePool::Granule - 1;
}

} // namespace

void* Detail::RoutinePool::Allocate(std::size_t size)
{
    if (size > MaxBlock) return ::operator new(size);
    PoolClasses& pool = ThreadPool();
    std::size_t index = ClassOf(size);
    std::size_t blockSize = (index + 1) * Granule;
    if (FreeBlock* block = pool.free[index]) {
        ENG_POOL_UNPOISON(block, blockSize);
        pool.free[index] = block->next;
        return block;
    }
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

namespace {
void Suspend(RoutineState& s, WaitKind kind)
{
    TimeState& t = s.world->GetTime();
    s.wait = kind;
    s.waitFrame = t.frameCount;
    s.waitPhysicsStep = t.physicsStepCount;
}
} // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    if (std::isnan(seconds)) throw std::invalid_argument("WaitSeconds: the time to wait is not a number.");
    Suspend(s, WaitKind::Seconds);
    s.until = s.world->GetTime().time + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    if (std::isnan(seconds)) throw std::invalid_argument("WaitRealSeconds: the time to wait is not a number.");
    Suspend(s, WaitKind::RealSeconds);
    s.until = s.world->GetTime().unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const
{
    Suspend(Detail::StateOf(h), WaitKind::Frames);
}
void EndOfFrame::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    Suspend(s, WaitKind::EndOfFrame);
    s.world->GetRoutines().endOfFrameWaiters = true;
}
void PhysicsStep::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    Suspend(s, WaitKind::PhysicsStep);
    s.world->GetRoutines().physicsWaiters = true;
}

void WaitUntil::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    Suspend(s, WaitKind::Until);
    s.predicate = predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    Suspend(s, WaitKind::While);
    s.predicate = predicate;
}

void WaitFor::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    Suspend(s, WaitKind::Condition);
    s.condition = &condition;
}

Routine::NestedAwaiter Routine::operator co_await() &&
{
    return NestedAwaiter{std::move(*this)};
}

bool Routine::NestedAwaiter::await_suspend(Routine::Handle h)
{
    RoutineState& parent = Detail::StateOf(h);
    Behaviour* host = parent.host.Get();
    if (host == nullptr) return false;
    Suspend(parent, WaitKind::Nested);
    RoutineScheduler& scheduler = parent.world->GetRoutines();
    auto launched = scheduler.Launch(*host, child.Release(), &parent);
    if (launched->finished) {
        parent.child.reset();
        if (parent.finished || launched->failed) return true; // stopped: Resume destroys the frame
        parent.wait = WaitKind::None;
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
    Suspend(s, WaitKind::Until);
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
    coroutine.promise().state = state.get();
    state->slot = routines.size();
    routines.push_back(state);
    // Each host lists its own routines, so stopping them never walks everyone's.
    auto& hosted = host.hostedRoutines;
    if (hosted.size() == hosted.capacity()) std::erase_if(hosted, [](const auto& s) { return s->finished; });
    hosted.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    if (state->finished || state->running) return;
    state->wait = WaitKind::None;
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
    if (state->failed) {
        // The caller does not go on past a failed nested routine.
        if (auto caller = Listed(*parent)) StopState(caller);
        return;
    }
    if (parent->running) // the child ended inside the caller's own step; the awaiter continues it
        return;
    if (auto caller = Listed(*parent)) Resume(caller);
}

void RoutineScheduler::Unlist(RoutineState& state)
{
    if (state.slot < routines.size() && routines[state.slot].get() == &state) {
        routines[state.slot] = nullptr;
        needsCompact = true;
    }
}

std::shared_ptr<RoutineState> RoutineScheduler::Listed(RoutineState& state) const
{
    if (state.slot < routines.size() && routines[state.slot].get() == &state) return routines[state.slot];
    return nullptr;
}

void RoutineScheduler::StopState(const std::shared_ptr<RoutineState>& state)
{
    if (state->finished) return;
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
        if (!parent->finished && parent->wait == WaitKind::Nested) {
            parent->wait = WaitKind::Frames;
            parent->waitFrame = world.GetTime().frameCount;
        }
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

bool RoutineScheduler::Ready(RoutineState& s)
{
    const TimeState& t = world.GetTime();
    if (t.frameCount <= s.waitFrame) return false;
    switch (s.wait) {
    case WaitKind::Frames:
        return true;
    case WaitKind::Seconds:
        return t.time >= s.until;
    case WaitKind::RealSeconds:
        return t.unscaledTime >= s.until;
    case WaitKind::Until:
        return s.predicate && s.predicate();
    case WaitKind::While:
        return !s.predicate || !s.predicate();
    case WaitKind::Condition:
        return s.condition == nullptr || !s.condition->KeepWaiting();
    default:
        return false;
    }
}

// The phases walk the list by index: routines started meanwhile are appended (and wait for a later
// phase), and nothing is erased before Compact, so no copy of the whole list is needed.
void RoutineScheduler::RunFrameWaits()
{
    for (size_t i = 0, n = routines.size(); i < n; ++i) {
        if (!routines[i]) continue;
        RoutineState& s = *routines[i];
        if (s.finished || s.running) continue;
        if (!HostUsable(s)) {
            StopState(std::shared_ptr<RoutineState>(routines[i]));
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(s);
        } catch (const std::exception& error) {
            Log::Exception(error, "Routine wait condition");
            StopState(std::shared_ptr<RoutineState>(routines[i]));
            continue;
        } catch (...) {
            Log::Error("Routine wait condition: unknown exception");
            StopState(std::shared_ptr<RoutineState>(routines[i]));
            continue;
        }
        if (ready) Resume(std::shared_ptr<RoutineState>(routines[i]));
    }
    Compact();
}

void RoutineScheduler::RunPhysicsWaits()
{
    if (!physicsWaiters) return;
    physicsWaiters = false;
    const int64_t step = world.GetTime().physicsStepCount;
    for (size_t i = 0, n = routines.size(); i < n; ++i) {
        if (!routines[i]) continue;
        RoutineState& s = *routines[i];
        if (s.finished || s.wait != WaitKind::PhysicsStep) continue;
        if (s.running || s.waitPhysicsStep >= step) {
            physicsWaiters = true;
            continue;
        }
        if (!HostUsable(s))
            StopState(std::shared_ptr<RoutineState>(routines[i]));
        else
            Resume(std::shared_ptr<RoutineState>(routines[i]));
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrameWaits()
{
    if (!endOfFrameWaiters) return;
    endOfFrameWaiters = false;
    for (size_t i = 0, n = routines.size(); i < n; ++i) {
        if (!routines[i]) continue;
        RoutineState& s = *routines[i];
        if (s.finished || s.wait != WaitKind::EndOfFrame) continue;
        if (s.running) {
            endOfFrameWaiters = true;
            continue;
        }
        if (!HostUsable(s))
            StopState(std::shared_ptr<RoutineState>(routines[i]));
        else
            Resume(std::shared_ptr<RoutineState>(routines[i]));
    }
    Compact();
}

void RoutineScheduler::Compact()
{
    if (!needsCompact) return;
    size_t out = 0;
    for (auto& state : routines)
        if (state && !state->finished) {
            state->slot = out;
            routines[out++] = std::move(state);
        }
    routines.resize(out);
    needsCompact = false;
}

void RoutineScheduler::Clear()
{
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
}

} // namespace Engine
