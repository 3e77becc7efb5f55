/*
 * Reads and adjusts the clock of the current world. The state is looked up again on each call, so
 * a change of current world takes effect at once. During a physics step the frame delta and game
 * time getters answer from the fixed-step fields instead. Nothing here advances time.
 */
#include "engine/time.h"

#include "engine/log.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {
TimeState& T()
{
    return World::Current().GetTime();
}
} // namespace

float Time::DeltaTime()
{
    return T().inPhysicsStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return T().inPhysicsStep ? T().fixedDeltaTime : T().unscaledDeltaTime;
}
float Time::FixedDeltaTime()
{
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds)
{
    // The argument order matters: std::max returns its first argument when the comparison is
    // false, so NaN becomes 0.0001, as do zero and negative values.
    T().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::MaximumDeltaTime()
{
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds)
{
    T().maximumDeltaTime = std::max(0.0001f, seconds);
}
float Time::TimeScale()
{
    return T().timeScale;
}
void Time::SetTimeScale(float scale)
{
    // NaN < 0 is false, so the sign test alone would let NaN through.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Error("Time scale " + std::to_string(scale) +
                   " refused: it must be a finite number of at least 0; it stays " + std::to_string(T().timeScale) +
                   ".");
        return;
    }
    T().timeScale = scale;
}
float Time::GameTime()
{
    return static_cast<float>(T().inPhysicsStep ? T().fixedTime : T().time);
}
double Time::GameTimeDouble()
{
    return T().inPhysicsStep ? T().fixedTime : T().time;
}
float Time::UnscaledTime()
{
    return static_cast<float>(T().unscaledTime);
}
double Time::UnscaledTimeDouble()
{
    return T().unscaledTime;
}
float Time::RealtimeSinceStartup()
{
    return static_cast<float>(T().unscaledTime);
}
float Time::FixedTime()
{
    return static_cast<float>(T().fixedTime);
}
float Time::TimeSinceSceneLoad()
{
    // Subtracts in double and narrows afterwards, which keeps short intervals exact late in a long
    // run.
    return static_cast<float>(T().time - T().sceneLoadTime);
}
int64_t Time::FrameCount()
{
    return T().frameCount;
}
int Time::TargetFrameRate()
{
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond)
{
    T().targetFrameRate = framesPerSecond;
}
bool Time::InPhysicsStep()
{
    return T().inPhysicsStep;
}

} // namespace Engine
