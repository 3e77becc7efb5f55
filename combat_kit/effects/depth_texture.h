// depth_texture.h: makes the camera on its object render a depth texture, once started.
#pragma once

#include "engine/camera/camera.h"
#include "engine/component.h"

class DepthTexture final : public ::Engine::Behaviour {
    ENG_OBJECT(DepthTexture, ::Engine::Behaviour)
protected:
    void OnFirstFrame() override;

private:
    ::Engine::Ref<::Engine::Camera> cam;
};
