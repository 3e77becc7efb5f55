#include "engine/platform/canvas_drawer.h"

#include "engine/platform/scene_renderer.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace Engine::Platform {
namespace {

/// Screen rect (y down) around a rect transform's corners.
PixelRect ScreenBounds(const RectTransform& rect, int screenHeight)
{
    Vector3 c[4];
    rect.GetWorldCorners(c);
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    int left = static_cast<int>(std::floor(minX)), right = static_cast<int>(std::ceil(maxX));
    int top = screenHeight - static_cast<int>(std::ceil(maxY)), bottom = screenHeight - static_cast<int>(std::floor(minY));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b)
{
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

/// Where a ray from `centre` at `degrees` leaves the unit square.
Vector2 RayToEdge(Vector2 centre, float degrees)
{
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(radians), std::sin(radians)};
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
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
            if (target == &graphic || (target == nullptr && dynamic_cast<const Image*>(&graphic) != nullptr))
                color = color * selectable->GetTint();
        }
    return color;
}

float PositiveModulo(float value, float period)
{
    float r = std::fmod(value, period);
    return r < 0.0f ? r + period : r;
}

} // namespace

void CanvasDrawer::Draw(DrawList& target)
{
    World* world = World::CurrentOrNull();
    if (world == nullptr)
        return;
    list = &target;
    layers.clear();
    for (const auto& object : world->GetAllObjects()) {
        if (!object->IsActiveInHierarchy())
            continue;
        Canvas* canvas = object->GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->IsEnabled() || canvas->renderMode == CanvasRenderMode::WorldSpace)
            continue;
        if (canvas->IsRootCanvas() || canvas->overrideSorting)
            layers.push_back({canvas, canvas->sortingOrder});
    }
    // Objects are stored in creation order, so equal orders keep that order.
    InsertionSort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    for (const Layer& layer : layers) {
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
        Walk(layer.canvas->GetSceneObject(), true, clip);
    }
    list = nullptr;
}

void CanvasDrawer::Walk(SceneObject& object, bool root, std::optional<PixelRect> clip)
{
    if (!object.IsActiveInHierarchy())
        return;
    if (!root)
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->IsEnabled() && nested->overrideSorting)
            return; // drawn as its own layer
    for (const auto& component : object.GetAllComponents()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsEnabled())
            continue;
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
    if (color.a <= 0.0f)
        return;
    const RectTransform* rect = image.GetSceneObject().GetComponent<RectTransform>();
    if (rect == nullptr)
        return;
    Vector3 world[4];
    rect->GetWorldCorners(world);
    float h = static_cast<float>(list->height);
    // bottom-left, top-left, top-right, bottom-right in list pixels (y down)
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {world[i].x, h - world[i].y};
    const Sprite& sprite = image.GetSprite();
    TextureHandle texture = sprite.texture.empty() ? TextureHandle{} : scene.GetTexture(sprite.texture);
    // Sprite regions count y from the bottom of the texture; texture rows run from the top.
    Vector2 uvMin{sprite.region.x, 1.0f - (sprite.region.y + sprite.region.height)};
    Vector2 uvMax{sprite.region.x + sprite.region.width, 1.0f - sprite.region.y};
    list->BeginUi(texture, clip ? &*clip : nullptr);
    if (image.kind == ImageKind::Filled) {
        AddFilled(image, corners, uvMin, uvMax, color);
        return;
    }
    UiVertex bl{corners[0], {uvMin.x, uvMax.y}, color}, tl{corners[1], uvMin, color};
    UiVertex tr{corners[2], {uvMax.x, uvMin.y}, color}, br{corners[3], uvMax, color};
    list->AddUiTriangle(bl, tl, tr);
    list->AddUiTriangle(bl, tr, br);
}

void CanvasDrawer::AddFilled(const Image& image, const Vector2 (&corners)[4], Vector2 uvMin, Vector2 uvMax,
                             Color color)
{
    float amount = image.GetFillAmount();
    if (amount <= 0.0f)
        return;
    // (u, v) in the unit square, v up, to a vertex.
    auto vertex = [&](Vector2 p) {
        Vector2 position = corners[0] + (corners[3] - corners[0]) * p.x + (corners[1] - corners[0]) * p.y;
        Vector2 uv{uvMin.x + (uvMax.x - uvMin.x) * p.x, uvMax.y - (uvMax.y - uvMin.y) * p.y};
        return UiVertex{position, uv, color};
    };
    auto quad = [&](Vector2 min, Vector2 max) {
        list->AddUiTriangle(vertex(min), vertex({min.x, max.y}), vertex(max));
        list->AddUiTriangle(vertex(min), vertex(max), vertex({max.x, min.y}));
    };
    int origin = image.fillOrigin;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            origin == 1 ? quad({1.0f - amount, 0}, {1, 1}) : quad({0, 0}, {amount, 1});
            return;
        case FillMethod::Vertical:
            origin == 1 ? quad({0, 1.0f - amount}, {1, 1}) : quad({0, 0}, {1, amount});
            return;
        default: break;
    }
    // Pies: a centre, the inside range of directions, then a fan that breaks at the square's corners.
    Vector2 centre;
    float sweep, start;
    float direction = image.fillClockwise ? -1.0f : 1.0f;
    if (image.fillMethod == FillMethod::Radial360) {
        static constexpr float starts[] = {270, 0, 90, 180}; // bottom, right, top, left
        centre = {0.5f, 0.5f};
        sweep = 360.0f;
        start = starts[std::clamp(origin, 0, 3)];
    } else {
        bool corner = image.fillMethod == FillMethod::Radial90;
        static constexpr Vector2 cornerCentres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float cornerBases[] = {0, 270, 180, 90};
        static constexpr Vector2 edgeCentres[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
        static constexpr float edgeBases[] = {0, 90, 180, 270};
        int o = std::clamp(origin, 0, 3);
        centre = corner ? cornerCentres[o] : edgeCentres[o];
        sweep = corner ? 90.0f : 180.0f;
        float base = corner ? cornerBases[o] : edgeBases[o];
        start = image.fillClockwise ? base + sweep : base;
    }
    float extent = sweep * amount;
    angles.clear();
    angles.push_back(0.0f);
    for (Vector2 c : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        Vector2 d = c - centre;
        if (glm::length(d) < 1e-6f)
            continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float along = PositiveModulo((a - start) * direction, 360.0f);
        if (along > 1e-4f && along < extent - 1e-4f)
            angles.push_back(along);
    }
    angles.push_back(extent);
    std::sort(angles.begin(), angles.end());
    for (size_t i = 1; i < angles.size(); ++i) {
        Vector2 a = RayToEdge(centre, start + direction * angles[i - 1]);
        Vector2 b = RayToEdge(centre, start + direction * angles[i]);
        list->AddUiTriangle(vertex(centre), vertex(a), vertex(b));
    }
}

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
    if (label.GetText().empty() || color.a <= 0.0f)
        return;
    const RectTransform* rect = label.GetSceneObject().GetComponent<RectTransform>();
    if (rect == nullptr)
        return;
    std::string fontName = label.bold ? label.font + "-Bold" : label.font;
    const GlyphAtlas* atlas = scene.GetFont(fontName);
    if (atlas == nullptr)
        return;
    Vector3 world[4];
    rect->GetWorldCorners(world);
    float h = static_cast<float>(list->height);
    Vector2 topLeft{std::min(world[0].x, world[2].x), h - std::max(world[0].y, world[2].y)};
    Vector2 size{std::abs(world[2].x - world[0].x), std::abs(world[2].y - world[0].y)};
    float pixels = label.fontSize * std::abs(label.GetTransform().GetLossyScale().y);
    if (pixels <= 0.0f)
        return;
    std::string_view text = label.wordWrap ? Wrap(*atlas, label.GetText(), pixels, size.x) : label.GetText();
    int anchor = static_cast<int>(label.alignment);
    float ax = (anchor % 3) * 0.5f, ay = (anchor / 3) * 0.5f;
    glyphs.clear();
    Vector2 block = atlas->Layout(text, pixels, ax, glyphs);
    Vector2 origin = topLeft + Vector2{(size.x - block.x) * ax, (size.y - block.y) * ay};
    list->BeginUi(scene.GetFontTexture(fontName), clip ? &*clip : nullptr);
    for (const PlacedGlyph& g : glyphs)
        list->AddUiQuad(origin + g.min, origin + g.max, g.uvMin, g.uvMax, color);
}

} // namespace Engine::Platform
