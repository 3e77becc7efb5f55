// virtual_camera.h: camera rigs that a CameraBrain on the real camera follows and blends between.
//
// Each frame the brain updates every enabled virtual camera through its pipeline:
//
//   Body (follow target + offset, damped) → Aim (look at target + offset, damped) → Noise (shake)
//   → Finalize;   extensions on the same object hear PostPipelineStage after each stage.
//
// - The rig's own transform holds the raw pose (no noise); noise goes into the state's
//   corrections, which the brain applies to the real camera.
// - Damping is in seconds: after that long, 1 % of a jump is left to catch up. A camera that just
//   went live, or whose target warped (OnTargetObjectWarped), does not chase across the jump.
// - The live camera is the enabled one with the highest priority; of equal ones, the one enabled last.
// Sections: LensSettings, CameraState, stages, VirtualCamera, VirtualCameraExtension
#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <vector>

namespace Engine {

class Transform;
class VirtualCamera;

struct LensSettings {
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

struct CameraState {
    Vector3 rawPosition{0, 0, 0};
    Quaternion rawOrientation{1, 0, 0, 0};
    Vector3 positionCorrection{0, 0, 0};
    Quaternion orientationCorrection{1, 0, 0, 0};
    LensSettings lens;

    Vector3 GetFinalPosition() const { return rawPosition + positionCorrection; }
    Quaternion GetFinalOrientation() const { return rawOrientation * orientationCorrection; }
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

/// Keeps the camera at the follow target plus an offset (in world axes, or the target's with
/// `lockToTargetRotation`), damped per axis.
class FramingBody {
public:
    Vector3 GetFollowOffset() const { return followOffset; }
    void SetFollowOffset(Vector3 offset) { followOffset = offset; }
    /// Seconds per world axis; 0 follows at once.
    Vector3 GetDamping() const { return damping; }
    void SetDamping(Vector3 seconds) { damping = seconds; }
    bool GetLockToTargetRotation() const { return lockToTargetRotation; }
    void SetLockToTargetRotation(bool value) { lockToTargetRotation = value; }
    /// The follow target jumped by `delta`: the camera jumps with it instead of damping across.
    void OnTargetObjectWarped(Vector3 delta) { pendingWarp += delta; }

private:
    friend class VirtualCamera;
    Vector3 followOffset{0, 0, -10};
    Vector3 damping{1, 1, 1};
    bool lockToTargetRotation = false;
    Vector3 pendingWarp{0, 0, 0};
};

/// Turns the camera towards the look-at target plus an offset, damped.
class LookAtAim {
public:
    Vector3 GetTrackedObjectOffset() const { return trackedObjectOffset; }
    void SetTrackedObjectOffset(Vector3 offset) { trackedObjectOffset = offset; }
    float GetDamping() const { return damping; }
    void SetDamping(float seconds) { damping = seconds; }

private:
    friend class VirtualCamera;
    Vector3 trackedObjectOffset{0, 0, 0};
    float damping = 0.5f;
};

/// One band of shake: amplitudes (units, degrees) and frequencies (Hz) per axis.
struct NoiseChannel {
    Vector3 amplitude{0, 0, 0};
    Vector3 frequency{1, 1, 1};
};

/// Multi-channel smooth noise; the gains scale the whole profile (0 amplitude gain: still).
class CameraNoise {
public:
    float GetAmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float gain) { amplitudeGain = gain; }
    float GetFrequencyGain() const { return frequencyGain; }
    void SetFrequencyGain(float gain) { frequencyGain = gain; }
    std::vector<NoiseChannel>& PositionChannels() { return positionChannels; }
    std::vector<NoiseChannel>& RotationChannels() { return rotationChannels; }
    const std::vector<NoiseChannel>& PositionChannels() const { return positionChannels; }
    const std::vector<NoiseChannel>& RotationChannels() const { return rotationChannels; }

private:
    friend class VirtualCamera;
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    std::vector<NoiseChannel> positionChannels;
    std::vector<NoiseChannel> rotationChannels;
    float time = 0.0f;
};

class VirtualCamera final : public Behaviour {
    ENG_OBJECT(VirtualCamera, Behaviour)
public:
    /// Leaves its system's list on every path that frees it, not only through OnDisabled.
    ~VirtualCamera() override;
    int GetPriority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    Transform* GetFollow() const { return follow.Get(); }
    void SetFollow(Transform* target) { follow = Ref<Transform>(target); }
    Transform* GetLookAt() const { return lookAt.Get(); }
    void SetLookAt(Transform* target) { lookAt = Ref<Transform>(target); }
    LensSettings& GetLens() { return lens; }
    FramingBody& GetBody() { return body; }
    LookAtAim& GetAim() { return aim; }
    CameraNoise& GetNoise() { return noise; }
    const LensSettings& GetLens() const { return lens; }
    const FramingBody& GetBody() const { return body; }
    const LookAtAim& GetAim() const { return aim; }
    const CameraNoise& GetNoise() const { return noise; }

    const CameraState& GetState() const { return state; }
    /// Whether a brain shows this camera now (alone or as the target of a blend).
    bool IsLive() const { return live; }
    /// The order it was last enabled in (later wins ties of priority).
    uint64_t GetActivation() const { return activation; }

    /// Runs the pipeline for `deltaSeconds` (negative: snap without damping). The brain calls it.
    void UpdateCamera(float deltaSeconds);
    /// The next update snaps to its targets.
    void ResetDamping() { previousValid = false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class CameraBrain;

    int priority = 10;
    bool listed = false; // in the camera registry
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    LensSettings lens;
    FramingBody body;
    LookAtAim aim;
    CameraNoise noise;
    CameraState state;
    bool previousValid = false;
    bool live = false;
    uint64_t activation = 0;
};

/// A component on a virtual camera's object that adjusts the state after each pipeline stage.
class VirtualCameraExtension : public Behaviour {
    ENG_OBJECT(VirtualCameraExtension, Behaviour)
public:
    virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaSeconds) = 0;
};

} // namespace Engine
