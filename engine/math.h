// math.h: vectors, quaternions, colours and scalar helpers.
//
// Conventions: left-handed, y up, +z forward, +x right, angles in degrees. Euler angles apply
// z, then x, then y (q = qy * qx * qz), and read back in [0, 360).
// - Normalising a vector shorter than 1e-5 gives the zero vector.
// - Angles between vectors clamp the cosine, so they never produce NaN.
// - Approximately(a, b) is |a - b| < max(1e-6 * max(|a|, |b|), 8 * FLT_EPSILON_MIN).
// - Vector equality (Vec3::Equal) is squared distance below 1e-10.
// - RoundToInt rounds halves to even.
// Sections: types, Mathf, Vec2/Vec3, Quat, Color
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    /// Linear interpolation with t clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);
    /// From 0..255 channels.
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    /// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false on bad text.
    static bool TryParseHtml(const std::string& text, Color& out);

    bool operator==(const Color&) const = default;
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
};

namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f; // smallest positive subnormal float
inline constexpr float Infinity = __builtin_inff();

bool Approximately(float a, float b);
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t); ///< t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value); ///< 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target); ///< shortest signed difference in degrees
float LerpAngle(float a, float b, float t);
float Sign(float value);     ///< 1 for value >= 0, else -1
int RoundToInt(float value); ///< halves to even
int FloorToInt(float value);
int CeilToInt(float value);
float Round(float value); ///< halves to even
/// Float to int with saturation at the int limits (NaN gives 0).
int SaturatingToInt(double value);

} // namespace Mathf

namespace Vec3 {

inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};

float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
Vector3 Normalize(Vector3 v); ///< zero for |v| <= 1e-5
float Distance(Vector3 a, Vector3 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
float Angle(Vector3 from, Vector3 to); ///< degrees in [0, 180]
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Lerp(Vector3 a, Vector3 b, float t); ///< t clamped to [0, 1]
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Reflect(Vector3 direction, Vector3 normal);
Vector3 Scale(Vector3 a, Vector3 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);
/// Spherical interpolation of directions (magnitudes interpolate linearly).
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Mathf::Infinity);
/// Squared distance below 1e-10.
bool Equal(Vector3 a, Vector3 b);
std::string ToString(Vector3 v); ///< "(x.xx, y.yy, z.zz)"

} // namespace Vec3

namespace Vec2 {

inline constexpr Vector2 Zero{0, 0};
inline constexpr Vector2 One{1, 1};
inline constexpr Vector2 Up{0, 1};
inline constexpr Vector2 Right{1, 0};

float Magnitude(Vector2 v);
float SqrMagnitude(Vector2 v);
Vector2 Normalize(Vector2 v); ///< zero for |v| <= 1e-5
float Distance(Vector2 a, Vector2 b);
float Dot(Vector2 a, Vector2 b);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
float Angle(Vector2 from, Vector2 to);
bool Equal(Vector2 a, Vector2 b);

} // namespace Vec2

namespace Quat {

inline const Quaternion Identity{1, 0, 0, 0};

/// Rotation by Euler angles in degrees, applied z, then x, then y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
/// Euler angles in degrees, each in [0, 360).
Vector3 ToEuler(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Rotation whose forward is `forward` and whose up is as close to `up` as possible; identity for zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(Quaternion a, Quaternion b, float t); ///< t clamped to [0, 1]
Quaternion Lerp(Quaternion a, Quaternion b, float t);  ///< normalised, t clamped
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
Quaternion Inverse(Quaternion q);
float Angle(Quaternion a, Quaternion b); ///< degrees in [0, 180]
float Dot(Quaternion a, Quaternion b);
Quaternion Normalize(Quaternion q);
Vector3 Rotate(Quaternion q, Vector3 v);

} // namespace Quat

/// Transformation matrix from translation, rotation and scale.
Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point);
Vector3 MultiplyVector(const Matrix4x4& m, Vector3 vector);

} // namespace Engine
