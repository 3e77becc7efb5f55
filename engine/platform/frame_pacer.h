// frame_pacer.h: holds the window's frames to the target frame rate.
//
// - Wait(rate) sleeps until the next frame is due and returns the real seconds since the last
//   frame began. A rate of 0 or less means the platform default, 60.
// - Frames keep a steady cadence (deadlines advance by whole periods); a frame that runs more
//   than one period late starts a new cadence instead of rushing to catch up.
// - Reset (after a pause) starts afresh, so the pause never shows up as one long frame.
// The clock and the sleep are injectable, so tests drive a fake clock.
#pragma once

#include <chrono>
#include <functional>

namespace Engine::Platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    struct Hooks {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    FramePacer();
    explicit FramePacer(Hooks hooks);

    /// Waits for the next frame; the first call does not wait and reports one period.
    float Wait(int framesPerSecond);
    void Reset() { started = false; }

    static constexpr int DefaultFrameRate = 60;

private:
    Hooks hooks;
    bool started = false;
    Clock::time_point previous{};
    Clock::time_point next{};
};

} // namespace Engine::Platform
