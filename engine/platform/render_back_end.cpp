/*
 * Hands out handles and keeps counts without storing any image or mesh data, so callers can run
 * with no graphics.
 */
#include "engine/platform/render_back_end.h"

namespace Engine::Platform {

TextureHandle NullRenderer::CreateTexture(const Bitmap& /*image*/, bool /*smooth*/)
{
    ++liveTextures;
    // Ids count up from 1, leaving 0 for the white texture.
    return {nextTexture++};
}

void NullRenderer::DestroyTexture(TextureHandle texture)
{
    // The zero handle was never counted, so it is ignored.
    if (texture.id != 0 && liveTextures > 0) --liveTextures;
}

MeshHandle NullRenderer::CreateMesh(const Mesh& /*mesh*/)
{
    ++liveMeshes;
    return {nextMesh++};
}

void NullRenderer::DestroyMesh(MeshHandle handle)
{
    if (handle.IsValid() && liveMeshes > 0) --liveMeshes;
}

void NullRenderer::Draw(const DrawList& list)
{
    ++frames;
    lastDrawCalls = static_cast<int>(list.meshes.size() + list.worldBatches.size() + list.uiBatches.size());
}

} // namespace Engine::Platform
