// draw_list.h: one frame as a renderer back end sees it.
//
// The scene is read into a DrawList (engine/platform/scene_renderer.h does that); a back end only
// draws lists, so it never walks scene objects. The list is reused frame after frame: Clear keeps
// the capacity, so a steady scene allocates nothing.
//
//   DrawList
//   ├─ environment            sky gradient, ambient, one directional light, linear fog
//   ├─ cameras[]              in draw order; each owns a range of meshes and world batches
//   │    meshes[first..]      uploaded meshes with a model matrix and a material
//   │    worldBatches[first..]  camera-facing quads, lines, 3D text, blob shadows (worldVertices)
//   └─ uiBatches[]            the canvas on top, in order, in pixels from the top-left (uiVertices)
#pragma once

#include "engine/math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine::Platform {

/// Stable sort without the temporary buffer std::stable_sort allocates; for the short lists of a
/// frame (cameras, canvases, transparent meshes).
template <class It, class Less> void InsertionSort(It first, It last, Less less)
{
    for (It i = first; i != last; ++i)
        std::rotate(std::upper_bound(first, i, *i, less), i, std::next(i));
}

/// A texture made by a renderer; the default handle (0) is a white pixel every back end has.
struct TextureHandle {
    uint32_t id = 0;
    bool operator==(const TextureHandle&) const = default;
};

/// A mesh uploaded to a renderer; the default handle (0) draws nothing.
struct MeshHandle {
    uint32_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const MeshHandle&) const = default;
};

enum class DrawBlend : uint8_t {
    Opaque,   // depth-written, drawn first
    Alpha,    // sorted back to front after the opaque ones
    Additive, // glows (particles, the laser)
};

enum class FogKind : uint8_t { None, Linear, Exponential, ExponentialSquared };

struct Environment {
    Color skyTop{0.32f, 0.55f, 0.85f, 1};     // straight up
    Color skyHorizon{0.32f, 0.55f, 0.85f, 1}; // level with the camera
    Color skyBottom{0.32f, 0.55f, 0.85f, 1};  // straight down
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    bool hasLight = false;
    Vector3 lightDirection{0, -1, 0}; ///< the way the light travels (the light's forward)
    Color lightColor = Color::White();
    float lightIntensity = 1.0f;
    FogKind fog = FogKind::None;
    Color fogColor = Color::Gray();
    float fogStart = 0.0f; ///< linear fog, metres from the camera
    float fogEnd = 300.0f;
    float fogDensity = 0.01f; ///< exponential fog
};

enum class ClearMode : uint8_t { Sky, SolidColor, DepthOnly, Nothing };

struct MeshDraw {
    MeshHandle mesh;
    Matrix4x4 model{1.0f};
    Color color = Color::White();
    Color emission = Color::Black(); ///< added after lighting
    TextureHandle texture;
    DrawBlend blend = DrawBlend::Opaque;
    bool lit = true;
    int order = 0; ///< transparent meshes: lower orders first, then far to near
};

struct WorldVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// Triangles of worldVertices[first, first + count), drawn unlit with depth test and no depth write.
struct WorldBatch {
    TextureHandle texture;
    DrawBlend blend = DrawBlend::Alpha;
    uint32_t first = 0;
    uint32_t count = 0;
    bool fog = true;
};

struct CameraPass {
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Vector3 position{0, 0, 0};
    Vector4 viewport{0, 0, 1, 1}; ///< x, y, width, height as fractions of the target, y from the bottom
    ClearMode clear = ClearMode::Sky;
    Color background = Color::Black();
    uint32_t firstMesh = 0, meshCount = 0;
    uint32_t firstBatch = 0, batchCount = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0; ///< from the top-left of the target
};

struct UiVertex {
    Vector2 position; ///< pixels from the top-left
    Vector2 uv;
    Color color;
};

/// Triangles of uiVertices[first, first + count), alpha blended, clipped to `clip` when set.
struct UiBatch {
    TextureHandle texture;
    uint32_t first = 0;
    uint32_t count = 0;
    bool clipped = false;
    PixelRect clip;
};

struct DrawList {
    int width = 0; ///< target size in pixels
    int height = 0;
    Environment environment;
    std::vector<CameraPass> cameras;
    std::vector<MeshDraw> meshes;
    std::vector<WorldVertex> worldVertices;
    std::vector<WorldBatch> worldBatches;
    std::vector<UiVertex> uiVertices;
    std::vector<UiBatch> uiBatches;

    /// Empties every list, keeping the memory.
    void Clear()
    {
        environment = {};
        cameras.clear();
        meshes.clear();
        worldVertices.clear();
        worldBatches.clear();
        uiVertices.clear();
        uiBatches.clear();
    }

    /// Starts a camera; meshes and world batches added next belong to it.
    CameraPass& BeginCamera()
    {
        CameraPass& pass = cameras.emplace_back();
        pass.firstMesh = static_cast<uint32_t>(meshes.size());
        pass.firstBatch = static_cast<uint32_t>(worldBatches.size());
        return pass;
    }
    void AddMesh(const MeshDraw& draw)
    {
        meshes.push_back(draw);
        cameras.back().meshCount++;
    }
    /// Appends a world quad (corners in order around it) to the batch of `texture` and `blend`,
    /// continuing the last batch when it matches.
    void AddWorldQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color, TextureHandle texture,
                      DrawBlend blend, bool fog = true)
    {
        AddWorldQuad(corners, uvs, {color, color, color, color}, texture, blend, fog);
    }
    /// The same with a colour per corner.
    void AddWorldQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color (&colors)[4],
                      TextureHandle texture, DrawBlend blend, bool fog = true)
    {
        ContinueWorldBatch(texture, blend, fog);
        for (int k : {0, 1, 2, 0, 2, 3})
            worldVertices.push_back({corners[k], uvs[k], colors[k]});
        worldBatches.back().count += 6;
    }
    /// Appends one world triangle, batched like AddWorldQuad.
    void AddWorldTriangle(const Vector3 (&corners)[3], const Vector2 (&uvs)[3], Color color, TextureHandle texture,
                          DrawBlend blend, bool fog = true)
    {
        ContinueWorldBatch(texture, blend, fog);
        for (int k = 0; k < 3; ++k)
            worldVertices.push_back({corners[k], uvs[k], color});
        worldBatches.back().count += 3;
    }
    /// Appends UI triangles to the current batch when texture and clip match, else starts one.
    void BeginUi(TextureHandle texture, const PixelRect* clip)
    {
        bool clipped = clip != nullptr;
        if (!uiBatches.empty()) {
            const UiBatch& last = uiBatches.back();
            bool sameClip = last.clipped == clipped &&
                            (!clipped || (last.clip.x == clip->x && last.clip.y == clip->y &&
                                          last.clip.width == clip->width && last.clip.height == clip->height));
            if (last.texture == texture && sameClip) return;
        }
        uiBatches.push_back(
            {texture, static_cast<uint32_t>(uiVertices.size()), 0, clipped, clipped ? *clip : PixelRect{}});
    }
    void AddUiTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c)
    {
        uiVertices.insert(uiVertices.end(), {a, b, c});
        uiBatches.back().count += 3;
    }
    /// Continues the camera's last world batch when it matches, else starts one.
    void ContinueWorldBatch(TextureHandle texture, DrawBlend blend, bool fog)
    {
        CameraPass& pass = cameras.back();
        if (pass.batchCount == 0 || worldBatches.back().texture != texture || worldBatches.back().blend != blend ||
            worldBatches.back().fog != fog) {
            worldBatches.push_back({texture, blend, static_cast<uint32_t>(worldVertices.size()), 0, fog});
            pass.batchCount++;
        }
    }
    /// An axis-aligned UI quad from `min` to `max` (pixels) with texture coordinates uvMin..uvMax.
    void AddUiQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color)
    {
        UiVertex a{min, uvMin, color}, b{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
        UiVertex c{max, uvMax, color}, d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
        AddUiTriangle(a, b, c);
        AddUiTriangle(a, c, d);
    }
};

} // namespace Engine::Platform
