// animation_clip.h: keyframed motion of an object and its children.
//
// - A clip holds curves, each driving one property of the object at `path` below the animated
//   object ("" is the object itself, "Body/Arm" a grandchild): local position, Euler angles and
//   scale per axis, the active flag (on when the curve is at 0.5 or more), a graphic's alpha and
//   a canvas group's alpha.
// - Events fire a named function when the clip's time passes theirs (see AnimationEventReceiver).
// - JSON (assets/Resources/Animations/<name>.json, or inline in a controller):
//     {"name": "Open", "length": 0.3, "loop": false,
//      "curves": [{"path": "Panel", "property": "localScale.x", "keys": [[0, 0], [0.3, 1]]}],
//      "events": [{"time": 0.3, "function": "OnCompleted"}]}
//   Property names: localPosition.x|y|z, localEulerAngles.x|y|z, localScale.x|y|z, active,
//   alpha, canvasGroup.alpha. The length defaults to the last key's time.
// Sections: properties and events, AnimationClip, AnimationEventReceiver
#pragma once

#include "engine/animation/curve.h"
#include "engine/object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

enum class AnimatedProperty : int {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,
    GraphicAlpha,
    CanvasGroupAlpha,
};

/// The property for a JSON name; false when unknown.
bool ParseAnimatedProperty(const std::string& name, AnimatedProperty& out);
float ReadProperty(SceneObject& object, AnimatedProperty property);
void WriteProperty(SceneObject& object, AnimatedProperty property, float value);

struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

class AnimationClip final : public Object {
    ENG_OBJECT(AnimationClip, Object)
public:
    explicit AnimationClip(std::string clipName = "Clip") : Object(std::move(clipName)) {}

    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string* error = nullptr);
    /// "Animations/Open" from assets/Resources, cached by the normalised path;
    /// null (with a warning) when missing or bad. A bad file is reported once, until it changes.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);
    static void ClearCache();
    /// The path Load found it at; empty for clips made otherwise.
    const std::string& GetResourcePath() const { return resourcePath; }

    float length = 1.0f;
    bool loop = false;
    std::vector<ClipCurve> curves;
    /// Sorted by time.
    std::vector<AnimationEvent> events;

    void AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void AddEvent(AnimationEvent event);

private:
    std::string resourcePath;
};

/// Components on the animated object receive the events of the clips played on it.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

/// Calls every receiver on `object` (exceptions are caught and logged).
void DispatchAnimationEvent(SceneObject& object, const AnimationEvent& event);

} // namespace Engine
