/*
 * Pins down the random generator from the outside: exact sequences, ranges with their ends, and
 * the shape of the distributions. Exact checks compare generators brought to the same seed or
 * state, while statistical ones count draws from a fixed seed against loose bounds, so a rerun of
 * the same code gives the same counts. The static Random calls share one stream, so the tests that
 * use it seed it first. Draws are consumed in order: adding or removing one inside a test shifts
 * those that follow on that generator.
 */
#include "engine/log.h"
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

using namespace Engine;

TEST(Random, SameSeedGivesTheSameSequence)
{
    RandomGenerator a(42), b(42), other(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t value = a.NextUInt();
        EXPECT_EQ(value, b.NextUInt());
        differences += value != other.NextUInt() ? 1 : 0;
    }
    // Two different streams may agree on a word by chance, so up to nine equal words in 1000 are
    // let through.
    EXPECT_GT(differences, 990);

    // Reseeding restarts the stream, whatever was drawn before.
    std::vector<uint32_t> first;
    a.InitState(7);
    for (int i = 0; i < 10; ++i)
        first.push_back(a.NextUInt());
    a.InitState(7);
    for (uint32_t expected : first)
        EXPECT_EQ(a.NextUInt(), expected);
}

TEST(Random, CoreIsMarsagliasXorshift128)
{
    // The reference sequence of xor128 from its published starting state.
    RandomGenerator generator;
    // Setting the state directly bypasses the seeding, so a failure here points at the step
    // function itself. The hand-picked states of the float range test rely on this same function.
    generator.SetState({123456789u, 362436069u, 521288629u, 88675123u});
    EXPECT_EQ(generator.NextUInt(), 3701687786u);
    EXPECT_EQ(generator.NextUInt(), 458299110u);
    EXPECT_EQ(generator.NextUInt(), 2500872618u);
}

TEST(Random, EverySeedStartsALiveStream)
{
    // Zero, the change of sign and the ends of int are where turning a seed into a state could
    // collapse into a stuck stream. Such a stream would show few distinct words in 100 draws.
    for (int seed : {0, 1, -1, INT_MIN, INT_MAX}) {
        RandomGenerator generator(seed);
        std::map<uint32_t, int> seen;
        for (int i = 0; i < 100; ++i)
            ++seen[generator.NextUInt()];
        EXPECT_GT(seen.size(), 95u) << "seed " << seed;
    }
}

TEST(Random, SharedStreamFollowsItsSeed)
{
    Random::InitState(2024);
    RandomGenerator own(2024);
    for (int i = 0; i < 100; ++i) {
        // Both sides make the same calls in the same order; an extra draw on one side alone would
        // put them out of step.
        EXPECT_EQ(Random::Range(0, 1000), own.Range(0, 1000));
        EXPECT_EQ(Random::Value(), own.Value());
    }
    EXPECT_EQ(Random::GetState(), Random::Shared().GetState());
}

TEST(Random, IntRangeExcludesTheMaxAndCoversTheRest)
{
    struct Case {
        int min, max;
        int lowest, highest; // every value in [lowest, highest] must come up, nothing else
    };
    // Reversed bounds count down from min: {5, 2} yields 5, 4 and 3, so hits must hold three keys.
    // Equal bounds leave an empty span and return the bound itself.
    const Case cases[] = {
        {0, 1, 0, 0}, {0, 6, 0, 5}, {-3, 3, -3, 2},
        {7, 7, 7, 7}, {5, 2, 3, 5}, // reversed: min stays included, max excluded
    };
    RandomGenerator generator(11);
    for (const Case& c : cases) {
        // The map is sorted, so its first and last keys are the lowest and highest draw. With at
        // most six values, 3000 draws make a missing one practically impossible.
        std::map<int, int> hits;
        for (int i = 0; i < 3000; ++i)
            ++hits[generator.Range(c.min, c.max)];
        EXPECT_EQ(hits.begin()->first, c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(hits.rbegin()->first, c.highest) << c.min << ".." << c.max;
        EXPECT_EQ(static_cast<int>(hits.size()), c.highest - c.lowest + 1) << c.min << ".." << c.max;
    }
}

TEST(Random, IntRangeSpansTheWholeIntType)
{
    RandomGenerator generator(5);
    int negative = 0;
    for (int i = 0; i < 2000; ++i) {
        // The span is 2^32 - 1, more than an int can hold, so a width computed as a plain int
        // difference would overflow.
        const int wide = generator.Range(INT_MIN, INT_MAX);
        EXPECT_NE(wide, INT_MAX);
        negative += wide < 0 ? 1 : 0;
        EXPECT_NE(generator.Range(INT_MAX, INT_MIN), INT_MIN);
    }
    // About 1000 of the 2000 draws should be negative; a range cut to half of the type would land
    // far outside these bounds.
    EXPECT_GT(negative, 800);
    EXPECT_LT(negative, 1200);
}

TEST(Random, FloatRangeStaysInsideAndIncludesBothEnds)
{
    RandomGenerator generator(3);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float forward = generator.Range(-2.5f, 4.0f);
        const float reversed = generator.Range(4.0f, -2.5f);
        EXPECT_GE(forward, -2.5f);
        EXPECT_LE(forward, 4.0f);
        EXPECT_GE(reversed, -2.5f);
        EXPECT_LE(reversed, 4.0f);
        const float value = generator.Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        sum += forward;
    }
    // The mean of a uniform draw is the midpoint, (-2.5 + 4) / 2 = 0.75.
    EXPECT_NEAR(sum / 20000, 0.75, 0.05);

    // States whose next word has its 23 low bits all clear, or all set: the extreme draws.
    const RandomGenerator::State lowest{0, 1, 1, 0};
    // With a first word of 0 the xorshift step reduces to w ^ (w >> 19). For 0x7FFFF0 the shift
    // gives 0xF, which fills the four clear low bits: 0x7FFFFF. A last word of 0 stays 0.
    const RandomGenerator::State highest{0, 1, 1, 0x7FFFF0};
    generator.SetState(lowest);
    EXPECT_EQ(generator.Value(), 0.0f);
    generator.SetState(highest);
    EXPECT_EQ(generator.Value(), 1.0f);
    const std::pair<float, float> ranges[] = {{0.1f, 0.7f}, {-3.0f, -1.0f}, {5.0f, 2.0f}, {1e-3f, 1e6f}};
    // The ends are compared exactly, since a plain min + t * (max - min) can miss max by a
    // rounding. For {5, 2} the lowest draw gives 5: min is the first argument, not the smaller
    // one.
    for (auto [min, max] : ranges) {
        generator.SetState(lowest);
        EXPECT_EQ(generator.Range(min, max), min);
        generator.SetState(highest);
        EXPECT_EQ(generator.Range(min, max), max);
    }
}

TEST(Random, GeometricDrawsAreUnitAndUniform)
{
    RandomGenerator generator(1234);
    constexpr int Count = 20000;
    Vector3 directionSum(0.0f), rotatedSum(0.0f);
    int narrowX = 0, innerBall = 0, innerDisc = 0;
    for (int i = 0; i < Count; ++i) {
        const Vector3 on = generator.OnUnitSphere();
        EXPECT_NEAR(Vec3::Magnitude(on), 1.0f, 1e-5f);
        directionSum += on;
        narrowX += std::fabs(on.x) < 0.5f ? 1 : 0;

        const Vector3 in = generator.InsideUnitSphere();
        EXPECT_LE(Vec3::Magnitude(in), 1.0f + 1e-6f);
        // A radius drawn uniformly would put half of the points inside 0.5, here and in the disc,
        // and crowd them at the centre.
        innerBall += Vec3::Magnitude(in) < 0.5f ? 1 : 0;

        const Vector2 disc = generator.InsideUnitCircle();
        EXPECT_LE(Vec2::Magnitude(disc), 1.0f + 1e-6f);
        innerDisc += Vec2::Magnitude(disc) < 0.5f ? 1 : 0;

        const Quaternion rotation = generator.Rotation();
        EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
        rotatedSum += Quat::Rotate(rotation, Vec3::Forward);
    }
    // On a uniform sphere the mean direction is near zero and each coordinate is uniform in [-1, 1].
    EXPECT_LT(Vec3::Magnitude(directionSum / float(Count)), 0.03f);
    EXPECT_NEAR(narrowX / double(Count), 0.5, 0.02);
    // A half-radius ball holds 1/8 of the volume, a half-radius disc 1/4 of the area.
    EXPECT_NEAR(innerBall / double(Count), 0.125, 0.015);
    EXPECT_NEAR(innerDisc / double(Count), 0.25, 0.02);
    // Uniform rotations send forward anywhere.
    EXPECT_LT(Vec3::Magnitude(rotatedSum / float(Count)), 0.03f);
}

TEST(Random, CoinFlipLandsBothWays)
{
    RandomGenerator generator(8);
    int heads = 0;
    for (int i = 0; i < 10000; ++i)
        heads += generator.CoinFlip() ? 1 : 0;
    // The expected 5000 has a standard deviation of 50, so the bounds lie six deviations out.
    EXPECT_GT(heads, 4700);
    EXPECT_LT(heads, 5300);
}

TEST(Random, SavedStateReplaysTheStream)
{
    RandomGenerator generator(99);
    for (int i = 0; i < 17; ++i)
        generator.NextUInt();
    const RandomGenerator::State saved = generator.GetState();
    // Mixes several kinds of draw, so the replay matches only if the saved state holds everything
    // they depend on.
    auto draw = [&] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(generator.Range(-50, 50)));
            values.push_back(generator.Range(0.0f, 10.0f));
            values.push_back(generator.InsideUnitSphere().y);
            values.push_back(generator.Rotation().w);
            values.push_back(generator.CoinFlip() ? 1.0f : 0.0f);
        }
        return values;
    };
    const std::vector<float> first = draw();
    generator.SetState(saved);
    EXPECT_EQ(draw(), first);

    Random::InitState(3);
    Random::Value();
    const RandomGenerator::State shared = Random::GetState();
    const int next = Random::Range(0, 1'000'000);
    Random::SetState(shared);
    EXPECT_EQ(Random::Range(0, 1'000'000), next);
}

TEST(Random, RefusesTheAllZeroState)
{
    LogCapture log;
    RandomGenerator generator(1);
    const RandomGenerator::State before = generator.GetState();
    // Zero is a fixed point of xorshift: from four zero words each later word is zero too. The
    // refused call must leave the old state whole.
    generator.SetState({});
    EXPECT_EQ(generator.GetState(), before);
    EXPECT_EQ(log.Count(LogLevel::Error, "all-zero"), 1);
}
