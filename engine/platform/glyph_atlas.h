// glyph_atlas.h: a font baked once into a texture, and text laid out from it.
//
// - Bake packs Latin (ASCII and Latin-1), Cyrillic and common punctuation at one pixel height;
//   other sizes scale the same glyphs. The image is white with the glyph coverage in alpha.
// - Text is UTF-8; malformed bytes and characters the atlas lacks draw as '?'.
// - Layout works in pixels with y growing downwards from the top of the first line; '\n' starts a
//   new line, and each line is placed by `alignX` (0 left, 0.5 centred, 1 right) inside the block.
#pragma once

#include "engine/math.h"
#include "engine/platform/bitmap.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Platform {

struct PlacedGlyph {
    Vector2 min;   ///< top-left corner, pixels
    Vector2 max;   ///< bottom-right corner, pixels
    Vector2 uvMin; ///< texture coordinates of the top-left corner
    Vector2 uvMax;
};

/// Decodes UTF-8; each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Decodes the character at `index` and moves `index` past it (one byte for a malformed one).
char32_t NextCodepoint(std::string_view text, size_t& index);

class GlyphAtlas {
public:
    /// Packs the font's glyphs at `pixelHeight`; nothing when the bytes are not a font.
    static std::optional<GlyphAtlas> Bake(std::span<const uint8_t> fontBytes, float pixelHeight = 48.0f);
    static std::optional<GlyphAtlas> BakeFile(const std::filesystem::path& fontPath, float pixelHeight = 48.0f);

    const Bitmap& GetBitmap() const { return image; }
    float GetPixelHeight() const { return pixelHeight; }
    /// Distance between baselines at `size` pixels.
    float GetLineHeight(float size) const;
    bool HasGlyph(char32_t codepoint) const;

    /// Size of the laid-out block at `size` pixels (widest line by line count x line height).
    Vector2 Measure(std::string_view utf8, float size) const;
    /// Appends one quad per visible glyph to `out` and returns the block size.
    Vector2 Layout(std::string_view utf8, float size, float alignX, std::vector<PlacedGlyph>& out) const;

private:
    struct Glyph {
        char32_t codepoint = 0;
        Vector2 offsetMin, offsetMax; // from the pen on the baseline, pixels at the baked height
        Vector2 uvMin, uvMax;
        float advance = 0.0f;
    };
    const Glyph* Find(char32_t codepoint) const;
    float LineWidth(std::string_view line, float scale) const;

    Bitmap image;
    std::vector<Glyph> glyphs; // sorted by codepoint
    float pixelHeight = 0.0f;
    float ascent = 0.0f, descent = 0.0f, lineGap = 0.0f; // baked pixels
};

} // namespace Engine::Platform
