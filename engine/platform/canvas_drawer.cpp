/*
 * Walks canvas hierarchies and turns their images and labels into coloured, textured triangles.
 * Draw and DrawWorld each set the target list and the `inWorld` flag, then hand objects to Walk,
 * which recurses and passes each graphic to AddImage or AddText. Those compute corners in canvas
 * space, call Begin for the texture and clip, and then send triangles through Triangle, so only
 * Begin and Triangle emit differently for screen and world. The target list, the flag and the
 * scratch buffers are members shared along this path, so one drawer can serve only one pass at a
 * time.
 */
#include "engine/platform/canvas_drawer.h"

#include "engine/platform/scene_renderer.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace Engine::Platform {
namespace {

/// Screen rect (y down) around a rect transform's corners.
PixelRect ScreenBounds(const RectTransform& rect, int screenHeight)
{
    // Rounds outwards, so a pixel the rect only partly covers is kept. With a screen height of
    // 100, y from 10.2 to 20.7 gives top 100 - 21 = 79 and bottom 100 - 10 = 90. For a rotated
    // rect this is the upright box around it.
    Vector3 c[4];
    rect.GetWorldCorners(c);
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    int left = static_cast<int>(std::floor(minX)), right = static_cast<int>(std::ceil(maxX));
    int top = screenHeight - static_cast<int>(std::ceil(maxY)),
        bottom = screenHeight - static_cast<int>(std::floor(minY));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b)
{
    // Rects that do not meet give a size of 0, not a negative one, and a further intersection
    // keeps it at 0. For example, x spans 0 to 10 and 20 to 25 give left 20, right 10 and so width
    // 0.
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

/// Where a ray from `centre` at `degrees` leaves the unit square.
Vector2 RayToEdge(Vector2 centre, float degrees)
{
    // Takes the nearer of the distances at which the ray meets a vertical and a horizontal side.
    // From (0.5, 0.5) at 0 degrees the direction is (1, 0), t is 0.5 and the result is (1, 0.5).
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(radians), std::sin(radians)};
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis the ray hardly moves along is skipped. This avoids dividing by zero, and it
        // absorbs rounding: the cosine of 90 degrees can come out as a tiny negative number, which
        // from a centre at x = 0 would give t = 0 and collapse the ray onto its start.
        if (d[axis] > 1e-6f)
            t = std::min(t, (1.0f - centre[axis]) / d[axis]);
        else if (d[axis] < -1e-6f)
            t = std::min(t, -centre[axis] / d[axis]);
    }
    return centre + d * t;
}

/// The graphic's colour with its canvas groups' alpha and the tint of the selectable that shows
/// through it (its target graphic, or the image on its own object when none is set).
Color DrawColorOf(const Graphic& graphic)
{
    Color color = graphic.GetDrawColor();
    for (const auto& component : graphic.GetSceneObject().GetAllComponents())
        if (const auto* selectable = dynamic_cast<const Selectable*>(component.get())) {
            const Graphic* target = selectable->targetGraphic.Get();
            // A selectable with no target tints an Image beside it but not a label. When several
            // selectables match the graphic, their tints multiply.
            if (target == &graphic || (target == nullptr && dynamic_cast<const Image*>(&graphic) != nullptr))
                color = color * selectable->GetTint();
        }
    return color;
}

float PositiveModulo(float value, float period)
{
    // std::fmod keeps the sign of its first argument, so a negative remainder is moved up by one
    // period: -90 with period 360 becomes 270.
    float r = std::fmod(value, period);
    return r < 0.0f ? r + period : r;
}

} // namespace

void CanvasDrawer::Draw(DrawList& target)
{
    World* world = World::CurrentOrNull();
    UiSystem* ui = world != nullptr ? world->GetSystem<UiSystem>() : nullptr;
    if (ui == nullptr) return;
    list = &target;
    layers.clear();
    for (const Ref<Canvas>& ref : ui->GetCanvases()) {
        Canvas* canvas = ref.Get();
        // A nested canvas is judged by its root's render mode, not by its own field.
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() ||
            canvas->GetRootCanvas()->renderMode == CanvasRenderMode::WorldSpace)
            continue;
        // A nested canvas without overrideSorting gets no layer here, because Walk reaches it as
        // an ordinary child of the canvas above.
        if (canvas->IsRootCanvas() || canvas->overrideSorting)
            layers.push_back({canvas, canvas->sortingOrder, canvas->GetSceneObject().GetInstanceId()});
    }
    inWorld = false;
    // Equal orders keep the objects' creation order.
    InsertionSort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.created < b.created;
    });
    for (const Layer& layer : layers) {
        // The search starts at the parent, since Walk applies a mask on the canvas object itself.
        // Walk enters a nested layer directly at its canvas, so masks higher up would otherwise be
        // missed.
        std::optional<PixelRect> clip;
        // A nested layer still obeys the masks above it.
        for (Transform* up = layer.canvas->GetTransform().GetParent(); up != nullptr; up = up->GetParent()) {
            const SceneObject& owner = up->GetSceneObject();
            const RectMask* mask = owner.GetComponent<RectMask>();
            const RectTransform* rect = owner.GetComponent<RectTransform>();
            if (mask != nullptr && mask->IsEnabled() && rect != nullptr) {
                PixelRect bounds = ScreenBounds(*rect, list->height);
                clip = clip ? Intersect(*clip, bounds) : bounds;
            }
        }
        // Passing true for `root` stops Walk from skipping this canvas as a separate layer, which
        // it would do for one with overrideSorting.
        Walk(layer.canvas->GetSceneObject(), true, clip);
    }
    list = nullptr;
}

void CanvasDrawer::DrawWorld(DrawList& target, int cullingMask)
{
    World* current = World::CurrentOrNull();
    UiSystem* ui = current != nullptr ? current->GetSystem<UiSystem>() : nullptr;
    if (ui == nullptr) return;
    list = &target;
    inWorld = true;
    for (const Ref<Canvas>& ref : ui->GetCanvases()) {
        Canvas* canvas = ref.Get();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
        SceneObject& object = canvas->GetSceneObject();
        int layer = object.GetLayer();
        // Bit n of the mask stands for layer n: mask 5 (binary 101) lets layers 0 and 2 through
        // and skips layer 1. A layer number outside 0 to 31 has no bit and is not culled; the
        // range test also keeps the shift valid.
        if (layer >= 0 && layer < 32 && ((static_cast<uint32_t>(cullingMask) >> layer) & 1u) == 0) continue;
        if (canvas->IsRootCanvas() && canvas->renderMode == CanvasRenderMode::WorldSpace)
            Walk(object, true, std::nullopt);
    }
    inWorld = false;
    list = nullptr;
}

void CanvasDrawer::Begin(TextureHandle texture, const std::optional<PixelRect>& clip)
{
    // World triangles carry their texture one by one, so it is only remembered here for Triangle
    // to pass on, and the clip is dropped. On screen the texture and clip go to the list before
    // the triangles that use them, with null for an unmasked graphic.
    if (inWorld)
        batchTexture = texture;
    else
        list->BeginUi(texture, clip ? &*clip : nullptr);
}

void CanvasDrawer::Triangle(const Corner& a, const Corner& b, const Corner& c, Color color)
{
    if (inWorld) {
        list->AddWorldTriangle({a.position, b.position, c.position}, {a.uv, b.uv, c.uv}, color, batchTexture,
                               DrawBlend::Alpha);
        return;
    }
    // Canvas space is screen pixels with y up; the list's UI is y down.
    float h = static_cast<float>(list->height);
    list->AddUiTriangle({{a.position.x, h - a.position.y}, a.uv, color},
                        {{b.position.x, h - b.position.y}, b.uv, color},
                        {{c.position.x, h - c.position.y}, c.uv, color});
}

// Draws an object's own graphics before its children, so the children land on top. `clip` is
// passed by value: narrowing it here affects this object's subtree and leaves its siblings alone.
// An inactive object ends its whole branch, while a disabled graphic is merely skipped and the
// children are still visited.
void CanvasDrawer::Walk(SceneObject& object, bool root, std::optional<PixelRect> clip)
{
    if (!object.IsActiveInHierarchy()) return;
    if (!root)
        if (const Canvas* nested = object.GetComponent<Canvas>();
            nested && nested->IsEnabled() && nested->overrideSorting)
            return; // drawn as its own layer
    for (const auto& component : object.GetAllComponents()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsEnabled()) continue;
        if (auto* image = dynamic_cast<Image*>(graphic))
            AddImage(*image, clip);
        else if (auto* label = dynamic_cast<TextLabel*>(graphic))
            AddText(*label, clip);
    }
    // The mask clips this object's children (its own graphic is the viewport's background).
    const RectMask* mask = object.GetComponent<RectMask>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (mask != nullptr && mask->IsEnabled() && rect != nullptr) {
        PixelRect bounds = ScreenBounds(*rect, list->height);
        clip = clip ? Intersect(*clip, bounds) : bounds;
    }
    for (Transform* child : object.GetTransform().GetChildren())
        Walk(child->GetSceneObject(), false, clip);
}

void CanvasDrawer::AddImage(const Image& image, const std::optional<PixelRect>& clip)
{
    Color color = DrawColorOf(image);
    // Fully transparent images leave before Begin, so they do not touch the current batch.
    if (color.a <= 0.0f) return;
    const RectTransform* rect = image.GetSceneObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // bottom-left, top-left, top-right, bottom-right
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Sprite& sprite = image.GetSprite();
    TextureHandle texture = sprite.texture.empty() ? TextureHandle{} : scene.GetTexture(sprite.texture);
    // Sprite regions and texture coordinates both count v from the bottom of the picture.
    Vector2 uvMin{sprite.region.x, sprite.region.y};
    Vector2 uvMax{sprite.region.x + sprite.region.width, sprite.region.y + sprite.region.height};
    Begin(texture, clip);
    // AddFilled relies on the Begin call above, as it emits triangles without choosing a texture
    // itself.
    if (image.kind == ImageKind::Filled) {
        AddFilled(image, corners, uvMin, uvMax, color);
        return;
    }
    Corner bl{corners[0], uvMin}, tl{corners[1], {uvMin.x, uvMax.y}}, tr{corners[2], uvMax},
        br{corners[3], {uvMax.x, uvMin.y}};
    Triangle(bl, tl, tr, color);
    Triangle(bl, tr, br, color);
}

void CanvasDrawer::AddFilled(const Image& image, const Vector3 (&corners)[4], Vector2 uvMin, Vector2 uvMax, Color color)
{
    float amount = image.GetFillAmount();
    if (amount <= 0.0f) return;
    // (u, v) in the unit square, v up, to a vertex.
    auto vertex = [&](Vector2 p) {
        // Moves from the bottom-left corner along the rect's bottom and left edges, so rotated and
        // scaled rects work too. Texture coordinates use the same fractions, so a partial fill
        // cuts the picture instead of squeezing it.
        return Corner{corners[0] + (corners[3] - corners[0]) * p.x + (corners[1] - corners[0]) * p.y,
                      uvMin + (uvMax - uvMin) * p};
    };
    auto quad = [&](Vector2 min, Vector2 max) {
        Triangle(vertex(min), vertex({min.x, max.y}), vertex(max), color);
        Triangle(vertex(min), vertex(max), vertex({max.x, min.y}), color);
    };
    int origin = image.fillOrigin;
    switch (image.fillMethod) {
    case FillMethod::Horizontal:
        // Origin 1 fills from the right: an amount of 0.25 covers u from 0.75 to 1. Any other
        // origin fills from the left, here u from 0 to 0.25. The vertical case does the same with
        // top and bottom.
        origin == 1 ? quad({1.0f - amount, 0}, {1, 1}) : quad({0, 0}, {amount, 1});
        return;
    case FillMethod::Vertical:
        origin == 1 ? quad({0, 1.0f - amount}, {1, 1}) : quad({0, 0}, {1, amount});
        return;
    default:
        break;
    }
    // Pies: a centre, the inside range of directions, then a fan that breaks at the square's corners.
    Vector2 centre;
    float sweep, start;
    // Angles grow anticlockwise from the +x axis with v up, so a clockwise fill runs through them
    // in the negative direction.
    float direction = image.fillClockwise ? -1.0f : 1.0f;
    if (image.fillMethod == FillMethod::Radial360) {
        static constexpr float starts[] = {270, 0, 90, 180}; // bottom, right, top, left
        centre = {0.5f, 0.5f};
        sweep = 360.0f;
        start = starts[std::clamp(origin, 0, 3)];
    } else {
        bool corner = image.fillMethod == FillMethod::Radial90;
        // Both table pairs are indexed by origin and must stay in step. A base is the lowest angle
        // that points into the square from its centre: the top-left corner (0, 1) looks inwards
        // from 270 to 360 degrees.
        static constexpr Vector2 cornerCentres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float cornerBases[] = {0, 270, 180, 90};
        static constexpr Vector2 edgeCentres[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
        static constexpr float edgeBases[] = {0, 90, 180, 270};
        int o = std::clamp(origin, 0, 3);
        centre = corner ? cornerCentres[o] : edgeCentres[o];
        sweep = corner ? 90.0f : 180.0f;
        float base = corner ? cornerBases[o] : edgeBases[o];
        // A clockwise fill starts at the far end of the inside range and runs back. From the
        // bottom-left corner it goes from 90 down to 0, otherwise from 0 up to 90.
        start = image.fillClockwise ? base + sweep : base;
    }
    float extent = sweep * amount;
    // `angles` holds distances travelled from `start` in the fill's direction, not absolute
    // angles, so sorting them gives the drawing order for both directions.
    angles.clear();
    angles.push_back(0.0f);
    for (Vector2 c : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        Vector2 d = c - centre;
        // A corner pie's centre coincides with one of the square's corners, which then has no
        // direction from it.
        if (glm::length(d) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float along = PositiveModulo((a - start) * direction, 360.0f);
        // Corners strictly inside the swept range become fan breaks; without them a triangle would
        // cut straight across the corner. A Radial360 fill from the bottom, clockwise, at 0.5 has
        // extent 180 and meets corners at 45 and 135, giving 0, 45, 135, 180 and three triangles.
        // The tolerance avoids slivers where a corner falls on either end.
        if (along > 1e-4f && along < extent - 1e-4f) angles.push_back(along);
    }
    angles.push_back(extent);
    std::sort(angles.begin(), angles.end());
    for (size_t i = 1; i < angles.size(); ++i) {
        Vector2 a = RayToEdge(centre, start + direction * angles[i - 1]);
        Vector2 b = RayToEdge(centre, start + direction * angles[i]);
        Triangle(vertex(centre), vertex(a), vertex(b), color);
    }
}

// Breaks lines greedily and returns a view of `wrapped`, so the result holds only until the next
// call. Two spaces in a row yield an empty word between them, which keeps both spaces unless a
// line breaks there.
std::string_view CanvasDrawer::Wrap(const GlyphAtlas& atlas, const std::string& text, float size, float width)
{
    // Widths add up (no kerning), so each word is measured once.
    wrapped.clear();
    float space = atlas.Measure(" ", size).x;
    float line = 0.0f;
    bool lineEmpty = true;
    for (size_t i = 0; i <= text.size();) {
        size_t end = std::min(text.find_first_of(" \n", i), text.size());
        std::string_view word(text.data() + i, end - i);
        float w = atlas.Measure(word, size).x;
        // The newline takes the place of the space. With words of 20, a space of 5 and a width of
        // 40, the second word would reach 45 and moves down. A word wider than the rect is not
        // split, as an empty line accepts any word.
        if (!lineEmpty && line + space + w > width) {
            wrapped.push_back('\n');
            line = 0.0f;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            wrapped.push_back(' ');
            line += space;
        }
        wrapped.append(word);
        line += w;
        lineEmpty = false;
        if (end < text.size() && text[end] == '\n') {
            wrapped.push_back('\n');
            line = 0.0f;
            lineEmpty = true;
        }
        i = end + 1;
    }
    return wrapped;
}

void CanvasDrawer::AddText(const TextLabel& label, const std::optional<PixelRect>& clip)
{
    Color color = DrawColorOf(label);
    if (label.GetText().empty() || color.a <= 0.0f || label.fontSize <= 0.0f) return;
    const RectTransform* rect = label.GetSceneObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    std::string fontName = label.bold ? label.font + "-Bold" : label.font;
    const GlyphAtlas* atlas = scene.GetFont(fontName);
    if (atlas == nullptr) return;
    // Lay out in the rect's own units (fontSize is in them), from its top-left corner, y down.
    Rect local = rect->GetRect();
    // The sizes are divisors just below, so an empty rect must leave here.
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // `right` and `down` are the canvas-space steps for one layout unit and carry the rect's scale
    // and rotation: a rect 200 units wide that spans 400 pixels gives a step 2 pixels long.
    Vector3 right = (corners[2] - corners[1]) / local.width;
    Vector3 down = (corners[0] - corners[1]) / local.height;
    std::string_view text =
        label.wordWrap ? Wrap(*atlas, label.GetText(), label.fontSize, local.width) : label.GetText();
    int anchor = static_cast<int>(label.alignment);
    // Alignment values count through three columns, row by row. Value 5 gives ax = 1 and ay = 0.5,
    // so a block of 80 by 20 in a rect of 200 by 100 starts at (120, 40). Text larger than the
    // rect gets a negative origin and spills over.
    float ax = (anchor % 3) * 0.5f, ay = (anchor / 3) * 0.5f;
    glyphs.clear();
    Vector2 block = atlas->Layout(text, label.fontSize, ax, glyphs);
    Vector2 origin{(local.width - block.x) * ax, (local.height - block.y) * ay};
    auto at = [&](float x, float y) { return corners[1] + right * (origin.x + x) + down * (origin.y + y); };
    Begin(scene.GetFontTexture(fontName), clip);
    // The atlas is not flipped: its v runs from the top.
    for (const PlacedGlyph& g : glyphs) {
        Corner tl{at(g.min.x, g.min.y), g.uvMin}, tr{at(g.max.x, g.min.y), {g.uvMax.x, g.uvMin.y}};
        Corner br{at(g.max.x, g.max.y), g.uvMax}, bl{at(g.min.x, g.max.y), {g.uvMin.x, g.uvMax.y}};
        Triangle(tl, tr, br, color);
        Triangle(tl, br, bl, color);
    }
}

} // namespace Engine::Platform
