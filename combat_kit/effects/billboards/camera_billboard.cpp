/*
 * Stores the main camera's transform as the inherited target at creation, then derives the
 * object's rotation from it.
 */
#include "combat_kit/effects/billboards/camera_billboard.h"

#include "engine/camera/camera.h"

namespace Misc::Billboards {

void CameraBillboard::OnCreated()
{
    if (::Engine::Camera* camera = ::Engine::Camera::GetMain()) Init(&camera->GetTransform());
}

void CameraBillboard::LookAtTarget()
{
    ::Engine::Transform* target = Target.Get();
    if (target == nullptr) return;
    // The offset is multiplied on the right, so it turns about the camera's own axes, not the
    // world's.
    GetTransform().SetRotation(target->GetRotation() * ::Engine::Quat::Identity *
                               ::Engine::Quat::Euler(rotationOffset));
}

void CameraBillboard::Bind(::Engine::TypeBuilder<CameraBillboard>& type)
{
    type.Field("rotationOffset", &CameraBillboard::rotationOffset);
}

} // namespace Misc::Billboards
