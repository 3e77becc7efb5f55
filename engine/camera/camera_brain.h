// camera_brain.h: sits on the real camera and shows the live virtual camera, blending when the
// live one changes.
//
// - Runs in the late frame, after gameplay moved the targets: updates every enabled virtual
//   camera, picks the live one, and writes the (blended) state to its own transform and Camera lens.
// - A blend starts from wherever the view was (mid-blend included) and eases over its duration,
//   in scaled time unless `ignoreTimeScale`.
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/component.h"
#include "engine/event.h"

namespace Engine {

struct CameraBlend {
    enum class Style { Cut, Linear, EaseInOut, EaseIn, EaseOut, HardIn, HardOut };
    Style style = Style::EaseInOut;
    float seconds = 2.0f;

    /// The eased fraction for a linear progress t in 0..1.
    float Ease(float t) const;
};

class CameraBrain final : public Behaviour {
    ENG_OBJECT(CameraBrain, Behaviour)
public:
    CameraBlend GetDefaultBlend() const { return defaultBlend; }
    void SetDefaultBlend(CameraBlend blend) { defaultBlend = blend; }
    bool GetIgnoreTimeScale() const { return ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }

    VirtualCamera* GetActiveVirtualCamera() const { return active.Get(); }
    bool IsBlending() const { return blending; }
    /// The state shown last frame.
    const CameraState& GetCurrentState() const { return current; }

    /// Raised when the live camera changes: (incoming, outgoing or null).
    Event<VirtualCamera*, VirtualCamera*> CameraActivated;

    /// Runs one update now (the late frame does it each frame).
    void ManualUpdate(float deltaSeconds);

protected:
    void OnLateFrame() override;

private:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;
    Ref<VirtualCamera> active;
    bool blending = false;
    float blendTime = 0.0f;
    CameraState blendFrom;
    CameraState current;
};

} // namespace Engine
