/*
 * Moves actions from worker threads to the main thread through one locked queue. Invoke and
 * InvokeAsync put work in, OnFrame takes it out, and OnCreated and OnDestroyed open and close the
 * queue through its running flag. A promise travels with each blocking call, and whichever method
 * removes the entry must settle it, or the waiting thread hangs.
 */
#include "core/routines/dispatcher.h"

#include "engine/guarded_call.h"
#include "engine/scene.h"
#include "engine/scene_object.h"

#include <atomic>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Keelhart::Modules::Utils {

::Engine::Ref<Dispatcher> Dispatcher::_instance;

namespace {
struct Pending {
    std::function<void()> action;
    std::shared_ptr<std::promise<void>> done; // null for InvokeAsync
};

// The queue is shared by whichever dispatcher runs, so workers never touch engine objects.
struct Queue {
    std::mutex lock;
    std::deque<Pending> items;
    bool running = false;
};

Queue& SharedQueue()
{
    static Queue queue;
    return queue;
}

// Until it is set, this holds an id that matches no running thread, so IsMainThread is false
// everywhere.
std::atomic<std::thread::id> mainThread{};

void Enqueue(Pending pending)
{
    Queue& queue = SharedQueue();
    std::lock_guard guard(queue.lock);
    // Checked under the same lock OnDestroyed takes to clear the flag, so no entry can slip in
    // after the final clean-up.
    if (!queue.running) throw std::logic_error("The dispatcher is not running: reach it from the main thread first.");
    queue.items.push_back(std::move(pending));
}
} // namespace

void Dispatcher::Initialize()
{
    mainThread = std::this_thread::get_id();
    Instance();
}

Dispatcher& Dispatcher::Instance()
{
    if (!_instance) {
        ::Engine::SceneObject& object = ::Engine::SceneObject::Create("Dispatcher");
        // OnCreated must have set _instance by the time this returns, because the last line
        // dereferences it.
        object.AddComponent<Dispatcher>();
        ::Engine::SceneManager::KeepAcrossLoads(object);
    }
    return *_instance;
}

bool Dispatcher::IsMainThread()
{
    return std::this_thread::get_id() == mainThread.load();
}

void Dispatcher::Invoke(const std::function<void()>& action)
{
    // Running directly is essential here: a main thread that queued and waited would block the
    // very thread that drains the queue.
    if (IsMainThread()) {
        if (action) action();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> result = done->get_future();
    Enqueue({action, done});
    result.get();
}

void Dispatcher::InvokeAsync(std::function<void()> action)
{
    if (IsMainThread()) {
        if (action) action();
        return;
    }
    Enqueue({std::move(action), nullptr});
}

// An action that is currently running is not counted, since OnFrame removes it first.
size_t Dispatcher::GetPendingCount()
{
    Queue& queue = SharedQueue();
    std::lock_guard guard(queue.lock);
    return queue.items.size();
}

void Dispatcher::OnCreated()
{
    if (_instance) return; // a second dispatcher stays idle
    _instance = ::Engine::Ref<Dispatcher>(this);
    mainThread = std::this_thread::get_id();
    Queue& queue = SharedQueue();
    std::lock_guard guard(queue.lock);
    queue.running = true;
}

void Dispatcher::OnFrame()
{
    if (_instance.Get() != this) return;
    Queue& queue = SharedQueue();
    while (true) {
        Pending next;
        {
            // The lock covers only the removal. Held during the action, it would stall workers and
            // deadlock an action that calls GetPendingCount, as std::mutex is not recursive.
            std::lock_guard guard(queue.lock);
            if (queue.items.empty()) return;
            next = std::move(queue.items.front());
            queue.items.pop_front();
        }
        try {
            if (next.action) next.action();
        } catch (const std::exception& error) {
            ::Engine::Log::Exception(error, "Dispatcher.OnFrame");
            // The entry has already left the queue, so a failed action is not retried.
            if (next.done) next.done->set_exception(std::current_exception());
            return;
        } catch (...) {
            ::Engine::Log::Error("Dispatcher.OnFrame: unknown exception");
            if (next.done) next.done->set_exception(std::current_exception());
            return;
        }
        if (next.done) next.done->set_value();
    }
}

void Dispatcher::OnDestroyed()
{
    if (_instance.Get() != this) return;
    std::deque<Pending> left;
    {
        Queue& queue = SharedQueue();
        std::lock_guard guard(queue.lock);
        queue.running = false;
        // Entries are taken out under the lock and settled after it is released. Those from
        // InvokeAsync have no promise and are dropped silently.
        left.swap(queue.items);
    }
    for (Pending& pending : left)
        if (pending.done)
            pending.done->set_exception(
                std::make_exception_ptr(std::runtime_error("The dispatcher was destroyed before the action ran.")));
}

} // namespace Keelhart::Modules::Utils
