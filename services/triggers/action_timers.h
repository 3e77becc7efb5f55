// action_timers.h: one-shot timers on the game clock for the actions that wait (cooldown, delay).
//
//   ActionTimers::Start(2.0f, [this] { IsInCooldown = false; }).AddTo(_timers);
// - The tick runs on the first frame whose scaled clock has reached start + seconds, never in the
//   frame the timer started, after that frame's routines.
// - A timer belongs to nobody: deactivating the component that started it does not stop it. The
//   returned container cancels it; owners put it in an EventDisposal they dispose when destroyed.
// - A tick that throws is logged and the other ticks run.
#pragma once

#include "engine/engine_system.h"
#include "services/events/dispose.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class World;
}

namespace Utils::Triggers {

class ActionTimers final : public Engine::EngineSystem {
public:
    explicit ActionTimers(Engine::World& owner) : world(owner) {}

    /// The timers of `world`, installed on first use.
    static ActionTimers& Of(Engine::World& world);
    /// A timer of the current world; the container cancels it.
    static EventSystem::Runtime::Core::Dispose::DisposeContainer Start(float seconds, std::function<void()> tick);

    size_t PendingCount() const { return pending.size(); }

    void OnAfterRoutines() override;

private:
    struct Pending {
        double due = 0.0;
        int64_t startFrame = 0;
        std::shared_ptr<std::function<void()>> tick; // emptied when cancelled
    };

    Engine::World& world;
    std::vector<Pending> pending;
    std::vector<std::shared_ptr<std::function<void()>>> due;
};

} // namespace Utils::Triggers
