#include "core/extensions/vectors.h"

#include "core/extensions/random_source.h"
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Keelhart::Modules::Extensions::EngineStructs {
namespace {

using namespace Engine;

Vector3 RandomUnitVector()
{
    for (int i = 0; i < 64; ++i) {
        Vector3 v(RandomRange(-1.0f, 1.0f), RandomRange(-1.0f, 1.0f), RandomRange(-1.0f, 1.0f));
        float sq = Vec3::SqrMagnitude(v);
        if (sq > 1e-6f && sq <= 1.0f) return v / std::sqrt(sq);
    }
    return Vec3::Up;
}

} // namespace

Vector3 Vector3Extensions::CalculateVelocity(Vector3 from, Vector3 to, float angle, std::optional<Vector3> gravity)
{
    const Vector3 g = gravity ? *gravity : Engine::Physics::GetGravity();
    float dx = to.x - from.x, dz = to.z - from.z;
    float d = Vec3::Magnitude({dx, 0.0f, dz});
    float h = to.y - from.y;
    float a = angle * 0.017453292f;
    Vector3 direction = Vec3::Normalize({dx, d * std::tan(a), dz});
    float speed = std::sqrt((d + h / std::tan(a)) * Vec3::Magnitude(g) / std::sin(2.0f * a));
    return direction * speed;
}

float Vector3Extensions::SqrLineDistance(Vector3 point, Vector3 lineP1, Vector3 lineP2, int& closestPoint)
{
    Vector3 s = lineP2 - lineP1;
    float t = Vec3::Dot(point - lineP1, s);
    float length = Vec3::Dot(s, s);
    if (t <= 0.0f) {
        closestPoint = 1;
        return Vec3::SqrMagnitude(point - lineP1);
    }
    if (t >= length) {
        closestPoint = 2;
        return Vec3::SqrMagnitude(point - lineP2);
    }
    closestPoint = 4;
    return Vec3::SqrMagnitude(point - (lineP1 + s * (t / length)));
}

Vector3 Vector3Extensions::NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point)
{
    Vector3 n = Vec3::Normalize(lineEnd - lineStart);
    float nn = Vec3::Dot(n, n);
    if (nn == 0.0f) return lineStart;
    return lineStart + n * (Vec3::Dot(point - lineStart, n) / nn);
}

Vector3 Vector3Extensions::NearestPointStrict(Vector3 lineStart, Vector3 lineEnd, Vector3 point)
{
    Vector3 full = lineEnd - lineStart;
    Vector3 n = Vec3::Normalize(full);
    float t = std::clamp(Vec3::Dot(point - lineStart, n), 0.0f, Vec3::Magnitude(full));
    return lineStart + n * t;
}

bool Vector3Extensions::CalculateLineLineIntersection(Vector3 line1Point1, Vector3 line1Point2, Vector3 line2Point1,
                                                      Vector3 line2Point2, Vector3& resultSegmentPoint1,
                                                      Vector3& resultSegmentPoint2)
{
    const float epsilon = std::numeric_limits<float>::denorm_min();
    resultSegmentPoint1 = Vector3(0.0f);
    resultSegmentPoint2 = Vector3(0.0f);
    Vector3 u = line1Point2 - line1Point1;
    Vector3 v = line2Point2 - line2Point1;
    float vv = Vec3::SqrMagnitude(v), uu = Vec3::SqrMagnitude(u);
    if (vv < epsilon || uu < epsilon) return false;
    float uv = Vec3::Dot(u, v);
    float determinant = uu * vv - uv * uv;
    if (std::fabs(determinant) < epsilon) return false;
    Vector3 w = line1Point1 - line2Point1;
    float wv = Vec3::Dot(w, v), wu = Vec3::Dot(w, u);
    float s = (wv * uv - vv * wu) / determinant;
    resultSegmentPoint1 = line1Point1 + u * s;
    float t = (wv + uv * s) / vv;
    resultSegmentPoint2 = line2Point1 + v * t;
    return true;
}

float Vector3Extensions::AngleAroundAxis(Vector3 dir1, Vector3 dir2, Vector3 axis)
{
    dir1 -= Vec3::Project(dir1, axis);
    dir2 -= Vec3::Project(dir2, axis);
    float angle = Vec3::Angle(dir1, dir2);
    return angle * (Vec3::Dot(axis, Vec3::Cross(dir1, dir2)) < 0.0f ? -1.0f : 1.0f);
}

Vector3 Vector3Extensions::Center(const std::vector<Vector3>& points)
{
    Vector3 sum(0.0f);
    for (const Vector3& p : points)
        sum += p;
    return sum / static_cast<float>(points.size());
}

Vector3 Vector3Extensions::ProjectOntoPlane(Vector3 v, Vector3 normal)
{
    return v - Vec3::Project(v, normal);
}

bool Vector3Extensions::IsNaN(Vector3 v)
{
    return std::isnan(v.x * v.y * v.z);
}

Vector3 Vector3Extensions::RandomDirection(float spread, Vector3 forward)
{
    return Vec3::Slerp(forward, RandomUnitVector(), spread);
}

Vector3 Vector3Extensions::Sinerp(Vector3 from, Vector3 to, float value)
{
    return Vec3::Lerp(from, to, Mathf::Clamp01(std::sin(value * Mathf::PI * 0.5f)));
}

float Vector3Extensions::GetAngleFromVectorFloat(Vector3 dir)
{
    dir = Vec3::Normalize(dir);
    float n = std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
    return n < 0.0f ? n + 360.0f : n;
}

Vector3 Vector3Extensions::GetVectorFromAngle(float angle)
{
    float radians = (angle + 90.0f) * Mathf::Deg2Rad;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

Vector3 Vector3Extensions::GetVectorFromAngleInt(int angle)
{
    float radians = static_cast<float>(angle) * Mathf::Deg2Rad;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

Vector2 Vector2Extensions::NearestPointStrict(Vector2 lineStart, Vector2 lineEnd, Vector2 point)
{
    Vector2 full = lineEnd - lineStart;
    Vector2 n = Vec2::Normalize(full);
    float t = std::clamp(Vec2::Dot(point - lineStart, n), 0.0f, Vec2::Magnitude(full));
    return lineStart + n * t;
}

Vector2 Vector2Extensions::Lerp(Vector2 a, Vector2 b, float value)
{
    if (value > 1.0f) return b;
    if (value < 0.0f) return a;
    return a + (b - a) * value;
}

HSV HSV::FromColor(Color color)
{
    HSV hsv;
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    if (max == 0.0f || max == min) {
        hsv.SetValue(max);
        return hsv;
    }
    float d = max - min;
    float hue;
    if (Mathf::Approximately(color.r, max))
        hue = (color.g - color.b) / d;
    else if (Mathf::Approximately(color.g, max))
        hue = 2.0f + (color.b - color.r) / d;
    else
        hue = 4.0f + (color.r - color.g) / d;
    hue *= 60.0f;
    if (hue < 0.0f) hue += 360.0f;
    hsv.SetHue(hue);
    hsv.SetSaturation(d / max);
    hsv.SetValue(max);
    return hsv;
}

Color HSV::GetColor() const
{
    float v = _value;
    if (_saturation == 0.0f) return {v, v, v, 1.0f};
    float h = _hue / 60.0f;
    int sector = static_cast<int>(h);
    float f = h - static_cast<float>(sector);
    float p = v * (1.0f - _saturation);
    float q = v * (1.0f - _saturation * f);
    float t = v * (1.0f - _saturation * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

HSL HSL::FromColor(Color color)
{
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    HSL hsl;
    hsl.L = (max + min) * 0.5f;
    if (Mathf::Approximately(max, min)) return hsl;
    float d = max - min;
    hsl.S = hsl.L > 0.5f ? d / (2.0f - max - min) : d / (max + min);
    if (color.r > color.g && color.r > color.b)
        hsl.H = (color.g - color.b) / d + (color.g < color.b ? 6.0f : 0.0f);
    else if (color.g > color.b)
        hsl.H = (color.b - color.r) / d + 2.0f;
    else
        hsl.H = (color.r - color.g) / d + 4.0f;
    hsl.H /= 6.0f;
    return hsl;
}

namespace {
float Hue2Rgb(float p, float q, float t)
{
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}
} // namespace

Color HSL::ToColor() const
{
    if (S == 0.0f) return {L, L, L, 1.0f};
    float q = L < 0.5f ? L * (1.0f + S) : L + S - L * S;
    float p = 2.0f * L - q;
    return {Hue2Rgb(p, q, H + 1.0f / 3.0f), Hue2Rgb(p, q, H), Hue2Rgb(p, q, H - 1.0f / 3.0f), 1.0f};
}

Color ColorExtensions::Lerp(Color a, Color b, float value)
{
    if (value > 1.0f) return b;
    if (value < 0.0f) return a;
    return a + (b - a) * value;
}

Color ColorExtensions::MakeRandomColor(Color, float minClamp)
{
    Vector3 v = RandomUnitVector() * 3.0f;
    return {Mathf::Clamp(v.x, minClamp, 1.0f), Mathf::Clamp(v.y, minClamp, 1.0f), Mathf::Clamp(v.z, minClamp, 1.0f),
            1.0f};
}

} // namespace Keelhart::Modules::Extensions::EngineStructs
