/*
 * Trades the object's parent for the main camera at creation, then places it from the remembered
 * target.
 */
#include "combat_kit/effects/billboards/ui_billboard.h"

#include "engine/world.h"

namespace Misc::Billboards {

void UIBillboard::OnCreated()
{
    // Must come before SetParent, or the camera would become the target. An object created without
    // a parent has no target and is destroyed in its first frame.
    Init(GetTransform().GetParent());
    // World-space canvases are drawn by every camera, so the camera only carries the billboard.
    if (::Engine::Camera* camera = ::Engine::Camera::GetMain()) {
        _camera = camera;
        GetTransform().SetParent(&camera->GetTransform(), true);
    }
}

void UIBillboard::OnFrame()
{
    ::Engine::Transform* target = Target.Get();
    if (target == nullptr) {
        ::Engine::Destroy(&GetSceneObject());
        return;
    }
    // The offset runs along world y, however the camera is tilted.
    GetTransform().SetPosition(target->GetPosition() + ::Engine::Vector3(0.0f, _yOffset, 0.0f));
}

void UIBillboard::Bind(::Engine::TypeBuilder<UIBillboard>& type)
{
    type.Field("_canvas", &UIBillboard::_canvas);
    type.Field("_yOffset", &UIBillboard::_yOffset);
}

} // namespace Misc::Billboards
