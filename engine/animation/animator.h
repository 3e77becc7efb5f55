// animator.h: runs an AnimatorController on an object.
//
// - Each frame (after routines, with the tweens) every enabled animator advances its layers by
//   the frame time × speed (unscaled time with UpdateMode::UnscaledTime), takes the first
//   transition whose conditions hold (any-state transitions first), and writes its clips'
//   values; during a cross-fade the two states' values are blended.
// - Parameters are addressed by name or by the id StringToHash(parameter) gives. Setting a parameter
//   the controller lacks logs a warning and does nothing. Triggers stay set until a transition
//   uses them (or ResetTrigger).
// - Play(state) jumps at once (the new state's values are written on the next step); a negative
//   normalised time keeps the time when the state is already current, else starts at 0.
// - Enabling the animator (again) restarts it from the default states with default parameters,
//   unless keepStateOnDisable is set.
// - Clip events reach the AnimationEventReceiver components of the animator's object and the
//   `eventFired` event.
// Sections: AnimatorStateInfo, Animator, AnimatorSystem
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/component.h"
#include "engine/engine_system.h"
#include "engine/event.h"
#include "engine/types/enum_table.h"

#include <string_view>
#include <unordered_map>

namespace Engine {

class World;
class LegacyAnimation;

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f; ///< whole loops plus the fraction
    float length = 0.0f;         ///< seconds of one loop
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view parameter) const;
};

ENG_ENUM(AnimatorUpdateMode, int, Normal = 0, UnscaledTime = 2)

class Animator final : public Behaviour {
    ENG_OBJECT(Animator, Behaviour)
public:
    /// Leaves its system's list on every path that frees it, not only through OnDisabled.
    ~Animator() override;
    /// Stable 32-bit hash of a name (FNV-1a).
    static int StringToHash(std::string_view text);

    const std::shared_ptr<AnimatorController>& GetController() const { return controller; }
    /// Installs a controller and restarts from its default states.
    void SetController(std::shared_ptr<AnimatorController> value);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;
    Event<const AnimationEvent&> eventFired;

    void SetTrigger(std::string_view parameter) { SetTrigger(StringToHash(parameter)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view parameter) { ResetTrigger(StringToHash(parameter)); }
    void ResetTrigger(int id);
    void SetBool(std::string_view parameter, bool value) { SetBool(StringToHash(parameter), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view parameter) const { return GetBool(StringToHash(parameter)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view parameter, float value) { SetFloat(StringToHash(parameter), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view parameter) const { return GetFloat(StringToHash(parameter)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view parameter, int value) { SetInteger(StringToHash(parameter), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view parameter) const { return GetInteger(StringToHash(parameter)); }
    int GetInteger(int id) const;
    bool HasParameter(int id) const;

    /// Layer -1 means the first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = -1.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = -1.0f);
    void CrossFade(std::string_view state, float seconds, int layer = -1);
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int GetLayerCount() const { return static_cast<int>(layers.size()); }

    /// Advances by `seconds` (before speed); the AnimatorSystem calls this each frame.
    void Advance(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimatorSystem;
    struct LayerState {
        int current = 0;
        double time = 0.0; ///< seconds into the current state
        int next = -1;
        double nextTime = 0.0;
        double fade = 0.0; ///< seconds into the transition
        double fadeLength = 0.0;
        bool fresh = true; ///< values not written yet since the state began
    };
    struct Sample {
        SceneObject* object;
        AnimatedProperty property;
        float value;
    };

    void Restart();
    int Parameter(int id, ParameterType type, bool warn) const;
    float StateSpeed(const AnimatorState& state) const;
    bool ConditionsHold(const StateTransition& t) const;
    bool ExitTimeReached(const StateTransition& t, const AnimatorState& from, double before, double after) const;
    void Consume(const StateTransition& t);
    void Begin(LayerState& layer, const AnimatorState& from, const StateTransition& t);
    void SampleState(const AnimatorState& state, double time, std::vector<Sample>& out);
    void FireEvents(const AnimatorState& state, double before, double after);
    SceneObject* Resolve(const std::string& path);
    AnimatorStateInfo Info(int layer, int state, double time) const;

    std::shared_ptr<AnimatorController> controller;
    std::vector<float> values;
    std::vector<LayerState> layers;
    std::vector<Sample> current;
    std::vector<Sample> blended;
    std::unordered_map<std::string, Ref<SceneObject>> bindings;
    int slot = -1;
};

class AnimatorSystem final : public EngineSystem {
public:
    static AnimatorSystem& Of(World& world);
    void OnAfterRoutines() override;

private:
    friend class Animator;
    friend class LegacyAnimation;
    World* world = nullptr;
    std::vector<Animator*> animators;
    std::vector<LegacyAnimation*> players;
};

} // namespace Engine
