#include "core/extensions/random_source.h"

namespace Keelhart::Modules::Extensions {
namespace {

uint32_t& State()
{
    static uint32_t state = 0x2545F491u;
    return state;
}

uint32_t Next()
{
    uint32_t& x = State();
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

RandomSource& Source()
{
    static RandomSource source;
    return source;
}

} // namespace

int RandomRange(int minInclusive, int maxExclusive)
{
    if (Source().range)
        return Source().range(minInclusive, maxExclusive);
    if (maxExclusive <= minInclusive)
        return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Next() % span);
}

float RandomRange(float minInclusive, float maxInclusive)
{
    if (Source().rangeFloat)
        return Source().rangeFloat(minInclusive, maxInclusive);
    float t = static_cast<float>(Next() >> 8) / 16777215.0f;
    return minInclusive + (maxInclusive - minInclusive) * t;
}

void SetRandomSource(RandomSource source) { Source() = std::move(source); }

void ResetRandomSource() { Source() = {}; }

} // namespace Keelhart::Modules::Extensions
