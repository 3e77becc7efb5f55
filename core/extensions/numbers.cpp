/*
 * Computes range wrapping, powers, easing curves, rounding and plane geometry from the arguments
 * alone, with no shared state. SmoothStep and SuperLerp limit the input and then hand it to their
 * unclamped forms. The vector and rotation forms of RoundTo pass each component or angle through
 * the scalar RoundTo. Only CapRange and the integer-exponent powers reject arguments, by throwing
 * before they compute.
 */
#include "core/extensions/numbers.h"

#include <algorithm>

namespace Keelhart::Modules::Extensions {

using Engine::Mathf::Clamp01;
using Engine::Mathf::PI;

namespace StandardTypes {

float NumberExtensions::CapRange(float value, float max)
{
    // The stepping loop, in closed form so that far-off values cost nothing.
    if (!(max > 0.0f)) throw Exceptions::InvalidArgumentError("max must be positive");
    // The ceiling gives the fewest whole steps that reach 0 or more: -5 with max 3 takes 2 steps
    // and gives 1.
    if (value < 0.0f) value += max * std::ceil(-value / max);
    // max itself is kept, so 7 with max 3 takes 2 steps to 1, while 6 takes one step and stays at
    // 3.
    if (value > max) value -= max * std::ceil((value - max) / max);
    return value;
}

int NumberExtensions::CapRange(int value, int max, int min)
{
    if (max < min) throw Exceptions::InvalidArgumentError("max must be greater than or equal to min");
    if (max == min) return max;
    // 64-bit arithmetic, because max - min + 1 can exceed an int when the range is wide.
    int64_t span = static_cast<int64_t>(max) - min + 1;
    int64_t offset = (static_cast<int64_t>(value) - min) % span;
    // The remainder takes the sign of the dividend, so values below min need one more span: -1 in
    // 0 ... 3 has offset -1, then 3, and gives 3.
    if (offset < 0) offset += span;
    return static_cast<int>(min + offset);
}

namespace {
void CheckExponent(int exponent)
{
    if (exponent < 0) throw Exceptions::ArgumentOutOfRangeError("exponent", "must be at least 0");
}
} // namespace

int NumberExtensions::ToThePowerOf(int base, int exponent)
{
    CheckExponent(exponent);
    // Multiplies unsigned because signed overflow is undefined in C++. The low 32 bits also come
    // out right for negative bases: -2 cubed still gives -8.
    uint32_t result = 1, factor = static_cast<uint32_t>(base);
    for (int i = 0; i < exponent; ++i)
        result *= factor;
    return static_cast<int>(result);
}

float NumberExtensions::ToThePowerOf(float base, int exponent)
{
    CheckExponent(exponent);
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

double NumberExtensions::ToThePowerOf(double base, int exponent)
{
    CheckExponent(exponent);
    double result = 1.0;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

} // namespace StandardTypes

float FloatExtensions::GaussFalloff(float distance, float inRadius)
{
    // The falloff is about 0.94 at distance 0 and about 0.003 at inRadius; the -0.01 keeps the
    // peak just under 1.
    return Clamp01(std::pow(360.0f, -std::pow(distance / inRadius, 2.5f) - 0.01f));
}

float InterpolationExtensions::Lerp(float from, float to, float value)
{
    // Out-of-range values return the end itself, with no rounding from the formula.
    if (value < 0.0f) return from;
    if (value > 1.0f) return to;
    return from + (to - from) * value;
}

float InterpolationExtensions::SmoothStepUnclamped(float from, float to, float value)
{
    // The weight has zero slope at 0 and 1, so motion starts and stops gently; 0.25 gives 0.15625.
    // Past 1 it turns back: 1.5 gives 0, which is `from` again.
    float s = value * value * (3.0f - 2.0f * value);
    return from + (to - from) * s;
}

float InterpolationExtensions::SmoothStep(float from, float to, float value)
{
    if (value < 0.0f) return from;
    if (value > 1.0f) return to;
    return SmoothStepUnclamped(from, to, value);
}

float InterpolationExtensions::SuperLerpUnclamped(float from, float to, float from2, float to2, float value)
{
    // from2 and to2 must differ, since their difference is the divisor. 15 in 10 ... 20 mapped
    // onto 0 ... 100 gives 50.
    return from + (to - from) * ((value - from2) / (to2 - from2));
}

float InterpolationExtensions::SuperLerp(float from, float to, float from2, float to2, float value)
{
    // std::clamp needs its low bound first, so a source range that runs downwards is put in order
    // here; the mapping itself keeps the direction.
    float lo = std::min(from2, to2), hi = std::max(from2, to2);
    return SuperLerpUnclamped(from, to, from2, to2, std::clamp(value, lo, hi));
}

float InterpolationExtensions::InverseLerp(float from, float to, float value)
{
    // An empty range would divide by zero, so it reads as 0.
    if (from == to) return 0.0f;
    return Clamp01((value - from) / (to - from));
}

float InterpolationExtensions::Hermite(float start, float end, float value)
{
    return LerpUnclamped(start, end, value * value * (3.0f - 2.0f * value));
}

float InterpolationExtensions::Sinerp(float start, float end, float value)
{
    // A quarter sine wave: quick at first, slowing into the end. Half way gives a weight of about
    // 0.71.
    return LerpUnclamped(start, end, std::sin(value * PI * 0.5f));
}

float InterpolationExtensions::Coserp(float start, float end, float value)
{
    // The mirror of Sinerp: slow at first, fastest at the end. Half way gives a weight of about
    // 0.29.
    return LerpUnclamped(start, end, 1.0f - std::cos(value * PI * 0.5f));
}

float InterpolationExtensions::Berp(float start, float end, float value)
{
    // Clamped first because a negative base in the fractional power below would give NaN.
    float v = Clamp01(value);
    // Overshoots before settling: 0.5 already gives about 1.05, while 1 gives exactly 1 because
    // the swing is scaled by 1 - v.
    v = (std::sin(v * PI * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * v;
}

float InterpolationExtensions::Bounce(float value)
{
    // Returns a height, not a blend of two ends. The factor 1 - value shrinks the hops to nothing
    // at 1, and the absolute value keeps them above 0.
    return std::fabs(std::sin(6.28f * (value + 1.0f) * (value + 1.0f)) * (1.0f - value));
}

float InterpolationExtensions::Clerp(float start, float end, float value)
{
    float difference = end - start;
    // Crosses 360 upwards: 350 to 10 covers 20 degrees and ends at 370. The result is not wrapped
    // back into one turn.
    if (difference < -180.0f) return start + (360.0f - start + end) * value;
    if (difference > 180.0f) return start - (360.0f - end + start) * value;
    return start + difference * value;
}

float RoundingExtensions::RoundTo(float value, float nearest)
{
    // nearest must not be 0. With nearest 5, both 7.5 and 12.5 give 10, as 1.5 and 2.5 round to
    // the even 2.
    return Engine::Mathf::Round(value / nearest) * nearest;
}

Engine::Vector2 RoundingExtensions::RoundTo(Engine::Vector2 value, float nearest)
{
    return {RoundTo(value.x, nearest), RoundTo(value.y, nearest)};
}

Engine::Vector3 RoundingExtensions::RoundTo(Engine::Vector3 value, float nearest)
{
    return {RoundTo(value.x, nearest), RoundTo(value.y, nearest), RoundTo(value.z, nearest)};
}

Engine::Quaternion RoundingExtensions::RoundTo(Engine::Quaternion q, float nearestDegree)
{
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    const float toDegrees = 180.0f / PI;
    float t = x * w - y * z;
    float n = x * x + y * y + z * z + w * w;
    float pitch, yaw, roll;
    // Within about 2.6 degrees of straight up or down, yaw and roll turn about the same axis and
    // can't be told apart, so yaw takes the whole turn and roll is 0.
    if (t > 0.4995f * n) {
        pitch = 90.0f;
        yaw = 2.0f * std::atan2(y, x) * toDegrees;
        roll = 0.0f;
    } else if (t < -0.4995f * n) {
        pitch = -90.0f;
        yaw = -2.0f * std::atan2(y, x) * toDegrees;
        roll = 0.0f;
    } else {
        pitch = std::asin(2.0f * t) * toDegrees;
        yaw = std::atan2(2.0f * z * x + 2.0f * w * y, 1.0f - 2.0f * (x * x + y * y)) * toDegrees;
        roll = std::atan2(2.0f * x * y + 2.0f * w * z, 1.0f - 2.0f * (z * z + x * x)) * toDegrees;
    }
    // Doubling atan2 above can give up to 360 degrees either way, so full turns are dropped before
    // rounding.
    pitch = RoundTo(std::fmod(pitch, 360.0f), nearestDegree);
    yaw = RoundTo(std::fmod(yaw, 360.0f), nearestDegree);
    roll = RoundTo(std::fmod(roll, 360.0f), nearestDegree);
    // Half angles in radians. The products below apply roll first, then pitch, then yaw, which
    // must stay matched to the extraction above.
    float a = pitch * 0.5f / toDegrees, b = yaw * 0.5f / toDegrees, c = roll * 0.5f / toDegrees;
    float sa = std::sin(a), ka = std::cos(a), sb = std::sin(b), kb = std::cos(b), sc = std::sin(c), kc = std::cos(c);
    Engine::Quaternion out;
    out.x = sa * kb * kc + ka * sb * sc;
    out.y = ka * sb * kc - sa * kb * sc;
    out.z = ka * kb * sc - sa * sb * kc;
    out.w = ka * kb * kc + sa * sb * sc;
    return out;
}

std::string IntExtensions::ConvertSeconds(int time)
{
    int minutes = time / 60, seconds = time % 60;
    std::string text;
    // Each part ends in a space that separates it from the next; the last one is removed below.
    // There is no hours part, so 3600 gives "60 minutes".
    if (time >= 60) text += std::to_string(minutes) + " minute" + (minutes > 1 ? "s " : " ");
    if (seconds > 0) text += std::to_string(seconds) + " second" + (seconds > 1 ? "s " : " ");
    if (!text.empty()) text.pop_back();
    return text;
}

float GeometryUtils::Sing(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3)
{
    // Twice the signed area of the triangle: positive when the points run counter-clockwise with y
    // up, 0 when they lie on one line.
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool GeometryUtils::IsPointInTriangle(Engine::Vector2 pt, Engine::Vector2 v1, Engine::Vector2 v2, Engine::Vector2 v3)
{
    float d1 = Sing(pt, v1, v2), d2 = Sing(pt, v2, v3), d3 = Sing(pt, v3, v1);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean the point is on different sides of the edges. Testing for a mix, not for
    // one sign, accepts corners in either winding order.
    return !(negative && positive);
}

Engine::Vector2 GeometryUtils::FindPointInLineAtDistance(Engine::Vector2 a, Engine::Vector2 b, float distance)
{
    // a and b must differ. The distance is not limited to the segment: a negative one lands behind
    // a, a longer one beyond b.
    return a + (b - a) * (distance / Engine::Vec2::Distance(a, b));
}

Engine::Vector3 GeometryUtils::FindPointInLineAtDistance(Engine::Vector3 a, Engine::Vector3 b, float distance)
{
    return a + (b - a) * (distance / Engine::Vec3::Distance(a, b));
}

Engine::Vector2 GeometryUtils::FindPointInLineAtPercent(Engine::Vector2 a, Engine::Vector2 b, float percent)
{
    // percent is a fraction: 0.25 is a quarter of the way, and values outside 0 ... 1 leave the
    // segment.
    return a + (b - a) * percent;
}

Engine::Vector3 GeometryUtils::FindPointInLineAtPercent(Engine::Vector3 a, Engine::Vector3 b, float percent)
{
    return a + (b - a) * percent;
}

} // namespace Keelhart::Modules::Extensions
