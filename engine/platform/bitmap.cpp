/*
 * Keeps the two sizes and one tightly packed byte buffer in step, so stb_image can read or fill
 * the buffer whole. Load only brings the file into memory and leaves decoding, and an empty file's
 * failure, to Decode.
 */
#include "engine/platform/bitmap.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine::Platform {

Bitmap::Bitmap(int w, int h) : width(std::max(w, 0)), height(std::max(h, 0))
{
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Rgba8 Bitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Rows come first, then columns, four bytes each: in a picture 10 wide, (3, 2) starts at byte
    // (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Rgba8 value)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

void Bitmap::FlipVertically()
{
    const size_t stride = static_cast<size_t>(width) * 4;
    // The two rows close in on each other, so the middle row of an odd height stays put and a
    // height of 0 does nothing.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + top * stride, pixels.begin() + (top + 1) * stride,
                         pixels.begin() + bottom * stride);
}

bool Bitmap::WritePng(const std::filesystem::path& path) const
{
    if (IsEmpty()) return false;
    return stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes)
{
    // stb_image takes the length as an int, so a larger buffer is refused before the cast could
    // change its value.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb_image expand its output to four channels, which is why the copy
    // below takes w * h * 4 bytes whatever count the file itself had.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return std::nullopt;
    Bitmap image(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, image.pixels.begin());
    stbi_image_free(data);
    return image;
}

} // namespace Engine::Platform
