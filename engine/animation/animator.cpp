/*
 * Plays state machines of animation clips on scene objects and drives them once per frame. The
 * system's OnAfterRoutines calls Advance on each registered animator, which for each layer moves
 * time forward, fires the events passed, picks a transition, then samples the clips and writes the
 * values to the objects. Parameters, states and layers are addressed by hash or index, and the
 * animator's value and layer arrays run parallel to those of its controller. Event handlers run in
 * the middle of a step and may destroy the animator, so the code holds a reference to itself and
 * tests it after calling out. Animators register when enabled and leave an empty slot when
 * disabled.
 */
#include "engine/animation/animator.h"

#include "engine/animation/legacy_animation.h"
#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Engine {
namespace {

std::mutex& NamesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Remembers the text behind each hash so that warnings can show a name. It grows with each new
// string hashed and is not needed for matching.
std::unordered_map<int, std::string>& Names()
{
    static std::unordered_map<int, std::string> names;
    return names;
}

// Falls back to the number itself for an id that did not come from StringToHash.
std::string NameOf(int id)
{
    std::lock_guard lock(NamesMutex());
    auto it = Names().find(id);
    return it != Names().end() ? it->second : std::to_string(id);
}

// Tolerance that moves the start of a step slightly back, so that a moment lying exactly on the
// start still counts as passed.
constexpr double Tiny = 1e-9;

} // namespace

int Animator::StringToHash(std::string_view text)
{
    // This is 32-bit FNV-1a.
    uint32_t hash = 2166136261u;
    for (char c : text) {
        // The cast makes bytes above 127 hash alike whether char is signed or not.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    int id = static_cast<int>(hash);
    std::lock_guard lock(NamesMutex());
    // Keeps the first text if two strings share a hash, so a warning could then show the other
    // name.
    Names().try_emplace(id, text);
    return id;
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const
{
    int hash = Animator::StringToHash(stateName);
    // Both the short name and the full path of a state are accepted.
    return hash == shortNameHash || hash == fullPathHash;
}

void Animator::SetController(std::shared_ptr<AnimatorController> value)
{
    controller = std::move(value);
    // Cached objects belong to the old controller's paths; the new ones are resolved when first
    // sampled.
    bindings.clear();
    Restart();
}

// Rebuilds the values and layer states in the controller's own order. Other methods use one index
// for both sides without checking it, so this must run whenever the controller changes. Without a
// controller both arrays stay empty, which Advance takes as nothing to do.
void Animator::Restart()
{
    values.clear();
    layers.clear();
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters)
        values.push_back(p.defaultValue);
    for (const AnimatorLayer& layer : controller->layers) {
        LayerState state;
        state.current = layer.defaultState;
        layers.push_back(state);
    }
}

Animator::~Animator()
{
    if (slot < 0) return;
    // Asks for an existing system rather than using Of, so destroying an animator does not create
    // a system in its world.
    if (auto* system = GetWorld().GetSystem<AnimatorSystem>()) system->animators[static_cast<size_t>(slot)] = nullptr;
}

void Animator::OnEnabled()
{
    AnimatorSystem& system = AnimatorSystem::Of(GetWorld());
    if (slot < 0) {
        slot = static_cast<int>(system.animators.size());
        system.animators.push_back(this);
    }
    // With keepStateOnDisable the layers carry on where they stopped, except on the first enable,
    // when there is nothing to keep yet.
    if (!keepStateOnDisable || layers.empty()) Restart();
}

void Animator::OnDisabled()
{
    AnimatorSystem& system = AnimatorSystem::Of(GetWorld());
    if (slot >= 0) {
        // The entry is nulled, not erased, because this can happen while the system walks the list
        // by index. The gap is closed at the end of that walk.
        system.animators[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
    }
}

// Gives the index shared by the controller's parameters and `values`, or -1. A parameter of
// another type counts as missing, so setting a float through SetBool only logs the warning.
// Without a controller it fails silently.
int Animator::Parameter(int id, ParameterType type, bool warn) const
{
    int index = controller ? controller->FindParameter(id) : -1;
    if (index >= 0 && controller->parameters[static_cast<size_t>(index)].type == type) return index;
    if (warn && controller) Log::Warning("Parameter '" + NameOf(id) + "' does not exist.");
    return -1;
}

void Animator::SetTrigger(int id)
{
    // Stays at 1 until a transition that tests it is taken, ResetTrigger clears it or the animator
    // restarts.
    if (int i = Parameter(id, ParameterType::Trigger, true); i >= 0) values[static_cast<size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(int id)
{
    if (int i = Parameter(id, ParameterType::Trigger, true); i >= 0) values[static_cast<size_t>(i)] = 0.0f;
}

void Animator::SetBool(int id, bool value)
{
    if (int i = Parameter(id, ParameterType::Bool, true); i >= 0) values[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const
{
    int i = Parameter(id, ParameterType::Bool, true);
    return i >= 0 && values[static_cast<size_t>(i)] != 0.0f;
}

void Animator::SetFloat(int id, float value)
{
    if (int i = Parameter(id, ParameterType::Float, true); i >= 0) values[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(int id) const
{
    int i = Parameter(id, ParameterType::Float, true);
    return i >= 0 ? values[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetInteger(int id, int value)
{
    // All parameter kinds share one float array, so whole numbers are exact only up to 16777216 in
    // magnitude.
    if (int i = Parameter(id, ParameterType::Int, true); i >= 0)
        values[static_cast<size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(int id) const
{
    int i = Parameter(id, ParameterType::Int, true);
    return i >= 0 ? static_cast<int>(values[static_cast<size_t>(i)]) : 0;
}

bool Animator::HasParameter(int id) const
{
    return controller && controller->FindParameter(id) >= 0;
}

bool Animator::HasState(int layer, int stateHash) const
{
    return controller && layer >= 0 && layer < static_cast<int>(controller->layers.size()) &&
           controller->layers[static_cast<size_t>(layer)].FindState(stateHash) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    Play(StringToHash(state), layer, normalizedTime);
}

// A negative layer means the first layer that has the state. A normalizedTime of 0 or more sets
// the position as a fraction of the length, so 0.5 in a state of 2 seconds starts at 1 second. A
// negative one starts at 0, or leaves the position alone when the state is already current. A
// running cross-fade is dropped.
void Animator::Play(int stateHash, int layer, float normalizedTime)
{
    if (!controller) return;
    // An animator that was never enabled has no layer states yet, and the loop below would find
    // nothing.
    if (layers.empty()) Restart();
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        if (layer >= 0 && i != layer) continue;
        int s = controller->layers[static_cast<size_t>(i)].FindState(stateHash);
        if (s < 0) continue;
        LayerState& l = layers[static_cast<size_t>(i)];
        const AnimatorState& state = controller->layers[static_cast<size_t>(i)].states[static_cast<size_t>(s)];
        if (normalizedTime >= 0.0f)
            l.time = normalizedTime * state.Length();
        else if (s != l.current)
            l.time = 0.0;
        l.current = s;
        l.next = -1;
        l.fresh = true;
        return;
    }
    Log::Warning("Animator on '" + GetName() + "': state '" + NameOf(stateHash) + "' could not be found.");
}

void Animator::CrossFade(std::string_view state, float seconds, int layer)
{
    if (!controller) return;
    int hash = StringToHash(state);
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        if (layer >= 0 && i != layer) continue;
        const AnimatorLayer& al = controller->layers[static_cast<size_t>(i)];
        int s = al.FindState(hash);
        if (s < 0) continue;
        // A transition made up for this call, with no conditions, lets CrossFade share Begin with
        // the controller's own transitions.
        StateTransition t;
        t.to = s;
        t.duration = std::max(0.0f, seconds);
        LayerState& l = layers[static_cast<size_t>(i)];
        // The fade starts from the current state even when another fade is running; that one's
        // target is dropped.
        Begin(l, al.states[static_cast<size_t>(l.current)], t);
        return;
    }
    Log::Warning("Animator on '" + GetName() + "': state '" + std::string(state) + "' could not be found.");
}

float Animator::StateSpeed(const AnimatorState& state) const
{
    float k = state.speed;
    // The parameter scales the state's own speed: 1.5 with a parameter of 2 gives 3. A negative
    // index means no parameter is bound.
    if (state.speedParameter >= 0) k *= values[static_cast<size_t>(state.speedParameter)];
    return k;
}

// All conditions must hold, so a transition without any is always ready and depends on its exit
// time alone.
bool Animator::ConditionsHold(const StateTransition& t) const
{
    for (const TransitionCondition& c : t.conditions) {
        float v = values[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If:
            ok = v != 0.0f;
            break;
        case ConditionMode::IfNot:
            ok = v == 0.0f;
            break;
        case ConditionMode::Greater:
            ok = v > c.threshold;
            break;
        case ConditionMode::Less:
            ok = v < c.threshold;
            break;
        case ConditionMode::Equals:
            // Both sides are cut to whole numbers first, so 2.7 equals a threshold of 2.
            ok = static_cast<int>(v) == static_cast<int>(c.threshold);
            break;
        case ConditionMode::NotEqual:
            ok = static_cast<int>(v) != static_cast<int>(c.threshold);
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells whether the step from `before` to `after` reaches the exit time, counted in state lengths.
// A looping state with an exit time below 1 passes it once per loop: with length 2 and exit time
// 0.75, a step from 1.4 to 1.6 gives 0.7 to 0.8, and the floor rises from -1 to 0. In other cases
// the answer stays true once the time is reached.
bool Animator::ExitTimeReached(const StateTransition& t, const AnimatorState& from, double before, double after) const
{
    // A state without length counts in seconds instead, which avoids a division by zero.
    double length = from.Length() > 0.0f ? from.Length() : 1.0;
    double nb = before / length - Tiny, na = after / length, e = t.exitTime;
    if (from.Loops() && e < 1.0) return std::floor(na - e) > std::floor(nb - e);
    return na >= e;
}

// Clears the triggers a taken transition tested, so that one trigger does not also set off the
// next transition. Bools and numbers keep their values.
void Animator::Consume(const StateTransition& t)
{
    for (const TransitionCondition& c : t.conditions)
        if (controller->parameters[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
            values[static_cast<size_t>(c.parameter)] = 0.0f;
}

void Animator::Begin(LayerState& l, const AnimatorState& from, const StateTransition& t)
{
    // A duration that is not fixed is a fraction of the state being left: 0.25 of a 2 second state
    // fades for 0.5 seconds.
    double length = t.fixedDuration ? t.duration : t.duration * from.Length();
    // Without a fade the layer switches at once and `next` stays -1, which is how Advance
    // recognises an immediate change.
    if (length <= 0.0) {
        l.current = t.to;
        l.time = 0.0;
        l.next = -1;
        l.fresh = true;
        return;
    }
    // `current` keeps the old state until Advance has run the fade to its end.
    l.next = t.to;
    l.nextTime = 0.0;
    l.fade = 0.0;
    l.fadeLength = length;
}

SceneObject* Animator::Resolve(const std::string& path)
{
    if (path.empty()) return &GetSceneObject();
    auto it = bindings.find(path);
    // A destroyed or never found object is not a hit, so the path is searched again and a child
    // added later is picked up.
    if (it != bindings.end() && it->second) return it->second.Get();
    Transform* found = GetTransform().Find(path);
    SceneObject* object = found ? &found->GetSceneObject() : nullptr;
    bindings[path] = Ref<SceneObject>(object);
    return object;
}

void Animator::SampleState(const AnimatorState& state, double time, std::vector<Sample>& out)
{
    const AnimationClip* clip = state.clip.get();
    if (clip == nullptr) return;
    double length = clip->length;
    // A looping clip of length 2 at time 5 is sampled at 1, a clip that does not loop at its end,
    // 2. A clip without length is sampled at 0.
    double t = length <= 0.0 ? 0.0 : clip->loop ? std::fmod(time, length) : std::min(time, length);
    if (t < 0.0) t += length;
    // Curves whose object cannot be found are skipped, and the others still play.
    for (const ClipCurve& curve : clip->curves)
        if (SceneObject* object = Resolve(curve.path))
            out.push_back({object, curve.property, curve.curve.Evaluate(static_cast<float>(t))});
}

// Fires the events later than `before` and no later than `after`. Time standing still or running
// backwards fires nothing.
void Animator::FireEvents(const AnimatorState& state, double before, double after)
{
    const AnimationClip* clip = state.clip.get();
    if (clip == nullptr || clip->events.empty() || after <= before) return;
    double length = clip->length;
    if (before <= 0.0) before = -Tiny; // events at 0 fire when the state starts
    Ref<Animator> self(this);
    auto fire = [&](const AnimationEvent& event) {
        GuardedCall(*this, "eventFired", [&] { eventFired.Invoke(event); });
        // The handlers of eventFired have just run and may have destroyed this animator.
        if (self) DispatchAnimationEvent(GetSceneObject(), event);
    };
    if (!clip->loop || length <= 0.0) {
        for (const AnimationEvent& event : clip->events)
            if (event.time > before && event.time <= after && self) fire(event);
        return;
    }
    int first = static_cast<int>(std::floor(before / length));
    // Limits one step to 65 passes through the clip, so a huge time step cannot fire events
    // without end; those in later passes are dropped.
    int last = std::min(first + 64, static_cast<int>(std::floor(after / length)));
    for (int k = first; k <= last && self; ++k)
        for (const AnimationEvent& event : clip->events) {
            // Event time on the state's running clock. With length 2 and an event at 0.5, pass 1
            // puts it at 2.5, so a step from 1.9 to 2.6 fires it.
            double at = event.time + k * length;
            if (at > before && at <= after && self) fire(event);
        }
}

void Animator::Advance(float seconds)
{
    if (!controller || layers.empty()) return;
    Ref<Animator> self(this);
    // The animator's own speed applies to states and fades alike, while a state's speed affects
    // only that state's clock.
    const double dt = static_cast<double>(seconds) * speed;
    for (size_t i = 0; i < layers.size() && self; ++i) {
        const AnimatorLayer& al = controller->layers[i];
        LayerState& l = layers[i];
        const AnimatorState* from = &al.states[static_cast<size_t>(l.current)];
        double before = l.time;
        l.time += dt * StateSpeed(*from);
        // During a fade both states advance and both fire events, and no other transition is
        // considered until the fade ends.
        if (l.next >= 0) {
            const AnimatorState& to = al.states[static_cast<size_t>(l.next)];
            double nextBefore = l.nextTime;
            l.nextTime += dt * StateSpeed(to);
            l.fade += dt;
            FireEvents(*from, before, l.time);
            if (self) FireEvents(to, nextBefore, l.nextTime);
            if (self && l.fade >= l.fadeLength) {
                l.current = l.next;
                // The new state keeps the time it gained while fading in, so the motion does not
                // jump.
                l.time = l.nextTime;
                l.next = -1;
            }
        } else {
            if (!l.fresh)
                FireEvents(*from, before, l.time);
            else
                FireEvents(*from, -1.0, l.time);
            l.fresh = false;
            if (!self) return;
            const StateTransition* taken = nullptr;
            // Transitions from any state come before those of the current state, and within a list
            // the first that is ready wins. Reordering a list can therefore change which one is
            // taken.
            for (const StateTransition& t : al.anyStateTransitions)
                if ((t.to != l.current || t.canTransitionToSelf) && ConditionsHold(t) &&
                    (!t.hasExitTime || ExitTimeReached(t, *from, before, l.time))) {
                    taken = &t;
                    break;
                }
            if (taken == nullptr)
                for (const StateTransition& t : from->transitions)
                    if (ConditionsHold(t) && (!t.hasExitTime || ExitTimeReached(t, *from, before, l.time))) {
                        taken = &t;
                        break;
                    }
            if (taken != nullptr) {
                // Triggers are cleared before Begin and the events after it, so a trigger that
                // such an event sets again survives into the next step.
                Consume(*taken);
                Begin(l, *from, *taken);
                if (l.next < 0) FireEvents(al.states[static_cast<size_t>(l.current)], -1.0, 0.0);
                l.fresh = false;
            }
        }
        if (!self) return;

        // Write this layer's values; a cross-fade blends the two states.
        current.clear();
        // Sampling comes after the transition step, so a state entered without a fade shows its
        // values in this same frame.
        SampleState(al.states[static_cast<size_t>(l.current)], l.time, current);
        if (l.next >= 0 && l.fadeLength > 0.0) {
            // Share of the next state: 0.1 seconds into a 0.4 second fade gives 0.25, so values of
            // 0 and 10 blend to 2.5.
            float w = static_cast<float>(std::clamp(l.fade / l.fadeLength, 0.0, 1.0));
            blended.clear();
            SampleState(al.states[static_cast<size_t>(l.next)], l.nextTime, blended);
            for (Sample& s : current) {
                auto match = std::find_if(blended.begin(), blended.end(), [&](const Sample& b) {
                    return b.object == s.object && b.property == s.property;
                });
                // Only the old state drives this property, so it keeps its full value during the
                // fade.
                if (match == blended.end()) continue;
                // An active flag has no meaningful middle value, so it switches over at half of
                // the fade.
                s.value = s.property == AnimatedProperty::Active ? (w >= 0.5f ? match->value : s.value)
                                                                 : s.value + (match->value - s.value) * w;
                // Marks the sample as used. Those still carrying an object are driven by the next
                // state alone and are appended below at full value.
                match->object = nullptr;
            }
            for (const Sample& b : blended)
                if (b.object != nullptr) current.push_back(b);
        }
        // Layers are written in order, so where two drive the same property the later one
        // prevails.
        for (const Sample& s : current)
            WriteProperty(*s.object, s.property, s.value);
    }
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const
{
    AnimatorStateInfo info;
    // An unknown layer or a negative state gives a default-made info rather than an error.
    if (!controller || layer < 0 || layer >= static_cast<int>(layers.size()) || state < 0) return info;
    const AnimatorState& s = controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = s.Length();
    // Not wrapped for loops: 5 seconds into a 2 second state gives 2.5, where the whole part
    // counts finished passes.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(time / info.length) : 0.0f;
    info.speed = StateSpeed(s);
    info.loop = s.Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const
{
    // Checked here as well as in Info, because `layers` is indexed before Info is called.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return {};
    return Info(layer, layers[static_cast<size_t>(layer)].current, layers[static_cast<size_t>(layer)].time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const
{
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return {};
    const LayerState& l = layers[static_cast<size_t>(layer)];
    return l.next >= 0 ? Info(layer, l.next, l.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < static_cast<int>(layers.size()) && layers[static_cast<size_t>(layer)].next >= 0;
}

AnimatorSystem& AnimatorSystem::Of(World& w)
{
    if (auto* found = w.GetSystem<AnimatorSystem>()) return *found;
    AnimatorSystem& system = w.AddSystem(std::make_unique<AnimatorSystem>());
    // Must be set before the first frame step, which reads the time through this pointer.
    system.world = &w;
    return system;
}

void AnimatorSystem::OnAfterRoutines()
{
    const TimeState& t = world->GetTime();
    // Animators disabled during the walk leave a hole; enabled ones are appended.
    for (size_t i = 0; i < animators.size(); ++i)
        if (Animator* animator = animators[i])
            GuardedCall(*animator, "Advance", [&] {
                animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime
                                                                                           : t.deltaTime);
            });
    for (size_t i = 0; i < players.size(); ++i)
        if (LegacyAnimation* player = players[i])
            GuardedCall(*player, "Advance", [&] { player->Advance(t.deltaTime); });
    // Closes the gaps once both walks are over, when no index into the lists is in use. With A, a
    // hole and B, B moves from slot 2 to slot 1 and the list shrinks to 2.
    size_t out = 0;
    for (Animator* animator : animators)
        if (animator != nullptr) {
            // The slot must follow the move, or a later disable would null another animator's
            // entry.
            animator->slot = static_cast<int>(out);
            animators[out++] = animator;
        }
    animators.resize(out);
    out = 0;
    for (LegacyAnimation* player : players)
        if (player != nullptr) {
            // Players need the same update of their slot as animators when they move down.
            player->slot = static_cast<int>(out);
            players[out++] = player;
        }
    players.resize(out);
}

} // namespace Engine
