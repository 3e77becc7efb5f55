// scene_renderer.h: the render system: reads the scene into a DrawList each frame and hands it to
// the renderer back end (null or OpenGL).
//
// Installed into the world by the runner (World::AddSystem); it draws in the frame's last phase
// (OnRender), after deferred destruction, so destroyed objects never show. What it reads:
//   RenderSettings   sky (colour, gradient or the skybox material's colour), ambient, fog
//   Light            the brightest enabled directional light
//   MeshRenderer     the MeshFilter's mesh with material slot 0 ("Unlit" shader: no lighting;
//                    Fade/Transparent: blended, sorted by sorting order then far to near)
//   LineRenderer     camera-facing strips, one quad per segment
//   TrailRenderer    the same along the recorded points, newest at the object, by age
//   ParticleSystem   camera-facing quads, rotated by each particle's rotation
//   Text3D           glyph quads from a baked atlas, facing -z of the transform
//   Canvas           the screen-space UI on top (canvas_drawer.h)
// Each enabled Camera, by depth, draws the objects whose layer is in its culling mask (its transform
// and lens as the virtual-camera brain left them in the late frame); with no camera the fallback
// views are drawn. The target size is also the Screen's and the UI's screen size. Blob
// shadows are ordinary objects: a quad with a dark transparent material, usually with the
// built-in "Builtin/BlobShadow" texture.
// Material textures are resource paths ("Textures/Road" reads Resources/Textures/Road.png); a
// missing one draws white and is reported once. Built-in textures: "Builtin/White",
// "Builtin/SoftCircle" (the particles' default) and "Builtin/BlobShadow".
// Fonts: Resources/Fonts/<name>.ttf, else the system's DejaVu of that name, else DejaVuSans.
// Meshes are uploaded once and again when their version changes; uploads of meshes that are gone
// are released at the end of each frame.
#pragma once

#include "engine/engine_system.h"
#include "engine/platform/canvas_drawer.h"
#include "engine/platform/draw_list.h"
#include "engine/platform/glyph_atlas.h"
#include "engine/platform/render_back_end.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Camera;
class Mesh;
class Renderer;
class Material;
class MeshRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class Text3D;
} // namespace Engine

namespace Engine::Platform {

/// One camera's view of the scene.
struct RenderView {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Vector4 viewport{0, 0, 1, 1};
    ClearMode clear = ClearMode::Sky;
    Color background = Color::Black();
    int cullingMask = -1; ///< bit per layer
};

class SceneRenderer final : public EngineSystem {
public:
    explicit SceneRenderer(RenderBackEnd& backEnd);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Size of the target in pixels (the window's drawable size, or a chosen size headless).
    void SetTargetSize(int width, int height);
    int GetTargetWidth() const { return width; }
    int GetTargetHeight() const { return height; }
    RenderBackEnd& GetBackEnd() const { return renderer; }
    /// The list drawn last; valid until the next frame.
    const DrawList& GetDrawList() const { return list; }

    /// Reads the scene and draws it now (OnRender calls this).
    void Render();
    void OnRender() override { Render(); }
    /// Tells the UI the screen size before it lays out the canvases.
    void OnFrameBegin() override;

    /// Views drawn when the scene has no enabled camera (tests, tools); cleared by passing none.
    void SetFallbackViews(std::vector<RenderView> views) { fallbackViews = std::move(views); }

    /// A texture by resource path (cached); the white texture when it cannot be read.
    TextureHandle GetTexture(std::string_view path);
    /// The atlas of a font by name (cached); null when no font can be found.
    const GlyphAtlas* GetFont(const std::string& name);
    TextureHandle GetFontTexture(const std::string& name);

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> mesh;
        MeshHandle handle;
        uint64_t version = 0;
    };
    struct FontEntry {
        std::unique_ptr<GlyphAtlas> atlas;
        TextureHandle texture;
    };

    static RenderView ViewOf(const Camera& camera);
    void ReadEnvironment();
    void CollectView(const RenderView& view);
    void AddMeshRenderer(MeshRenderer& renderer);
    void AddLine(const LineRenderer& line, const RenderView& view);
    void AddTrail(const TrailRenderer& trail, const RenderView& view);
    /// Camera-facing quads along `strip`.
    void AddStrip(const Material* material, const RenderView& view);
    void AddParticles(const ParticleSystem& system, const RenderView& view);
    void AddText(const Text3D& text);
    MeshHandle Upload(const std::shared_ptr<Mesh>& mesh);
    void ReleaseUnusedMeshes();
    TextureHandle MaterialTexture(const Material* material, std::string_view fallback);

    RenderBackEnd& renderer;
    DrawList list;
    CanvasDrawer canvases{*this};
    int width = 1080; // the Screen's default until a window says otherwise
    int height = 1920;
    std::vector<RenderView> fallbackViews;
    std::vector<Camera*> cameras;
    std::vector<PlacedGlyph> glyphs;
    struct StripPoint {
        Vector3 position;
        float width;
        Color color;
    };
    std::vector<StripPoint> strip;
    std::unordered_map<const Mesh*, MeshEntry> meshes;
    std::map<std::string, TextureHandle, std::less<>> textures;
    std::map<std::string, FontEntry, std::less<>> fonts;
};

} // namespace Engine::Platform
