// numbers.h: numeric helpers: ranges, powers, interpolation, rounding, plane geometry, random
// draws and timing.
//
// - Rounding follows the engine: halves go to the even neighbour.
// - FloatExtensions::Approximately(a, b) is the engine's comparison: |a - b| below the larger of
//   1e-6 × max(|a|, |b|) and 8 times the smallest positive float.
// - Integer powers wrap on overflow (two's complement), as the game's integers do.
// Sections: NumberExtensions, FloatExtensions, InterpolationExtensions, RoundingExtensions,
// IntExtensions, GeometryUtils, RandomExtension, StopwatchExtension
#pragma once

#include "core/extensions/exceptions.h"
#include "engine/math.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Keelhart::Modules::Extensions {

namespace StandardTypes {

struct NumberExtensions {
    /// Adds max while value < 0, subtracts it while value > max; max must be positive.
    static float CapRange(float value, float max);
    /// Wraps into min ... max inclusive by steps of max - min + 1; max == min gives max.
    static int CapRange(int value, int max, int min = 0);
    static int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
    static float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
    static bool IsBetween(int value, int min, int max) { return value >= min && value <= max; }
    static bool IsBetween(float value, float min, float max) { return value >= min && value <= max; }
    static bool IsEven(int value) { return (value & 1) == 0; }
    static bool IsOdd(int value) { return (value & 1) != 0; }
    /// exponent 0 gives 1; a negative exponent throws "must be at least 0".
    static int ToThePowerOf(int base, int exponent);
    static float ToThePowerOf(float base, int exponent);
    static double ToThePowerOf(double base, int exponent);
    static float ToThePowerOf(float base, float exponent) { return std::pow(base, exponent); }
    static double ToThePowerOf(double base, double exponent) { return std::pow(base, exponent); }
    static bool IsPrettyCloseTo(float a, float b, float margin = 0.01f) { return std::fabs(a - b) <= margin; }
    static bool IsPrettyCloseTo(double a, double b, double margin = 0.01) { return std::fabs(a - b) <= margin; }
    static float AbsoluteValue(float value) { return std::fabs(value); }
    static int AbsoluteValue(int value)
    {
        return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
    }
    /// 1 for zero.
    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    /// 0 for zero.
    static double Sign(double value) { return value > 0.0 ? 1.0 : value < 0.0 ? -1.0 : 0.0; }
    static int RoundToInt(float value) { return Engine::Mathf::RoundToInt(value); }
};

} // namespace StandardTypes

struct FloatExtensions {
    static bool Approximately(float a, float other) { return Engine::Mathf::Approximately(a, other); }
    static bool Approximately(float x, float other, float delta) { return std::fabs(x - other) < delta; }
    /// clamp01(360 ^ (-0.01 - (distance / inRadius) ^ 2.5)).
    static float GaussFalloff(float distance, float inRadius);
    static float Normalize(float value, float min, float max) { return (value - min) / (max - min); }
    /// min < value < max.
    static bool IsContain(float value, float min, float max) { return value > min && value < max; }
};

struct InterpolationExtensions {
    static float Lerp(float from, float to, float value);
    static float LerpUnclamped(float from, float to, float value) { return from + (to - from) * value; }
    static float SmoothStep(float from, float to, float value);
    static float SmoothStepUnclamped(float from, float to, float value);
    /// Maps value from from2 ... to2 (clamped into it) onto from ... to.
    static float SuperLerp(float from, float to, float from2, float to2, float value);
    static float SuperLerpUnclamped(float from, float to, float from2, float to2, float value);
    /// (value - from) / (to - from) clamped to 0 ... 1 in either direction.
    static float InverseLerp(float from, float to, float value);
    static float Hermite(float start, float end, float value);
    static float Sinerp(float start, float end, float value);
    static float Coserp(float start, float end, float value);
    static float Berp(float start, float end, float value);
    static float Bounce(float value);
    static bool Approx(float value, float about, float range) { return std::fabs(value - about) < range; }
    /// Angles in degrees, the short way round.
    static float Clerp(float start, float end, float value);
};

struct RoundingExtensions {
    static float RoundTo(float value, float nearest);
    static Engine::Vector2 RoundTo(Engine::Vector2 value, float nearest);
    static Engine::Vector3 RoundTo(Engine::Vector3 value, float nearest);
    static float RoundUpTo(float value, float nearest) { return std::ceil(value / nearest) * nearest; }
    /// Rotation to Euler angles (pitch, yaw, roll), each rounded to `nearestDegree`, and back.
    static Engine::Quaternion RoundTo(Engine::Quaternion rotation, float nearestDegree);
};

struct IntExtensions {
    /// "1 minute 1 second", "2 minutes"; empty for 0 seconds or less.
    static std::string ConvertSeconds(int time);
};

struct GeometryUtils {
    static float Sing(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3);
    /// Points on an edge or a corner count as inside.
    static bool IsPointInTriangle(Engine::Vector2 pt, Engine::Vector2 v1, Engine::Vector2 v2, Engine::Vector2 v3);
    static Engine::Vector2 FindPointInLineAtDistance(Engine::Vector2 a, Engine::Vector2 b, float distance);
    static Engine::Vector3 FindPointInLineAtDistance(Engine::Vector3 a, Engine::Vector3 b, float distance);
    static Engine::Vector2 FindPointInLineAtPercent(Engine::Vector2 a, Engine::Vector2 b, float percent);
    static Engine::Vector3 FindPointInLineAtPercent(Engine::Vector3 a, Engine::Vector3 b, float percent);
};

namespace StandardTypes {

/// Draws over any generator with NextDouble() in [0, 1) and Next(maxExclusive).
template <class G>
concept UniformGenerator = requires(G g)
{
    {
        g.NextDouble()
        } -> std::convertible_to<double>;
    {
        g.Next(1)
        } -> std::convertible_to<int>;
};

struct RandomExtension {
    template <UniformGenerator G> static double NextGaussian(G& random, double mu = 0.0, double sigma = 1.0)
    {
        double u1 = random.NextDouble();
        double u2 = random.NextDouble();
        return mu + sigma * std::sqrt(-2.0 * std::log(1.0 - u1)) * std::sin(2.0 * Engine::Mathf::PI * (1.0 - u2));
    }
    template <UniformGenerator G>
    static std::string NextString(G& random, int length, std::optional<std::string_view> charset)
    {
        if (length < 0) throw Exceptions::ArgumentOutOfRangeError("length");
        std::string_view set = charset ? *charset : std::string_view();
        bool blank = true;
        for (char c : set)
            blank = blank && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
        if (blank) throw Exceptions::InvalidArgumentError("charset");
        std::string out;
        for (int i = 0; i < length; ++i)
            out.push_back(set[static_cast<size_t>(random.Next(static_cast<int>(set.size())))]);
        return out;
    }
    template <UniformGenerator G>
    static double NextDouble(G& random, double minValue = 0.0, double maxValue = std::numeric_limits<double>::max())
    {
        if (minValue > maxValue)
            throw Exceptions::ArgumentOutOfRangeError("minValue", "'minValue' cannot be greater than 'maxValue'");
        return minValue + (maxValue - minValue) * random.NextDouble();
    }
};

struct StopwatchExtension {
    /// Whole seconds: elapsed milliseconds / 1000, truncated.
    template <class Rep, class Period> static long long ElapsedSeconds(std::chrono::duration<Rep, Period> elapsed)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 1000;
    }
};

} // namespace StandardTypes
} // namespace Keelhart::Modules::Extensions
