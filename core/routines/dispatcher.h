// dispatcher.h: hands actions from other threads to the engine's main thread.
//
//   Dispatcher::Initialize();                       // main thread, at start-up
//   Dispatcher::Invoke([&] { tower.Fire(); });      // any thread; returns once it has run
//
// - Initialize (a start-up hook) records the main thread and creates the persistent object
//   "Dispatcher". The dispatcher records its creating thread too.
// - On the main thread Invoke and InvokeAsync run the action at once. From another thread Invoke
//   queues it and blocks until the main thread has run it; an exception thrown by the action is
//   handed back and rethrown to the waiting thread. InvokeAsync queues and returns.
// - Each frame the dispatcher drains the queue oldest first, actions queued meanwhile included. An
//   action that throws is logged and ends that frame's draining; the rest run next frame.
// - Queuing while no dispatcher runs throws std::logic_error; a dispatcher destroyed with work
//   queued releases every waiting thread with an error.
#pragma once

#include "engine/component.h"

#include <functional>
#include <thread>

namespace Keelhart::Modules::Utils {

class Dispatcher final : public ::Engine::Behaviour {
    ENG_OBJECT(Dispatcher, ::Engine::Behaviour)
public:
    /// Records the calling thread as the main thread and makes sure the dispatcher exists.
    static void Initialize();
    static void Invoke(const std::function<void()>& action);
    static void InvokeAsync(std::function<void()> action);
    static bool IsMainThread();
    /// Actions waiting to run (tests and tools).
    static size_t GetPendingCount();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static Dispatcher& Instance();
    static ::Engine::Ref<Dispatcher> _instance;
};

} // namespace Keelhart::Modules::Utils
