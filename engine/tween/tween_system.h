// tween_system.h: the engine system that owns and steps every tween of one world.
//
// - Installed on first use (TweenSystem::Of); Normal tweens advance in OnAfterRoutines (after
//   routines, before late calls), Late ones in OnFrameEnd, Fixed ones per physics step.
// - Storage is a slot list with generations: handles stay small and read as inactive once their
//   slot is killed or reused. Stepping allocates nothing once the slots exist.
// - Properties are reached through plain function pointers (TweenAccess) so that the per-frame
//   path is a switch, not a chain of std::function calls; generic tweens use std::function.
#pragma once

#include "engine/engine_system.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween/tween.h"

#include <deque>
#include <functional>
#include <vector>

namespace Engine {

class World;

/// Reads and writes one tweened property of a target; `axis` selects a component (-1 for all).
struct TweenAccess {
    Vector4 (*read)(Object& target, int axis) = nullptr;
    void (*write)(Object& target, const Vector4& value, int axis) = nullptr;
    int axis = -1;
};

class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    /// The world's tween system, installed on first use.
    static TweenSystem& Of(World& world);
    /// Of(World::Current()).
    static TweenSystem& Current();
    /// Whether `system` still exists and is the one numbered `serial` (handles check this).
    static bool IsLive(const TweenSystem* system, uint64_t serial);
    uint64_t GetSerial() const { return serial; }

    /// Interpolates `components` channels of the property from its value at start to `end`.
    Tween CreateValue(Object& target, TweenAccess access, Vector4 end, float duration);
    /// Generic value: `target` may be null (nothing then ends the tween early).
    Tween CreateCustom(Object* target, std::function<Vector4()> read, std::function<void(const Vector4&)> write,
                       Vector4 end, float duration);
    /// Euler angles in degrees; read and write exchange a quaternion as (x, y, z, w).
    Tween CreateEuler(Object& target, TweenAccess access, Vector3 endDegrees, float duration, RotateMode mode);
    Tween CreateQuaternion(Object& target, TweenAccess access, Quaternion end, float duration);
    /// Moves to `end` while hopping `jumps` times `power` units high.
    Tween CreateJump(Object& target, TweenAccess access, Vector3 end, float power, int jumps, float duration);
    /// Swings the value by `punch` and back to where it started; `vibrato` adds oscillations and
    /// `elasticity` (0..1) scales the swings past the start.
    Tween CreatePunch(Object& target, TweenAccess access, Vector3 punch, float duration, int vibrato, float elasticity);
    Sequence CreateSequence();

    /// Kills every top-level tween whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete = false);
    int Pause(const Object* target);
    int Play(const Object* target);
    bool IsTweening(const Object* target) const;
    void KillAll(bool complete = false);

    /// Advances Manual tweens.
    void ManualUpdate(float seconds, float unscaledSeconds);

    /// Live top-level tweens (sequence children not counted).
    size_t ActiveCount() const;
    /// Slots ever made (live or free); steady state means this stops growing.
    size_t SlotCount() const { return slots.size(); }

    void OnPhysicsStep(float seconds) override;
    void OnAfterRoutines() override;
    void OnFrameEnd() override;

private:
    friend class Tween;
    friend class Sequence;

    enum class Kind : uint8_t { Value, Custom, Euler, Rotation, Jump, Punch, Timeline };
    enum class State : uint8_t { Free, Alive, Dead };

    struct Item {
        uint32_t child = UINT32_MAX; // slot index, or none for a callback
        uint32_t generation = 0;
        double start = 0.0;
        std::function<void()> callback;
    };

    struct Slot {
        uint32_t generation = 1;
        State state = State::Free;
        Kind kind = Kind::Value;
        bool hasTarget = false;
        bool started = false;
        bool completed = false;
        bool paused = false;
        bool relative = false;
        bool autoKill = true;
        bool ignoreTimeScale = false;
        bool inSequence = false;
        bool createdInFrame = false;
        UpdateKind update = UpdateKind::Normal;
        LoopType loopType = LoopType::Restart;
        RotateMode rotateMode = RotateMode::Fast;
        Ease ease = DefaultEase;
        int loops = 1;
        int completedLoops = 0;
        int jumps = 1;
        int vibrato = 10;
        int64_t createdFrame = 0;
        float duration = 0.0f;
        float delay = 0.0f;
        float overshoot = DefaultOvershoot;
        float period = DefaultPeriod;
        float power = 0.0f;
        float elasticity = 1.0f;
        double position = 0.0;
        Ref<Object> target;
        TweenAccess access;
        std::function<Vector4()> customRead;
        std::function<void(const Vector4&)> customWrite;
        Vector4 start{0.0f};
        Vector4 end{0.0f};
        Vector4 change{0.0f};
        Quaternion startRotation{1, 0, 0, 0};
        Quaternion endRotation{1, 0, 0, 0};
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
        std::vector<Item> items;
        double lastAppend = 0.0;
        double lastLocal = -1.0;
        int lastLoop = -1;
    };

    uint32_t Allocate(Object* target, Kind kind, float duration);
    Slot* Find(uint32_t index, uint32_t generation);
    Slot* Find(const Tween& tween) { return tween.system == this ? Find(tween.index, tween.generation) : nullptr; }
    const Slot* Find(uint32_t index, uint32_t generation) const;
    Slot& At(uint32_t index) { return slots[index]; }
    bool Usable(uint32_t index) const;

    void StepList(UpdateKind kind, double scaled, double unscaled, bool skipNew);
    void Advance(uint32_t index, double seconds);
    /// Puts the tween at `position` (delay included); false when it died on the way.
    bool Goto(uint32_t index, double position);
    bool Startup(uint32_t index);
    void Apply(uint32_t index, float t);
    void ApplySequence(uint32_t index, double local, bool forward, int loop);
    double FullDuration(const Slot& slot) const;
    void KillSlot(uint32_t index, bool complete, bool quiet);
    void FreeSlot(uint32_t index);
    void Compact();
    void Fire(const std::function<void()>& callback);
    Vector4 Read(Slot& slot);
    void Write(Slot& slot, const Vector4& value);

    // Sequence building.
    bool Adopt(uint32_t sequence, const Tween& child, double start);
    void Shift(uint32_t sequence, double seconds);
    void ExtendDuration(uint32_t sequence, double end);

    std::deque<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> order; // top-level tweens in creation order
    World* world = nullptr;
    uint64_t serial = 0;
    bool stepping = false;
    bool needsCompact = false;
};

} // namespace Engine
