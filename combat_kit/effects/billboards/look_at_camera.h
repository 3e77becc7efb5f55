// look_at_camera.h: after each frame's updates, faces the same way as the main camera (taken when
// created), with the camera's up as up.
#pragma once

#include "engine/camera/camera.h"
#include "engine/component.h"

namespace Misc {

class LookAtCamera final : public ::Engine::Behaviour {
    ENG_OBJECT(LookAtCamera, ::Engine::Behaviour)
protected:
    void OnCreated() override { _mCamera = ::Engine::Camera::GetMain(); }
    void OnLateFrame() override;

private:
    ::Engine::Ref<::Engine::Camera> _mCamera;
};

} // namespace Misc
