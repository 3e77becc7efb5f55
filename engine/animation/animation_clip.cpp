/*
 * Builds animation clips from JSON, caches those loaded from resource files, and moves single
 * animated values in and out of scene objects. Load turns a path into a file, FromJson turns its
 * content into curves and time-ordered events, and the result is shared by later loads of the same
 * path. Loaded clips and the stamps of failed files live in two maps under one mutex. ReadProperty
 * and WriteProperty translate between a float and the transform, active flag or alpha it stands
 * for. DispatchAnimationEvent hands an event to the receiving components of an object.
 */
#include "engine/animation/animation_clip.h"

#include "engine/application.h"
#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/resources/resource_path.h"
#include "engine/scene_object.h"
#include "engine/serialization/serializer.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};

// Names must match exactly, including case. A property without an entry here cannot be used from
// JSON, because the parser rejects names it does not find.
constexpr PropertyName PropertyNames[] = {
    {"localPosition.x", AnimatedProperty::LocalPositionX},
    {"localPosition.y", AnimatedProperty::LocalPositionY},
    {"localPosition.z", AnimatedProperty::LocalPositionZ},
    {"localEulerAngles.x", AnimatedProperty::LocalEulerX},
    {"localEulerAngles.y", AnimatedProperty::LocalEulerY},
    {"localEulerAngles.z", AnimatedProperty::LocalEulerZ},
    {"localScale.x", AnimatedProperty::LocalScaleX},
    {"localScale.y", AnimatedProperty::LocalScaleY},
    {"localScale.z", AnimatedProperty::LocalScaleZ},
    {"active", AnimatedProperty::Active},
    {"alpha", AnimatedProperty::GraphicAlpha},
    {"canvasGroup.alpha", AnimatedProperty::CanvasGroupAlpha},
};

// The message is dropped when the caller passed no error string.
bool Fail(std::string* error, std::string message)
{
    if (error != nullptr) *error = std::move(message);
    return false;
}

// Guards both Cache() and Failed(), so a path is looked up and recorded in the two maps as one
// step.
std::mutex& CacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Keyed by the normalised path. The map owns a share of each clip, which keeps it loaded until
// ClearCache even when nothing plays it.
std::map<std::string, std::shared_ptr<AnimationClip>>& Cache()
{
    static std::map<std::string, std::shared_ptr<AnimationClip>> cache;
    return cache;
}

// Files that failed to load, until they change.
std::map<std::string, FileStamp>& Failed()
{
    static std::map<std::string, FileStamp> failed;
    return failed;
}

} // namespace

// On an unknown name `out` keeps its former value, so callers must test the result before using
// it.
bool ParseAnimatedProperty(const std::string& name, AnimatedProperty& out)
{
    for (const PropertyName& entry : PropertyNames)
        if (name == entry.name) {
            out = entry.property;
            return true;
        }
    return false;
}

// An object without the graphic or canvas group reads as alpha 1, that is fully opaque, and the
// active flag reads as 1 or 0.
float ReadProperty(SceneObject& object, AnimatedProperty property)
{
    Transform& t = object.GetTransform();
    switch (property) {
    case AnimatedProperty::LocalPositionX:
        return t.GetLocalPosition().x;
    case AnimatedProperty::LocalPositionY:
        return t.GetLocalPosition().y;
    case AnimatedProperty::LocalPositionZ:
        return t.GetLocalPosition().z;
    case AnimatedProperty::LocalEulerX:
        return t.GetLocalEulerAngles().x;
    case AnimatedProperty::LocalEulerY:
        return t.GetLocalEulerAngles().y;
    case AnimatedProperty::LocalEulerZ:
        return t.GetLocalEulerAngles().z;
    case AnimatedProperty::LocalScaleX:
        return t.GetLocalScale().x;
    case AnimatedProperty::LocalScaleY:
        return t.GetLocalScale().y;
    case AnimatedProperty::LocalScaleZ:
        return t.GetLocalScale().z;
    case AnimatedProperty::Active:
        return object.IsActiveSelf() ? 1.0f : 0.0f;
    case AnimatedProperty::GraphicAlpha:
        if (const Graphic* g = object.GetComponent<Graphic>()) return g->GetColor().a;
        return 1.0f;
    case AnimatedProperty::CanvasGroupAlpha:
        if (const CanvasGroup* g = object.GetComponent<CanvasGroup>()) return g->GetAlpha();
        return 1.0f;
    }
    return 0.0f;
}

void WriteProperty(SceneObject& object, AnimatedProperty property, float value)
{
    Transform& t = object.GetTransform();
    // Takes the vector by value and returns it with one component replaced, so the other two axes
    // are written back as they were.
    auto axis = [](Vector3 v, int i, float x) {
        v[i] = x;
        return v;
    };
    switch (property) {
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ:
        // The enumerator's number doubles as the axis index here: LocalPositionX to Z are 0 to 2.
        // Reordering the enum would make these writes hit the wrong axis.
        t.SetLocalPosition(axis(t.GetLocalPosition(), static_cast<int>(property), value));
        break;
    case AnimatedProperty::LocalEulerX:
    case AnimatedProperty::LocalEulerY:
    case AnimatedProperty::LocalEulerZ:
        t.SetLocalEulerAngles(axis(t.GetLocalEulerAngles(), static_cast<int>(property) - 3, value));
        // Euler enumerators are 3 to 5, so LocalEulerY gives 4 - 3 = 1, the y component.
        break;
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::LocalScaleZ:
        // Scale enumerators are 6 to 8, so LocalScaleZ gives 8 - 6 = 2, the z component.
        t.SetLocalScale(axis(t.GetLocalScale(), static_cast<int>(property) - 6, value));
        break;
    case AnimatedProperty::Active:
        // SetActive is called only when the state changes, since this runs on every sample. A
        // value of exactly 0.5 counts as on.
        if (object.IsActiveSelf() != (value >= 0.5f)) object.SetActive(value >= 0.5f);
        break;
    case AnimatedProperty::GraphicAlpha:
        if (Graphic* g = object.GetComponent<Graphic>()) g->SetAlpha(value);
        break;
    case AnimatedProperty::CanvasGroupAlpha:
        if (CanvasGroup* g = object.GetComponent<CanvasGroup>()) g->SetAlpha(value);
        break;
    }
}

void AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve)
{
    curves.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    // The insertion point lies after events with the same time, so equal times keep the order in
    // which they were added. With events at 0.1, 0.3 and 0.5, a new one at 0.3 goes in third.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

// A value of the wrong kind makes the JSON library throw; here it is one more reason to give null.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string* error)
try {
    if (!json.is_object()) {
        Fail(error, "a clip is a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(json.value("name", std::string("Clip")));
    clip->loop = json.value("loop", false);
    // Latest curve end or event time seen so far. It starts at 0, so a clip with neither gets
    // length 0 unless the JSON states one.
    float lastKey = 0.0f;
    if (json.contains("curves")) {
        if (!json["curves"].is_array()) {
            Fail(error, "clip '" + clip->GetName() + "': 'curves' must be an array");
            return nullptr;
        }
        for (const auto& item : json["curves"]) {
            std::string property = item.value("property", std::string());
            ClipCurve curve;
            curve.path = item.value("path", std::string());
            // One unknown property rejects the whole clip, not just this curve.
            if (!ParseAnimatedProperty(property, curve.property)) {
                Fail(error, "clip '" + clip->GetName() + "': unknown property '" + property + "'");
                return nullptr;
            }
            std::string curveError;
            if (!AnimationCurve::FromJson(item, curve.curve, &curveError)) {
                Fail(error, "clip '" + clip->GetName() + "', " + property + ": " + curveError);
                return nullptr;
            }
            lastKey = std::max(lastKey, curve.curve.GetEndTime());
            clip->curves.push_back(std::move(curve));
        }
    }
    if (json.contains("events") && json["events"].is_array())
        for (const auto& item : json["events"]) {
            AnimationEvent event;
            event.time = item.value("time", 0.0f);
            event.function = item.value("function", std::string());
            event.stringParameter = item.value("string", std::string());
            event.floatParameter = item.value("float", 0.0f);
            event.intParameter = item.value("int", 0);
            lastKey = std::max(lastKey, event.time);
            clip->AddEvent(std::move(event));
        }
    // A numeric length wins even when it is shorter than the keys. Without one, curves ending at
    // 0.3 and an event at 0.5 give a length of 0.5.
    clip->length = json.contains("length") && json["length"].is_number() ? json["length"].get<float>() : lastKey;
    if (clip->length < 0.0f) clip->length = 0.0f;
    return clip;
} catch (const nlohmann::json::exception& caught) {
    Fail(error, caught.what());
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& requested)
{
    std::string path = NormalizeResourcePath(requested);
    // Held through reading and parsing as well, so two threads asking for the same path do not
    // both load it and end up with different clips.
    std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Application::DataPath() / "Resources" / (path + ".json");
    // The overload with an error code reports a file system problem as false instead of throwing.
    std::error_code missing;
    if (path.empty() || !std::filesystem::is_regular_file(file, missing)) {
        Log::Warning("Animation clip '" + requested + "' not found.");
        return nullptr;
    }
    // A file that failed is read and reported again only once it has changed.
    FileStamp stamp = FileStamp::Of(file);
    if (auto it = Failed().find(path); it != Failed().end() && it->second == stamp) return nullptr;
    // The file has changed since it failed, or never failed; the old stamp goes before the new
    // attempt.
    Failed().erase(path);

    // A syntax error is logged with the file, line and column.
    std::optional<Json> parsed = Serializer::ParseFile(file);
    std::string error;
    auto clip = parsed ? FromJson(nlohmann::json(*parsed), &error) : nullptr;
    if (!clip) {
        // When parsing itself failed the error is already logged, so only a refusal by FromJson is
        // reported here.
        if (parsed) Log::Warning("Animation clip '" + path + "' not loaded: " + error);
        Failed()[path] = std::move(stamp);
        return nullptr;
    }
    clip->resourcePath = path;
    cache[path] = clip;
    return clip;
}

void AnimationClip::ClearCache()
{
    // Clips still held elsewhere stay valid, but the next Load reads the file again and returns a
    // separate object. Forgetting the failures also lets an unchanged bad file be reported again.
    std::lock_guard lock(CacheMutex());
    Cache().clear();
    Failed().clear();
}

void DispatchAnimationEvent(SceneObject& object, const AnimationEvent& event)
{
    Ref<SceneObject> alive(&object);
    // The receivers are collected as references before the first call, because a handler may add,
    // remove or destroy components and so change the list being walked.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object.GetAllComponents())
        if (dynamic_cast<AnimationEventReceiver*>(component.get()) != nullptr) receivers.emplace_back(component.get());
    for (auto& ref : receivers) {
        Component* component = ref.Get();
        // Tested right before each call, since an earlier receiver may have destroyed or disabled
        // this one.
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        GuardedCall(*component, "OnAnimationEvent " + event.function,
                    [&] { dynamic_cast<AnimationEventReceiver*>(component)->OnAnimationEvent(event); });
    }
}

} // namespace Engine
