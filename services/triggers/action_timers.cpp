#include "services/triggers/action_timers.h"

#include "engine/guarded_call.h"
#include "engine/world.h"

namespace Utils::Triggers {

ActionTimers& ActionTimers::Of(Engine::World& world)
{
    if (auto* found = world.GetSystem<ActionTimers>()) return *found;
    return world.AddSystem(std::make_unique<ActionTimers>(world));
}

EventSystem::Runtime::Core::Dispose::DisposeContainer ActionTimers::Start(float seconds, std::function<void()> tick)
{
    ActionTimers& timers = Of(Engine::World::Current());
    const Engine::TimeState& time = timers.world.GetTime();
    auto shared = std::make_shared<std::function<void()>>(std::move(tick));
    timers.pending.push_back({time.time + seconds, time.frameCount, shared});
    std::weak_ptr<std::function<void()>> weak = shared;
    return EventSystem::Runtime::Core::Dispose::DisposeContainer([weak] {
        if (auto alive = weak.lock()) *alive = nullptr;
    });
}

void ActionTimers::OnAfterRoutines()
{
    const Engine::TimeState& time = world.GetTime();
    // Take the due ticks out first: a tick may start new timers.
    due.clear();
    for (size_t i = 0; i < pending.size();) {
        Pending& timer = pending[i];
        bool cancelled = !*timer.tick;
        if (cancelled || (time.frameCount > timer.startFrame && time.time >= timer.due)) {
            if (!cancelled) due.push_back(std::move(timer.tick));
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (const auto& tick : due) {
        if (!*tick) continue; // cancelled by an earlier tick of this frame
        Engine::GuardedCall("ActionTimers tick", *tick);
    }
    due.clear();
}

} // namespace Utils::Triggers
