// bitmap.h: an RGBA8 picture in memory, read from and written to PNG files.
//
// - Rows run top to bottom; each pixel is four bytes r, g, b, a.
// - Loading and writing report failure by return value and never throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Platform {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsEmpty() const { return width == 0 || height == 0; }

    /// The pixel at (x, y), x from the left, y from the top; out-of-range reads give a clear pixel.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 value);
    std::span<uint8_t> GetBytes() { return pixels; }
    std::span<const uint8_t> GetBytes() const { return pixels; }
    /// Reverses the row order (GL reads bottom row first).
    void FlipVertically();

    /// Writes an 8-bit RGBA PNG; false when the file cannot be written or the image is empty.
    bool WritePng(const std::filesystem::path& path) const;
    /// Decodes a PNG (or any format stb_image reads) to RGBA; nothing on failure.
    static std::optional<Bitmap> Load(const std::filesystem::path& path);
    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes);

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

} // namespace Engine::Platform
