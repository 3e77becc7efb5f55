// routine_object.h: one restartable routine on an owner, with a Finished event.
//
//   RoutineObject<> blink(owner, [this] { return Blink(); });
//   blink.Start();      // stops a running one first
// - Finished is raised only when the routine runs to its end, never on Stop or restart.
// - The object must outlive its running routine (the routine calls back into it).
// - RoutineObject<T> passes Start's argument to the routine factory.
#pragma once

#include "engine/component.h"
#include "engine/event.h"

#include <functional>

namespace Keelhart::Modules::Utils::Routines {

class RoutineObjectBase {
public:
    virtual ~RoutineObjectBase() = default;

    ::Engine::Ref<::Engine::Behaviour> Owner;
    ::Engine::RoutineHandle RoutineHandle;
    bool IsProcessing() const { return RoutineHandle.IsRunning(); }

    virtual void AddFinished(::Engine::Delegate<> handler) = 0;
    virtual void RemoveFinished(const ::Engine::Delegate<>& handler) = 0;

    /// Stops the running routine without raising Finished.
    void Stop()
    {
        if (!IsProcessing()) return;
        if (::Engine::Behaviour* owner = Owner.Get()) owner->StopRoutine(RoutineHandle);
        RoutineHandle = {};
    }

protected:
    explicit RoutineObjectBase(::Engine::Behaviour& owner) : Owner(&owner) {}
};

template <class T = void> class RoutineObject : public RoutineObjectBase {
public:
    RoutineObject(::Engine::Behaviour& owner, std::function<::Engine::Routine(T)> routine)
        : RoutineObjectBase(owner), Routine(std::move(routine))
    {
    }
    void Start(T argument)
    {
        Stop();
        RoutineHandle = Owner->StartRoutine(Run(Routine(std::move(argument))));
    }
    void AddFinished(::Engine::Delegate<> handler) override { Finished.Add(std::move(handler)); }
    void RemoveFinished(const ::Engine::Delegate<>& handler) override { Finished.Remove(handler); }

    std::function<::Engine::Routine(T)> Routine;
    ::Engine::Event<> Finished;

private:
    ::Engine::Routine Run(::Engine::Routine inner)
    {
        co_await std::move(inner);
        RoutineHandle = {};
        Finished.Invoke();
    }
};

template <> class RoutineObject<void> : public RoutineObjectBase {
public:
    RoutineObject(::Engine::Behaviour& owner, std::function<::Engine::Routine()> routine)
        : RoutineObjectBase(owner), Routine(std::move(routine))
    {
    }
    void Start()
    {
        Stop();
        RoutineHandle = Owner->StartRoutine(Run(Routine()));
    }
    void AddFinished(::Engine::Delegate<> handler) override { Finished.Add(std::move(handler)); }
    void RemoveFinished(const ::Engine::Delegate<>& handler) override { Finished.Remove(handler); }

    std::function<::Engine::Routine()> Routine;
    ::Engine::Event<> Finished;

private:
    ::Engine::Routine Run(::Engine::Routine inner)
    {
        co_await std::move(inner);
        RoutineHandle = {};
        Finished.Invoke();
    }
};

} // namespace Keelhart::Modules::Utils::Routines
