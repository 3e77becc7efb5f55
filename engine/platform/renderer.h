// renderer.h: the renderer back ends behind one interface.
//
// - NullRenderer draws nothing but keeps count; the engine uses it headless and with no display,
//   and everything else behaves the same.
// - GlRenderer (gl_renderer.h) draws with OpenGL 3.3 core in the window's context.
// Textures are made from images and named by handle; the zero handle is white.
#pragma once

#include "engine/platform/draw_list.h"
#include "engine/platform/image.h"

#include <string_view>

namespace Engine::Platform {

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::string_view GetName() const = 0;
    /// Uploads an image; `smooth` filters it linearly (else nearest).
    virtual TextureHandle CreateTexture(const Image& image, bool smooth = true) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    /// Draws one frame into the current target at list.width x list.height.
    virtual void Draw(const DrawList& list) = 0;
    /// The last drawn frame, top row first; empty for back ends that draw nothing.
    virtual Image ReadPixels() = 0;
    /// Frames drawn so far.
    virtual int64_t GetFrameCount() const = 0;
};

class NullRenderer final : public Renderer {
public:
    std::string_view GetName() const override { return "null"; }
    TextureHandle CreateTexture(const Image& image, bool smooth = true) override;
    void DestroyTexture(TextureHandle texture) override;
    void Draw(const DrawList& list) override;
    Image ReadPixels() override { return {}; }
    int64_t GetFrameCount() const override { return frames; }

    int GetTextureCount() const { return liveTextures; }
    /// Draw calls the last list would have needed (meshes, world and UI batches).
    int GetLastDrawCalls() const { return lastDrawCalls; }

private:
    int64_t frames = 0;
    uint32_t nextTexture = 1;
    int liveTextures = 0;
    int lastDrawCalls = 0;
};

} // namespace Engine::Platform
