/*
 * Implements the engine's colour, scalar, vector, quaternion and matrix helpers on top of glm
 * types. The functions keep no state of their own; SmoothDamp leaves its velocity with the caller.
 * Public angles are in degrees and become radians only around the trigonometric and glm calls. The
 * vector Normalize functions return Zero for very short input, and the quaternion builders test
 * for exactly that value to fall back to Identity.
 */
#include "engine/math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Engine {

Color Color::Lerp(Color a, Color b, float t)
{
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Accepts six or eight hex digits with an optional '#'; alpha stays 255 when only six are given.
// "#FF8000" gives bytes 255, 128, 0, 255. `out` is written only on success.
bool Color::TryParseHtml(const std::string& text, Color& out)
{
    std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = hex[j];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        bytes[i / 2] = static_cast<uint8_t>(value);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

namespace Mathf {

// The tolerance grows with the larger operand, about 0.001 around 1000. Near zero that part
// vanishes and the Epsilon term takes over.
bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// NaN fails both comparisons and is returned unchanged.
float Clamp(float value, float min, float max)
{
    return value < min ? min : (value > max ? max : value);
}
int Clamp(int value, int min, int max)
{
    return value < min ? min : (value > max ? max : value);
}
float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Also works for descending ranges: with a = 10, b = 0 and value 2.5 the result is -7.5 / -10 =
// 0.75. Equal ends give 0 instead of a division by zero.
float InverseLerp(float a, float b, float value)
{
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta)
{
    // Returning `target` itself makes the value arrive exactly instead of stepping past it. A
    // negative maxDelta fails this test when the values differ, and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    // Evaluates 3t² - 2t³, which is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Repeat(float t, float length)
{
    // floor rounds down for negative input too, so Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // catches results that rounding pushes just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a range of twice the length back on itself: for t = 5 and length 3, Repeat gives 5 and the
// result is 3 - 2 = 1.
float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Gives the shortest signed turn, above -180 and up to 180. From 350 to 10, Repeat(-340) is 20;
// from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}
// Zero counts as positive, so the result is never 0.
float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

float Round(float value)
{
    // nearbyint follows the current rounding mode, which the engine never changes from to-nearest-even.
    return std::nearbyint(value);
}

int RoundToInt(float value)
{
    return SaturatingToInt(std::nearbyint(value));
}
int FloorToInt(float value)
{
    return SaturatingToInt(std::floor(value));
}
int CeilToInt(float value)
{
    return SaturatingToInt(std::ceil(value));
}

// Converting an out-of-range floating value to int is undefined in C++, so both limits are tested
// first, in double, where they are exact. NaN becomes 0.
int SaturatingToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace Mathf

namespace Vec3 {

float Magnitude(Vector3 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
float SqrMagnitude(Vector3 v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

Vector3 Normalize(Vector3 v)
{
    float length = Magnitude(v);
    return length > 1e-5f ? v / length : Zero;
}

float Distance(Vector3 a, Vector3 b)
{
    return Magnitude(a - b);
}
float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector3 Cross(Vector3 a, Vector3 b)
{
    return glm::cross(a, b);
}

float Angle(Vector3 from, Vector3 to)
{
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly beyond 1, where acos would return NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// The cross product points along `axis` for a positive turn: (1,0,0) to (0,1,0) around (0,0,1) is
// +90. Parallel and opposite vectors have a zero cross product and keep the unsigned angle.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
{
    return a + (b - a) * t;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    Vector3 delta = target - current;
    float sqr = SqrMagnitude(delta);
    // Squaring drops the sign, so the `>= 0` test is what lets a negative step move away from the
    // target instead of counting as arrival. The zero test guards the division below.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength)
{
    float sqr = SqrMagnitude(v);
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

// Dividing by the squared length means onNormal need not be a unit vector: (3,4,0) onto (2,0,0) is
// (2,0,0) * 6/4 = (3,0,0). For a near-zero normal this returns Zero, so ProjectOnPlane returns its
// input.
Vector3 Project(Vector3 v, Vector3 onNormal)
{
    float sqr = SqrMagnitude(onNormal);
    if (sqr < std::numeric_limits<float>::epsilon()) return Zero;
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal)
{
    return v - Project(v, planeNormal);
}
// Expects a unit normal: (1,-1,0) against (0,1,0) has dot -1 and becomes (1,1,0).
Vector3 Reflect(Vector3 direction, Vector3 normal)
{
    return direction - 2.0f * Dot(normal, direction) * normal;
}
Vector3 Scale(Vector3 a, Vector3 b)
{
    return a * b;
}
Vector3 Min(Vector3 a, Vector3 b)
{
    return glm::min(a, b);
}
Vector3 Max(Vector3 a, Vector3 b)
{
    return glm::max(a, b);
}

// Rotates the direction and interpolates the length separately, so halfway between lengths 2 and 4
// the result has length 3. A vector too short to have a direction falls back to a straight line.
Vector3 Slerp(Vector3 a, Vector3 b, float t)
{
    t = Mathf::Clamp01(t);
    float lengthA = Magnitude(a), lengthB = Magnitude(b);
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA, dirB = b / lengthB;
    float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    Vector3 direction;
    if (angle < 1e-5f) {
        direction = dirA;
    } else {
        Vector3 axis = Cross(dirA, dirB);
        // Opposite directions have no unique rotation axis, so a perpendicular one is built from
        // Right, or from Up when dirA lies close to the x axis.
        if (SqrMagnitude(axis) < 1e-12f) {
            axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? Right : Up);
        }
        direction = glm::angleAxis(angle * t, glm::normalize(axis)) * dirA;
    }
    return direction * (lengthA + (lengthB - lengthA) * t);
}

// Moves towards the target like a critically damped spring. `velocity` is both input and output,
// so the caller must keep it between calls for the same value.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x, which stays between 0 and 1 for non-negative x.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTarget = target;
    // Limiting the distance is what enforces maxSpeed; the working target is then shifted to
    // match, and the real one stays in originalTarget.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot product means the step went past the real target. `output` is snapped first,
    // so the velocity computed from it is zero.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

bool Equal(Vector3 a, Vector3 b)
{
    // The limit applies to the squared distance, so points closer than 1e-5 count as equal.
    return SqrMagnitude(a - b) < 1e-10f;
}

std::string ToString(Vector3 v)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buffer;
}

} // namespace Vec3

namespace Vec2 {

float Magnitude(Vector2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float SqrMagnitude(Vector2 v)
{
    return v.x * v.x + v.y * v.y;
}

Vector2 Normalize(Vector2 v)
{
    float length = Magnitude(v);
    return length > 1e-5f ? v / length : Zero;
}

float Distance(Vector2 a, Vector2 b)
{
    return Magnitude(a - b);
}
float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}
Vector2 Lerp(Vector2 a, Vector2 b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    Vector2 delta = target - current;
    float sqr = SqrMagnitude(delta);
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

float Angle(Vector2 from, Vector2 to)
{
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

bool Equal(Vector2 a, Vector2 b)
{
    return SqrMagnitude(a - b) < 1e-10f;
}

} // namespace Vec2

namespace Quat {

Quaternion Euler(float x, float y, float z)
{
    Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    // The rightmost factor acts first: z, then x, then y. ToEuler takes rotations apart in this
    // same order, so the two must change together.
    return qy * qx * qz;
}

Quaternion Euler(Vector3 degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}

namespace {
float Wrap360(float degrees)
{
    // fmod keeps the sign, so -90 becomes 270 after adding 360. A tiny negative value can round up
    // to exactly 360, which the last test turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
} // namespace

Vector3 ToEuler(Quaternion q)
{
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // In this rotation order the element equals -sin(x).
    float m12 = m[2][1];
    float x, y, z;
    if (m12 < 0.9999f && m12 > -0.9999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near ±90 degrees, y and z turn about the same axis and can't be told apart, so z
        // is fixed at 0 and y takes the whole turn.
        x = m12 <= -0.9999f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    Vector3 n = Vec3::Normalize(axis);
    if (n == Vec3::Zero) return Identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    Vector3 f = Vec3::Normalize(forward);
    if (f == Vec3::Zero) return Identity;
    Vector3 r = Vec3::Cross(Vec3::Normalize(up), f);
    // A zero `up` also lands here, since its cross product is zero too.
    if (Vec3::SqrMagnitude(r) < 1e-12f) {
        // Forward parallel to up: pick any perpendicular right.
        r = Vec3::Cross(std::fabs(f.y) < 0.99f ? Vec3::Up : Vec3::Forward, f);
    }
    r = glm::normalize(r);
    // Recomputing up makes the three axes perpendicular even when the given `up` was tilted
    // towards forward.
    Vector3 u = Vec3::Cross(f, r);
    glm::mat3 m(r, u, f); // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    Vector3 a = Vec3::Normalize(from), b = Vec3::Normalize(to);
    if (a == Vec3::Zero || b == Vec3::Zero) return Identity;
    float d = Vec3::Dot(a, b);
    if (d > 0.999999f) return Identity;
    // For opposite vectors the half turn may use any perpendicular axis; Up replaces Right when
    // `a` lies along Right.
    if (d < -0.999999f) {
        Vector3 axis = Vec3::Cross(Vec3::Right, a);
        if (Vec3::SqrMagnitude(axis) < 1e-6f) axis = Vec3::Cross(Vec3::Up, a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    return glm::rotation(a, b);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t)
{
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation, so flipping one makes the blend take the shorter way round.
    // The blend isn't unit length, hence the normalize.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(
        Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and a step of 30 the fraction is 1/3; the cap stops at `to`.
    return glm::slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(Quaternion q)
{
    return glm::inverse(q);
}

float Dot(Quaternion a, Quaternion b)
{
    return glm::dot(a, b);
}

float Angle(Quaternion a, Quaternion b)
{
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // A quaternion stores half the angle, hence the factor 2. Near-identical rotations return
    // exactly 0, which RotateTowards tests before dividing.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Normalize(Quaternion q)
{
    float length = std::sqrt(glm::dot(q, q));
    return length < 1e-12f ? Identity : q / length;
}

Vector3 Rotate(Quaternion q, Vector3 v)
{
    return q * v;
}

} // namespace Quat

// Scaling the rotation's columns equals rotation * scale, so a point is scaled along its local
// axes first, then rotated, then moved.
Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    Matrix4x4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

// w = 1 applies the translation, while MultiplyVector uses 0 to leave it out. The resulting w is
// dropped without a perspective divide.
Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point)
{
    return Vector3(m * Vector4(point, 1.0f));
}
Vector3 MultiplyVector(const Matrix4x4& m, Vector3 vector)
{
    return Vector3(m * Vector4(vector, 0.0f));
}

} // namespace Engine
