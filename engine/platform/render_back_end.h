// render_back_end.h: the renderer back ends behind one interface.
//
// - NullRenderer draws nothing but keeps count; the engine uses it headless and with no display,
//   and everything else behaves the same.
// - GlRenderer (gl_renderer.h) draws with OpenGL 3.3 core in the window's context.
// Textures are made from images and meshes from Mesh data, and named by handle; the zero texture
// handle is white, the zero mesh handle draws nothing.
#pragma once

#include "engine/platform/bitmap.h"
#include "engine/platform/draw_list.h"
#include "engine/render/mesh.h"

#include <string_view>

namespace Engine::Platform {

class RenderBackEnd {
public:
    virtual ~RenderBackEnd() = default;

    virtual std::string_view GetName() const = 0;
    /// Uploads an image; `smooth` filters it linearly (else nearest).
    virtual TextureHandle CreateTexture(const Bitmap& image, bool smooth = true) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    /// Uploads a mesh; missing normals are taken as +y, missing texture coordinates as 0.
    virtual MeshHandle CreateMesh(const Mesh& mesh) = 0;
    /// Replaces the data of an uploaded mesh (after vertex edits).
    virtual void UpdateMesh(MeshHandle handle, const Mesh& mesh) = 0;
    virtual void DestroyMesh(MeshHandle handle) = 0;
    /// Draws one frame into the current target at list.width x list.height.
    virtual void Draw(const DrawList& list) = 0;
    /// Waits until the drawing is done (for timing); a no-op where drawing is immediate.
    virtual void Finish() {}
    /// The last drawn frame, top row first; empty for back ends that draw nothing.
    virtual Bitmap ReadPixels() = 0;
    /// Frames drawn so far.
    virtual int64_t GetFrameCount() const = 0;
};

class NullRenderer final : public RenderBackEnd {
public:
    std::string_view GetName() const override { return "null"; }
    TextureHandle CreateTexture(const Bitmap& image, bool smooth = true) override;
    void DestroyTexture(TextureHandle texture) override;
    MeshHandle CreateMesh(const Mesh& mesh) override;
    void UpdateMesh(MeshHandle /*handle*/, const Mesh& /*mesh*/) override {}
    void DestroyMesh(MeshHandle handle) override;
    void Draw(const DrawList& list) override;
    Bitmap ReadPixels() override { return {}; }
    int64_t GetFrameCount() const override { return frames; }

    int GetTextureCount() const { return liveTextures; }
    int GetMeshCount() const { return liveMeshes; }
    /// Draw calls the last list would have needed (meshes, world and UI batches).
    int GetLastDrawCalls() const { return lastDrawCalls; }

private:
    int64_t frames = 0;
    uint32_t nextTexture = 1;
    int liveTextures = 0;
    uint32_t nextMesh = 1;
    int liveMeshes = 0;
    int lastDrawCalls = 0;
};

} // namespace Engine::Platform
