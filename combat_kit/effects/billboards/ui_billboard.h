// ui_billboard.h: a world-space canvas that hangs above its target while turning with the camera.
//
// - When created its parent becomes the target, and the object moves under the main camera's
//   transform (keeping its world pose), so it turns with the camera.
// - Each frame it sits `_yOffset` above the target; once the target is destroyed it destroys
//   itself. It keeps doing so whether or not it is on screen, so one that drifts out of view
//   still follows and still goes with its target.
#pragma once

#include "combat_kit/effects/billboards/billboard_base.h"
#include "engine/camera/camera.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"

namespace Misc::Billboards {

class UIBillboard final : public BillboardBase {
    ENG_OBJECT(UIBillboard, BillboardBase)
public:
    static void Bind(::Engine::TypeBuilder<UIBillboard>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
    /// Turning comes from the camera it hangs under.
    void LookAtTarget() override {}

private:
    ::Engine::Ref<::Engine::Canvas> _canvas;
    float _yOffset = 1.5f;
    ::Engine::Ref<::Engine::Camera> _camera;
};

} // namespace Misc::Billboards
