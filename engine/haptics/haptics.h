// haptics.h: making the device vibrate: impact haptics and the plain vibrator.
//
//   HapticsSystem::Current().PlayImpact(HapticImpact::Medium);
//   HapticsSystem::Current().Vibrate(40);          // milliseconds
//
//   request ──▶ HapticsSystem (state on the unscaled clock) ──▶ HapticsBackend (SDL rumble | recording)
//
// - Impacts are short taps of three strengths; CancelHaptics stops a running one. The vibrator
//   runs for a number of milliseconds (or a short pulse) until its time is up or CancelVibrator.
// - The system decides what is running, so the game behaves the same with or without a device.
//   Back ends only move the motors: SDL rumble on the first game controller that can rumble, when
//   the process is not headless and one is plugged in; otherwise the recording back end, which
//   keeps every request for tests and tools.
// - A negative duration counts as 0. Main thread only.
// Sections: HapticImpact, HapticRequest, HapticsBackend, RecordingHapticsBackend, HapticsSystem
#pragma once

#include "engine/engine_system.h"
#include "engine/types/enum_table.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class World;

ENG_ENUM(HapticImpact, int, Light = 0, Medium = 1, Heavy = 2)

enum class HapticRequestKind { Impact, CancelHaptics, InitVibrator, Vibrate, Pulse, CancelVibrator };

struct HapticRequest {
    HapticRequestKind kind = HapticRequestKind::Impact;
    HapticImpact impact = HapticImpact::Light; ///< Impact only
    int64_t milliseconds = 0;                  ///< how long the motors run (0 for cancels and init)
    double time = 0.0;                         ///< unscaled clock of the request
    bool operator==(const HapticRequest&) const = default;
};

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual const char* GetName() const = 0;
    virtual void Play(const HapticRequest& request) = 0;
};

/// Moves nothing; keeps every request in order.
class RecordingHapticsBackend final : public HapticsBackend {
public:
    const char* GetName() const override { return "recording"; }
    void Play(const HapticRequest& request) override { requests.push_back(request); }
    const std::vector<HapticRequest>& GetRequests() const { return requests; }
    void Clear() { requests.clear(); }

private:
    std::vector<HapticRequest> requests;
};

/// SDL rumble when not headless and a controller that can rumble is present, else recording.
std::unique_ptr<HapticsBackend> CreateHapticsBackend(bool headless);

class HapticsSystem final : public EngineSystem {
public:
    /// How long an impact runs, by strength, and the pulse of the vibrator.
    static constexpr int64_t ImpactMilliseconds[3] = {20, 35, 50};
    static constexpr int64_t PulseMilliseconds = 100;

    HapticsSystem(World& world, std::unique_ptr<HapticsBackend> backend);

    /// The world's system, installed on first use with CreateHapticsBackend(headless).
    static HapticsSystem& Of(World& world);
    static HapticsSystem& Current();

    HapticsBackend& GetBackend() { return *backend; }
    void SetBackend(std::unique_ptr<HapticsBackend> value);
    /// The recording back end when it is the one in use; null otherwise.
    RecordingHapticsBackend* GetRecording() { return dynamic_cast<RecordingHapticsBackend*>(backend.get()); }

    void PlayImpact(HapticImpact impact);
    void CancelHaptics();
    void InitVibrator();
    void Vibrate(int64_t milliseconds);
    void Pulse();
    void CancelVibrator();

    bool IsImpactRunning() const { return Now() < impactEnd; }
    bool IsVibrating() const { return Now() < vibratorEnd; }
    bool IsVibratorInitialized() const { return vibratorInitialized; }

private:
    double Now() const;
    void Send(HapticRequestKind kind, HapticImpact impact, int64_t milliseconds);

    World& world;
    std::unique_ptr<HapticsBackend> backend;
    double impactEnd = 0.0;
    double vibratorEnd = 0.0;
    bool vibratorInitialized = false;
};

} // namespace Engine
