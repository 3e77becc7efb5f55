/*
 * Stores colours row by row in one array and samples them at pixel or normalised coordinates.
 * Bilinear sampling wraps each index into range first, so the clear colour GetPixel gives outside
 * the picture never bleeds into a blend.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Texture2D::Texture2D(int textureWidth, int textureHeight, std::string textureName)
    : Object(std::move(textureName)), width(std::max(textureWidth, 1)), height(std::max(textureHeight, 1)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height), Color::White())
{
}

Color Texture2D::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = color;
}

Color Texture2D::GetPixelBilinear(float u, float v) const
{
    auto wrap = [this](int i, int size) {
        if (wrapMode == TextureWrapMode::Clamp) return std::clamp(i, 0, size - 1);
        // The remainder keeps the sign of i, so -1 in a size of 4 gives -1 and is moved up to 3.
        int m = i % size;
        return m < 0 ? m + size : m;
    };
    // Pixel centres sit at (i + 0.5) / size.
    float fx = u * static_cast<float>(width) - 0.5f;
    float fy = v * static_cast<float>(height) - 0.5f;
    // Adding the half back undoes the centre shift: at width 4, u = 0.5 gives fx = 1.5 and picks
    // pixel 2.
    if (filterMode == FilterMode::Point)
        return GetPixel(wrap(static_cast<int>(std::floor(fx + 0.5f)), width),
                        wrap(static_cast<int>(std::floor(fy + 0.5f)), height));
    // Floor rather than a plain cast keeps the weights in range below zero: u = 0 at width 4 gives
    // fx = -0.5, x0 = -1 and tx = 0.5, an even blend of pixels 3 and 0 under Repeat.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Color bottom =
        Color::Lerp(GetPixel(wrap(x0, width), wrap(y0, height)), GetPixel(wrap(x0 + 1, width), wrap(y0, height)), tx);
    Color top = Color::Lerp(GetPixel(wrap(x0, width), wrap(y0 + 1, height)),
                            GetPixel(wrap(x0 + 1, width), wrap(y0 + 1, height)), tx);
    return Color::Lerp(bottom, top, ty);
}

} // namespace Engine
