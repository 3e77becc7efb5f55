// random.h: seedable random numbers.
//
// - RandomGenerator is one xorshift128 stream. A system that needs its own reproducible sequence
//   owns one; Random is the shared stream behind static calls (main thread only), seeded from the
//   device at first use. Tests call Random::InitState(seed).
// - InitState(seed) spreads the seed over the four state words with x = x * 1812433253 + 1.
// - Range(int, int) never returns the max; Range(float, float) and Value() include both ends.
// - Every call draws a fixed number of words (Range with min == max draws none), so a saved State
//   replays the same values in the same order.
// Sections: RandomGenerator, Random
#pragma once

#include "engine/math.h"

#include <cstdint>

namespace Engine {

class RandomGenerator {
public:
    /// The whole stream: restoring it replays every later draw. Never all zero.
    struct State {
        uint32_t x = 0, y = 0, z = 0, w = 0;
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    /// Restarts the stream from `seed`; equal seeds give equal sequences.
    void InitState(int seed);
    State GetState() const { return state; }
    /// An all-zero state would only ever yield zero: it is refused with an error.
    void SetState(State saved);

    /// The next raw 32-bit word.
    uint32_t NextUInt();
    /// In [minInclusive, maxExclusive); min when they are equal. With max < min the range mirrors
    /// to (max, min]: min stays included and max excluded.
    int Range(int minInclusive, int maxExclusive);
    /// In [min, max], both ends included (either order).
    float Range(float minInclusive, float maxInclusive);
    /// In [0, 1], both ends included, in steps of 1 / (2^23 - 1).
    float Value();
    /// Uniform in the ball of radius 1.
    Vector3 InsideUnitSphere();
    /// Uniform on the sphere: length 1.
    Vector3 OnUnitSphere();
    /// Uniform in the disc of radius 1.
    Vector2 InsideUnitCircle();
    /// Uniform over all rotations: a unit quaternion.
    Quaternion Rotation();
    /// Value() < 0.5.
    bool CoinFlip();

private:
    State state;
};

/// The shared stream, for code that has no stream of its own.
class Random {
public:
    static void InitState(int seed);
    static RandomGenerator::State GetState();
    static void SetState(RandomGenerator::State saved);

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Vector2 InsideUnitCircle();
    static Quaternion Rotation();
    static bool CoinFlip();

    /// The generator behind these calls.
    static RandomGenerator& Shared();
};

} // namespace Engine
