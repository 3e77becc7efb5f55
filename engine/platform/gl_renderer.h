// gl_renderer.h: the OpenGL 3.3 core back end.
//
// Needs a current GL context (Window makes one); functions are loaded through libepoxy.
// Per camera: clear (sky gradient, colour, depth or nothing), opaque meshes, transparent meshes
// back to front, then world batches (particles, lines, text, shadows) in list order with depth
// test and no depth write. The UI follows over the whole target with scissor clipping.
// Lit meshes take one directional light plus ambient (Lambert); meshes and world batches fade
// linearly into the fog colour between fogStart and fogEnd from the camera.
#pragma once

#include "engine/platform/render_back_end.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Platform {

class GlRenderer final : public RenderBackEnd {
public:
    /// Builds shaders and primitive meshes in the current context; null (with `error` set) when
    /// the context is missing or too old.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    std::string_view GetName() const override { return "opengl"; }
    TextureHandle CreateTexture(const Bitmap& image, bool smooth = true) override;
    void DestroyTexture(TextureHandle texture) override;
    MeshHandle CreateMesh(const Mesh& mesh) override;
    void UpdateMesh(MeshHandle handle, const Mesh& mesh) override;
    void DestroyMesh(MeshHandle handle) override;
    void Draw(const DrawList& list) override;
    void Finish() override;
    Bitmap ReadPixels() override;
    int64_t GetFrameCount() const override { return frames; }

    /// "4.5 (Core Profile) Mesa ..." and the like.
    const std::string& GetVersionText() const { return versionText; }

private:
    GlRenderer() = default;
    struct Program {
        unsigned id = 0;
        int viewProjection = -1, model = -1, normalMatrix = -1, color = -1, lit = -1;
        int lightDirection = -1, lightColor = -1, ambient = -1, camera = -1;
        int fog = -1, fogColor = -1, fogRange = -1, inverseViewProjection = -1;
        int skyTop = -1, skyHorizon = -1, skyBottom = -1, screenSize = -1, emission = -1, fogDensity = -1;
    };
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };

    bool Init(std::string& error);
    unsigned Texture(TextureHandle handle) const;
    void DrawCamera(const DrawList& list, const CameraPass& pass);
    void DrawMesh(const MeshDraw& draw);
    void DrawWorldBatches(const DrawList& list, const CameraPass& pass);
    void DrawUi(const DrawList& list);
    void SetFogUniforms(const Program& program, const Environment& environment, const CameraPass& pass, bool on);

    Program meshProgram, spriteProgram, skyProgram, uiProgram;
    std::vector<GpuMesh> meshes; // index = handle id; 0 is unused
    std::vector<float> scratch;  // interleaved vertices for uploads
    unsigned worldVao = 0, worldVbo = 0, uiVao = 0, uiVbo = 0, emptyVao = 0;
    std::vector<unsigned> textures;                      // index = handle id; 0 is the white pixel
    std::vector<std::pair<float, uint32_t>> transparent; // view depth, mesh index
    int width = 0, height = 0;
    int64_t frames = 0;
    std::string versionText;
};

} // namespace Engine::Platform
