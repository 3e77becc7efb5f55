/*
 * Builds controllers from JSON, linking states, parameters and transitions by index, and caches
 * finished ones by resource path. Load resolves the path, consults the cache and the record of
 * failed files, parses the text and hands it to FromJson, which reads the parameters first, then
 * for each layer its states and after them the transitions that refer to both. Parse errors travel
 * back as a false or null result plus a message in an optional string. The cache and the failure
 * record share one mutex, which is released while a file is read and built.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/resources/resource_path.h"
#include "engine/serialization/serializer.h"

#include <fstream>
#include <map>
#include <mutex>

namespace Engine {
namespace {

// Returns false in every case so that a bool parser can fail in one statement. The message is
// dropped when error is null. FromJson returns a pointer, so it calls this and then returns
// nullptr itself.
bool Fail(std::string* error, std::string message)
{
    if (error != nullptr) *error = std::move(message);
    return false;
}

// Names must match exactly, including case. On false, out keeps its old value.
bool ParseType(const std::string& text, ParameterType& out)
{
    if (text == "Float")
        out = ParameterType::Float;
    else if (text == "Int")
        out = ParameterType::Int;
    else if (text == "Bool")
        out = ParameterType::Bool;
    else if (text == "Trigger")
        out = ParameterType::Trigger;
    else
        return false;
    return true;
}

bool ParseMode(const std::string& text, ConditionMode& out)
{
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"If", ConditionMode::If},     {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
        {"Less", ConditionMode::Less}, {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual}};
    for (const auto& [name, mode] : modes)
        if (text == name) {
            out = mode;
            return true;
        }
    return false;
}

// Hold this for every access to Cache() or Failed(). It is not recursive, so code that holds it
// must not call Load or ClearCache.
std::mutex& CacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::shared_ptr<AnimatorController>>& Cache()
{
    static std::map<std::string, std::shared_ptr<AnimatorController>> cache;
    return cache;
}

// Files that failed to load, until they change.
std::map<std::string, FileStamp>& Failed()
{
    static std::map<std::string, FileStamp> failed;
    return failed;
}

// Target names are looked up in the raw JSON array, whose indices match the layer's states because
// FromJson adds one state per entry. Transitions parsed before a failure stay in out, so the
// caller has to discard the layer.
bool ParseTransitions(const nlohmann::json& list, const AnimatorController& controller, const nlohmann::json& states,
                      std::vector<StateTransition>& out, std::string* error)
{
    if (!list.is_array()) return Fail(error, "transitions must be an array");
    for (const auto& item : list) {
        StateTransition t;
        std::string to = item.value("to", std::string());
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].value("name", std::string()) == to) t.to = static_cast<int>(i);
        // With states Idle and Pressed, a target of Pressed gives 1; an unmatched name leaves the
        // initial -1 and rejects the whole controller.
        if (t.to < 0) return Fail(error, "transition to unknown state '" + to + "'");
        t.hasExitTime = item.value("hasExitTime", false);
        t.exitTime = item.value("exitTime", 1.0f);
        t.duration = item.value("duration", 0.0f);
        t.fixedDuration = item.value("fixedDuration", true);
        t.canTransitionToSelf = item.value("canTransitionToSelf", false);
        if (item.contains("conditions"))
            for (const auto& c : item["conditions"]) {
                TransitionCondition condition;
                std::string parameter = c.value("parameter", std::string());
                // The condition keeps an index, not a name, so the order of the parameters must
                // not change once layers have been parsed.
                condition.parameter = controller.FindParameter(Animator::StringToHash(parameter));
                if (condition.parameter < 0) return Fail(error, "condition on unknown parameter '" + parameter + "'");
                std::string mode = c.value("mode", std::string("If"));
                if (!ParseMode(mode, condition.mode)) return Fail(error, "unknown condition mode '" + mode + "'");
                condition.threshold = c.value("threshold", 0.0f);
                t.conditions.push_back(condition);
            }
        out.push_back(std::move(t));
    }
    return true;
}

} // namespace

// Accepts the hash of either the short name or the full path. The first match wins, and -1 means
// none.
int AnimatorLayer::FindState(int hash) const
{
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int id) const
{
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

// A value of the wrong kind makes the JSON library throw; here it is one more reason to give null.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string* error)
try {
    if (!json.is_object()) {
        Fail(error, "a controller is a JSON object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>(json.value("name", std::string("Controller")));
    if (json.contains("parameters"))
        for (const auto& item : json["parameters"]) {
            AnimatorParameter p;
            p.name = item.value("name", std::string());
            p.id = Animator::StringToHash(p.name);
            std::string type = item.value("type", std::string("Float"));
            if (p.name.empty() || !ParseType(type, p.type)) {
                Fail(error, "parameter '" + p.name + "' has no name or an unknown type '" + type + "'");
                return nullptr;
            }
            if (item.contains("default")) {
                const auto& d = item["default"];
                // Every default is stored as a float: true becomes 1, the number 3 stays 3, and a
                // string or null becomes 0 without an error.
                p.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.is_number() ? d.get<float>() : 0.0f;
            }
            controller->parameters.push_back(p);
        }
    if (!json.contains("layers") || !json["layers"].is_array() || json["layers"].empty()) {
        Fail(error, "a controller needs at least one layer");
        return nullptr;
    }
    for (const auto& layerJson : json["layers"]) {
        AnimatorLayer layer;
        layer.name = layerJson.value("name", std::string("Base Layer"));
        // One branch is a temporary, so the conditional yields a copy, and the const reference
        // keeps that copy alive for the rest of the loop body. A missing key becomes an empty
        // array and fails the check below.
        const auto& states = layerJson.contains("states") ? layerJson["states"] : nlohmann::json::array();
        if (!states.is_array() || states.empty()) {
            Fail(error, "layer '" + layer.name + "' has no states");
            return nullptr;
        }
        for (const auto& stateJson : states) {
            AnimatorState state;
            state.name = stateJson.value("name", std::string());
            state.nameHash = Animator::StringToHash(state.name);
            // State Idle in layer Base Layer hashes the text Base Layer.Idle.
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            state.speed = stateJson.value("speed", 1.0f);
            // An unknown name here leaves the index at -1, the same as having no speed parameter,
            // whereas an unknown parameter in a condition rejects the controller.
            if (stateJson.contains("speedParameter"))
                state.speedParameter =
                    controller->FindParameter(Animator::StringToHash(stateJson["speedParameter"].get<std::string>()));
            if (stateJson.contains("clip")) {
                const auto& clip = stateJson["clip"];
                std::string clipError;
                state.clip = clip.is_string() ? AnimationClip::Load(clip.get<std::string>())
                                              : AnimationClip::FromJson(clip, &clipError);
                // Only a bad inline clip is fatal. A path that yields no clip keeps the state,
                // whose Length() is then 1 second and whose Loops() is false.
                if (!state.clip && !clip.is_string()) {
                    Fail(error, "state '" + state.name + "': " + clipError);
                    return nullptr;
                }
            }
            layer.states.push_back(std::move(state));
        }
        // Runs after the loop above because the results go into layer.states[i], which must
        // already exist at the same index as states[i].
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].contains("transitions") &&
                !ParseTransitions(states[i]["transitions"], *controller, states, layer.states[i].transitions, error))
                return nullptr;
        if (layerJson.contains("anyStateTransitions") &&
            !ParseTransitions(layerJson["anyStateTransitions"], *controller, states, layer.anyStateTransitions, error))
            return nullptr;
        std::string first = layerJson.value("defaultState", layer.states.front().name);
        // FindState gives -1 for an unknown name, which is raised to 0, so the layer then starts
        // in its first state.
        layer.defaultState = std::max(0, layer.FindState(Animator::StringToHash(first)));
        controller->layers.push_back(std::move(layer));
    }
    return controller;
} catch (const nlohmann::json::exception& caught) {
    Fail(error, caught.what());
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& requested)
{
    std::string path = NormalizeResourcePath(requested);
    auto file = Application::DataPath() / "Resources" / (path + ".json");
    FileStamp stamp;
    {
        std::lock_guard lock(CacheMutex());
        // A hit returns without looking at the file, so edits on disk show only after ClearCache.
        if (auto it = Cache().find(path); it != Cache().end()) return it->second;
        std::error_code missing;
        // The error_code overload reports failure without throwing, so a failed query counts as
        // not found. Missing files are not recorded in Failed(), so each request for one warns
        // again.
        if (path.empty() || !std::filesystem::is_regular_file(file, missing)) {
            Log::Warning("Animator controller '" + requested + "' not found.");
            return nullptr;
        }
        // A file that failed is read and reported again only once it has changed.
        stamp = FileStamp::Of(file);
        if (auto it = Failed().find(path); it != Failed().end() && it->second == stamp) return nullptr;
        Failed().erase(path);
    }
    // Outside the lock: the controller's states load their clips. A syntax error is logged with the
    // file, line and column.
    std::optional<Json> parsed = Serializer::ParseFile(file);
    std::string error;
    auto controller = parsed ? FromJson(nlohmann::json(*parsed), &error) : nullptr;
    std::lock_guard lock(CacheMutex());
    if (!controller) {
        if (parsed) Log::Warning("Animator controller '" + path + "' not loaded: " + error);
        // The stamp was taken before the file was read, so an edit that changes the stamp during
        // parsing makes the next Load try again.
        Failed()[path] = std::move(stamp);
        return nullptr;
    }
    controller->resourcePath = path;
    // Another thread may have stored its own controller for this path while the lock was released.
    // The later one replaces it here, and holders of the earlier one keep it alive through their
    // shared_ptr.
    Cache()[path] = controller;
    return controller;
}

// Controllers still in use survive through their shared_ptr, but the next Load of their path
// builds a separate object. Files that failed are read and reported afresh.
void AnimatorController::ClearCache()
{
    std::lock_guard lock(CacheMutex());
    Cache().clear();
    Failed().clear();
}

} // namespace Engine
