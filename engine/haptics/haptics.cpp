/*
 * Turns haptic calls into timestamped requests for a back end and remembers when each effect ends.
 * The impact and the vibrator have separate end times on the unscaled clock, and the IsRunning
 * style queries compare them with Now(), without asking the back end. Each call updates that state
 * first and then goes through Send.
 */
#include "engine/haptics/haptics.h"

#include "engine/application.h"
#include "engine/world.h"

#include <algorithm>

namespace Engine {

HapticsSystem::HapticsSystem(World& owner, std::unique_ptr<HapticsBackend> value)
    : world(owner), backend(std::move(value))
{
    // The back end is never null, here or in SetBackend, so Send can use it unchecked.
    if (!backend) backend = std::make_unique<RecordingHapticsBackend>();
}

HapticsSystem& HapticsSystem::Of(World& w)
{
    if (auto* found = w.GetSystem<HapticsSystem>()) return *found;
    return w.AddSystem(std::make_unique<HapticsSystem>(w, CreateHapticsBackend(Application::IsHeadless())));
}

HapticsSystem& HapticsSystem::Current()
{
    return Of(World::Current());
}

void HapticsSystem::SetBackend(std::unique_ptr<HapticsBackend> value)
{
    backend = value ? std::move(value) : std::make_unique<RecordingHapticsBackend>();
}

double HapticsSystem::Now() const
{
    return world.GetTime().unscaledTime;
}

void HapticsSystem::Send(HapticRequestKind kind, HapticImpact impact, int64_t milliseconds)
{
    backend->Play(HapticRequest{kind, impact, milliseconds, Now()});
}

void HapticsSystem::PlayImpact(HapticImpact impact)
{
    int index = std::clamp(static_cast<int>(impact), 0, 2);
    int64_t milliseconds = ImpactMilliseconds[index];
    // A Medium impact at 2.0 s ends at 2.035 s. A new impact replaces the end time and doesn't add
    // to it.
    impactEnd = Now() + static_cast<double>(milliseconds) / 1000.0;
    Send(HapticRequestKind::Impact, impact, milliseconds);
}

void HapticsSystem::CancelHaptics()
{
    impactEnd = 0.0;
    Send(HapticRequestKind::CancelHaptics, HapticImpact::Light, 0);
}

void HapticsSystem::InitVibrator()
{
    vibratorInitialized = true;
    Send(HapticRequestKind::InitVibrator, HapticImpact::Light, 0);
}

void HapticsSystem::Vibrate(int64_t milliseconds)
{
    // Vibrate(-5) becomes 0, so the end equals Now() and IsVibrating is false at once, though the
    // request is still sent.
    milliseconds = std::max<int64_t>(milliseconds, 0);
    vibratorEnd = Now() + static_cast<double>(milliseconds) / 1000.0;
    Send(HapticRequestKind::Vibrate, HapticImpact::Light, milliseconds);
}

void HapticsSystem::Pulse()
{
    vibratorEnd = Now() + static_cast<double>(PulseMilliseconds) / 1000.0;
    Send(HapticRequestKind::Pulse, HapticImpact::Light, PulseMilliseconds);
}

void HapticsSystem::CancelVibrator()
{
    vibratorEnd = 0.0;
    Send(HapticRequestKind::CancelVibrator, HapticImpact::Light, 0);
}

} // namespace Engine
