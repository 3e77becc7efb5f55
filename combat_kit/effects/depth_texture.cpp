/*
 * Needs a Camera on the same object by the first frame, when the depth mode is set.
 */
#include "combat_kit/effects/depth_texture.h"

void DepthTexture::OnFirstFrame()
{
    cam = GetComponent<::Engine::Camera>();
    cam->SetDepthTextureMode(::Engine::DepthTextureMode::Depth);
}
