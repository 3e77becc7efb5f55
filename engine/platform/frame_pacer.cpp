/*
 * Paces frames against a steady clock: the first Wait after construction or Reset only sets the
 * deadline, and later calls sleep until it, then measure and advance it.
 */
#include "engine/platform/frame_pacer.h"

#include <thread>

namespace Engine::Platform {

FramePacer::FramePacer()
    : FramePacer(Hooks{[] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }})
{
}

FramePacer::FramePacer(Hooks h) : hooks(std::move(h)) {}

float FramePacer::Wait(int framesPerSecond)
{
    int rate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    if (!started) {
        started = true;
        previous = hooks.now();
        next = previous + period;
        return std::chrono::duration<float>(period).count();
    }
    if (hooks.now() < next) hooks.sleepUntil(next);
    Clock::time_point now = hooks.now();
    float elapsed = std::chrono::duration<float>(now - previous).count();
    previous = now;
    next += period;
    // With a 10 ms period, a deadline of 100 met at 125 would move to 110, already past, so it
    // becomes 135.
    if (next <= now) next = now + period;
    return elapsed;
}

} // namespace Engine::Platform
