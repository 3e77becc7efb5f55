/*
 * Computes each virtual camera's pose for a frame from its targets, damping and shake, and keeps
 * the world's list of enabled cameras up to date. UpdateCamera starts from the rig's own
 * transform, moves it, turns it, adds shake as separate corrections, then stores the raw pose back
 * as the next frame's start. Extensions may change the shared `state` between these steps, so each
 * step reads what the one before left there. The Lerp functions mix two finished states.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_registry.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <glm/gtc/noise.hpp>

#include <cmath>

namespace Engine {
namespace {

// Fraction of the way to cover in dt so that `seconds` leaves 1 % behind.
float DampFraction(float seconds, float dt)
{
    // A negative dt is the signal to snap, as is a damping time of zero.
    if (dt < 0.0f || seconds <= 0.0f) return 1.0f;
    // With 1 second of damping, a step of 0.5 covers 0.9; a second one covers 0.9 of the rest and
    // leaves 0.01, the same as one full step. The result so doesn't depend on the frame rate.
    return 1.0f - std::exp(-4.6051702f * dt / seconds);
}

Vector3 Noise(const std::vector<NoiseChannel>& channels, float time, float gain, float seed)
{
    Vector3 sum(0.0f);
    for (size_t i = 0; i < channels.size(); ++i) {
        const NoiseChannel& c = channels[i];
        // Each channel and axis samples its own row of the noise plane, so they don't move in
        // step: channel 1, axis 2 reads at seed + 13.65.
        float offset = seed + static_cast<float>(i) * 7.31f;
        for (int axis = 0; axis < 3; ++axis)
            sum[axis] += c.amplitude[axis] *
                         glm::perlin(glm::vec2(time * c.frequency[axis], offset + static_cast<float>(axis) * 3.17f));
    }
    return sum * gain;
}

} // namespace

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t)
{
    return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t), Mathf::Lerp(a.orthographicSize, b.orthographicSize, t),
            Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t), Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t)
{
    CameraState out;
    out.rawPosition = Vec3::Lerp(a.rawPosition, b.rawPosition, t);
    out.rawOrientation = Quat::Slerp(a.rawOrientation, b.rawOrientation, t);
    out.positionCorrection = Vec3::Lerp(a.positionCorrection, b.positionCorrection, t);
    out.orientationCorrection = Quat::Slerp(a.orientationCorrection, b.orientationCorrection, t);
    out.lens = LensSettings::Lerp(a.lens, b.lens, t);
    return out;
}

VirtualCamera::~VirtualCamera()
{
    // OnDisabled clears `listed`, so a camera that already left the list doesn't look up the world
    // here.
    if (!listed) return;
    if (CameraRegistry* registry = GetWorld().GetSystem<CameraRegistry>()) std::erase(registry->virtualCameras, this);
}

void VirtualCamera::OnEnabled()
{
    CameraRegistry& registry = EnsureCameraRegistry(GetWorld());
    activation = ++registry.activations;
    registry.virtualCameras.push_back(this);
    listed = true;
    // The transform may be far from the targets after a pause, so the first update snaps.
    previousValid = false;
}

void VirtualCamera::OnDisabled()
{
    if (CameraRegistry* registry = GetWorld().GetSystem<CameraRegistry>()) std::erase(registry->virtualCameras, this);
    listed = false;
    live = false;
}

void VirtualCamera::UpdateCamera(float deltaSeconds)
{
    Transform& transform = GetTransform();
    // Only the damping sees the -1; extensions get `deltaSeconds` as passed in.
    float dt = previousValid ? deltaSeconds : -1.0f;
    std::vector<VirtualCameraExtension*> extensions;
    for (VirtualCameraExtension* extension : GetComponents<VirtualCameraExtension>())
        if (extension->IsEnabled()) extensions.push_back(extension);
    auto afterStage = [&](CameraStage stage) {
        for (VirtualCameraExtension* extension : extensions)
            extension->PostPipelineStage(*this, stage, state, deltaSeconds);
    };

    state.lens = lens;
    // If the target jumped by 100 and reported it, the rig starts 100 further on, so only the
    // usual lag is left to damp. The warp is cleared below so that it counts once.
    state.rawPosition = transform.GetPosition() + body.pendingWarp;
    state.rawOrientation = transform.GetRotation();
    state.positionCorrection = Vec3::Zero;
    state.orientationCorrection = Quat::Identity;
    body.pendingWarp = Vec3::Zero;

    if (Transform* target = follow.Get()) {
        Vector3 offset = body.lockToTargetRotation ? target->GetRotation() * body.followOffset : body.followOffset;
        Vector3 desired = target->GetPosition() + offset;
        Vector3 delta = desired - state.rawPosition;
        for (int axis = 0; axis < 3; ++axis)
            state.rawPosition[axis] += delta[axis] * DampFraction(body.damping[axis], dt);
    }
    afterStage(CameraStage::Body);

    if (Transform* target = lookAt.Get()) {
        Vector3 direction = target->GetPosition() + aim.trackedObjectOffset - state.rawPosition;
        // With the target at the camera's own position there is no direction to look in, so the
        // orientation stays.
        if (Vec3::SqrMagnitude(direction) > 1e-10f) {
            Quaternion desired = Quat::LookRotation(direction, Vec3::Up);
            state.rawOrientation = Quat::Slerp(state.rawOrientation, desired, DampFraction(aim.damping, dt));
        }
    }
    afterStage(CameraStage::Aim);

    if (noise.amplitudeGain != 0.0f && (!noise.positionChannels.empty() || !noise.rotationChannels.empty())) {
        // Adding up scaled time lets the frequency gain change without a jump in the shake.
        noise.time += std::max(deltaSeconds, 0.0f) * noise.frequencyGain;
        // Turned by the aimed orientation, so position amplitudes run along the camera's axes and
        // not the world's. This needs the Aim step to be done.
        state.positionCorrection =
            state.rawOrientation * Noise(noise.positionChannels, noise.time, noise.amplitudeGain, 0.0f);
        state.orientationCorrection =
            Quat::Euler(Noise(noise.rotationChannels, noise.time, noise.amplitudeGain, 101.0f));
    }
    afterStage(CameraStage::Noise);
    afterStage(CameraStage::Finalize);

    transform.SetPositionAndRotation(state.rawPosition, state.rawOrientation);
    previousValid = true;
}

} // namespace Engine
