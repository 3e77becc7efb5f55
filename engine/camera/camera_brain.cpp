/*
 * Updates the world's virtual cameras, picks one to show and copies its pose and lens to the
 * object this component sits on. OnLateFrame passes the frame's delta to ManualUpdate, which does
 * the whole job. The cameras are updated first, so the choice and the blend read fresh states.
 * `blendFrom`, `blendTime` and `current` carry a blend from one frame to the next.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_registry.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <cmath>

namespace Engine {

float CameraBlend::Ease(float t) const
{
    // Clamping holds an overshooting last step at the end: 1.2 counts as 1, where every style
    // gives 1. Halfway, at 0.5, EaseIn gives 0.25, EaseOut 0.75 and HardOut 0.875.
    t = Mathf::Clamp01(t);
    switch (style) {
    case Style::Cut:
        return 1.0f;
    case Style::Linear:
        return t;
    case Style::EaseInOut:
        return t * t * (3.0f - 2.0f * t);
    case Style::EaseIn:
        return t * t;
    case Style::EaseOut:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Style::HardIn:
        return t * t * t;
    case Style::HardOut:
        return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    }
    return t;
}

void CameraBrain::OnLateFrame()
{
    ManualUpdate(ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void CameraBrain::ManualUpdate(float deltaSeconds)
{
    CameraRegistry* registry = GetWorld().GetSystem<CameraRegistry>();
    if (registry == nullptr) return;
    VirtualCamera* best = nullptr;
    // Copy: an extension may enable or disable cameras while it runs.
    std::vector<Ref<VirtualCamera>> cameras(registry->virtualCameras.begin(), registry->virtualCameras.end());
    for (auto& ref : cameras)
        if (VirtualCamera* camera = ref.Get()) {
            camera->UpdateCamera(deltaSeconds);
            if (best == nullptr || camera->priority > best->priority ||
                (camera->priority == best->priority && camera->activation > best->activation))
                best = camera;
        }
    if (best == nullptr) return;

    VirtualCamera* previous = active.Get();
    if (best != previous) {
        // The first camera shown has no earlier view to blend from, so it cuts.
        bool hadView = previous != nullptr || blending;
        if (hadView && defaultBlend.style != CameraBlend::Style::Cut && defaultBlend.seconds > 0.0f) {
            blendFrom = current;
            blending = true;
            blendTime = 0.0f;
        } else {
            blending = false;
        }
        if (previous != nullptr) previous->live = false;
        active = Ref<VirtualCamera>(best);
        best->live = true;
        // Both live flags and `active` are set by now, but `current` still holds last frame's
        // state.
        CameraActivated.Invoke(best, previous);
    }

    if (blending) {
        blendTime += std::max(deltaSeconds, 0.0f);
        float t = blendTime / defaultBlend.seconds;
        // The target state is read afresh each frame, so the blend follows a moving camera. With 2
        // seconds set and 0.5 elapsed, t is 0.25 and EaseInOut gives 0.15625.
        current = CameraState::Lerp(blendFrom, best->GetState(), defaultBlend.Ease(t));
        if (t >= 1.0f) blending = false;
    } else {
        current = best->GetState();
    }

    GetTransform().SetPositionAndRotation(current.GetFinalPosition(), current.GetFinalOrientation());
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(current.lens.fieldOfView);
        camera->SetOrthographicSize(current.lens.orthographicSize);
        camera->SetNearClipPlane(current.lens.nearClipPlane);
        camera->SetFarClipPlane(current.lens.farClipPlane);
    }
}

} // namespace Engine
