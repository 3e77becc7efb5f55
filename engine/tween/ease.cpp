/*
 * Maps a normalised time to a progress value for each ease through one switch in EvaluateEase. The
 * time is clamped once at the top, so the formulas below and the file-local helpers for the
 * bounce, elastic and flash curves can count on 0 to 1. The overshoot argument changes meaning
 * with the ease: pull-back strength, elastic amplitude or blink count. The code keeps no state, so
 * equal inputs give equal results.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float HalfPi = Pi * 0.5f;

// Four arcs of one parabola, each shifted so that neighbours meet at 1. 7.5625 is 2.75 squared, so
// the first arc reaches exactly 1 at t = 1/2.75. The later arcs dip to 0.75, 0.9375 and 0.984375.
// Changing one constant alone opens a jump at a seam.
float OutBounce(float t)
{
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine wave inside an exponential envelope. The phase s is chosen so that a * sin(s * 2 * Pi /
// p) equals 1, which makes the out curve start at 1 - 1 = 0 and the in curve end at 1.
float Elastic(float t, float amplitude, float period, bool in)
{
    // The ends are returned exactly, because at the far end the envelope has only shrunk to 2^-10
    // and would leave a small residue.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    float p = period > 0.0f ? period : 0.3f;
    float a = amplitude;
    float s;
    // asin(1 / a) has no real result for an amplitude between 0 and 1, so smaller amplitudes are
    // raised to 1, where a quarter period is the matching phase.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        s = p / (2.0f * Pi) * std::asin(1.0f / a);
    }
    if (in) {
        float u = t - 1.0f;
        return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * Pi) / p));
    }
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Pi) / p) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period)
{
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    float p = period > 0.0f ? period : 0.45f;
    float a = amplitude;
    float s;
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        s = p / (2.0f * Pi) * std::asin(1.0f / a);
    }
    // u runs from -1 to 1. Both halves give 0.5 at u = 0, so the curve has no step in the middle.
    float u = t * 2.0f - 1.0f;
    if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * Pi) / p));
    return a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * (2.0f * Pi) / p) * 0.5f + 1.0f;
}

// Triangle wave over `count` blinks of the warped time: 0 -> 1 -> 0 -> ...
float Flash(float warped, float count)
{
    // With count 3, warped 0.4 gives f = 1.2, index 1 and frac 0.2. Odd blinks run backwards, so
    // the result is 0.8.
    int blinks = std::max(1, static_cast<int>(std::lround(count)));
    float f = warped * static_cast<float>(blinks);
    // At warped = 1 the floor equals the blink count. Capping the index keeps that moment in the
    // last blink with frac 1, so 3 blinks end on 1 and 2 blinks end on 0.
    int index = std::min(blinks - 1, static_cast<int>(std::floor(f)));
    float frac = f - static_cast<float>(index);
    return index % 2 == 0 ? frac : 1.0f - frac;
}

} // namespace

// Relies on the enum being contiguous and on InOutFlash staying its last value.
bool IsValidEase(int value)
{
    return value >= 0 && value <= static_cast<int>(Ease::InOutFlash);
}

float EvaluateEase(Ease ease, float t, float overshoot, float period)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Unset:
        // Recurses once, which holds only while DefaultEase is not Unset itself.
        return EvaluateEase(DefaultEase, t, overshoot, period);
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Pi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    // The InOut polynomials double the time and join two half-height curves at 0.5. Here t = 0.75
    // gives u = 0.5 after the shift and a result of 0.875.
    case Ease::InOutQuad: {
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * u * u;
        u -= 1.0f;
        return -0.5f * (u * (u - 2.0f) - 1.0f);
    }
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * u * u * u;
        u -= 2.0f;
        return 0.5f * (u * u * u + 2.0f);
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        float u = t - 1.0f;
        return -(u * u * u * u - 1.0f);
    }
    case Ease::InOutQuart: {
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * u * u * u * u;
        u -= 2.0f;
        return -0.5f * (u * u * u * u - 2.0f);
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * u * u * u * u * u;
        u -= 2.0f;
        return 0.5f * (u * u * u * u * u + 2.0f);
    }
    case Ease::InExpo:
        // 2^-10 is about 0.001, not 0, so the exponential eases return their end points
        // explicitly.
        return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo: {
        if (t == 0.0f || t == 1.0f) return t;
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
    }
    case Ease::InCirc:
        // The clamp above keeps the value under the root from going negative.
        return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc: {
        float u = t - 1.0f;
        return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
        float u = t * 2.0f;
        if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
        u -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InElastic:
        return Elastic(t, overshoot, period, true);
    case Ease::OutElastic:
        return Elastic(t, overshoot, period, false);
    case Ease::InOutElastic:
        return InOutElastic(t, overshoot, period);
    case Ease::InBack:
        // Negative while t is below overshoot / (overshoot + 1). With 1.70158, t = 0.5 gives about
        // -0.088.
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
        float s = overshoot * 1.525f;
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce:
        // The out curve turned by half a turn: time and progress are both mirrored.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - t * 2.0f)) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    case Ease::Flash:
        return Flash(t, overshoot);
    case Ease::InFlash:
        // Only the time is warped; the wave stays the same. At t = 0.5 just a quarter of the
        // blinks have passed, while OutFlash has passed three quarters.
        return Flash(t * t, overshoot);
    case Ease::OutFlash:
        return Flash(-t * (t - 2.0f), overshoot);
    case Ease::InOutFlash:
        return Flash(EvaluateEase(Ease::InOutQuad, t), overshoot);
    }
    return t;
}

} // namespace Engine
