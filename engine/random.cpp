/*
 * Turns one stream of 32-bit words into integers, floats, points, directions and rotations. Each
 * draw advances the four state words in NextUInt; Value keeps part of a word, and the float Range
 * and the shape methods build on Value. The order of draws inside a method is therefore part of
 * what a seed reproduces. The Random functions forward to the one generator in Shared, so their
 * callers all consume the same sequence.
 */
#include "engine/random.h"

#include "engine/log.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Engine {
namespace {
constexpr float TwoPi = 2.0f * Mathf::PI;
constexpr uint32_t ValueMask = 0x7FFFFF; // 23 bits: every step is exact in a float
} // namespace

void RandomGenerator::InitState(int seed)
{
    state.x = static_cast<uint32_t>(seed);
    // Unsigned products wrap, so any seed is accepted. The state cannot come out all zero: when x
    // is 0, y is 1.
    state.y = state.x * 1812433253u + 1u;
    state.z = state.y * 1812433253u + 1u;
    state.w = state.z * 1812433253u + 1u;
}

void RandomGenerator::SetState(State saved)
{
    if (saved == State{}) {
        Log::Error("RandomGenerator::SetState: an all-zero state is not a valid stream; state kept");
        return;
    }
    state = saved;
}

uint32_t RandomGenerator::NextUInt()
{
    // t must be taken before the words move down, because the next line overwrites x. The new w is
    // both the result and the word that reaches x three calls later.
    uint32_t t = state.x ^ (state.x << 11);
    state.x = state.y;
    state.y = state.z;
    state.z = state.w;
    state.w = state.w ^ (state.w >> 19) ^ t ^ (t >> 8);
    return state.w;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive)
{
    // The span is computed in 64 bits: max - min may not fit an int.
    const int64_t min = minInclusive;
    // Range(5, 8) adds the word modulo 3 and gives 5 to 7; Range(8, 5) subtracts it and gives 8
    // down to 6. Equal bounds must skip both branches, since the modulo would divide by zero.
    if (minInclusive < maxExclusive)
        return static_cast<int>(min + NextUInt() % static_cast<uint32_t>(maxExclusive - min));
    if (minInclusive > maxExclusive)
        return static_cast<int>(min - NextUInt() % static_cast<uint32_t>(min - maxExclusive));
    return minInclusive;
}

float RandomGenerator::Range(float minInclusive, float maxInclusive)
{
    // This form gives min and max exactly at t = 0 and t = 1; the clamp absorbs rounding between.
    const float t = Value();
    const float value = minInclusive * (1.0f - t) + maxInclusive * t;
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float RandomGenerator::Value()
{
    return static_cast<float>(NextUInt() & ValueMask) / static_cast<float>(ValueMask);
}

Vector3 RandomGenerator::InsideUnitSphere()
{
    // The cube root spreads points evenly through the volume, not bunched at the centre.
    const Vector3 direction = OnUnitSphere();
    return direction * std::min(std::cbrt(Value()), 1.0f);
}

Vector3 RandomGenerator::OnUnitSphere()
{
    // Uniform height and angle give a uniform sphere (Archimedes).
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, TwoPi);
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vector3 point(radius * std::cos(angle), radius * std::sin(angle), z);
    return point / std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z);
}

Vector2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, TwoPi);
    // Area grows with the square of the radius, so the root keeps the density even: a draw of 0.25
    // gives radius 0.5, and that inner disc holds a quarter of the area.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion RandomGenerator::Rotation()
{
    // Shoemake's uniform unit quaternion from three uniform draws.
    const float u = Value();
    // Separate statements fix the order of the draws; inside one argument list the order would be
    // unspecified.
    const float a = Range(0.0f, TwoPi);
    const float b = Range(0.0f, TwoPi);
    const float s = std::sqrt(1.0f - u);
    const float c = std::sqrt(u);
    return Quat::Normalize(Quaternion(c * std::cos(b), s * std::sin(a), s * std::cos(a), c * std::sin(b)));
}

bool RandomGenerator::CoinFlip()
{
    // An even split: of the 2^23 values Value can give, the 4194304 lowest are below 0.5.
    return Value() < 0.5f;
}

RandomGenerator& Random::Shared()
{
    static RandomGenerator shared(static_cast<int>(std::random_device{}()));
    return shared;
}

void Random::InitState(int seed)
{
    Shared().InitState(seed);
}
RandomGenerator::State Random::GetState()
{
    return Shared().GetState();
}
void Random::SetState(RandomGenerator::State saved)
{
    Shared().SetState(saved);
}
int Random::Range(int minInclusive, int maxExclusive)
{
    return Shared().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive)
{
    return Shared().Range(minInclusive, maxInclusive);
}
float Random::Value()
{
    return Shared().Value();
}
Vector3 Random::InsideUnitSphere()
{
    return Shared().InsideUnitSphere();
}
Vector3 Random::OnUnitSphere()
{
    return Shared().OnUnitSphere();
}
Vector2 Random::InsideUnitCircle()
{
    return Shared().InsideUnitCircle();
}
Quaternion Random::Rotation()
{
    return Shared().Rotation();
}
bool Random::CoinFlip()
{
    return Shared().CoinFlip();
}

} // namespace Engine
