// material.h: how a surface looks: a colour, an optional texture and a blend mode.
//
// - Materials are shared by renderers through std::shared_ptr; Renderer::GetMaterial() gives the
//   renderer its own copy on first use, so changing it leaves other renderers alone.
// - Fading (colour alpha below 1) only shows with a Fade or Transparent blend mode.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/types/enum_table.h"

#include <memory>
#include <string>

namespace Engine {

ENG_ENUM(BlendMode, int, Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3)

class Material final : public Object {
    ENG_OBJECT(Material, Object)
public:
    explicit Material(std::string materialName = "Material") : Object(std::move(materialName)) {}

    static std::shared_ptr<Material> Create(std::string materialName, Color tint = Color::White(),
                                            BlendMode mode = BlendMode::Opaque);
    /// A copy with " (Instance)" added to the name.
    std::shared_ptr<Material> Clone() const;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Keeps r, g, b.
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Resource path of the texture ("Textures/Road"), empty for none.
    const std::string& GetTexturePath() const { return texturePath; }
    void SetTexturePath(std::string path) { texturePath = std::move(path); }
    BlendMode GetBlendMode() const { return blendMode; }
    void SetBlendMode(BlendMode mode) { blendMode = mode; }
    bool IsTransparent() const { return blendMode == BlendMode::Fade || blendMode == BlendMode::Transparent; }
    /// Name of the shading model the renderer uses ("Standard", "Unlit", "Skybox").
    const std::string& GetShader() const { return shader; }
    void SetShader(std::string value) { shader = std::move(value); }
    /// Colour emitted regardless of light; black for none.
    Color GetEmission() const { return emission; }
    void SetEmission(Color value) { emission = value; }

private:
    Color color = Color::White();
    Color emission = Color::Black();
    std::string texturePath;
    std::string shader = "Standard";
    BlendMode blendMode = BlendMode::Opaque;
};

} // namespace Engine
