// animator_controller.h: the state machine asset an Animator runs.
//
// JSON (assets/Resources/Animators/<name>.json):
//   {"parameters": [{"name": "Click", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//      "states": [{"name": "Idle", "clip": "Animations/Idle", "speed": 1, "speedParameter": "Speed",
//                  "transitions": [{"to": "Pressed", "conditions": [{"parameter": "Click", "mode": "If"}],
//                                   "hasExitTime": false, "exitTime": 1, "duration": 0.1,
//                                   "fixedDuration": true}]}],
//      "anyStateTransitions": []}]}
// - "clip" is a resource path or an inline clip object; a state without a clip just holds time.
// - Parameter types: Float, Int, Bool, Trigger. Condition modes: If, IfNot (bools and triggers),
//   Greater, Less (floats and ints), Equals, NotEqual (ints).
// - A transition fires when all its conditions hold and, with hasExitTime, when the state's
//   normalised time passes exitTime (every loop for exit times below 1). Triggers it uses are
//   consumed. duration is seconds with fixedDuration, else a fraction of the source state.
#pragma once

#include "engine/animation/animation_clip.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class ParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class ConditionMode : int { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorParameter {
    std::string name;
    int id = 0;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0.0f; ///< bools and triggers: 0 or 1
};

struct TransitionCondition {
    int parameter = -1; ///< index into the parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct StateTransition {
    int to = -1; ///< state index in the layer
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool fixedDuration = true;
    bool canTransitionToSelf = false; ///< any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    int speedParameter = -1;
    std::vector<StateTransition> transitions;
    float Length() const { return clip ? clip->length : 1.0f; }
    bool Loops() const { return clip && clip->loop; }
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<StateTransition> anyStateTransitions;
    int FindState(int hash) const;
};

class AnimatorController final : public Object {
    ENG_OBJECT(AnimatorController, Object)
public:
    explicit AnimatorController(std::string controllerName = "Controller") : Object(std::move(controllerName)) {}

    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string* error = nullptr);
    /// "Animators/Tower" from assets/Resources, cached by the normalised path;
    /// null (with a warning) when missing or bad. A bad file is reported once, until it changes.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
    static void ClearCache();
    /// The path Load found it at; empty for controllers made otherwise.
    const std::string& GetResourcePath() const { return resourcePath; }

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    int FindParameter(int id) const;

private:
    std::string resourcePath;
};

} // namespace Engine
