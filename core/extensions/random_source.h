// random_source.h: where the extensions draw their random numbers.
//
// The extensions use the engine's uniform integers and floats through these two calls. A test
// scripts the draws with SetRandomSource and puts the default back with ResetRandomSource; the
// default is the engine's shared stream (Engine::Random).
#pragma once

#include <cstdint>
#include <functional>

namespace Keelhart::Modules::Extensions {

struct RandomSource {
    std::function<int(int minInclusive, int maxExclusive)> range;
    std::function<float(float minInclusive, float maxInclusive)> rangeFloat;
};

/// In [minInclusive, maxExclusive); min when they are equal.
int RandomRange(int minInclusive, int maxExclusive);
/// In [minInclusive, maxInclusive].
float RandomRange(float minInclusive, float maxInclusive);
void SetRandomSource(RandomSource source);
void ResetRandomSource();

} // namespace Keelhart::Modules::Extensions
