// graphic.h: things the UI draws: images and text labels.
//
// - A Graphic needs a RectTransform on its object (added when missing). Its colour is multiplied
//   by the canvas groups above it when drawn.
// - Graphics with pointerTarget catch the pointer inside their rect; the top-most one is where
//   pointer events start (see ui_system.h).
// - Image fill: a Filled image shows `fillAmount` (0..1) of itself, cut horizontally, vertically
//   or radially from `fillOrigin`.
// Sections: Graphic, Image, TextLabel
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/line_renderer.h"
#include "engine/render/texture.h"
#include "engine/types/enum_table.h"
#include "engine/ui/rect_transform.h"

#include <memory>
#include <string>

namespace Engine {

class RectTransform;

class Graphic : public Behaviour {
    ENG_OBJECT(Graphic, Behaviour)
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Keeps r, g, b.
    void SetAlpha(float alpha) { color.a = alpha; }
    bool pointerTarget = true;

    RectTransform& GetRectTransform();
    /// Whether this graphic takes the pointer at the world (screen) point.
    bool HitsPoint(Vector2 point);
    /// Colour with the canvas groups' alpha applied.
    Color GetDrawColor() const;

protected:
    void OnCreated() override;

private:
    Color color = Color::White();
};

ENG_ENUM(ImageKind, int, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3)
ENG_ENUM(FillMethod, int, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)

/// A picture from a texture: the texture's resource path (or a texture made in code) and the part
/// of it used.
struct Sprite {
    std::string texture;                  ///< resource path, empty for a plain white rect
    Rect region{0, 0, 1, 1};              ///< normalised part of the texture
    std::shared_ptr<Texture2D> generated; ///< made in code; used instead of `texture` when set
    bool operator==(const Sprite&) const = default;
};

class Image final : public Graphic {
    ENG_OBJECT(Image, Graphic)
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    ImageKind kind = ImageKind::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

private:
    Sprite sprite;
    float fillAmount = 1.0f;
};

/// A texture shown as it is, without a sprite: `uvRect` is the normalised part of it shown.
class RawImage final : public Graphic {
    ENG_OBJECT(RawImage, Graphic)
public:
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture2D> value) { texture = std::move(value); }
    Rect uvRect{0, 0, 1, 1};

private:
    std::shared_ptr<Texture2D> texture;
};

class TextLabel final : public Graphic {
    ENG_OBJECT(TextLabel, Graphic)
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float fontSize = 36.0f; ///< pixels of the canvas
    std::string font = "DejaVuSans";
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wordWrap = true;
    bool bold = false;

private:
    std::string text;
};

} // namespace Engine
