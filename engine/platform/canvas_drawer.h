// canvas_drawer.h: turns the UI canvases into the draw list's UI batches.
//
// - Screen-space canvases draw over the 3D views: root canvases by sortingOrder (ties in the order
//   they were found), nested canvases with overrideSorting as layers of their own; inside a layer,
//   depth first, later siblings over earlier ones, components in order.
// - World-space canvases (health bars over heads) draw in each camera's view among the world
//   batches, in the same order, depth tested; masks do not clip them.
// - A canvas's world space is screen pixels with y up; the draw list's UI is pixels with y down.
// - Images: the sprite's texture region over the rect (Sliced and Tiled draw as Simple); Filled
//   images cut the rect horizontally, vertically or as a pie (Radial90 from a corner, Radial180
//   from an edge's middle, Radial360 from the centre) by fillAmount.
// - Text labels: laid out from the font atlas at fontSize times the canvas scale, wrapped at
//   spaces to the rect's width when wordWrap is on, placed in the rect by `alignment`; bold uses
//   the font's "-Bold" face when there is one.
// - Colours carry the canvas groups' alpha and the colour tint of a selectable's state (pressed,
//   disabled...) on its target graphic; RectMask clips everything under it to its rect
//   (nested masks intersect).
#pragma once

#include "engine/platform/draw_list.h"
#include "engine/platform/glyph_atlas.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class Image;
class SceneObject;
class TextLabel;
} // namespace Engine

namespace Engine::Platform {

class SceneRenderer;

class CanvasDrawer {
public:
    explicit CanvasDrawer(SceneRenderer& resources) : scene(resources) {}

    /// Appends every screen-space canvas of the current world to `list` (list.height must be set).
    void Draw(DrawList& list);
    /// Appends the world-space canvases on the culling mask's layers to the current camera's batches.
    void DrawWorld(DrawList& list, int cullingMask);

private:
    struct Layer {
        Canvas* canvas;
        int order;
        int64_t created; // the object's instance id: creation order
    };
    struct Corner {
        Vector3 position; ///< canvas world space
        Vector2 uv;
    };
    void Walk(SceneObject& object, bool root, std::optional<PixelRect> clip);
    void AddImage(const Image& image, const std::optional<PixelRect>& clip);
    void AddText(const TextLabel& label, const std::optional<PixelRect>& clip);
    void AddFilled(const Image& image, const Vector3 (&corners)[4], Vector2 uvMin, Vector2 uvMax, Color color);
    /// Starts (or continues) a batch of `texture`: UI batches on screen, world batches in the world.
    void Begin(TextureHandle texture, const std::optional<PixelRect>& clip);
    void Triangle(const Corner& a, const Corner& b, const Corner& c, Color color);
    std::string_view Wrap(const GlyphAtlas& atlas, const std::string& text, float size, float width);

    SceneRenderer& scene;
    DrawList* list = nullptr;
    bool inWorld = false; // drawing a world-space canvas into the camera's batches
    TextureHandle batchTexture;
    std::vector<Layer> layers;
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> angles;
    std::string wrapped;
};

} // namespace Engine::Platform
