/*
 * Looks at a point one forward vector ahead of the object itself, so objects anywhere in view stay
 * parallel.
 */
#include "combat_kit/effects/billboards/look_at_camera.h"

namespace Misc {

void LookAtCamera::OnLateFrame()
{
    ::Engine::Camera* camera = _mCamera.Get();
    if (camera == nullptr) return;
    ::Engine::Transform& view = camera->GetTransform();
    GetTransform().LookAt(GetTransform().GetPosition() + view.GetForward(), view.GetUp());
}

} // namespace Misc
