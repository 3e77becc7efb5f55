// time.h: the clock of the current world.
//
// - DeltaTime() is the scaled frame time: min(unscaled, MaximumDeltaTime) * TimeScale. Inside a
//   physics step it is the fixed step.
// - Time scale 0 freezes scaled time, scaled waits, tweens and physics; frame calls still run,
//   and real-time waits and unscaled tweens go on.
// - Physics steps run at FixedDeltaTime of scaled time, as many per frame as the clock has owed, but
//   never more than MaximumDeltaTime / FixedDeltaTime (rounded up): time owed beyond that is dropped.
// - The headless driver feeds a chosen dt per frame, so RealtimeSinceStartup is that sum too.
#pragma once

#include <cstdint>

namespace Engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // unscaled seconds since start
    double fixedTime = 0.0;     // scaled time of the last physics step
    double sceneLoadTime = 0.0; // scaled time when the active scene loaded
    double fixedAccumulator = 0.0;
    int64_t frameCount = 0;
    int64_t physicsStepCount = 0;
    int targetFrameRate = -1;
    bool inPhysicsStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float TimeScale();
    /// A negative, NaN or infinite scale is refused with an error; the previous scale stays.
    static void SetTimeScale(float scale);
    static float GameTime(); ///< scaled seconds since start
    static double GameTimeDouble();
    static float UnscaledTime();
    static double UnscaledTimeDouble();
    static float RealtimeSinceStartup();
    static float FixedTime();
    static float TimeSinceSceneLoad();
    static int64_t FrameCount();
    static int TargetFrameRate();
    /// -1 means as fast as the platform allows.
    static void SetTargetFrameRate(int framesPerSecond);
    static bool InPhysicsStep();
};

} // namespace Engine
