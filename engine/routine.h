// routine.h: timed routines that run inside the frame loop.
//
// A routine is a C++20 coroutine returning Routine, started on a behaviour:
//     Routine Blink(float seconds) { while (true) { co_await WaitSeconds(seconds); Toggle(); } }
//     RoutineHandle h = behaviour.StartRoutine(Blink(0.5f));
// - Its first segment runs inside StartRoutine, up to the first co_await.
// - WaitSeconds(t) resumes on the first later frame whose scaled clock has reached start + t, never
//   in the frame it was awaited; WaitSeconds(0) still waits one frame. WaitRealSeconds uses the
//   unscaled clock, so it runs on at time scale 0. A NaN time is an error: the routine stops and
//   the error is logged.
// - NextFrame() resumes next frame; EndOfFrame() after this frame's late calls; PhysicsStep() after
//   the next physics step; WaitUntil / WaitWhile poll a condition each frame from the next one on;
//   a WaitCondition object is polled the same way.
// - co_await of another Routine runs it nested: it starts at once and the caller resumes as soon as
//   it ends. co_await of a RoutineHandle waits until that routine ends.
// - Wait objects can be kept and awaited again: each co_await measures from its own start.
// - A routine stops silently, at once, when its host object leaves the active hierarchy or is
//   destroyed (it does not resume on reactivation), when stopped by handle, or when a step throws
//   (the error is logged). Disabling the host behaviour alone does not stop it.
// - The scheduler keeps each listed routine's wait in a dense array next to its list, so the frame
//   walks find the due ones without touching routine states or hosts.
// - Coroutine frames come from size-classed free lists (Detail::RoutinePool), so routines started
//   and stopped in bulk reuse packed memory instead of scattered heap blocks.
// Sections: Routine, awaitables, RoutineHandle, RoutineScheduler
#pragma once

#include "engine/object.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Behaviour;
class World;
struct RoutineState;

namespace Detail {
/// Free lists of blocks in size classes (multiples of 32 bytes up to MaxBlock), carved from slabs
/// that are kept for reuse; one pool per thread. Larger requests go to the global heap.
struct RoutinePool {
    static constexpr std::size_t Granule = 32;
    static constexpr std::size_t MaxBlock = 2048;
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
};

} // namespace Detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return Detail::RoutinePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { Detail::RoutinePool::Free(frame, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine()
    {
        if (handle) handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    Handle handle;
};

/// Weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    /// Stops the routine if it still runs.
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& other) const
    {
        return !state.owner_before(other.state) && !other.state.owner_before(state);
    }
    std::shared_ptr<RoutineState> Lock() const { return state.lock(); }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// A reusable wait polled once per frame: the routine resumes when KeepWaiting() is false.
class WaitCondition {
public:
    virtual ~WaitCondition() = default;
    virtual bool KeepWaiting() = 0;
};

enum class WaitKind { None, Frames, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Until, While, Condition, Nested };

struct RoutineState {
    // What stopping reads comes first; the wait itself lives in the scheduler's dense list.
    Routine::Handle coroutine;
    Ref<Behaviour> host;
    World* world = nullptr;
    RoutineState* parent = nullptr;
    size_t slot = 0; // index in the scheduler's lists while listed
    bool running = false;
    bool finished = false;
    bool failed = false;
    std::shared_ptr<RoutineState> child;
    std::function<bool()> predicate;
    WaitCondition* condition = nullptr;
};

namespace Detail {
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
RoutineState& StateOf(Routine::Handle h);
struct WaitAccess;
} // namespace Detail

struct WaitSeconds : Detail::WaitAwaiter {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};

struct WaitRealSeconds : Detail::WaitAwaiter {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};

struct NextFrame : Detail::WaitAwaiter {
    void await_suspend(Routine::Handle h) const;
};

struct EndOfFrame : Detail::WaitAwaiter {
    void await_suspend(Routine::Handle h) const;
};

struct PhysicsStep : Detail::WaitAwaiter {
    void await_suspend(Routine::Handle h) const;
};

struct WaitUntil : Detail::WaitAwaiter {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
};

struct WaitWhile : Detail::WaitAwaiter {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
};

struct WaitFor : Detail::WaitAwaiter {
    WaitCondition& condition;
    explicit WaitFor(WaitCondition& c) : condition(c) {}
    void await_suspend(Routine::Handle h) const;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Runs every routine of one world; the world calls it in its frame phases.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& owner) : world(owner) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts `routine` on `host` and runs its first segment now.
    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Behaviour& host);

    void RunFrameWaits();
    void RunPhysicsWaits();
    void RunEndOfFrameWaits();
    /// Stops everything (world teardown).
    void Clear();
    /// Frees the routines that ended; never while a phase walks the list.
    void Compact();

    size_t RunningCount() const { return routines.size(); }

private:
    friend struct Routine::NestedAwaiter;
    friend struct Detail::WaitAccess;

    /// What a listed routine waits for; the frame walks read only these until one is due.
    struct Wake {
        double until = 0.0; // clock time for seconds waits
        int64_t since = 0;  // frame the wait began (the physics step count for physics waits)
        WaitKind kind = WaitKind::None;
    };

    std::shared_ptr<RoutineState> Launch(Behaviour& host, Routine::Handle coroutine, RoutineState* parent);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void StopState(const std::shared_ptr<RoutineState>& state);
    bool HostUsable(const RoutineState& state) const;
    /// Takes an ended routine off the list at once (a hole until Compact), so it is freed with its host.
    void Unlist(RoutineState& state);
    std::shared_ptr<RoutineState> Listed(RoutineState& state) const;
    /// Sets the wait of a listed routine (measured from this frame / physics step).
    void SetWait(RoutineState& state, WaitKind kind, double until = 0.0);
    WaitKind WaitOf(const RoutineState& state) const;
    /// Polls a condition wait; a throwing condition stops the routine (logged) and reads as not due.
    bool Polled(const std::shared_ptr<RoutineState>& state, WaitKind kind);
    /// Resumes a due routine, or stops it if its host is gone (hosts are stopped with their object).
    void ResumeDue(const std::shared_ptr<RoutineState>& state);

    World& world;
    // Both lists in start order: holes (null / WaitKind::None) close in Compact.
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<Wake> wakes;
    bool needsCompact = false;
    // Whether any routine may wait for these phases; the phases skip their walk otherwise.
    bool physicsWaiters = false;
    bool endOfFrameWaiters = false;
};

} // namespace Engine
