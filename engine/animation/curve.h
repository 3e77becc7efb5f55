// curve.h: keyframed float curves (cubic Hermite between keys).
//
// - Keys are kept sorted by time; between two keys the value follows the out-tangent of the first
//   and the in-tangent of the second (slopes in value per second).
// - Before the first and after the last key the curve clamps, loops or ping-pongs (wrap modes).
// - An empty curve is 0 everywhere; a single key is constant.
// - JSON: {"keys": [[t, v], ...]} makes a polyline (tangents set to the neighbouring slopes), or
//   keys as {"time", "value", "inTangent", "outTangent"}; optional "preWrap"/"postWrap":
//   "Clamp", "Loop", "PingPong". A bare array of keys is accepted too. Times, values and tangents
//   must fit a float; a stepped (infinite) tangent is written and read as null.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

enum class CurveWrap : int { Clamp = 0, Loop = 1, PingPong = 2 };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: a smooth step from v0 to v1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// Parses the JSON forms above; false (with `error`) on bad data.
    static bool FromJson(const nlohmann::json& json, AnimationCurve& out, std::string* error = nullptr);
    /// The object form with every key's tangents and both wrap modes; FromJson reads it back.
    nlohmann::ordered_json ToJson() const;

    float Evaluate(float time) const;
    /// Adds a key and keeps the keys sorted; returns its index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& GetKeys() const { return keys; }
    int GetLength() const { return static_cast<int>(keys.size()); }
    /// Time of the last key (0 for an empty curve).
    float GetEndTime() const { return keys.empty() ? 0.0f : keys.back().time; }
    float GetStartTime() const { return keys.empty() ? 0.0f : keys.front().time; }

    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

private:
    std::vector<Keyframe> keys;
};

} // namespace Engine
