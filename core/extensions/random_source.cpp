/*
 * Sends each draw to the matching function of one process-wide RandomSource, or to Engine::Random
 * when that function is empty, so scripting integers alone leaves floats on the engine's stream.
 */
#include "core/extensions/random_source.h"

#include "engine/random.h"

namespace Keelhart::Modules::Extensions {
namespace {

RandomSource& Source()
{
    static RandomSource source;
    return source;
}

} // namespace

int RandomRange(int minInclusive, int maxExclusive)
{
    if (Source().range) return Source().range(minInclusive, maxExclusive);
    // Applies to the engine draw only; a scripted range receives the bounds unchanged.
    if (maxExclusive <= minInclusive) return minInclusive;
    return Engine::Random::Range(minInclusive, maxExclusive);
}

float RandomRange(float minInclusive, float maxInclusive)
{
    if (Source().rangeFloat) return Source().rangeFloat(minInclusive, maxInclusive);
    return Engine::Random::Range(minInclusive, maxInclusive);
}

void SetRandomSource(RandomSource source)
{
    Source() = std::move(source);
}

void ResetRandomSource()
{
    Source() = {};
}

} // namespace Keelhart::Modules::Extensions
