// texture.h: a picture made in code (gradients, generated masks), kept as colours in memory.
//
// - Pixels are addressed (x, y) from the bottom-left, x to the right and y up.
// - Changes reach the renderer after Apply, which bumps the version it uploads by.
// - Wrap mode says what lies past the edges when sampled (Repeat or Clamp); filter mode whether
//   samples between pixels blend (Bilinear) or not (Point).
#pragma once

#include "engine/math.h"
#include "engine/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class TextureWrapMode : int { Repeat = 0, Clamp = 1 };
enum class FilterMode : int { Point = 0, Bilinear = 1 };

class Texture2D final : public Object {
    ENG_OBJECT(Texture2D, Object)
public:
    /// At least 1 × 1; every pixel starts white.
    Texture2D(int width, int height, std::string textureName = "Texture");

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    /// Out-of-range pixels read clear and are not written.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// The colour at normalised (u, v), following the wrap and filter modes.
    Color GetPixelBilinear(float u, float v) const;
    /// Makes the pixels set since the last call visible to the renderer.
    void Apply() { ++version; }
    uint64_t GetVersion() const { return version; }

    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

private:
    int width;
    int height;
    std::vector<Color> pixels;
    uint64_t version = 0;
};

} // namespace Engine
