#include "engine/routine.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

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
    Suspend(s, WaitKind::Seconds);
    s.until = s.world->GetTime().time + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const
{
    RoutineState& s = Detail::StateOf(h);
    Suspend(s, WaitKind::RealSeconds);
    s.until = s.world->GetTime().unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const
{
    Suspend(Detail::StateOf(h), WaitKind::Frames);
}
void EndOfFrame::await_suspend(Routine::Handle h) const
{
    Suspend(Detail::StateOf(h), WaitKind::EndOfFrame);
}
void PhysicsStep::await_suspend(Routine::Handle h) const
{
    Suspend(Detail::StateOf(h), WaitKind::PhysicsStep);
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
    routines.push_back(state);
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
        return;
    }
    if (auto error = state->coroutine.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Behaviour* host = state->host.Get();
            Log::Exception(e, std::string(host ? host->GetTypeName() : "Routine") + " routine");
        } catch (...) {
            Log::Error("Routine: unknown exception");
        }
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
    needsCompact = true;
    RoutineState* parent = state->parent;
    state->parent = nullptr;
    if (parent == nullptr || parent->finished) return;
    parent->child.reset();
    if (state->failed) {
        // The caller does not go on past a failed nested routine.
        auto it = std::find_if(routines.begin(), routines.end(), [&](const auto& s) { return s.get() == parent; });
        if (it != routines.end()) StopState(*it);
        return;
    }
    if (parent->running) // the child ended inside the caller's own step; the awaiter continues it
        return;
    auto it = std::find_if(routines.begin(), routines.end(), [&](const auto& s) { return s.get() == parent; });
    if (it != routines.end()) {
        auto keep = *it;
        Resume(keep);
    }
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
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    if (auto state = handle.Lock()) StopState(state);
}

void RoutineScheduler::StopAll(const Behaviour& host)
{
    // By index and without a copy (every deactivation comes here): stopping may start routines,
    // which are appended, and never removes one.
    for (size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->finished || routines[i]->host.GetUnchecked() != &host) continue;
        std::shared_ptr<RoutineState> state = routines[i];
        StopState(state);
    }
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

void RoutineScheduler::RunFrameWaits()
{
    snapshot.assign(routines.begin(), routines.end());
    for (auto& state : snapshot) {
        if (state->finished || state->running) continue;
        if (!HostUsable(*state)) {
            StopState(state);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*state);
        } catch (const std::exception& error) {
            Log::Exception(error, "Routine wait condition");
            StopState(state);
            continue;
        }
        if (ready) Resume(state);
    }
    snapshot.clear();
    Compact();
}

void RoutineScheduler::RunPhysicsWaits()
{
    const int64_t step = world.GetTime().physicsStepCount;
    snapshot.assign(routines.begin(), routines.end());
    for (auto& state : snapshot) {
        if (state->finished || state->running || state->wait != WaitKind::PhysicsStep || state->waitPhysicsStep >= step)
            continue;
        if (!HostUsable(*state)) {
            StopState(state);
            continue;
        }
        Resume(state);
    }
    snapshot.clear();
    Compact();
}

void RoutineScheduler::RunEndOfFrameWaits()
{
    snapshot.assign(routines.begin(), routines.end());
    for (auto& state : snapshot) {
        if (state->finished || state->running || state->wait != WaitKind::EndOfFrame) continue;
        if (!HostUsable(*state)) {
            StopState(state);
            continue;
        }
        Resume(state);
    }
    snapshot.clear();
    Compact();
}

void RoutineScheduler::Compact()
{
    if (!needsCompact) return;
    std::erase_if(routines, [](const auto& s) { return s->finished; });
    needsCompact = false;
}

void RoutineScheduler::Clear()
{
    auto copy = routines;
    for (auto& state : copy) {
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
