// vectors.h: vector maths, colour spaces and colour helpers.
//
// CalculateVelocity keeps the designers' launch formula exactly; see its comment for what it
// assumes. Random directions and colours use RandomRange (random_source.h).
// Sections: Vector3Extensions, Vector2Extensions, HSV, HSL, ColorExtensions
#pragma once

#include "engine/math.h"

#include <optional>
#include <vector>

namespace Keelhart::Modules::Extensions::EngineStructs {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

struct Vector3Extensions {
    /// Launch velocity from `from` towards `to` at an elevation `angle` in degrees under `gravity`
    /// (the current world's physics gravity when none is given):
    /// direction (dx, d·tan a, dz) normalised, speed sqrt((d + h / tan a) × |g| / sin 2a), with d the
    /// horizontal distance and h the height difference. It assumes 0 < angle < 90 and a target the
    /// throw can reach; otherwise the root is of a negative number and the result is NaN (callers
    /// test with IsNaN).
    static Vector3 CalculateVelocity(Vector3 from, Vector3 to, float angle,
                                     std::optional<Vector3> gravity = std::nullopt);
    /// Squared distance to the segment; `closestPoint` is 1 (behind the first end), 2 (beyond the
    /// second) or 4 (beside the segment).
    static float SqrLineDistance(Vector3 point, Vector3 lineP1, Vector3 lineP2, int& closestPoint);
    /// Projection onto the infinite line.
    static Vector3 NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point);
    /// Projection clamped to the segment.
    static Vector3 NearestPointStrict(Vector3 lineStart, Vector3 lineEnd, Vector3 point);
    /// Closest points of two lines; false for degenerate or parallel lines (outputs zero).
    static bool CalculateLineLineIntersection(Vector3 line1Point1, Vector3 line1Point2, Vector3 line2Point1,
                                              Vector3 line2Point2, Vector3& resultSegmentPoint1,
                                              Vector3& resultSegmentPoint2);
    /// Signed angle in degrees between the directions' parts perpendicular to `axis`.
    static float AngleAroundAxis(Vector3 dir1, Vector3 dir2, Vector3 axis);
    static float SqrDistance(Vector3 a, Vector3 b) { return Engine::Vec3::SqrMagnitude(a - b); }
    static Vector3 MidPoint(Vector3 a, Vector3 b) { return (a + b) * 0.5f; }
    static Vector3 Center(Vector3 a, Vector3 b) { return (a + b) * 0.5f; }
    static Vector3 Center(const std::vector<Vector3>& points);
    static Vector3 Abs(Vector3 v) { return glm::abs(v); }
    static Vector3 ProjectOntoPlane(Vector3 v, Vector3 normal);
    /// Cross product of (c - a) and (b - a), not normalised.
    static Vector3 Vector3Normal(Vector3 a, Vector3 b, Vector3 c) { return Engine::Vec3::Cross(c - a, b - a); }
    static float DistanceX(Vector3 a, Vector3 b) { return std::abs(a.x - b.x); }
    static float DistanceY(Vector3 a, Vector3 b) { return std::abs(a.y - b.y); }
    static float DistanceZ(Vector3 a, Vector3 b) { return std::abs(a.z - b.z); }
    /// True when x·y·z is not a number.
    static bool IsNaN(Vector3 v);
    /// Spherical interpolation from `forward` towards a random unit vector by `spread`.
    static Vector3 RandomDirection(float spread, Vector3 forward);
    static Vector3 Sinerp(Vector3 from, Vector3 to, float value);
    /// atan2(y, x) of the normalised direction in degrees, in 0 ... 360.
    static float GetAngleFromVectorFloat(Vector3 dir);
    static Vector3 GetVectorFromAngle(float angle);
    static Vector3 GetVectorFromAngleInt(int angle);
};

struct Vector2Extensions {
    static Vector2 NearestPointStrict(Vector2 lineStart, Vector2 lineEnd, Vector2 point);
    /// b above 1, a below 0, else a + (b - a) × value.
    static Vector2 Lerp(Vector2 a, Vector2 b, float value);
};

struct HSV {
    float GetHue() const { return _hue; }
    void SetHue(float value) { _hue = Engine::Mathf::Clamp(value, 0.0f, 360.0f); }
    float GetSaturation() const { return _saturation; }
    void SetSaturation(float value) { _saturation = Engine::Mathf::Clamp01(value); }
    float GetValue() const { return _value; }
    void SetValue(float value) { _value = Engine::Mathf::Clamp01(value); }

    static HSV FromColor(Color color);
    /// Alpha 1; a saturation of 0 is grey.
    Color GetColor() const;

    float _hue = 0.0f;        ///< degrees, 0 ... 360
    float _saturation = 0.0f; ///< 0 ... 1
    float _value = 0.0f;      ///< 0 ... 1
};

struct HSL {
    float H = 0.0f; ///< fraction of the full circle
    float S = 0.0f;
    float L = 0.0f;

    static HSL FromColor(Color color);
    /// Alpha 1.
    Color ToColor() const;
};

struct ColorExtensions {
    static HSV ToHsv(Color color) { return HSV::FromColor(color); }
    static HSL ToHsl(Color color) { return HSL::FromColor(color); }
    /// b above 1, a below 0, else per component.
    static Color Lerp(Color a, Color b, float value);
    /// A random unit vector's x, y, z times 3, clamped to minClamp ... 1; alpha 1. The input is unused.
    static Color MakeRandomColor(Color color, float minClamp = 0.5f);
};

} // namespace Keelhart::Modules::Extensions::EngineStructs
