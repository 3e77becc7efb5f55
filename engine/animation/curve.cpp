/*
 * Builds, evaluates and serialises curves made of timed keys. The constructor and AddKey keep the
 * keys in ascending time, and Evaluate relies on that order for its end checks and its binary
 * search. Evaluate first folds an outside time back into the key range by the wrap mode, then
 * blends the two keys around it. FromJson validates through the small readers, which return false
 * and fill the optional error text, and it hands over a curve only once everything has parsed.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

bool Fail(std::string* error, std::string message)
{
    if (error != nullptr) *error = std::move(message);
    return false;
}

// A missing field leaves `out` as the caller set it, which is Clamp for a fresh curve. A value
// that is not a string becomes empty text and ends in the same error as an unknown name.
bool ParseWrap(const nlohmann::json& json, const char* field, CurveWrap& out, std::string* error)
{
    if (!json.contains(field)) return true;
    const auto& value = json[field];
    std::string text = value.is_string() ? value.get<std::string>() : "";
    if (text == "Clamp")
        out = CurveWrap::Clamp;
    else if (text == "Loop")
        out = CurveWrap::Loop;
    else if (text == "PingPong")
        out = CurveWrap::PingPong;
    else
        return Fail(error, std::string("curve field '") + field + "' must be Clamp, Loop or PingPong");
    return true;
}

// A key's number must fit a float: 1e300 is an error, not an infinite key.
bool ReadNumber(const nlohmann::json& value, const std::string& what, float& out, std::string* error)
{
    if (!value.is_number()) return Fail(error, "a curve key's " + what + " must be a number");
    double number = value.get<double>();
    // The check runs on the double because converting a value beyond float's range is undefined
    // behaviour.
    if (std::fabs(number) > std::numeric_limits<float>::max())
        return Fail(error, "a curve key's " + what + " " + value.dump() + " is out of range");
    out = static_cast<float>(number);
    return true;
}

// A missing tangent is 0; null is a stepped (infinite) one, the form ToJson writes for it.
bool ReadTangent(const nlohmann::json& key, const char* field, float& out, std::string* error)
{
    auto it = key.find(field);
    if (it == key.end()) {
        out = 0.0f;
        return true;
    }
    if (it->is_null()) {
        // Infinity is only a marker here: Evaluate tests for it and holds the earlier value, so it
        // does not reach the blend.
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    return ReadNumber(*it, field, out, error);
}

const char* WrapName(CurveWrap wrap)
{
    switch (wrap) {
    case CurveWrap::Loop:
        return "Loop";
    case CurveWrap::PingPong:
        return "PingPong";
    case CurveWrap::Clamp:
        break;
    }
    return "Clamp";
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> values) : keys(std::move(values))
{
    // Stable, so keys sharing a time keep the order they were given in; AddKey follows the same
    // rule.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value)
{
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    // Two keys at the same time have no slope, so 0 avoids the division. From (1, 2) to (3, 8) the
    // slope is 6 / 2 = 3.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1)
{
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key)
{
    // Finds the first key later than the new one, so a key with an equal time goes in after those
    // already there.
    auto at =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys.insert(at, key) - keys.begin());
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1) return keys[0].value;
    float start = keys.front().time, end = keys.back().time, span = end - start;
    // A zero span has nothing to repeat and would divide by zero below. Clamp changes nothing here
    // and is settled by the end checks further down.
    if (span > 0.0f && (time < start || time > end)) {
        CurveWrap wrap = time < start ? preWrap : postWrap;
        float offset = time - start;
        if (wrap == CurveWrap::Loop) {
            // floor rounds towards minus infinity, so times before the start wrap forwards too:
            // with keys from 0 to 2, -0.5 becomes -0.5 + 2 = 1.5.
            time = start + (offset - span * std::floor(offset / span));
        } else if (wrap == CurveWrap::PingPong) {
            // One cycle is a pass forwards and a pass back, twice the span. With keys from 0 to 2,
            // time 3 gives cycle 3, which mirrors to 4 - 3 = 1.
            float cycle = offset - 2.0f * span * std::floor(offset / (2.0f * span));
            time = start + (cycle <= span ? cycle : 2.0f * span - cycle);
        }
    }
    if (time <= start) return keys.front().value;
    if (time >= end) return keys.back().value;
    // The end checks have dealt with both ends, so a time strictly between them has a key on each
    // side, and next - 1 exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // Either side being infinite makes the whole segment a step: a's value holds until b's time is
    // reached.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value; // stepped
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per second while t runs from 0 to 1, so each is scaled by dt. With flat
    // tangents from 0 to 1, t = 0.25 gives h01 = 0.15625, the slow start of an ease.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool AnimationCurve::FromJson(const nlohmann::json& json, AnimationCurve& out, std::string* error)
{
    const nlohmann::json* list = &json;
    // Holds the wrap modes while parsing, so a failure part way leaves the caller's curve
    // untouched.
    AnimationCurve curve;
    if (json.is_object()) {
        // The contains test must come first, because operator[] on a const object requires the key
        // to exist.
        if (!json.contains("keys") || !json["keys"].is_array()) return Fail(error, "a curve needs a 'keys' array");
        list = &json["keys"];
        if (!ParseWrap(json, "preWrap", curve.preWrap, error) || !ParseWrap(json, "postWrap", curve.postWrap, error))
            return false;
    } else if (!json.is_array()) {
        return Fail(error, "a curve is an object or an array of keys");
    }
    std::vector<Keyframe> keys;
    // Runs parallel to keys: true marks a [time, value] pair whose tangents are worked out below.
    std::vector<bool> automatic;
    for (const auto& item : *list) {
        Keyframe k;
        if (item.is_array() && item.size() == 2) {
            if (!ReadNumber(item[0], "time", k.time, error) || !ReadNumber(item[1], "value", k.value, error))
                return false;
            automatic.push_back(true);
        } else if (item.is_object() && item.contains("time") && item.contains("value")) {
            if (!ReadNumber(item["time"], "time", k.time, error) ||
                !ReadNumber(item["value"], "value", k.value, error) ||
                !ReadTangent(item, "inTangent", k.inTangent, error) ||
                !ReadTangent(item, "outTangent", k.outTangent, error))
                return false;
            automatic.push_back(false);
        } else {
            return Fail(error, "a curve key is [time, value] or {\"time\", \"value\", ...}");
        }
        keys.push_back(k);
    }
    // [t, v] keys join their neighbours with straight lines.
    for (size_t i = 0; i < keys.size(); ++i) {
        // Keys given as objects keep the tangents they were read with, including those that
        // defaulted to 0.
        if (!automatic[i]) continue;
        // The strict time test avoids dividing by zero; a side without a usable neighbour keeps
        // slope 0. For [0, 0], [2, 4], [3, 4] the middle key gets 2 coming in and 0 going out.
        if (i > 0 && keys[i].time > keys[i - 1].time)
            keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size() && keys[i + 1].time > keys[i].time)
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    CurveWrap pre = curve.preWrap, post = curve.postWrap;
    // This assignment also resets both wrap modes to Clamp, so they have to be set after it.
    out = AnimationCurve(std::move(keys));
    out.preWrap = pre;
    out.postWrap = post;
    return true;
}

nlohmann::ordered_json AnimationCurve::ToJson() const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // JSON has no infinity, so a stepped tangent is written as null, which ReadTangent turns back
    // into infinity.
    auto tangent = [](float slope) { return std::isfinite(slope) ? nlohmann::ordered_json(slope) : nullptr; };
    for (const Keyframe& k : keys)
        list.push_back({{"time", k.time},
                        {"value", k.value},
                        {"inTangent", tangent(k.inTangent)},
                        {"outTangent", tangent(k.outTangent)}});
    return {{"keys", std::move(list)}, {"preWrap", WrapName(preWrap)}, {"postWrap", WrapName(postWrap)}};
}

} // namespace Engine
